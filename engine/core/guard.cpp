/*
 * Turns a caught exception into one error line, naming its dynamic type rather than
 * `std::exception`.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace nursery {

void LogException(std::string_view context, const std::exception& error) {
    Log::Error("{} {} - {}", context, TypeName(typeid(error)), error.what());
}

}  // namespace nursery
