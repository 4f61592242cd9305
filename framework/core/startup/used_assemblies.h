#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace nursery {

/// Looks types up by the name of their code module. It knows the types that have been added to it.
class UsedAssemblies {
public:
    static constexpr std::string_view custom = "Nursery";
    static constexpr std::string_view asset_bundles = "Quv.AssetBundles";
    static constexpr std::string_view video = "Quv.VideoModule";

    template <class T>
    static void AddType(std::string_view module) {
        Immortal<Modules>()[std::string(module)].push_back(&typeid(T));
    }

    /// Empty for an unknown module.
    static std::vector<const std::type_info*> TryGetTypes(std::string_view module) {
        return Immortal<Modules>()[std::string(module)];
    }

    /// Null for an unknown module or type.
    static const std::type_info* TryGetType(std::string_view module, std::string_view typeName) {
        for (const std::type_info* type : TryGetTypes(module)) {
            if (TypeName(*type) == typeName) return type;
        }
        return nullptr;
    }

private:
    struct Modules : std::map<std::string, std::vector<const std::type_info*>> {};
};

}  // namespace nursery
