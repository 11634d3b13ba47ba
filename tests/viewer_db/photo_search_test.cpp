/*
 * Tests SearchPhotos over fixed folders and photos made in SetUp. Each ticked criterion narrows
 * the hits with AND. Hits come in the folders' tree order, then within a folder by serial number
 * and view number, and unfiled photos come last. Fixture helpers build criteria with one part set:
 * a text by criterion index, a date range, or a check state with an optional representative
 * filter. Further tests cover the hit cap, AnyTicked, ContainsPattern escaping and the values
 * offered for each criterion.
 */
#include <gtest/gtest.h>

#include "tests/viewer_db/work_database.h"
#include "viewer/db/photo_search.h"
#include "viewer/db/queries.h"

namespace rv::db {
namespace {

// Three folders under one work type and six photographs with known titles, places, dates,
// marks and representative flags; the sixth is filed in no folder. In the tree 道路土工
// (ViewNo 1) comes before 舗装工 (ViewNo 2), although it was created later.
class PhotoSearch : public testing::WorkDatabase {
 protected:
  void SetUp() override {
    WorkDatabase::SetUp();
    // Both level-3 folders hang on 施工状況; the explicit ViewNo, not FolderID, decides their order.
    Run("INSERT INTO tPicInfoFolder (FolderID, Namae, ParentID, Level, ViewNo) VALUES "
        "(1, '工事', 0, 1, 1), (2, '施工状況', 1, 2, 1), (3, '舗装工', 2, 3, 2), (4, '道路土工', 2, 3, 1);");
    struct Row {
      int id, folder, viewNo;
      const char* title;
      const char* place;  // nullptr: no value at all
      const char* date;
      int viewflag;
      const char* key;
    };
    // Photo 3 has an empty date, photo 4 a NULL place, photo 5 an empty title and photo 6 folder
    // 0.
    for (Row row : {Row{1, 3, 1, "舗装 100%完了", "No.1", "20230401", 0, "1"},
                    Row{2, 3, 2, "舗装_端部", "no.2", "20230415", 1, ""},
                    Row{3, 4, 2, "掘削 it's", "No.10", "", 0, "1"},
                    Row{4, 4, 1, "Excavation", nullptr, "20230301", 2, ""},
                    Row{5, 4, 3, "", "No.1 左", "20230501", 0, ""},
                    Row{6, 0, 1, "舗装 a", "NO.3", "20230410", 1, "1"}}) {
      sql::Statement insert = db_.Prepare(
          "INSERT INTO tPicInfo (picinfoid, FolderID, ViewNo, PicFileTitle, Place, ShootDate, viewflag, KeyFlags, "
          "Folder1, Folder2, Folder3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
      // The empty string bound fifth is only a placeholder; the next lines rebind parameter 5.
      insert.BindAll(row.id, row.folder, row.viewNo, row.title, "", row.date, row.viewflag, row.key);
      // Photo 4 gets a real NULL, which the "empty place" case must still find beside empty text.
      if (row.place == nullptr) insert.BindNull(5);
      else insert.Bind(5, row.place);
      bool filed = row.folder != 0;
      // Folder1–3 hold the class names as text, and the unfiled photo gets empty ones, which is
      // what an empty major-class criterion finds.
      insert.Bind(9, filed ? "工事" : "").Bind(10, filed ? "施工状況" : "").Bind(11, row.folder == 3 ? "舗装工" : row.folder == 4 ? "道路土工" : "");
      ASSERT_TRUE(insert.Run()) << db_.ErrorMessage();
    }
  }

  // Setting an entry ticks that criterion even when the text is empty, as AnyTicked confirms.
  static SearchCriteria Text(int criterion, std::string text) {
    SearchCriteria criteria;
    criteria.texts[static_cast<std::size_t>(criterion)] = std::move(text);
    return criteria;
  }
  // A zero bound leaves that side open, yet Dates(0, 0) still ticks dates and so finds only dated
  // photos.
  static SearchCriteria Dates(int start, int end) {
    SearchCriteria criteria;
    criteria.dateTicked = true;
    criteria.startDate = start;
    criteria.endDate = end;
    return criteria;
  }
  // viewflag 0 means unchecked, 1 checked and 2 rejected, per the cases below.
  static SearchCriteria State(int viewflag, bool representativeOnly = false) {
    SearchCriteria criteria;
    criteria.viewflag = viewflag;
    criteria.representativeOnly = representativeOnly;
    return criteria;
  }
};

// Criterion indices used below: 0 and 2 are the major class and work type, 5 the title and 6 the
// place.
constexpr int kTitle = 5;
constexpr int kPlace = 6;

TEST_F(PhotoSearch, CriteriaFindTheirPhotographsInTreeOrder) {
  // Work type 道路 gives 4, 3, 5; unchecked removes the rejected photo 4.
  SearchCriteria workAndUnchecked = Text(2, "道路");
  workAndUnchecked.viewflag = 0;
  SearchCriteria titleAndEnd = Dates(0, 20230410);
  titleAndEnd.texts[kTitle] = "舗装";
  struct Case {
    const char* what;
    SearchCriteria criteria;
    std::vector<int> hits;
  };
  // Expected ids follow tree order: folder 4 by view number (4, 3, 5), then folder 3 (1, 2), then
  // unfiled 6.
  const Case cases[] = {
      {"title anywhere in the field", Text(kTitle, "舗装"), {1, 2, 6}},
      {"% is a percent sign", Text(kTitle, "%"), {1}},
      {"_ is an underscore", Text(kTitle, "_"), {2}},
      {"an apostrophe", Text(kTitle, "it's"), {3}},
      {"* and ? are plain characters", Text(kTitle, "*"), {}},
      {"? too", Text(kTitle, "?"), {}},
      {"ASCII letter case is ignored", Text(kTitle, "EXCAVATION"), {4}},
      {"empty ticked title: empty field only", Text(kTitle, ""), {5}},
      {"place anywhere, any case", Text(kPlace, "no.1"), {3, 5, 1}},
      {"empty place: also one never given", Text(kPlace, ""), {4}},
      {"work type", Text(2, "道路"), {4, 3, 5}},
      {"empty major class: the unfiled photograph", Text(0, ""), {6}},
      {"criteria combine with AND", workAndUnchecked, {3, 5}},
      {"both date bounds, inclusive", Dates(20230401, 20230415), {1, 2, 6}},
      {"start date only", Dates(20230410, 0), {5, 2, 6}},
      {"end date only excludes undated", Dates(0, 20230401), {4, 1}},
      {"dates ticked without bounds: every dated photograph", Dates(0, 0), {4, 5, 1, 2, 6}},
      {"title and end date", titleAndEnd, {1, 6}},
      {"unchecked", State(0), {3, 5, 1}},
      {"checked", State(1), {2, 6}},
      {"rejected", State(2), {4}},
      {"unchecked representatives only", State(0, true), {3, 1}},
  };
  for (const Case& test : cases) {
    SearchHits hits = SearchPhotos(db_, test.criteria);
    EXPECT_FALSE(hits.failed) << test.what << ": " << db_.ErrorMessage();
    EXPECT_EQ(hits.picinfoIds, test.hits) << test.what;
    // Below the cap the rows read equal the hits.
    EXPECT_EQ(hits.read, static_cast<int>(test.hits.size())) << test.what;
  }
  // Nothing was changed by a search with an apostrophe in it.
  EXPECT_EQ(CountRows(db_, "tPicInfo", ""), 6);
}

TEST_F(PhotoSearch, WithinAFolderHitsComeBySerialNumber) {
  // A folder whose photographs the delivery listed out of order, serial numbers compared as
  // numbers; two with an empty number come first, in their positions in the folder.
  Run("INSERT INTO tPicInfoFolder (FolderID, Namae, ParentID, Level, ViewNo) VALUES (5, '橋梁工', 2, 3, 3);");
  struct Row {
    int id, viewNo;
    const char* serial;
  };
  // Serials are out of view order. Compared as text, "100" would sort before "14", so only a
  // numeric order gives 7, 8, 14, 21, 42, 100.
  for (Row row : {Row{21, 1, "21"}, Row{14, 2, "14"}, Row{42, 3, "42"}, Row{7, 4, "7"}, Row{100, 5, "100"},
                  Row{8, 6, "8"}, Row{90, 7, ""}, Row{91, 8, ""}}) {
    sql::Statement insert = db_.Prepare(
        "INSERT INTO tPicInfo (picinfoid, FolderID, ViewNo, SerialNo, PicFileTitle) VALUES (?, 5, ?, ?, '橋脚');");
    insert.BindAll(row.id, row.viewNo, row.serial);
    ASSERT_TRUE(insert.Run()) << db_.ErrorMessage();
  }
  SearchHits hits = SearchPhotos(db_, Text(kTitle, "橋脚"));
  // Empty serials 90 and 91 come first in view order 7 and 8, then the rest by number.
  EXPECT_EQ(hits.picinfoIds, (std::vector<int>{90, 91, 7, 8, 14, 21, 42, 100}));
  // The folder still takes its place in the tree: after 道路土工 and 舗装工.
  hits = SearchPhotos(db_, State(0));
  // The new rows default to viewflag 0, so they join the three unchecked fixture photos after
  // them.
  EXPECT_EQ(hits.picinfoIds, (std::vector<int>{3, 5, 1, 90, 91, 7, 8, 14, 21, 42, 100}));
}

TEST_F(PhotoSearch, AnyTickedIgnoresTheFilterAlone) {
  SearchCriteria none;
  none.representativeOnly = true;
  // The representative filter alone ticks nothing.
  EXPECT_FALSE(none.AnyTicked());
  EXPECT_TRUE(Text(kTitle, "").AnyTicked());
  EXPECT_TRUE(Dates(0, 0).AnyTicked());
  EXPECT_TRUE(State(0).AnyTicked());
  // The text is wrapped in % and each %, _ and backslash is escaped with a backslash.
  EXPECT_EQ(ContainsPattern("a%b_c\\"), "%a\\%b\\_c\\\\%");
}

TEST_F(PhotoSearch, MoreThanTenThousandHitsStopAfterReadingOneMore) {
  int next = 100;
  // Three fixture photos (1, 3, 5) are already unchecked, hence the minus 3.
  for (int extra : {kMostSearchHits + 1 - 3, 1}) {  // 10,001 unchecked photographs, then 10,002
    sql::Transaction adding(db_);
    sql::Statement insert =
        db_.Prepare("INSERT INTO tPicInfo (picinfoid, FolderID, ViewNo, viewflag) VALUES (?, 4, ?, 0);");
    for (int i = 0; i < extra; ++i, ++next) {
      insert.Bind(1, next).Bind(2, next);
      ASSERT_TRUE(insert.Run());
      // Reset lets the one prepared statement run again with new values.
      insert.Reset();
    }
    ASSERT_EQ(adding.Commit(), sql::Result::kOk);
    SearchHits hits = SearchPhotos(db_, State(0));
    EXPECT_TRUE(hits.Capped());
    // The search stops one row past the limit, so read stays at the limit plus one even with two
    // extra rows, while only the limit's ids are kept.
    EXPECT_EQ(hits.read, kMostSearchHits + 1);
    EXPECT_EQ(hits.picinfoIds.size(), std::size_t{kMostSearchHits});
    EXPECT_EQ(hits.picinfoIds.front(), 3);  // in 道路土工 at position 2, before the new ones
  }
  // Exactly 10,000: all of them, no cap.
  Run("UPDATE tPicInfo SET viewflag = 1 WHERE picinfoid IN (1, 3);");
  SearchHits exact = SearchPhotos(db_, State(0));
  EXPECT_FALSE(exact.Capped());
  // At exactly the limit nothing is capped and read equals the limit.
  EXPECT_EQ(exact.read, kMostSearchHits);
  EXPECT_EQ(exact.picinfoIds.size(), std::size_t{kMostSearchHits});
}

TEST_F(PhotoSearch, OffersFolderNamesByLevelAndDistinctTitlesAndPlaces) {
  // A second 道路土工 at level 3, hung directly on the major class.
  Run("INSERT INTO tPicInfoFolder (FolderID, Namae, ParentID, Level, ViewNo) VALUES (5, '道路土工', 1, 3, 1);");
  // Folder names come one per folder, so the same name can appear twice.
  EXPECT_EQ(OfferedValues(db_, 2), (std::vector<std::string>{"道路土工", "道路土工", "舗装工"}));
  EXPECT_EQ(OfferedValues(db_, 0), (std::vector<std::string>{"工事"}));
  // Titles are distinct and in ascending order, the empty title included.
  EXPECT_EQ(OfferedValues(db_, kTitle),
            (std::vector<std::string>{"", "Excavation", "掘削 it's", "舗装 100%完了", "舗装 a", "舗装_端部"}));
  // Photo 5 now duplicates photo 1's place, so six distinct places shrink to five; differing
  // letter case still keeps values apart.
  Run("UPDATE tPicInfo SET Place = 'No.1' WHERE picinfoid = 5;");
  EXPECT_EQ(OfferedValues(db_, kPlace).size(), 5u);  // NULL, NO.3, No.1, No.10, no.2
  // Criterion 7 offers nothing.
  EXPECT_TRUE(OfferedValues(db_, 7).empty());
}

}  // namespace
}  // namespace rv::db
