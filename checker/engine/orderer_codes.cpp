/*
 * Finds the folder of the data files, and lifts the forbidden-character code from a value that has
 * the orderer-code form and is listed in the store's tOrder2 table.
 */
#include "checker/engine/orderer_codes.h"

#include <filesystem>
#include <system_error>

#include "platform/cp932.h"
#include "platform/database.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace rv::check {
namespace {

std::string ProgramFolder() {
  std::error_code error;
  // The running program's path comes from /proc/self/exe; when it cannot be read, the current
  // folder "." is used instead.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : program.parent_path().string();
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Two digits, "Z", five digits.
bool HasOrdererCodeForm(std::u32string_view chars) {
  if (chars.size() != 8 || chars[2] != U'Z') return false;
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (i != 2 && !IsDigit(chars[i])) return false;
  return true;
}

bool IsRegistered(std::string_view code) {
  sql::Database store;
  // A store that cannot be opened counts as not listed, so the code stays set.
  if (store.Open(files::Join(DataFolder(), kOrdererStoreName), sql::OpenMode::kReadOnly) !=
      sql::Result::kOk)
    return false;
  // The code is bound, never spliced into the statement.
  sql::Statement query =
      store.Prepare("SELECT [NNOrderCode] FROM tOrder2 WHERE ([NNOrderCode] = ?);");
  query.Bind(1, code);
  return query.Next();
}

}  // namespace

std::string DataFolder() {
  std::string folder = settings::ReadSetting("Rokuvia\\7.0", "Common", "Path", ProgramFolder());
  // The size test keeps a lone root separator intact.
  if (folder.size() > 1 && folder.back() == files::kSeparator) folder.pop_back();
  return folder;
}

void CheckRegisteredOrdererCode(RuleCodes& codes, std::string_view value, int length) {
  if (!(codes & kForbiddenChar)) return;
  std::u32string chars = cp932::ToCodePoints(value);
  // Lengths count characters after CP932 conversion, not bytes. A value of another length, or one
  // not in the form, keeps its code.
  if (static_cast<long long>(chars.size()) != length || !HasOrdererCodeForm(chars)) return;
  if (IsRegistered(value)) codes &= ~static_cast<RuleCodes>(kForbiddenChar);
}

}  // namespace rv::check
