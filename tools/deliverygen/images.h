// Image files of a delivery: JPEG photographs and JPEG or TIFF reference drawings.
#pragma once

#include <cstdint>
#include <string>

#include "tools/deliverygen/options.h"

namespace rv::deliverygen {

// The bytes of one image of the spec's pixel size and format, padded to spec.bytes when that
// is larger than the encoded image. seed varies the picture.
std::string EncodeImage(const ImageSpec& spec, std::uint32_t seed);

}  // namespace rv::deliverygen
