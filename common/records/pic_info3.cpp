/*
 * Keeps PicInfo3 records in a compact form and expands them back on request. Add turns a record
 * into a run of entries in entries_, each pairing a member code with a value, which is either a
 * number or a text index into texts_. starts_ holds where each record's run begins, and positions_
 * maps each case-folded key to the record's index. Expand rebuilds a full PicInfo3 from one run,
 * and Item calls it by position or by key. Empty texts and numbers equal to a default record are
 * not stored, so Expand leaves those members at their defaults.
 */
#include "common/records/pic_info3.h"

#include <array>
#include <utility>

#include "common/collection.h"

namespace rv::records {
namespace {

// The members of the compact form, numbered by their place in these tables. Texts that
// repeat from photo to photo are interned; the others are stored as they come. The Key comes
// first, so that a record's first entry is always its key.
template <class Record>
struct TextMember {
  // The PicInfo3 or drawing member that an entry reads or writes.
  std::string Record::*member;
  // True puts the text through Intern, false through Append.
  bool repeats;
};
using P = PicInfo3;
// A text's code is its index here. The Key must stay at index 0, because Truncate reads a record's
// first entry as its key.
const TextMember<PicInfo3> kTexts[] = {
    {&P::Key, false},           {&P::SerialNo, false},        {&P::PicFileName, false},
    {&P::PicFileNameJP, false}, {&P::PicFileOrg, false},      {&P::MediaNo, true},
    {&P::PicFileMIME, true},    {&P::PicFileNote, true},      {&P::Folder1, true},
    {&P::Folder2, true},        {&P::Folder3, true},          {&P::Folder4, true},
    {&P::Folder5, true},        {&P::Folder1RTF, true},       {&P::Folder2RTF, true},
    {&P::Folder3RTF, true},     {&P::Folder4RTF, true},       {&P::Folder5RTF, true},
    {&P::Folder6, true},        {&P::Folder7, true},          {&P::Folder8, true},
    {&P::Folder9, true},        {&P::Folder10, true},         {&P::PicFileTitle, true},
    {&P::PicFileTitleRTF, true}, {&P::FigFileName, true},     {&P::Place, true},
    {&P::PlaceRTF, true},       {&P::ShootDate, true},        {&P::StateNote, true},
    {&P::ContractorNote, true}, {&P::OldFlag, true},          {&P::OldFilmNo, true},
    {&P::OldKomaNo, true},      {&P::OldOrderNote, true},     {&P::KeyFlags, true},
    {&P::KanriText, true},      {&P::KanriTextRTF, true},     {&P::FolderNote, true},
    {&P::ShootNote, true},      {&P::KanriNote, true},        {&P::PicInfoNote, true},
    {&P::PicFullFileName, false}, {&P::FigFullFileName, true},
};
// Numbers are stored only when they differ from a default record. They go through uint32 and back,
// so a value such as -1 returns unchanged.
constexpr std::int32_t PicInfo3::*kNumbers[] = {
    &P::picid,         &P::PicFileSize,   &P::PicFileWidth, &P::PicFileHeight,
    &P::PicFileRotate, &P::FolderID,      &P::ViewNo,       &P::FigFileFlags,
    &P::FlagsInputChk, &P::FlagsPrint1,   &P::FlagsPrint2,  &P::FlagsPrint3,
    &P::FlagsXMLExport, &P::FolderID1,    &P::FolderID2,    &P::KanriGridID,
};

using D = PicInfo3Dra;
const TextMember<PicInfo3Dra> kDrawingTexts[] = {
    {&D::DraFileName, false}, {&D::DraFileNameJP, false}, {&D::DraFileTitle, true},
    {&D::DraFileTitleRTF, true}, {&D::DraFileMIME, true}, {&D::DraFileNote, true},
    {&D::DraFullFileName, false},
};
// Codes 160 to 162. No assert guards this table, but 3 codes fit in a byte.
constexpr std::int32_t PicInfo3Dra::*kDrawingNumbers[] = {&D::DraFilePrint1, &D::DraFilePrint2,
                                                          &D::DraFilePrint3};

// Member codes: each table starts at its own base; kNewDrawing opens the drawing that the
// drawing members after it belong to.
constexpr std::uint8_t kTextBase = 0;
// The static_asserts keep each table's codes below the next base, so Expand picks the right table.
// kTexts has 44 entries against 64 codes.
constexpr std::uint8_t kNumberBase = 64;
constexpr std::uint8_t kNewDrawing = 128;
constexpr std::uint8_t kDrawingTextBase = 129;
constexpr std::uint8_t kDrawingNumberBase = 160;
static_assert(std::size(kTexts) <= kNumberBase - kTextBase);
static_assert(std::size(kNumbers) <= kNewDrawing - kNumberBase);
static_assert(std::size(kDrawingTexts) <= kDrawingNumberBase - kDrawingTextBase);

// For example, Code(kDrawingTextBase, 1) is 130, which Expand maps back to DraFileNameJP.
constexpr std::uint8_t Code(std::uint8_t base, std::size_t index) {
  return static_cast<std::uint8_t>(base + index);
}

}  // namespace

// Levels run from 1 to 10, and level 3 gives &Folder3. Any other level gives nullptr.
std::string* PicInfoCommon::Folder(int level) {
  std::array<std::string*, 10> levels = {&Folder1, &Folder2, &Folder3, &Folder4, &Folder5,
                                         &Folder6, &Folder7, &Folder8, &Folder9, &Folder10};
  return level >= 1 && level <= 10 ? levels[static_cast<std::size_t>(level - 1)] : nullptr;
}

// Reuses the non-const overload. It only picks a pointer and writes nothing.
const std::string* PicInfoCommon::Folder(int level) const {
  return const_cast<PicInfoCommon*>(this)->Folder(level);
}

// Keys are compared after folding, so keys that differ only in case collide.
std::string PicInfo3s::FoldedKey(std::string_view key) { return CaseInsensitiveKey::Fold(key); }

void PicInfo3s::Put(std::uint8_t member, std::string_view text, bool repeats) {
  // Skipping empty text loses nothing, because Expand leaves the member empty as in a fresh
  // record.
  if (text.empty()) return;
  entries_.push_back({member, repeats ? texts_.Intern(text) : texts_.Append(text)});
}

bool PicInfo3s::Add(const PicInfo3& record) {
  // An empty Key becomes the picid with "K" appended, so picid 12 gives "12K". The key is
  // therefore never empty, and the first entry is always stored.
  const std::string key = record.Key.empty() ? std::to_string(record.picid) + "K" : record.Key;
  // A duplicate folded key returns false before anything is stored. The mapped value is the new
  // record's index, starts_.size() before the push.
  if (!positions_.emplace(FoldedKey(key), static_cast<std::uint32_t>(starts_.size())).second)
    return false;
  starts_.push_back(static_cast<std::uint32_t>(entries_.size()));
  const PicInfo3 fresh;
  Put(kTextBase, key, false);  // the Key is the first text
  for (std::size_t i = 1; i < std::size(kTexts); ++i)
    Put(Code(kTextBase, i), record.*kTexts[i].member, kTexts[i].repeats);
  for (std::size_t i = 0; i < std::size(kNumbers); ++i)
    if (record.*kNumbers[i] != fresh.*kNumbers[i])
      entries_.push_back({Code(kNumberBase, i), static_cast<std::uint32_t>(record.*kNumbers[i])});
  const PicInfo3Dra freshDrawing;
  for (const PicInfo3Dra& drawing : record.DraFiles) {
    // Every drawing writes this marker, even one with all members empty, so Expand restores the
    // same number of drawings.
    entries_.push_back({kNewDrawing, 0});
    for (std::size_t i = 0; i < std::size(kDrawingTexts); ++i)
      Put(Code(kDrawingTextBase, i), drawing.*kDrawingTexts[i].member, kDrawingTexts[i].repeats);
    for (std::size_t i = 0; i < std::size(kDrawingNumbers); ++i)
      if (drawing.*kDrawingNumbers[i] != freshDrawing.*kDrawingNumbers[i])
        entries_.push_back(
            {Code(kDrawingNumberBase, i), static_cast<std::uint32_t>(drawing.*kDrawingNumbers[i])});
  }
  return true;
}

// Dispatches from the highest base down, so each code falls into its own table's range.
PicInfo3 PicInfo3s::Expand(std::size_t index) const {
  PicInfo3 record;
  PicInfo3Dra* drawing = nullptr;
  // The last record's run ends at the end of entries_.
  const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] : entries_.size();
  for (std::size_t e = starts_[index]; e < end; ++e) {
    const Entry entry = entries_[e];
    const std::uint8_t m = entry.member;
    if (m == kNewDrawing) {
      // In Add, drawing members always follow a kNewDrawing marker, so drawing is set before any
      // code of 129 or above.
      drawing = record.DraFiles.Add();
    } else if (m >= kDrawingNumberBase) {
      drawing->*kDrawingNumbers[m - kDrawingNumberBase] = static_cast<std::int32_t>(entry.value);
    } else if (m >= kDrawingTextBase) {
      drawing->*kDrawingTexts[m - kDrawingTextBase].member = texts_.Text(entry.value);
    } else if (m >= kNumberBase) {
      record.*kNumbers[m - kNumberBase] = static_cast<std::int32_t>(entry.value);
    } else {
      record.*kTexts[m - kTextBase].member = texts_.Text(entry.value);
    }
  }
  return record;
}

// An empty key is never stored, so it is reported absent without a lookup.
bool PicInfo3s::HasKey(std::string_view key) const {
  return !key.empty() && positions_.contains(FoldedKey(key));
}

// Positions are 1-based, so position 1 expands run 0.
std::optional<PicInfo3> PicInfo3s::Item(std::size_t position) const {
  if (position < 1 || position > starts_.size()) return std::nullopt;
  return Expand(position - 1);
}

std::optional<PicInfo3> PicInfo3s::Item(std::string_view key) const {
  if (key.empty()) return std::nullopt;
  auto found = positions_.find(FoldedKey(key));
  if (found == positions_.end()) return std::nullopt;
  return Expand(found->second);
}

void PicInfo3s::Truncate(std::size_t count) {
  // The forgotten records' texts stay in the pool: it never moves or removes a text.
  while (starts_.size() > count) {
    // The first entry of the last run holds the Key text, which names the positions_ entry to
    // erase.
    positions_.erase(FoldedKey(texts_.Text(entries_[starts_.back()].value)));
    entries_.resize(starts_.back());
    starts_.pop_back();
  }
}

void PicInfo3s::Clear() {
  // Unlike Truncate, Clear also drops every pooled text by replacing the pool.
  texts_ = TextPool();
  entries_.clear();
  starts_.clear();
  positions_.clear();
}

}  // namespace rv::records
