// Photo records and their collections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/cfiles.h"
#include "common/records/pic_info3.h"

namespace rv::records {
namespace {

TEST(PhotoRecords, StartWithEmptyListsAndSwitchesOn) {
  CPicInfo2 viewer;
  EXPECT_EQ(viewer.FolderNote.Count(), 0u);
  EXPECT_EQ(viewer.DraFiles.Count(), 0u);
  EXPECT_EQ(viewer.ShootNote.Count() + viewer.ManagedNote.Count() + viewer.PicInfoNote.Count(), 0u);
  EXPECT_EQ(viewer.FlagsInputChk, 0);
  EXPECT_EQ(viewer.FlagsPrint1 + viewer.FlagsPrint2 + viewer.FlagsPrint3 + viewer.FlagsXMLExport, 4);

  PicInfo3 checker;
  EXPECT_EQ(checker.DraFiles.Count(), 0u);
  EXPECT_EQ(checker.FlagsInputChk, 0);
  EXPECT_EQ(checker.FlagsPrint1 + checker.FlagsPrint2 + checker.FlagsPrint3 + checker.FlagsXMLExport, 4);

  CPicInfo2Dra* drawing = viewer.DraFiles.Add();
  EXPECT_EQ(drawing->DraFilePrint1 + drawing->DraFilePrint2 + drawing->DraFilePrint3, 3);
  EXPECT_EQ(checker.Folder(10), &checker.Folder10);
  EXPECT_EQ(checker.Folder(11), nullptr);
}

TEST(RecordLists, AreOrderedOneBasedAndOptionallyKeyed) {
  CPicInfo2Lines lines;
  lines.Add()->Note = "first";
  lines.Add("k")->Note = "second";
  lines.Add()->Note = "third";
  EXPECT_EQ(lines.Add("K"), nullptr) << "keys ignore letter case, a duplicate adds nothing";
  ASSERT_EQ(lines.Count(), 3u);
  EXPECT_EQ(lines.Item(1)->Note, "first");
  EXPECT_EQ(lines.Item("k")->Note, "second");
  EXPECT_EQ(lines.Item(std::size_t{0}), nullptr);
  EXPECT_EQ(lines.Item(4), nullptr);

  EXPECT_TRUE(lines.Remove("k"));
  std::vector<std::string> notes;
  for (const CPicInfo2Line& line : lines) notes.push_back(line.Note);
  EXPECT_EQ(notes, (std::vector<std::string>{"first", "third"}));
  lines.Clear();
  EXPECT_EQ(lines.Count(), 0u);
  EXPECT_NE(lines.Add("k"), nullptr) << "a cleared key may be used again";
}

TEST(PicInfo3s, KeysRecordsAndAnswersNothingForAMissingOne) {
  PicInfo3s photos;
  PicInfo3 unkeyed;
  unkeyed.picid = 12;
  PicInfo3* stored = photos.Add(std::move(unkeyed));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Key, "12K");
  EXPECT_EQ(photos.Item("12K"), stored);

  PicInfo3* five = photos.AddNew("5");
  ASSERT_NE(five, nullptr);
  five->PicFileName = "P0000005.JPG";
  EXPECT_EQ(photos.AddNew("5"), nullptr);
  EXPECT_EQ(photos.Item("5")->PicFileName, "P0000005.JPG") << "the first record stays";
  EXPECT_EQ(photos.AddNew(""), nullptr);

  EXPECT_EQ(photos.Item("6"), nullptr);
  EXPECT_EQ(photos.Item(3), nullptr);
  EXPECT_EQ(photos.Count(), 2u);
  PicInfo3 sameKey;
  sameKey.Key = "5";
  EXPECT_EQ(photos.Add(std::move(sameKey)), nullptr);
}

TEST(CFiles, AddInsertsBeforeAPositionInRangeElseAppends) {
  struct Case {
    std::size_t before;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {0, {"a", "b", "c", "new"}}, {1, {"new", "a", "b", "c"}}, {3, {"a", "b", "new", "c"}},
      {4, {"a", "b", "c", "new"}}, {99, {"a", "b", "c", "new"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    CFiles files;
    for (const char* name : {"a", "b", "c"}) files.Add(name, 1, 0, 1, name, 2);
    CFile& added = files.Add("new", 2, 100, 7, "src", 2, c.before);
    EXPECT_EQ(added.SrcFileName, "src");
    EXPECT_EQ(added.MediaNo, 2);
    EXPECT_EQ(added.PhotoID, 0);
    std::vector<std::string> order;
    for (const CFile& file : files) order.push_back(file.FileName);
    EXPECT_EQ(order, c.order);
  }
}

}  // namespace
}  // namespace rv::records
