/*
 * Strips numeric HTML references from a text and spells an MD5 digest in hexadecimal.
 */
#include "framework/core/utils/encodings.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <array>
#include <stdexcept>

namespace nursery::Utils {

std::string UnencodeHtml(std::string text) {
    // The search resumes where the deletion began, because the rest of the text has moved up to
    // there: "a&#39;b" becomes "ab".
    for (auto start = text.find("&#"); start != std::string::npos; start = text.find("&#", start)) {
        const auto end = text.find(';', start);
        if (end == std::string::npos) break;
        text.erase(start, end - start + 1);
    }
    return text;
}

std::string Md5Sum(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    // Padding to two digits keeps the length fixed: a byte of 5 gives "05".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace nursery::Utils
