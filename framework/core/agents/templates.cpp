/*
 * Keeps templates by name in one shared map and hands them out by value.
 */
#include "framework/core/agents/templates.h"

#include <map>

#include "engine/core/immortal.h"

namespace nursery {

namespace {

// `std::less<>` lets `find` take a `string_view` without building a string.
struct Registry : std::map<std::string, Template, std::less<>> {};

}  // namespace

void Templates::Register(std::string name, Template fill) {
    Immortal<Registry>()[std::move(name)] = std::move(fill);
}

Template Templates::Find(std::string_view name) {
    const auto& registry = Immortal<Registry>();
    const auto found = registry.find(name);
    return found == registry.end() ? Template() : found->second;
}

}  // namespace nursery
