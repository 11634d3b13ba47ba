#include "viewer/db/check_data.h"

#include <algorithm>
#include <cstdio>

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
// A photograph named by a line, by one look-up in the file-name index: the file name is
// compared as stored, and an empty one also finds a photograph without a name. Empty texts and
// missing ones are the same to the file.
constexpr std::string_view kPhotoOfLine =
    "SELECT rowid FROM tPicInfo WHERE (PicFileName = ?1 OR (?1 = '' AND PicFileName IS NULL)) "
    "AND IFNULL(Folder1, '') = ?2 AND IFNULL(Folder2, '') = ?3 AND IFNULL(Folder3, '') = ?4 "
    "AND IFNULL(Folder4, '') = ?5 AND IFNULL(Folder5, '') = ?6 AND IFNULL(PicFileTitle, '') = ?7 "
    "ORDER BY picinfoid LIMIT 1;";
constexpr std::string_view kMarkPhoto = "UPDATE tPicInfo SET viewflag = ? WHERE rowid = ?;";
constexpr std::string_view kClearMarks = "UPDATE tPicInfo SET viewflag = 0 WHERE viewflag <> 0;";
constexpr std::size_t kValueFields = kCheckDataFields - 1;  // the state word needs no look-up

constexpr std::string_view kReferenceStart = "&#x";
constexpr char kReferenceEnd = ';';
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Whether the file can hold the character as it is: a character of the code page that reads
// back as itself, and no line break, which would end the line.
bool FitsFile(char32_t ch) {
  if (ch == '\r' || ch == '\n') return false;
  if (ch < 0x80) return true;
  std::string utf8 = cp932::FromCodePoints(std::u32string(1, ch));
  return cp932::ToUtf8(cp932::FromUtf8(utf8)) == utf8;
}

bool ValueFitsFile(std::string_view value) {
  return value.find_first_of("\r\n") == std::string_view::npos && cp932::ToUtf8(cp932::FromUtf8(value)) == value;
}

// The code point of a reference "&#xHEX;" at the front of text, with its length.
std::optional<std::pair<char32_t, std::size_t>> ReferenceAt(std::string_view text) {
  if (!text.starts_with(kReferenceStart)) return std::nullopt;
  constexpr std::size_t kMaxDigits = 6;
  char32_t code = 0;
  std::size_t at = kReferenceStart.size();
  for (; at < text.size() && at - kReferenceStart.size() <= kMaxDigits; ++at) {
    char c = text[at];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) break;
    code = code * 16 + static_cast<char32_t>(digit);
  }
  std::size_t digits = at - kReferenceStart.size();
  if (digits == 0 || digits > kMaxDigits || at >= text.size() || text[at] != kReferenceEnd) return std::nullopt;
  if (code > kLastCodePoint || (code >= 0xD800 && code < 0xE000)) return std::nullopt;
  return std::pair{code, at + 1};
}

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

// The row of the photograph a line names, 0 when none, -1 when the lookup failed.
std::int64_t PhotoOfLine(sql::Database& database, const std::vector<std::string>& fields) {
  sql::Statement& lookup = database.Cached(kPhotoOfLine);
  for (std::size_t i = 0; i < kValueFields; ++i) lookup.Bind(static_cast<int>(i + 1), UnescapedValue(fields[i]));
  sql::Result step = lookup.Step();
  std::int64_t row = step == sql::Result::kRow ? lookup.Int(0) : 0;
  lookup.Reset();
  return sql::Succeeded(step) ? row : -1;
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

std::string EscapedValue(std::string_view value) {
  if (!value.starts_with(kEscapedValueMark) && ValueFitsFile(value)) return std::string(value);
  std::string escaped(kEscapedValueMark);
  for (char32_t ch : cp932::ToCodePoints(value)) {
    if (ch != '&' && FitsFile(ch)) {
      escaped += cp932::FromCodePoints(std::u32string(1, ch));
      continue;
    }
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(ch));
    escaped += reference;
  }
  return escaped;
}

std::string UnescapedValue(std::string_view field) {
  if (!field.starts_with(kEscapedValueMark)) return std::string(field);
  std::string_view rest = field.substr(kEscapedValueMark.size());
  std::string value;
  while (!rest.empty()) {
    if (std::optional<std::pair<char32_t, std::size_t>> reference = ReferenceAt(rest)) {
      value += cp932::FromCodePoints(std::u32string(1, reference->first));
      rest.remove_prefix(reference->second);
    } else {
      value += rest.front();  // not a reference: the character as it stands
      rest.remove_prefix(1);
    }
  }
  return value;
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

std::optional<std::vector<std::string>> SplitCheckDataLine(std::string_view line, std::size_t maxFields) {
  if (line.empty()) return std::nullopt;
  std::vector<std::string> fields;
  std::string_view rest = line;
  while (!rest.empty() && fields.size() < maxFields) fields.push_back(TakeField(rest));
  if (line.back() == kComma && fields.size() < maxFields) fields.emplace_back();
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
    for (int column = 0; column < static_cast<int>(kValueFields); ++column)
      fields.push_back(EscapedValue(marked.Text(column)));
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

CheckDataReader::CheckDataReader(sql::Database& database, std::string_view bytes)
    : database_(database), unit_(database), bytes_(bytes) {}

CheckDataReader::CheckDataReader(sql::Database& database, const std::vector<std::string>& lines)
    : database_(database), unit_(database), lines_(&lines) {}

bool CheckDataReader::NextLine(std::string& line) {
  if (lines_ != nullptr) {
    if (position_ >= lines_->size()) return false;
    line = (*lines_)[position_++];
    return true;
  }
  if (position_ >= bytes_.size()) return false;
  // Neither byte of a line end is ever part of a double-byte character: lines split before decoding.
  std::size_t end = std::min(bytes_.find_first_of("\r\n", position_), bytes_.size());
  line = cp932::ToUtf8(bytes_.substr(position_, end - position_));
  bool crLf = end + 1 < bytes_.size() && bytes_[end] == '\r' && bytes_[end + 1] == '\n';
  position_ = end + (crLf ? 2 : 1);
  return true;
}

double CheckDataReader::Progress() const {
  std::size_t total = lines_ != nullptr ? lines_->size() : bytes_.size();
  return total == 0 ? 1.0 : std::min(1.0, static_cast<double>(position_) / static_cast<double>(total));
}

// False when the line ended the reading (a header that is not one, a failing database).
bool CheckDataReader::TakeLine(const std::string& line) {
  // One field more than a line has tells a line of too many fields from a right one.
  std::optional<std::vector<std::string>> fields = SplitCheckDataLine(line, kCheckDataFields + 1);
  if (!headerTaken_) {
    // A file of its first line alone reads nothing, whatever that line is.
    headerTaken_ = true;
    headerValid_ = fields && IsHeader(*fields);
    return true;
  }
  if (!headerValid_) {
    ended_ = CheckDataOutcome::kInvalid;
    return false;
  }
  if (!cleared_) {
    cleared_ = true;
    if (database_.Exec(kClearMarks) != sql::Result::kOk) {
      ended_ = CheckDataOutcome::kFailed;
      return false;
    }
  }
  if (!fields || fields->size() != kCheckDataFields) return true;
  std::int64_t row = PhotoOfLine(database_, *fields);
  if (row == 0) return true;
  sql::Statement& mark = database_.Cached(kMarkPhoto);
  if (row > 0) mark.BindAll(CheckStateOfWord(fields->back()), row);
  bool marked = row > 0 && mark.Run();
  mark.Reset();
  if (!marked) {
    ended_ = CheckDataOutcome::kFailed;
    return false;
  }
  ++read_;
  return true;
}

bool CheckDataReader::Step(std::size_t lineCount) {
  if (done_ || cancelled_) return false;
  if (!unit_.IsActive()) {
    ended_ = CheckDataOutcome::kFailed;
    done_ = true;
    return false;
  }
  std::string line;
  for (std::size_t taken = 0; taken < lineCount; ++taken) {
    if (!NextLine(line) || !TakeLine(line)) {
      done_ = true;
      return false;
    }
  }
  return true;
}

CheckDataResult CheckDataReader::Finish() {
  while (!cancelled_ && Step(SIZE_MAX)) {
  }
  if (ended_ == CheckDataOutcome::kFailed) RaiseDatabaseFailure(database_);
  if (ended_ || cancelled_ || read_ == 0) {
    unit_.Rollback();
    return {ended_.value_or(cancelled_ ? CheckDataOutcome::kCancelled : CheckDataOutcome::kNothingRead), 0};
  }
  if (unit_.Commit() != sql::Result::kOk) {
    RaiseDatabaseFailure(database_);
    return {CheckDataOutcome::kFailed, 0};
  }
  return {CheckDataOutcome::kApplied, read_};
}

std::string_view CheckDataLookupSql() { return kPhotoOfLine; }

CheckDataResult ApplyCheckData(sql::Database& database, const std::vector<std::string>& lines) {
  return CheckDataReader(database, lines).Finish();
}

}  // namespace rv::db
