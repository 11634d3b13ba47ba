// Rule codes: what is wrong with one delivery value, as a set of bits. Each bit has a fixed
// message and a fixed severity; the file checkers turn a set into findings with
// ReportRuleFindings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rv::check {

using RuleCodes = std::uint32_t;

enum RuleCode : RuleCodes {
  kNoError = 0,
  kMissing = 1,
  kTooLong = 2,
  kWrongLength = 4,
  kForbiddenChar = 8,
  kBadKind = 16,
  kMustBeBlank = 32,
  kBadValue = 64,
  kDateOrder = 128,
  kNotDoubleByte = 256,
  kXmlReserved = 512,
  kTab = 1024,
  kLineBreak = 2048,
  kSingleDigit = 4096,
  kSingleLower = 8192,
  kSingleLetterOrSymbol = 16384,
  kSingleKatakana = 32768,
  kDoubleDigit = 65536,
  kDoubleLetter = 131072,
  kDoubleSymbol = 262144,
  kMachineDependent1 = 524288,
  kMachineDependent2 = 1048576,
  kMachineDependent3 = 2097152,
  kGaiji = 4194304,
  kFileNameChar = 8388608,
};

enum Severity : std::int32_t { kNote = 1, kWarning = 2, kError = 3 };

// The message of one rule code: itemName followed by the code's suffix, or the code's text on
// its own when itemName is empty. Empty for a value that is not exactly one code of the table.
std::string RuleMessage(RuleCodes code, std::string_view itemName);

// The severity with which a code becomes a finding, or 0 when it never becomes one (no error,
// missing value, tab, line break, and anything not in the table).
int RuleSeverity(RuleCodes code);

}  // namespace rv::check
