// What both programs' windows say when the user picks a place for a file inside the delivery
// they read: nothing is ever written into a delivery.
#pragma once

#include <string_view>

namespace rv::widgets {

inline constexpr std::string_view kNotIntoDelivery =
    "提出データのフォルダには保存できません。\n別の場所を指定してください。";

}  // namespace rv::widgets
