// Fuzz entry: a check-data file read into a scratch photo database, and a settings file read
// and written back.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp932.h"
#include "platform/settings.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/import_database.h"
#include "viewer/db/check_data.h"
#include "viewer/db/photo_database.h"

namespace rv::fuzz {

inline std::map<std::int64_t, std::int64_t> Marks(sql::Database& database) {
  std::map<std::int64_t, std::int64_t> marks;
  sql::Statement rows = database.Prepare("SELECT picinfoid, viewflag FROM tPicInfo;");
  while (rows.Next()) marks[rows.Int(0)] = rows.Int(1);
  return marks;
}

// Every value, whatever its characters, is written in a form the code page holds on one line
// and reads back as itself.
inline void ExpectValueRoundTrip(const std::string& value) {
  if (value.find('\0') != std::string::npos) return;
  std::string escaped = db::EscapedValue(value);
  if (escaped.find_first_of("\r\n") != std::string::npos) Fail("an escaped value holds a line break");
  if (cp932::ToUtf8(cp932::FromUtf8(escaped)) != escaped) Fail("an escaped value does not fit the code page");
  if (db::UnescapedValue(escaped) != value) Fail("a value does not read back as itself");
}

// Three photographs whose texts are values of the file's second line, marked; the file is
// read in steps of a fuzzed size; marks change only when it says so; what is then saved reads
// back to the same marks.
inline void FuzzCheckDataFile(ScratchFolder& scratch, std::string_view file, std::size_t step) {
  sql::Database database;
  if (db::OpenWorkDatabase(database, FreshDatabase(scratch), sql::OpenMode::kExclusive) != sql::Result::kOk)
    Fail("no scratch database");
  std::vector<std::string> lines = db::CheckDataFileLines(file);
  std::vector<std::string> values = {"着手前", "", "〜"};
  if (lines.size() > 1)
    if (auto fields = db::SplitCheckDataLine(lines[1], db::kCheckDataFields + 1))
      for (std::size_t i = 0; i < fields->size() && i < values.size(); ++i)
        if ((*fields)[i].find('\0') == std::string::npos) values[i] = db::UnescapedValue((*fields)[i]);
  for (const std::string& line : lines) {
    ExpectUtf8(line, "a line is not UTF-8");
    if (auto fields = db::SplitCheckDataLine(line, db::kCheckDataFields + 1))
      for (const std::string& field : *fields) ExpectValueRoundTrip(db::UnescapedValue(field));
  }
  for (int id = 1; id <= 3; ++id) {
    sql::Statement insert = database.Prepare(
        "INSERT INTO tPicInfo (picinfoid, PicFileName, Folder1, PicFileTitle, viewflag, FolderID, ViewNo) "
        "VALUES (?, ?, ?, ?, ?, 1, ?);");
    insert.BindAll(id, "P" + std::to_string(id) + ".JPG", values[static_cast<std::size_t>(id - 1)],
                   values[static_cast<std::size_t>(3 - id)], id % 3, id);
    if (!insert.Run()) Fail("no photograph could be stored");
  }
  std::map<std::int64_t, std::int64_t> before = Marks(database);
  db::CheckDataReader reader(database, file);
  while (reader.Step(step)) {
    if (reader.Progress() < 0 || reader.Progress() > 1) Fail("progress beyond its range");
  }
  db::CheckDataResult result = reader.Finish();
  if (result.outcome != db::CheckDataOutcome::kApplied && Marks(database) != before)
    Fail("marks changed by a file that applied nothing");
  if ((result.outcome == db::CheckDataOutcome::kApplied) != (result.linesRead > 0)) Fail("lines read and outcome disagree");
  std::map<std::int64_t, std::int64_t> applied = Marks(database);
  if (std::optional<std::string> saved = db::CheckDataFileBytes(database)) {
    if (database.Exec("UPDATE tPicInfo SET viewflag = 0;") != sql::Result::kOk) Fail("marks cannot be cleared");
    db::CheckDataReader again(database, *saved);
    if (again.Finish().outcome != db::CheckDataOutcome::kApplied) Fail("saved marks do not read back");
    if (Marks(database) != applied) Fail("saved marks read back differently");
  }
}

// A settings file of fuzzed bytes: reading never fails, and a value written reads back.
inline void FuzzSettingsFile(ScratchFolder& scratch, std::string_view file, const std::string& value) {
  ::setenv("XDG_CONFIG_HOME", (scratch.Path() + "/config").c_str(), 1);
  scratch.Write("config/Rokuvia/settings.ini", file);
  for (const char* app : {"RokuviaXMLChecker", "RokuviaXMLビューア7.0", "Rokuvia\\7.0"}) {
    for (const char* name : {"Left", "FontName", "Columns"}) {
      ExpectUtf8(settings::ReadSetting(app, "Settings", name, "default"), "a setting is not UTF-8");
      settings::ReadBinarySetting(app, "Settings", name);
    }
  }
  if (value.find('\0') != std::string::npos) return;
  if (settings::WriteSetting("RokuviaXMLChecker", "Settings", "Fuzzed", value) &&
      settings::ReadSetting("RokuviaXMLChecker", "Settings", "Fuzzed") != value)
    Fail("a written setting reads back differently");
}

// Input: one byte choosing the step size, the check-data file, then the settings file.
inline void FuzzCheckData(std::string_view input) {
  std::size_t step = TakeChoice(input, 16) + 1;
  std::vector<std::string_view> parts = SplitParts(input, 2);
  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  FuzzCheckDataFile(scratch, parts[0], step);
  std::vector<std::string> lines = db::CheckDataFileLines(parts[0]);
  FuzzSettingsFile(scratch, parts[1], lines.empty() ? std::string() : lines.back());
}

}  // namespace rv::fuzz
