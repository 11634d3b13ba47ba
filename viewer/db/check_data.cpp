#include "viewer/db/check_data.h"

#include <algorithm>

#include "common/error_report.h"
#include "platform/cp932.h"
#include "viewer/db/display_items.h"

namespace rv::db {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr std::string_view kLineEnd = "\r\n";
constexpr long kDatabaseFailure = 3000;  // the engine's failure, with its own text

// The fields after the file name, in the order the saved lines are sorted by.
constexpr std::string_view kMarkedPhotos =
    "SELECT PicFileName, Folder1, Folder2, Folder3, Folder4, Folder5, PicFileTitle, viewflag "
    "FROM tPicInfo WHERE viewflag <> 0 ORDER BY Folder1, Folder2, Folder3, Folder4, Folder5, "
    "PicFileTitle, viewno;";
// A photograph named by a line. Empty texts and missing ones are the same to the file.
constexpr std::string_view kPhotoOfLine =
    "SELECT picinfoid FROM tPicInfo WHERE IFNULL(PicFileName, '') = ? AND IFNULL(Folder1, '') = ? "
    "AND IFNULL(Folder2, '') = ? AND IFNULL(Folder3, '') = ? AND IFNULL(Folder4, '') = ? "
    "AND IFNULL(Folder5, '') = ? AND IFNULL(PicFileTitle, '') = ? ORDER BY picinfoid LIMIT 1;";

void RaiseDatabaseFailure(sql::Database& database) {
  RaiseError({kDatabaseFailure, database.ErrorMessage(), "rvvw70", "", 0});
}

// One field from the front of rest, which loses it and the comma that ends it.
std::string TakeField(std::string_view& rest) {
  if (rest.front() == kComma) {
    rest.remove_prefix(1);
    return {};
  }
  if (rest.front() != kQuote) {
    std::size_t comma = rest.find(kComma);
    std::string field(rest.substr(0, comma));
    rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
    return field;
  }
  std::string field;
  for (std::size_t at = 1; at < rest.size(); ++at) {
    if (rest[at] != kQuote) {
      field += rest[at];
    } else if (at + 1 == rest.size() || rest[at + 1] == kComma) {
      rest.remove_prefix(std::min(at + 2, rest.size()));
      return field;
    } else {
      field += kQuote;
      if (rest[at + 1] == kQuote) ++at;  // a doubled quote is one quote
    }
  }
  // No closing quote: the rest of the line as it stands.
  field = std::string(rest);
  rest = {};
  return field;
}

bool IsHeader(const std::vector<std::string>& fields) {
  if (fields.size() != kCheckDataFields) return false;
  for (std::size_t i = 0; i < kCheckDataFields; ++i)
    if (fields[i] != CheckDataHeader()[i]) return false;
  return true;
}

// The photograph a line names, 0 when none, -1 when the lookup failed.
int PhotoOfLine(sql::Database& database, const std::vector<std::string>& fields) {
  sql::Statement& lookup = database.Cached(kPhotoOfLine);
  for (int i = 0; i < 7; ++i) lookup.Bind(i + 1, std::string_view(fields[static_cast<std::size_t>(i)]));
  sql::Result step = lookup.Step();
  int picinfoId = step == sql::Result::kRow ? static_cast<int>(lookup.Int(0)) : 0;
  lookup.Reset();
  return sql::Succeeded(step) ? picinfoId : -1;
}

}  // namespace

const std::array<std::string_view, kCheckDataFields>& CheckDataHeader() {
  static constexpr std::array<std::string_view, kCheckDataFields> kHeader = {
      "写真ファイル名", "写真-大分類", "写真区分", "工種", "種別", "細別", "写真タイトル", "閲覧チェック"};
  return kHeader;
}

int CheckStateOfWord(std::string_view word) {
  for (int state : {kChecked, kRejected})
    if (word == CheckWord(state)) return state;
  return kUnchecked;
}

std::string CheckDataLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += kComma;
    line += kQuote;
    for (char c : fields[i]) {
      if (c == kQuote) line += kQuote;
      line += c;
    }
    line += kQuote;
  }
  return line;
}

std::optional<std::vector<std::string>> SplitCheckDataLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  std::vector<std::string> fields;
  std::string_view rest = line;
  while (!rest.empty()) fields.push_back(TakeField(rest));
  if (line.back() == kComma) fields.emplace_back();
  return fields;
}

std::optional<std::string> CheckDataFileBytes(sql::Database& database) {
  sql::Statement marked = database.Prepare(kMarkedPhotos);
  std::vector<std::string> header(CheckDataHeader().begin(), CheckDataHeader().end());
  std::string text = CheckDataLine(header) + std::string(kLineEnd);
  bool any = false;
  sql::Result step;
  while ((step = marked.Step()) == sql::Result::kRow) {
    std::vector<std::string> fields;
    for (int column = 0; column < 7; ++column) fields.push_back(marked.Text(column));
    fields.emplace_back(CheckWord(static_cast<int>(marked.Int(7))));
    text += CheckDataLine(fields) + std::string(kLineEnd);
    any = true;
  }
  if (!sql::Succeeded(step)) {
    RaiseDatabaseFailure(database);
    return std::nullopt;
  }
  if (!any) return std::nullopt;
  return cp932::FromUtf8(text);
}

std::vector<std::string> CheckDataFileLines(std::string_view bytes) {
  std::string text = cp932::ToUtf8(bytes);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
    start = end + (crLf ? 2 : 1);
  }
  return lines;
}

CheckDataResult ApplyCheckData(sql::Database& database, const std::vector<std::string>& lines) {
  sql::Transaction unit(database);
  if (!unit.IsActive()) {
    RaiseDatabaseFailure(database);
    return {CheckDataOutcome::kFailed, 0};
  }
  if (lines.size() <= 1) return {CheckDataOutcome::kNothingRead, 0};
  std::optional<std::vector<std::string>> header = SplitCheckDataLine(lines.front());
  if (!header || !IsHeader(*header)) return {CheckDataOutcome::kInvalid, 0};
  if (database.Exec("UPDATE tPicInfo SET viewflag = 0;") != sql::Result::kOk) {
    RaiseDatabaseFailure(database);
    return {CheckDataOutcome::kFailed, 0};
  }
  int read = 0;
  sql::Statement& mark = database.Cached("UPDATE tPicInfo SET viewflag = ? WHERE picinfoid = ?;");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::optional<std::vector<std::string>> fields = SplitCheckDataLine(lines[i]);
    if (!fields || fields->size() != kCheckDataFields) continue;
    int picinfoId = PhotoOfLine(database, *fields);
    if (picinfoId == 0) continue;
    if (picinfoId < 0) {
      RaiseDatabaseFailure(database);
      return {CheckDataOutcome::kFailed, 0};
    }
    int state = CheckStateOfWord((*fields)[kCheckDataFields - 1]);
    mark.BindAll(state, picinfoId);
    if (!mark.Run()) {
      RaiseDatabaseFailure(database);
      mark.Reset();
      return {CheckDataOutcome::kFailed, 0};
    }
    mark.Reset();
    ++read;
  }
  // A file that names none of the photographs leaves the marks the reviewer had.
  if (read == 0) return {CheckDataOutcome::kNothingRead, 0};
  if (unit.Commit() != sql::Result::kOk) {
    RaiseDatabaseFailure(database);
    return {CheckDataOutcome::kFailed, 0};
  }
  return {CheckDataOutcome::kApplied, read};
}

}  // namespace rv::db
