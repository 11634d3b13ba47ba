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
  // A sum of 4 is what the four flags give when each starts at 1, while FlagsInputChk starts at 0.
  EXPECT_EQ(viewer.FlagsPrint1 + viewer.FlagsPrint2 + viewer.FlagsPrint3 + viewer.FlagsXMLExport, 4);

  PicInfo3 checker;
  EXPECT_EQ(checker.DraFiles.Count(), 0u);
  EXPECT_EQ(checker.FlagsInputChk, 0);
  EXPECT_EQ(checker.FlagsPrint1 + checker.FlagsPrint2 + checker.FlagsPrint3 + checker.FlagsXMLExport, 4);

  // Add appends a default drawing and returns a pointer to it. Its three print flags sum to 3, so
  // they start switched on as well.
  CPicInfo2Dra* drawing = viewer.DraFiles.Add();
  EXPECT_EQ(drawing->DraFilePrint1 + drawing->DraFilePrint2 + drawing->DraFilePrint3, 3);
  // Folder maps a level to the member of that number and returns its address. Level 11 is past
  // Folder10 and yields nullptr.
  EXPECT_EQ(checker.Folder(10), &checker.Folder10);
  EXPECT_EQ(checker.Folder(11), nullptr);
}

TEST(RecordLists, AreOrderedOneBasedAndOptionallyKeyed) {
  CPicInfo2Lines lines;
  lines.Add()->Note = "first";
  lines.Add("k")->Note = "second";
  lines.Add()->Note = "third";
  EXPECT_EQ(lines.Add("K"), nullptr) << "keys ignore letter case, a duplicate adds nothing";
  // The refused add left the count at three.
  ASSERT_EQ(lines.Count(), 3u);
  // Item by number is one-based: 1 is the first line added, and both 0 and Count()+1 give nullptr.
  EXPECT_EQ(lines.Item(1)->Note, "first");
  EXPECT_EQ(lines.Item("k")->Note, "second");
  // std::size_t{0} selects the numeric overload; a plain 0 is also a null pointer constant and
  // could match a string overload.
  EXPECT_EQ(lines.Item(std::size_t{0}), nullptr);
  EXPECT_EQ(lines.Item(4), nullptr);

  // Remove by key returns true when it removed a line, and the remaining lines keep their order of
  // addition.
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
  // A record with no Key is given one built from picid with K appended, here "12K", as the lookups
  // below show.
  unkeyed.picid = 12;
  ASSERT_TRUE(photos.Add(std::move(unkeyed)));
  ASSERT_TRUE(photos.Item("12k").has_value()) << "keys ignore the letter case";
  // Item returns an optional holding the record, found by its key in either letter case.
  EXPECT_EQ(photos.Item("12K")->Key, "12K");
  EXPECT_EQ(photos.Item("12K")->picid, 12);

  PicInfo3 five;
  five.Key = "5";
  five.PicFileName = "P0000005.JPG";
  ASSERT_TRUE(photos.Add(five));
  PicInfo3 again;
  again.Key = "5";
  // A second record with an existing key is refused, and the stored one is kept.
  EXPECT_FALSE(photos.Add(std::move(again)));
  EXPECT_EQ(photos.Item("5")->PicFileName, "P0000005.JPG") << "the first record stays";
  // Position 2 is the second record added, counting from 1 as the line lists do.
  EXPECT_EQ(photos.Item(2)->PicFileName, "P0000005.JPG");

  EXPECT_FALSE(photos.Item("6").has_value());
  EXPECT_FALSE(photos.Item("").has_value());
  EXPECT_FALSE(photos.Item(3).has_value());
  EXPECT_FALSE(photos.Item(std::size_t{0}).has_value());
  EXPECT_EQ(photos.Count(), 2u);

  // Truncate(1) keeps only the first record and drops the keys of those removed, which frees "5"
  // again.
  photos.Truncate(1);
  EXPECT_EQ(photos.Count(), 1u);
  EXPECT_FALSE(photos.HasKey("5"));
  // five was passed without std::move when first added, so it is still whole for this second add.
  EXPECT_TRUE(photos.Add(std::move(five))) << "a forgotten key may be used again";
}

// The compact form gives back what was stored: every kind of member, texts shared between
// records, members left as a new record has them, and drawings in their order.
TEST(PicInfo3s, GiveBackEveryMemberAsStored) {
  PicInfo3 full;
  full.Key = "7";
  full.SerialNo = "7";
  full.PicFileName = "P0000007.JPG";
  full.Folder1 = "工事";
  full.Folder5 = "細別";
  full.Folder10 = "十";
  // A text with CRLF inside, and below one with an empty line between two CRLFs, must come back
  // byte for byte.
  full.PicFileTitle = "題\r\n二行目";
  full.ShootDate = "2007-02-01";
  full.OldOrderNote = "旧";
  full.KeyFlags = "1";
  full.KanriTextRTF = "{\\rtf1}";
  full.PicInfoNote = "一\r\n\r\n三";
  full.PicFullFileName = "/d/PHOTO/PIC/P0000007.JPG";
  full.FigFullFileName = "/d/fig";
  // The members cover a negative picid, a print flag turned off, and the largest 32-bit int,
  // 2147483647, for KanriGridID.
  full.picid = -3;
  full.FlagsPrint2 = 0;
  full.KanriGridID = 2147483647;
  PicInfo3Dra* first = full.DraFiles.Add();
  first->DraFileName = "D1.JPG";
  first->DraFileNote = "注";
  first->DraFilePrint3 = 0;
  full.DraFiles.Add();  // an empty drawing is still a drawing
  PicInfo3Dra* third = full.DraFiles.Add();
  third->DraFullFileName = "/d/PHOTO/DRA/D3.JPG";
  third->DraFileMIME = "image/jpeg";

  // twin shares its Folder1 and ShootDate texts with full, so a text stored once for both must
  // still come back to each.
  PicInfo3 twin;
  twin.Key = "8";
  twin.Folder1 = "工事";
  twin.ShootDate = "2007-02-01";

  PicInfo3s photos;
  ASSERT_TRUE(photos.Add(full));
  ASSERT_TRUE(photos.Add(twin));
  std::optional<PicInfo3> back = photos.Item("7");
  ASSERT_TRUE(back.has_value());
  // Folder(level) is compared for all ten levels, including unset ones, which must come back
  // empty.
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(*back->Folder(level), *full.Folder(level)) << level;
  EXPECT_EQ(back->SerialNo, "7");
  EXPECT_EQ(back->PicFileName, full.PicFileName);
  EXPECT_EQ(back->PicFileTitle, full.PicFileTitle);
  EXPECT_EQ(back->ShootDate, full.ShootDate);
  EXPECT_EQ(back->OldOrderNote, full.OldOrderNote);
  EXPECT_EQ(back->KeyFlags, "1");
  EXPECT_EQ(back->KanriTextRTF, full.KanriTextRTF);
  EXPECT_EQ(back->PicInfoNote, full.PicInfoNote);
  EXPECT_EQ(back->PicFullFileName, full.PicFullFileName);
  EXPECT_EQ(back->FigFullFileName, full.FigFullFileName);
  // Place was never set, so it comes back empty, as a new record has it; likewise FlagsPrint1
  // stays 1.
  EXPECT_EQ(back->Place, "");
  EXPECT_EQ(back->picid, -3);
  EXPECT_EQ(back->FlagsPrint1, 1);
  EXPECT_EQ(back->FlagsPrint2, 0);
  EXPECT_EQ(back->KanriGridID, 2147483647);
  ASSERT_EQ(back->DraFiles.Count(), 3u);
  EXPECT_EQ(back->DraFiles.Item(1)->DraFileName, "D1.JPG");
  EXPECT_EQ(back->DraFiles.Item(1)->DraFileNote, "注");
  EXPECT_EQ(back->DraFiles.Item(1)->DraFilePrint3, 0);
  EXPECT_EQ(back->DraFiles.Item(2)->DraFileName, "");
  // The empty middle drawing keeps its default print flag of 1.
  EXPECT_EQ(back->DraFiles.Item(2)->DraFilePrint1, 1);
  // third still points into full's own drawing list, which has not changed since full was added.
  EXPECT_EQ(back->DraFiles.Item(3)->DraFullFileName, third->DraFullFileName);
  EXPECT_EQ(back->DraFiles.Item(3)->DraFileMIME, "image/jpeg");

  std::optional<PicInfo3> other = photos.Item("8");
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->Folder1, "工事");
  EXPECT_EQ(other->ShootDate, "2007-02-01");
  // twin's unset members and its missing drawings come back empty, not borrowed from full.
  EXPECT_EQ(other->PicFileName, "");
  EXPECT_EQ(other->DraFiles.Count(), 0u);
}

TEST(CFiles, AddInsertsBeforeAPositionInRangeElseAppends) {
  struct Case {
    std::size_t before;
    std::vector<std::string> order;
  };
  // before is one-based: 1 inserts at the front and 3 inserts before "c". A value of 0, or any
  // value past Count() such as 4 or 99, appends.
  const Case cases[] = {
      {0, {"a", "b", "c", "new"}}, {1, {"new", "a", "b", "c"}}, {3, {"a", "b", "new", "c"}},
      {4, {"a", "b", "c", "new"}}, {99, {"a", "b", "c", "new"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    CFiles files;
    for (const char* name : {"a", "b", "c"}) files.Add(name, 1, 0, 1, name, 2);
    // Add returns a reference to the inserted file, whose PhotoID is 0 even though other numbers
    // are passed in.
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
