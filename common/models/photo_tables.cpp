// Element trees of the photo management file, with the value rule of every leaf (character
// kind / maximum bytes) and when its absence is reported.
#include "common/models/tree_tables.h"

namespace rv::models::tables {

namespace {

using enum Name;
using enum Required;

// Editions 02 and 03 fix these folder values, and edition 05 takes them through 03. Edition 01
// fixes its own relative paths instead.
constexpr std::string_view kPicFolder = "PHOTO/PIC";
constexpr std::string_view kDraFolder = "PHOTO/DRA";

// Software leaves of edition 02, all optional and placed under SoftwareInfo. Rule takes whether
// absence is reported, then the character kind, then the maximum bytes, so SoftMakerAddr allows up
// to 254 bytes.
constexpr ElementRow kSoftware02Rows[] = {
    E(SoftwareName, SoftwareInfo).Rule(kNo, 6, 128),
    E(SoftwareVersion, SoftwareInfo).Rule(kNo, 3, 127),
    E(SoftMakerName, SoftwareInfo).Rule(kNo, 6, 128),
    E(SoftMakerAddr, SoftwareInfo).Rule(kNo, 6, 254),
    E(SoftMakerTag, SoftwareInfo).Rule(kNo, 6, 128)};

}  // namespace

// Edition 02 nests its tree under PhotoData, the only row whose parent is None. Block rows get a
// number through Numbered and say through Needed when they must appear. Leaf rows take a value
// Rule instead. The construction data sits in three sub-blocks of PhotoKojiInfo, where edition 01
// hangs the same leaves directly under it.
std::vector<ElementRow> Photo02() {
  // Each row comes after the row of its parent. KojiNo alone takes kKindBySetting in place of a
  // fixed kind. Within ShootClass, Kosyu, Shubetsu and Saibetsu are required by category while
  // their siblings are required by setting.
  constexpr ElementRow kRows[] = {
      E(PhotoData, None).Numbered(20001),
      E(Kiso, PhotoData).Once().Needed(kAlways).Numbered(20021),
      E(SoftwareInfo, PhotoData).Needed(kBySetting).Numbered(20041),
      E(PhotoKojiInfo, PhotoData).Needed(kBySetting).Numbered(20061),
      E(PhotoInfo, PhotoData).OneOrMore().Needed(kAlways).Numbered(20161),

      E(PhotoFolder, Kiso).Once().Rule(kAlways, 2, 127).Fixed(kPicFolder),
      E(DraFolder, Kiso).Once().Rule(kAlways, 2, 127).Fixed(kDraFolder),
      E(PhotoStandard, Kiso).Rule(kNo, 6, 128),
      E(MediaNote, Kiso).Rule(kNo, 6, 128),

      E(KojiInfo, PhotoKojiInfo).Once().Needed(kBySetting).Numbered(20081),
      E(OrderInfo, PhotoKojiInfo).Once().Needed(kBySetting).Numbered(20101),
      E(CompInfo, PhotoKojiInfo).Once().Needed(kBySetting).Numbered(20121),
      E(CompNote, PhotoKojiInfo).Many().Rule(kNo, 6, 254),

      E(KojiNendo, KojiInfo).Rule(kBySetting, 1, 4),
      E(KojiNo, KojiInfo).Rule(kBySetting, kKindBySetting, 64),
      E(KasenRosen, KojiInfo).Rule(kBySetting, 6, 128),
      E(KojiName, KojiInfo).Rule(kBySetting, 6, 254),
      E(KojiPlace, KojiInfo).Rule(kBySetting, 6, 128),
      E(KojiBegin, KojiInfo).Rule(kBySetting, 9, 10),
      E(KojiEnd, KojiInfo).Rule(kBySetting, 9, 10),

      E(OrderName1, OrderInfo).Rule(kBySetting, 6, 32),
      E(OrderName2, OrderInfo).Rule(kBySetting, 6, 32),
      E(OrderName3, OrderInfo).Rule(kBySetting, 6, 32),
      E(OrderCode, OrderInfo).Rule(kBySetting, 1, 8),
      E(CompName, CompInfo).Rule(kBySetting, 6, 254),
      E(CompCode, CompInfo).Rule(kBySetting, 1, 64),

      E(PicFileInfo, PhotoInfo).Once().Needed(kAlways).Numbered(20181),
      E(ShootClass, PhotoInfo).Needed(kBySetting).Numbered(20201),
      E(DraInfo, PhotoInfo).Many().Numbered(20221),
      E(ShootInfo, PhotoInfo).Needed(kBySetting).Numbered(20241),
      E(ManagedInfo, PhotoInfo).Needed(kBySetting).Numbered(20261),
      E(StateNote, PhotoInfo).Rule(kNo, 6, 254),
      E(OtherInfo, PhotoInfo).Numbered(20301),

      E(SerialNo, PicFileInfo).Once().Rule(kAlways, 1, 7),
      E(PicFileName, PicFileInfo).Once().Rule(kAlways, 8, 12),
      E(PicFileNameJP, PicFileInfo).Rule(kNo, 6, 254),
      E(MediaNo, PicFileInfo).Once().Rule(kAlways, 1, 8),
      E(PicFileMIME, PicFileInfo).Once().Rule(kAlways, 3, 127),
      E(PicFileNote, PicFileInfo).Rule(kNo, 6, 254),

      E(PhotoClass, ShootClass).Rule(kBySetting, 6, 16),
      E(PhotoCategory, ShootClass).Rule(kBySetting, 6, 32),
      E(Kosyu, ShootClass).Rule(kByCategory, 6, 40),
      E(Shubetsu, ShootClass).Rule(kByCategory, 6, 40),
      E(Saibetsu, ShootClass).Rule(kByCategory, 6, 40),
      E(PicFileTitle, ShootClass).Rule(kBySetting, 6, 80),
      E(FolderNote, ShootClass).Many().Rule(kNo, 6, 40),

      E(DraFileName, DraInfo).Once().Rule(kAlways, 8, 12),
      E(DraFileNameJP, DraInfo).Rule(kNo, 6, 254),
      E(DraFileTitle, DraInfo).Rule(kBySetting, 6, 80),
      E(DraFileMIME, DraInfo).Once().Rule(kAlways, 3, 127),
      E(DraFileNote, DraInfo).Rule(kNo, 6, 254),

      E(Place, ShootInfo).Rule(kBySetting, 6, 128),
      E(ShootDate, ShootInfo).Rule(kBySetting, 9, 10),
      E(ShootNote, ShootInfo).Many().Rule(kNo, 6, 254),

      E(ManagedVal, ManagedInfo).Rule(kBySetting, 6, 254),
      E(ManagedNote, ManagedInfo).Many().Rule(kNo, 6, 254),

      E(ContractorNote, OtherInfo).Rule(kNo, 6, 254),
      E(PicInfoNote, OtherInfo).Many().Rule(kNo, 6, 254),
  };
  // Join copies the blocks in argument order, giving the 58 rows of kRows followed by the 5
  // software rows, 63 in all. The software leaves therefore come after every other row, even
  // though SoftwareInfo itself appears early.
  return Join(kRows, kSoftware02Rows);
}

// Edition 03 drops the SoftwareInfo and PhotoKojiInfo blocks. SoftMakerTag becomes a repeatable
// leaf of PhotoData, and ManagedVal and ContractorNote become leaves of PhotoInfo itself.
// DraFolder turns optional, AppliedStandard is required once, neither MIME type is listed, and
// most classification and drawing texts widen to 254 bytes.
std::vector<ElementRow> Photo03() {
  // Photo05 walks these rows in this order and matches them by name alone. Each name it tightens
  // appears in exactly one row here.
  constexpr ElementRow kRows[] = {
      E(PhotoData, None).Numbered(30001),
      E(Kiso, PhotoData).Once().Needed(kAlways).Numbered(30021),
      E(PhotoInfo, PhotoData).OneOrMore().Needed(kAlways).Numbered(30041),
      E(SoftMakerTag, PhotoData).Many().Rule(kNo, 6, 254),

      E(PhotoFolder, Kiso).Once().Rule(kAlways, 2, 127).Fixed(kPicFolder),
      E(DraFolder, Kiso).Rule(kNo, 2, 127).Fixed(kDraFolder),
      E(AppliedStandard, Kiso).Once().Rule(kAlways, 6, 60),

      E(PicFileInfo, PhotoInfo).Once().Needed(kAlways).Numbered(30061),
      E(ShootClass, PhotoInfo).Needed(kBySetting).Numbered(30081),
      E(DraInfo, PhotoInfo).Many().Numbered(30101),
      E(ShootInfo, PhotoInfo).Needed(kBySetting).Numbered(30121),
      E(PicKeyFlags, PhotoInfo).Rule(kNo, 1, 1),
      E(ManagedVal, PhotoInfo).Rule(kBySetting, 6, 254),
      E(ContractorNote, PhotoInfo).Rule(kNo, 6, 254),

      E(SerialNo, PicFileInfo).Once().Rule(kAlways, 1, 7),
      E(PicFileName, PicFileInfo).Once().Rule(kAlways, 8, 12),
      E(PicFileNameJP, PicFileInfo).Rule(kNo, 6, 254),
      E(MediaNo, PicFileInfo).Once().Rule(kAlways, 1, 8),

      E(PhotoClass, ShootClass).Rule(kBySetting, 6, 16),
      E(PhotoCategory, ShootClass).Rule(kBySetting, 6, 254),
      E(Kosyu, ShootClass).Rule(kByCategory, 6, 254),
      E(Shubetsu, ShootClass).Rule(kByCategory, 6, 254),
      E(Saibetsu, ShootClass).Rule(kByCategory, 6, 254),
      E(PicFileTitle, ShootClass).Rule(kBySetting, 6, 254),
      E(FolderNote, ShootClass).Many().Rule(kNo, 6, 254),

      E(DraFileName, DraInfo).Once().Rule(kAlways, 8, 12),
      E(DraFileNameJP, DraInfo).Rule(kNo, 6, 254),
      E(DraFileTitle, DraInfo).Rule(kBySetting, 6, 254),
      E(DraFileNote, DraInfo).Many().Rule(kNo, 6, 254),

      E(Place, ShootInfo).Rule(kBySetting, 6, 128),
      E(ShootDate, ShootInfo).Rule(kBySetting, 9, 10),
  };
  // A single block, so Join only copies kRows into a vector.
  return Join(kRows);
}

// Edition 05 (DTD_version "05") is edition 03 with the differences that its published DTD
// makes: "撮影工種区分", "撮影情報", "代表写真" and the new flag "提出頻度写真" occur exactly once
// in a photo, as do "写真-大分類" and "写真タイトル" in its classification, "参考図タイトル" in a
// drawing and "撮影年月日" in the shooting block.
// Every rule below marked kByPublishedDtd, and the "0"/"1" choices of the two flags, are ours,
// derived from that DTD; the seed editions' rules say nothing of them. Rules and lengths of the
// leaves 05 shares with 03 are edition 03's. Edition 05 has no numbered texts.
std::vector<ElementRow> Photo05() {
  // Static, so the array outlives the call that returns rows taking their choices from it.
  static constexpr std::string_view kZeroOrOne[] = {"0", "1"};
  // How often each may occur and when it is required; the value rules stay edition 03's.
  constexpr ElementRow kTightened[] = {
      E(ShootClass, PhotoInfo).Once().Needed(kByPublishedDtd),
      E(ShootInfo, PhotoInfo).Once().Needed(kByPublishedDtd),
      E(PicKeyFlags, PhotoInfo).Once().Needed(kByPublishedDtd).OneOf(kZeroOrOne),
      E(PhotoClass, ShootClass).Once().Needed(kByPublishedDtd),
      E(PicFileTitle, ShootClass).Once().Needed(kByPublishedDtd),
      E(DraFileTitle, DraInfo).Once().Needed(kByPublishedDtd),
      E(ShootDate, ShootInfo).Once().Needed(kByPublishedDtd),
  };
  // The new flag follows "代表写真", as the DTD orders them, with the same rule.
  constexpr ElementRow kFrequencyFlag =
      E(FrequencyFlags, PhotoInfo).Once().Rule(kByPublishedDtd, 1, 1).OneOf(kZeroOrOne);

  // Holds Photo03's rows in order, some tightened, plus the one new flag: 31 rows in, 32 out.
  std::vector<ElementRow> rows;
  // Taken by value, so row is a copy that can be edited before it is stored. The temporary vector
  // from Photo03 lives until the loop ends.
  for (ElementRow row : Photo03()) {
    for (const ElementRow& tightened : kTightened) {
      // No break is needed, because kTightened names each element at most once.
      if (tightened.name != row.name) continue;
      // Only occurrence, requirement and choices are taken over, so kind and maximum bytes stay
      // edition 03's. For example, PicKeyFlags keeps kind 1 and 1 byte from Rule(kNo, 1, 1) but
      // becomes Once, kByPublishedDtd and limited to "0" or "1".
      row.occurs = tightened.occurs;
      row.required = tightened.required;
      row.choices = tightened.choices;
    }
    // Every row, blocks included, is stored with number 0.
    rows.push_back(row.Numbered(0));
    // Pushing the flag right after PicKeyFlags puts it in the DTD's order.
    if (row.name == PicKeyFlags) rows.push_back(kFrequencyFlag);
  }
  // Because Photo03 has exactly one PicKeyFlags row, the flag is added exactly once.
  return rows;
}

// Edition 01 is flat: its three blocks hold only leaves.
std::vector<ElementRow> Photo01() {
  // Edition 01 lists repeated remarks and drawings as separate names, such as FolderNote1 to
  // FolderNote3 and Dra1 to Dra3 with their MIME types, rather than as Many rows. Its limits run
  // to 127 or 255 bytes. Its dates take kind 1 and 8 bytes, where editions 02 and 03 use kind 9
  // and 10.
  constexpr ElementRow kRows[] = {
      E(PhotoData, None).Numbered(20501),
      E(Kiso, PhotoData).Once().Needed(kAlways).Numbered(20521),
      E(PhotoKojiInfo, PhotoData).Once().Needed(kBySetting).Numbered(20541),
      E(PhotoInfo, PhotoData).OneOrMore().Needed(kAlways).Numbered(20561),

      E(DtdVersion, Kiso).Rule(kNo, 6, 127),
      E(PhotoFolder, Kiso).Once().Rule(kAlways, 2, 127).Fixed("./PIC"),
      E(DraFolder, Kiso).Once().Rule(kAlways, 2, 127).Fixed("./DRA"),
      E(MediaNote, Kiso).Rule(kNo, 6, 127),
      E(SoftwareName, Kiso).Rule(kNo, 6, 127),
      E(SoftwareVersion, Kiso).Rule(kNo, 3, 127),
      E(SoftMakerName, Kiso).Rule(kNo, 6, 127),
      E(SoftMakerAddr, Kiso).Rule(kNo, 6, 255),
      E(SoftMakerTag, Kiso).Rule(kNo, 6, 127),

      E(KojiNendo, PhotoKojiInfo).Rule(kBySetting, 1, 4),
      E(KojiNo, PhotoKojiInfo).Rule(kBySetting, 1, 127),
      E(KasenRosen01, PhotoKojiInfo).Rule(kBySetting, 6, 127),
      E(KojiName, PhotoKojiInfo).Rule(kBySetting, 6, 255),
      E(KojiPlace, PhotoKojiInfo).Rule(kBySetting, 6, 127),
      E(KojiBegin, PhotoKojiInfo).Rule(kBySetting, 1, 8),
      E(KojiEnd, PhotoKojiInfo).Rule(kBySetting, 1, 8),
      E(OrderName1, PhotoKojiInfo).Rule(kBySetting, 6, 32),
      E(OrderName2, PhotoKojiInfo).Rule(kBySetting, 6, 32),
      E(OrderName3, PhotoKojiInfo).Rule(kBySetting, 6, 32),
      E(OrderCode, PhotoKojiInfo).Rule(kBySetting, 1, 255),
      E(CompName, PhotoKojiInfo).Rule(kBySetting, 6, 255),
      E(CompCode, PhotoKojiInfo).Rule(kBySetting, 1, 127),
      E(OrderNote, PhotoKojiInfo).Rule(kNo, 6, 255),
      E(CompNote, PhotoKojiInfo).Rule(kNo, 6, 255),

      E(SerialNo, PhotoInfo).Once().Rule(kAlways, 1, 15),
      E(PicFileName, PhotoInfo).Once().Rule(kAlways, 5, 80),
      E(MediaNo, PhotoInfo).Once().Rule(kAlways, 1, 8),
      E(OldFlag, PhotoInfo).Rule(kNo, 1, 1),
      E(PicFileNote, PhotoInfo).Rule(kNo, 6, 255),
      E(PhotoClass, PhotoInfo).Rule(kBySetting, 4, 16),
      E(PhotoCategory, PhotoInfo).Rule(kBySetting, 4, 32),
      E(Kosyu, PhotoInfo).Rule(kByCategory, 6, 40),
      E(Shubetsu, PhotoInfo).Rule(kByCategory, 6, 40),
      E(Saibetsu, PhotoInfo).Rule(kByCategory, 6, 40),
      E(PicFileTitle, PhotoInfo).Rule(kBySetting, 6, 80),
      E(FolderNote1, PhotoInfo).Rule(kNo, 6, 40),
      E(FolderNote2, PhotoInfo).Rule(kNo, 6, 40),
      E(FolderNote3, PhotoInfo).Rule(kNo, 6, 40),
      E(Dra1, PhotoInfo).Rule(kNo, 5, 80),
      E(Dra2, PhotoInfo).Rule(kNo, 5, 80),
      E(Dra3, PhotoInfo).Rule(kNo, 5, 80),
      E(Place, PhotoInfo).Rule(kBySetting, 6, 127),
      E(DraFileNote, PhotoInfo).Rule(kNo, 6, 255),
      E(ShootDate, PhotoInfo).Rule(kBySetting, 1, 8),
      E(OldFilmNo, PhotoInfo).Rule(kNo, 1, 8),
      E(OldKomaNo, PhotoInfo).Rule(kNo, 3, 8),
      E(ShootNote, PhotoInfo).Rule(kNo, 6, 255),
      E(ManagedVal, PhotoInfo).Rule(kBySetting, 6, 255),
      E(ManagedNote, PhotoInfo).Rule(kNo, 6, 255),
      E(StateNote, PhotoInfo).Rule(kNo, 6, 255),
      E(ContractorNote, PhotoInfo).Rule(kNo, 6, 255),
      E(OldOrderNote, PhotoInfo).Rule(kNo, 6, 255),
      E(PicInfoNote1, PhotoInfo).Rule(kNo, 6, 255),
      E(PicInfoNote2, PhotoInfo).Rule(kNo, 6, 255),
      E(PicInfoNote3, PhotoInfo).Rule(kNo, 6, 255),
      E(PicFileMIME, PhotoInfo).Once().Rule(kAlways, 3, 127),
      E(Dra1MIME, PhotoInfo).Rule(kNo, 3, 127),
      E(Dra2MIME, PhotoInfo).Rule(kNo, 3, 127),
      E(Dra3MIME, PhotoInfo).Rule(kNo, 3, 127),
  };
  // Join copies kRows into the vector in order.
  return Join(kRows);
}

}  // namespace rv::models::tables
