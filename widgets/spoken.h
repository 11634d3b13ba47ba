// Captions as assistive tools speak them.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <string_view>

#include "widgets/text.h"

namespace rv {

// Without its access key ("(&L)" or "&").
inline QString Spoken(std::string_view caption) {
  QString text = Q(caption);
  text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
  return text;
}

}  // namespace rv
