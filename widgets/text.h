// The engines' UTF-8 text as the windows show it.
#pragma once

#include <QString>

#include <string_view>

namespace rv {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rv
