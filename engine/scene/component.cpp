/*
 * Hands a component's requests on to the lifecycle and the jobs, and logs its failures with its
 * class and path.
 */
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/core/guard.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"

namespace nursery {

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) Lifecycle::Reconcile(this);
}

void Component::DestroyComponent() {
    Lifecycle::DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The routine is then dropped before its first step, and the empty handle reads as done.
    if (!_object->IsActiveInHierarchy() || _isDying) return {};
    return Jobs::Start(*this, std::move(routine));
}

void Component::LogFailure(std::string_view what, const std::exception& error) const {
    LogException(fmt::format("{} ({}) on \"{}\":", TypeName(typeid(*this)), what, _object->Path()), error);
}

}  // namespace nursery
