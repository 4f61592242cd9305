#pragma once

#include <string>
#include <string_view>

namespace nursery::Utils {

/// Deletes numeric character references; it does not decode them. One without an end is left as it is.
std::string UnencodeHtml(std::string text);

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view text);

}  // namespace nursery::Utils
