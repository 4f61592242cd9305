#include "engine/core/ref.h"

#include <fmt/core.h>

#include "engine/core/type_name.h"

namespace nursery {

void DeadRefError::Throw(const std::type_info& pointerType, Lifetime lifetime) {
    std::string target = TypeName(pointerType);
    target.pop_back();  // The star: only a pointer's type is known for a class that is merely declared.
    throw DeadRefError(fmt::format("A Ref<{}> was used {}", target,
                                   lifetime.IsEmpty() ? "without being set" : "after its target was destroyed"));
}

}  // namespace nursery
