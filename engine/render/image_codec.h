#pragma once

#include <string>
#include <string_view>

#include "engine/render/pixels.h"

namespace nursery {

enum class ImageFormat { Png, Jpeg };

/// The picture in the bytes of an ordinary image file. Throws std::runtime_error when they are not one.
Pixels DecodeImage(std::string_view bytes);

/// The bytes of such a file. Throws std::runtime_error when that fails.
std::string EncodeImage(Pixels pixels, ImageFormat format);

}  // namespace nursery
