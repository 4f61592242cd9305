#pragma once

#include <string>
#include <string_view>

#include "engine/render/pixels.h"

namespace nursery {

enum class ImageFormat { Png, Jpeg };

/// The picture in the bytes of a PNG or a JPEG file. Throws std::runtime_error when they are not one, or name a
/// picture too large to hold.
Pixels DecodeImage(std::string_view bytes);

/// The bytes of such a file. Throws std::runtime_error when that fails.
std::string EncodeImage(Pixels pixels, ImageFormat format);

}  // namespace nursery
