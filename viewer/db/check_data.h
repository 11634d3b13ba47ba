// The check-data file: the viewing checks of a delivery's photographs saved as a CSV file
// that a reviewer keeps beside the delivery's copy and reads back later, into the same
// delivery or another import of it. A photograph is known in the file only by its file name,
// its five classification names and its title.
//
// The file is code page 932 text with CR LF line ends, as a spreadsheet on a Japanese
// desktop writes and reads it. Line 1 is the header; every further line is one marked
// photograph. Every field is quoted; a quote inside a value is doubled.
#pragma once

#include <array>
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

// One line of the file without its line end: every field quoted, quotes doubled.
std::string CheckDataLine(const std::vector<std::string>& fields);
// The fields of one line. An empty line gives nothing. A quoted field runs to the quote that
// is followed by a comma or the line's end ("" inside it is one quote, so files written
// before quotes were doubled read as they were meant); a field whose quote never closes is
// the rest of the line, opening quote included; a line ending with a comma has a last,
// empty, field.
std::optional<std::vector<std::string>> SplitCheckDataLine(std::string_view line);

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
};
struct CheckDataResult {
  CheckDataOutcome outcome = CheckDataOutcome::kNothingRead;
  int linesRead = 0;  // lines that named a photograph
};

// Applies the lines of a check-data file (header included) in one unit of work: every mark
// is cleared, then each line that names a photograph gives it the line's state (the first
// photograph found when several match). Lines that cannot be split, or whose field count
// is not the header's, are skipped. Unless the outcome is kApplied, nothing changes.
CheckDataResult ApplyCheckData(sql::Database& database, const std::vector<std::string>& lines);

}  // namespace rv::db
