// A scratch folder with a fresh work database, management files written into it, and the
// rows the readers leave behind, read back as text.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/database.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"
#include "viewer/import/import_warnings.h"

extern char** environ;

namespace rv::import::testing {

// How a NULL column reads back, so that "left out" and "stored empty" differ.
inline const std::string kNull = "<null>";

using Row = std::vector<std::string>;

// Every row of a query, each column as text (NULL as kNull).
inline std::vector<Row> Rows(const std::string& database, const std::string& sql) {
  sql::Database db;
  EXPECT_EQ(db.Open(database, sql::OpenMode::kReadOnly), sql::Result::kOk);
  sql::Statement statement = db.Prepare(sql);
  EXPECT_TRUE(statement.IsValid()) << sql << ": " << db.ErrorMessage();
  std::vector<Row> rows;
  while (statement.Next()) {
    Row row;
    for (int i = 0; i < statement.ColumnCount(); ++i)
      row.push_back(statement.IsNull(i) ? kNull : statement.Text(i));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The columns of the single contract row.
inline std::map<std::string, std::string> ContractRow(const std::string& database) {
  sql::Database db;
  EXPECT_EQ(db.Open(database, sql::OpenMode::kReadOnly), sql::Result::kOk);
  sql::Statement statement = db.Prepare("SELECT * FROM tManageInfo;");
  std::map<std::string, std::string> row;
  if (!statement.Next()) return row;
  for (int i = 0; i < statement.ColumnCount(); ++i)
    row[statement.ColumnName(i)] = statement.IsNull(i) ? kNull : statement.Text(i);
  EXPECT_FALSE(statement.Next()) << "more than one contract row";
  return row;
}

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "rv_importtest_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    previousHook_ = InstallImportWarningHook(
        [this](const std::string& title, const std::string& text) { warnings_.push_back({title, text}); });
  }
  void TearDown() override {
    InstallImportWarningHook(previousHook_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // A new empty work database; its path.
  std::string NewDatabase() {
    std::string work = db::CreateWorkFolder(root_);
    EXPECT_EQ(db::CreateDatabase(work), db::CreateOutcome::kCreated);
    return work + "/picinfo.pvw";
  }

  std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = root_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // A UTF-8 management file with its root element around body.
  std::string WriteXml(const std::string& name, const std::string& root, const std::string& body) {
    return WriteFile(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root +
                               " DTD_version=\"03\">" + body + "</" + root + ">\n");
  }

  // Writes a delivery with deliverygen into root/sub; its path.
  std::string Generate(const std::string& sub, std::vector<std::string> args) {
    std::string out = root_ + "/" + sub;
    args.insert(args.begin(), out);
    EXPECT_EQ(Run(RV_DELIVERYGEN, args), 0) << "deliverygen failed for " << sub;
    return out;
  }

  static int Run(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  std::string root_;
  std::vector<std::pair<std::string, std::string>> warnings_;

 private:
  WarningHook previousHook_;
};

}  // namespace rv::import::testing
