// Image files of a delivery: JPEG photographs and JPEG or TIFF reference drawings.
#pragma once

#include <cstdint>
#include <string>

#include "tools/deliverygen/options.h"

namespace rv::deliverygen {

// The bytes of one image of the shape's pixel size and format, padded to shape.bytes when that
// is larger than the encoded image. seed varies the picture.
std::string EncodeImage(const ImageShape& shape, std::uint32_t seed);

}  // namespace rv::deliverygen
