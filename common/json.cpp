#include "common/json.h"

#include <cstdio>

#include "platform/cp932.h"

namespace rv {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (char c : cp932::FromCodePoints(cp932::ToCodePoints(text))) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

}  // namespace rv
