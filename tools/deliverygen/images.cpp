/*
 * Turns an image shape and a seed into the bytes of one image file. Picture draws a gradient
 * tinted by the seed, and EncodeImage encodes it as JPEG or TIFF through Qt's image writers. When
 * Qt yields no TIFF, EncodeImage builds a grey one by hand. The result is then padded up to
 * shape.bytes but never cut below its encoded size. JPEG padding goes into comment segments, while
 * TIFF padding is simply appended.
 */
#include "tools/deliverygen/images.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace rv::deliverygen {

namespace {

// Red rises left to right and green top to bottom, each shifted by the seed, and blue is fixed for
// a seed. std::max keeps a zero width or height from dividing by zero.
QImage Picture(int width, int height, std::uint32_t seed) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb((x * 255 / std::max(1, width) + seed * 37) & 255,
                                (y * 255 / std::max(1, height) + seed * 11) & 255, (seed * 73) & 255));
  return image;
}

// Little-endian byte order, matching the "II" mark that MinimalTiff writes first.
void Put16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// An uncompressed grey TIFF, for machines without Qt's TIFF plugin.
std::string MinimalTiff(const QImage& image) {
  const std::uint32_t width = image.width(), height = image.height();
  struct Tag {
    unsigned id, type;
    std::uint32_t value;
  };
  // The 8-byte header is followed by the IFD: a 2-byte count, 8 entries of 12 bytes and a 4-byte
  // next offset. That makes ifdSize 102, so the pixels start at byte 110 as one uncompressed 8-bit
  // strip.
  const std::uint32_t kEntries = 8, ifdSize = 2 + kEntries * 12 + 4, dataOffset = 8 + ifdSize;
  const Tag tags[kEntries] = {{256, 4, width}, {257, 4, height},   {258, 3, 8},          {259, 3, 1},
                              {262, 3, 1},     {273, 4, dataOffset}, {278, 4, height},   {279, 4, width * height}};
  std::string out = "II*";
  out += '\0';
  Put32(out, 8);
  Put16(out, kEntries);
  for (const Tag& tag : tags) {
    Put16(out, tag.id);
    Put16(out, tag.type);
    Put32(out, 1);
    // A type 3 (SHORT) value fills only the first half of the 4-byte value field, so two zero
    // bytes follow it.
    if (tag.type == 3) Put16(out, tag.value), Put16(out, 0);
    else Put32(out, tag.value);
  }
  // A next-IFD offset of zero means the file holds a single image.
  Put32(out, 0);
  for (std::uint32_t y = 0; y < height; ++y)
    for (std::uint32_t x = 0; x < width; ++x) out += static_cast<char>(qGray(image.pixel(x, y)));
  return out;
}

std::string Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) return {};
  return bytes.toStdString();
}

// JPEG comment segments after the start marker carry the padding; each holds at most 65533
// bytes of its own.
std::string PadJpeg(std::string jpeg, std::uint64_t target) {
  std::string padding;
  // EncodeImage calls this only when target exceeds the encoded size, so the subtraction cannot
  // wrap.
  std::uint64_t missing = target - jpeg.size();
  while (missing >= 4) {
    // Each segment costs 4 bytes of marker and length besides its body, and the length counts
    // itself plus the body. For example, 10 missing bytes make one segment with a 6-byte body and
    // length 8. 65540 missing bytes make a full segment and leave 3 bytes.
    std::uint64_t body = std::min<std::uint64_t>(missing - 4, 65533);
    padding += "\xFF\xFE";
    padding += static_cast<char>(((body + 2) >> 8) & 0xFF);
    padding += static_cast<char>((body + 2) & 0xFF);
    padding.append(body, ' ');
    missing -= body + 4;
  }
  // Offset 2 lies just after the start-of-image marker.
  jpeg.insert(2, padding);
  jpeg.append(missing, '\0');  // fewer than four bytes: after the end marker
  return jpeg;
}

}  // namespace

std::string EncodeImage(const ImageShape& shape, std::uint32_t seed) {
  QImage image = Picture(shape.width, shape.height, seed);
  bool tiff = shape.format == "TIF";
  std::string bytes;
  if (tiff) {
    bytes = QImageWriter::supportedImageFormats().contains("tiff") ? Encode(image, "tiff") : std::string();
    if (bytes.empty()) bytes = MinimalTiff(image);
  } else {
    bytes = Encode(image, "jpeg");
  }
  // An image already at or above the target is returned as encoded, so a bytes value of 0 never
  // pads.
  if (shape.bytes <= bytes.size()) return bytes;
  // TIFF readers follow offsets, so trailing bytes are harmless.
  return tiff ? bytes.append(shape.bytes - bytes.size(), '\0') : PadJpeg(std::move(bytes), shape.bytes);
}

}  // namespace rv::deliverygen
