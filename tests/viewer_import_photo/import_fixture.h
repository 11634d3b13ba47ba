// A fresh work database and delivery folder per test, the photo readers run against them,
// and the rows they leave read back as text.
#pragma once

#include <fcntl.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/database.h"
#include "platform/files.h"
#include "tests/detection/delivery_fixture.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"
#include "viewer/import/import_warnings.h"
#include "viewer/import/photo/import_photo_b1.h"
#include "viewer/import/photo/import_photo_xml.h"

namespace rv::import::testing {

// A progress sink that records what it is told and can abort after some yields.
class RecordingProgress : public ProgressSink {
 public:
  void Progress(double fraction) override { fractions.push_back(fraction); }
  void UpdateInfo(const std::string& line1, const std::string& line2) override {
    infos.push_back(line1 + "|" + line2);
  }
  void Yield() override {
    if (++yields == abortAfterYields && onAbort) onAbort();
  }

  std::vector<double> fractions;
  std::vector<std::string> infos;
  int yields = 0;
  int abortAfterYields = -1;
  std::function<void()> onAbort;
};

class PhotoImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", (temp_ / "config").c_str(), 1);
    NewDatabase();
    previousHook_ = InstallImportWarningHook(
        [this](const std::string& title, const std::string& text) {
          warnings_.push_back(title + "|" + text);
        });
  }
  void TearDown() override { InstallImportWarningHook(previousHook_); }

  // A fresh empty database for the next case of a table; the warnings start anew.
  void NewDatabase() {
    std::string work = db::CreateWorkFolder(temp_.path());
    ASSERT_EQ(db::CreateDatabase(work), db::CreateOutcome::kCreated);
    database_ = work + "/picinfo.pvw";
    warnings_.clear();
  }

  // Writes a file (UTF-8 bytes as given), making its folders.
  std::string WriteFile(const std::string& relative, const std::string& bytes) {
    std::string path = temp_ / relative;
    files::CreateFolderTree(files::ParentFolder(path));
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Runs an XML reader on photoFile.
  bool ImportXml(ImportPhotoXml& reader, const std::string& photoFile,
                 ProgressSink& progress = SilentProgress()) {
    reader.DatabaseFile = database_;
    reader.PhotoFile = photoFile;
    return reader.ImportXML(progress);
  }

  bool ImportFolder(const std::string& folder, ProgressSink& progress = SilentProgress()) {
    ImportPHOTOB1 reader;
    reader.DatabaseFile = database_;
    reader.ImportFolder = folder;
    return reader.ImportStructrue(progress);
  }

  // Writes a delivery with deliverygen into the scratch folder under sub.
  std::string Generate(const std::string& sub, std::vector<std::string> args) {
    std::string out = temp_ / sub;
    args.insert(args.begin(), out);
    EXPECT_EQ(rv::testing::RunProgram(RV_DELIVERYGEN, args), 0) << "deliverygen failed for " << sub;
    return out;
  }

  // Every row of a query, its columns joined by "|".
  std::vector<std::string> Rows(const std::string& query) {
    sql::Database database;
    EXPECT_EQ(database.Open(database_, sql::OpenMode::kReadOnly), sql::Result::kOk);
    sql::Statement statement = database.Prepare(query);
    EXPECT_TRUE(statement.IsValid()) << query;
    std::vector<std::string> rows;
    while (statement.Next()) {
      std::string row;
      for (int column = 0; column < statement.ColumnCount(); ++column) {
        row += (column ? "|" : "") + statement.Text(column);
      }
      rows.push_back(row);
    }
    return rows;
  }
  std::string Value(const std::string& query) {
    std::vector<std::string> rows = Rows(query);
    return rows.empty() ? "<none>" : rows.front();
  }
  int Count(const std::string& table) { return std::stoi(Value("SELECT COUNT(*) FROM " + table)); }

  db::testing::ScratchFolder temp_;
  std::string database_;
  std::vector<std::string> warnings_;
  WarningHook previousHook_;
};

// An edition 02 photo file around the given photo elements (UTF-8).
inline std::string PhotoFile02(const std::string& photos, const std::string& version = "02") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE photodata SYSTEM \"PHOTO02.DTD\">\n"
         "<photodata DTD_version=\"" + version + "\">"
         "<基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名>"
         "<参考図フォルダ名>PHOTO/DRA</参考図フォルダ名></基礎情報>" +
         photos + "</photodata>";
}

// One edition 02 photo with a serial, a file name and the given further children.
inline std::string Photo02Named(const std::string& serial, const std::string& fileName,
                                const std::string& more = "") {
  return "<写真情報><写真ファイル情報><シリアル番号>" + serial + "</シリアル番号><写真ファイル名>" +
         fileName + "</写真ファイル名><メディア番号>1</メディア番号><写真MIME>image/jpeg</写真MIME>"
         "</写真ファイル情報>" + more + "</写真情報>";
}
// The same under the standard's name, "P" and the serial in seven digits.
inline std::string Photo02(const std::string& serial, const std::string& more = "") {
  return Photo02Named(serial, "P" + std::string(7 - std::min<std::size_t>(7, serial.size()), '0') +
                                  serial + ".JPG", more);
}

}  // namespace rv::import::testing
