// The check-data file: the viewing checks of a delivery's photographs saved as a CSV file
// that a reviewer keeps beside the delivery's copy and reads back later, into the same
// delivery or another import of it. A photograph is known in the file only by its file name,
// its five classification names and its title.
//
// The file is code page 932 text with CR LF line ends, as a spreadsheet on a Japanese
// desktop writes and reads it. Line 1 is the header; every further line is one marked
// photograph. Every field is quoted; a quote inside a value is doubled.
//
// A value the code page cannot hold as it is (a character it lacks, such as 〜 U+301C, 𠮷 or
// ñ, or a line break) is written as kEscapedValueMark followed by the value in which each such
// character, and each "&", is a reference "&#xHEX;" to its code point: "&x;波形&#x301C;". Reading
// undoes it, so such a value finds its photograph again. Every other value is written as it
// always was, so a file without such values is byte for byte what it was; a value that starts
// with the mark is written in the escaped form too, so that it reads back as itself. A reader
// that does not know the form sees a value that matches no photograph, as it did before.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"

namespace rv::db {

inline constexpr std::size_t kCheckDataFields = 8;
// The header's field names, in the order of the fields.
const std::array<std::string_view, kCheckDataFields>& CheckDataHeader();

// The state a word of the file names (CheckWord); unchecked for any other word.
int CheckStateOfWord(std::string_view word);

inline constexpr std::string_view kEscapedValueMark = "&x;";
// A value as it is written into the file (before the code page conversion), and back.
std::string EscapedValue(std::string_view value);
std::string UnescapedValue(std::string_view field);

// One line of the file without its line end: every field quoted, quotes doubled.
std::string CheckDataLine(const std::vector<std::string>& fields);
// The fields of one line. An empty line gives nothing. A quoted field runs to the quote that
// is followed by a comma or the line's end ("" inside it is one quote, so files written
// before quotes were doubled read as they were meant); a field whose quote never closes is
// the rest of the line, opening quote included; a line ending with a comma has a last,
// empty, field. At most maxFields fields are taken; the rest of the line is left unread (a
// line of millions of commas costs one field's worth, not millions).
std::optional<std::vector<std::string>> SplitCheckDataLine(std::string_view line,
                                                           std::size_t maxFields = SIZE_MAX);

// The whole file for the marked photographs of database (header first), as the bytes to
// write; nothing when no photograph is marked or the query failed.
std::optional<std::string> CheckDataFileBytes(sql::Database& database);
// The lines of a file's bytes, decoded from code page 932; CR LF, LF and CR end a line and
// the line end of the last line is optional.
std::vector<std::string> CheckDataFileLines(std::string_view bytes);

enum class CheckDataOutcome {
  kApplied,      // marks were read: the marks of the file replace every mark
  kNothingRead,  // the header only, or no line named a photograph: marks unchanged
  kInvalid,      // the header is not the check-data header: marks unchanged
  kFailed,       // the database failed (the pending error says why): marks unchanged
  kCancelled,    // stopped by the user before the end: marks unchanged
};
struct CheckDataResult {
  CheckDataOutcome outcome = CheckDataOutcome::kNothingRead;
  int linesRead = 0;  // lines that named a photograph
};

// Applies the lines of a check-data file (header included) in one unit of work, a few lines
// at a time so that a window can show progress and offer to stop between steps: every mark is
// cleared, then each line that names a photograph gives it the line's state (the first
// photograph found when several match; one indexed look-up by the file name per line). Lines
// that cannot be split, or whose field count is not the header's, are skipped. Unless Finish
// gives kApplied, nothing changes.
class CheckDataReader {
 public:
  // bytes: the file as read, code page 932; CR LF, LF and CR end a line and the line end of
  // the last line is optional. The bytes must outlive the reader.
  CheckDataReader(sql::Database& database, std::string_view bytes);
  // The lines of a file already decoded.
  CheckDataReader(sql::Database& database, const std::vector<std::string>& lines);
  CheckDataReader(const CheckDataReader&) = delete;
  CheckDataReader& operator=(const CheckDataReader&) = delete;

  // Takes up to lineCount further lines; false once the file is done or has failed.
  bool Step(std::size_t lineCount);
  // The part of the file taken so far, from 0 to 1.
  double Progress() const;
  // Stops: Finish then gives kCancelled and nothing changes.
  void Cancel() { cancelled_ = true; }
  // Commits the unit of work when marks were read; rolls it back otherwise.
  CheckDataResult Finish();

 private:
  bool NextLine(std::string& line);
  bool TakeLine(const std::string& line);

  sql::Database& database_;
  sql::Transaction unit_;
  std::string_view bytes_;
  const std::vector<std::string>* lines_ = nullptr;
  std::size_t position_ = 0;  // the next byte of bytes_, or the next of lines_
  bool headerTaken_ = false;
  bool headerValid_ = false;
  bool cleared_ = false;  // every mark was cleared, at the first line after the header
  bool done_ = false;
  bool cancelled_ = false;
  std::optional<CheckDataOutcome> ended_;  // kInvalid or kFailed once one ended the reading
  int read_ = 0;
};

// The look-up of the photograph a line names (bound: the seven values), for a look at its plan.
std::string_view CheckDataLookupSql();

// Applies a whole file at once (see CheckDataReader).
CheckDataResult ApplyCheckData(sql::Database& database, const std::vector<std::string>& lines);

}  // namespace rv::db
