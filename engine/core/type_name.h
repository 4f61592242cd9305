#pragma once

#include <string>
#include <typeinfo>

namespace nursery {

/// A class's name for messages, without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace nursery
