// A fresh photo database in a scratch folder, open for one test.
#pragma once

#include <gtest/gtest.h>

#include "platform/database.h"
#include "tests/viewer_db/scratch_folder.h"
#include "viewer/db/photo_database.h"
#include "viewer/db/work_folder.h"

namespace rv::db::testing {

class WorkDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string work = CreateWorkFolder(temp_.path());
    ASSERT_EQ(CreateDatabase(work), CreateOutcome::kCreated);
    ASSERT_EQ(OpenWorkDatabase(db_, work + "/picinfo.pvw", sql::OpenMode::kExclusive),
              sql::Result::kOk);
  }

  // Runs one statement with its values bound, failing the test when it fails.
  template <typename... Values>
  void Run(std::string_view sql, const Values&... values) {
    sql::Statement statement = db_.Prepare(sql);
    statement.BindAll(values...);
    ASSERT_TRUE(statement.Run()) << sql << ": " << db_.ErrorMessage();
  }

  ScratchFolder temp_;
  sql::Database db_;
};

}  // namespace rv::db::testing
