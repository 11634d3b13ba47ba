/*
 * Maps each single rule-code bit to a particle, a message text and a severity through one fixed
 * table, and answers RuleMessage and RuleSeverity by searching that table. A lookup matches the
 * code exactly, so a set that holds two or more bits finds no row and gets the empty message and
 * severity 0.
 */
#include "checker/engine/rule_codes.h"

#include <array>

namespace rv::check {
namespace {

// One row of the table; each code appears in exactly one row.
struct RuleText {
  RuleCodes code;
  const char* particle;  // goes between an item name and the text
  const char* text;      // the message without an item name
  // Rows use kNote or kWarning; 0 marks no error, a missing value, a tab and a line break.
  int severity;          // 0: never a finding
};

// Shared by the three machine-dependent codes, so their rows give the same sentence.
constexpr const char* kMachineDependentText =
    "機種依存文字が使用されています。地名や人名などで特殊な文字が必要なときは、"
    "平仮名もしくは片仮名などを使用して下さい。";

// With an item name a message reads: item name, particle, text.
constexpr std::array<RuleText, 25> kRules{{
    {kNoError, "には", "エラーはありません。", 0},
    {kMissing, "が", "入力されていません。", 0},
    {kTooLong, "の", "入力文字数が最大数を超えています。", kWarning},
    {kWrongLength, "の", "文字数が正しくありません。", kWarning},
    {kForbiddenChar, "に", "使用禁止文字が使用されています。", kWarning},
    {kBadKind, "に", "無効なパラメータが渡されました。", kWarning},
    {kMustBeBlank, "に", "誤って文字が入力されています。空白にしてください。", kWarning},
    {kBadValue, "に", "誤ったデータが設定されています。", kWarning},
    {kDateOrder, "の", "日付の順番が正しくありません。", kNote},
    {kNotDoubleByte, "が", "全角(2 バイト)文字になっていません。", kWarning},
    {kXmlReserved, "に ", "XML 予約文字([\"] [&] ['] [<] [>])が使用されています。", kNote},
    {kTab, "に", "タブコードが使用されています。", 0},
    {kLineBreak, "に", "改行コードが使用されています。", 0},
    {kSingleDigit, "に", "半角数字が使用されています。", kWarning},
    {kSingleLower, "に", "半角英小文字が使用されています。", kWarning},
    {kSingleLetterOrSymbol, "に", "半角英字(半角記号含む)が使用されています。", kWarning},
    {kSingleKatakana, "に", "半角カタカナが使用されています。", kWarning},
    {kDoubleDigit, "に", "全角数字が使用されています。", kWarning},
    {kDoubleLetter, "に", "全角英字が使用されています。", kWarning},
    {kDoubleSymbol, "に", "半角で使用しなければいけないのに全角で使用している文字があります。",
     kWarning},
    {kMachineDependent1, "に", kMachineDependentText, kWarning},
    {kMachineDependent2, "に", kMachineDependentText, kWarning},
    {kMachineDependent3, "に", kMachineDependentText, kWarning},
    {kGaiji, "に",
     "外字が使用されています。地名や人名などで特殊な文字が必要なときは、"
     "平仮名もしくは片仮名などを使用して下さい。",
     kWarning},
    {kFileNameChar, "に ",
     "Windows ファイル名の禁止文字([\\] [/] [:] [,] [;] [*] [?] [\"] [<] [>] [|]))"
     "が使用されています。",
     kWarning},
}};

// Linear search over the 25 rows comparing whole values: kTooLong | kTab (2 | 1024 = 1026) matches
// no row and gives nullptr.
const RuleText* FindRule(RuleCodes code) {
  for (const RuleText& rule : kRules)
    if (rule.code == code) return &rule;
  return nullptr;
}

}  // namespace

std::string RuleMessage(RuleCodes code, std::string_view itemName) {
  const RuleText* rule = FindRule(code);
  // A combined or unknown code has no message.
  if (rule == nullptr) return {};
  if (itemName.empty()) return rule->text;
  // The particle is appended as stored, including any trailing space it carries.
  std::string message(itemName);
  message += rule->particle;
  message += rule->text;
  return message;
}

int RuleSeverity(RuleCodes code) {
  const RuleText* rule = FindRule(code);
  // An unknown or combined code is treated as never becoming a finding.
  return rule == nullptr ? 0 : rule->severity;
}

}  // namespace rv::check
