/*
 * Joins the context, the failure's runtime class and its message into one text, which Log takes
 * from a temporary exception that is never thrown.
 */
#include "framework/core/logging/catched_exception.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace nursery {

CatchedException::CatchedException(std::string_view prefix, const std::exception& e)
    : std::runtime_error(fmt::format("{} {} - {}", prefix, TypeName(typeid(e)), e.what())) {}

void CatchedException::Log(std::string_view prefix, const std::exception& e) {
    nursery::Log::Error("{}\n^^^", CatchedException(prefix, e).what());
}

}  // namespace nursery
