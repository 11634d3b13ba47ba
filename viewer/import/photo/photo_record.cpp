/*
 * Builds the viewer's photo record, and the management column list, from a photo file's XML
 * elements. VisitLeaves walks only the elements the edition's element tree knows, handing each
 * non-empty leaf to a callback and bracketing each structure element. ReadPhotoRecord looks each
 * leaf up in a table of store functions that fill a PhotoBuild, whose Finish applies the
 * numbered-drawing values once all leaves are read. ReadConstructionValues reuses the same walk
 * with a column table.
 */
#include "viewer/import/photo/photo_record.h"

#include <array>
#include <string>

#include "viewer/import/photo/stored_values.h"

namespace rv::import {
namespace {

using models::Name;
using records::CPicInfo2;
using records::CPicInfo2Dra;
using Element = models::ElementTree::Element;

// Calls leaf(name, value) for every known leaf below node that has a value, in document
// order; block(&element) before the leaves of each known structure element and
// block(nullptr) after them.
template <class Leaf, class Block>
void VisitLeaves(const xml::Node& node, const Element& definition, Leaf&& leaf, Block&& block) {
  // Only leaves need their text: a block's text would be all the text below it.
  for (const xml::Node& child : node.childNodes()) {
    // Text, comments and other node kinds are skipped; an element the definition does not list is
    // skipped with everything below it.
    if (child.nodeType() != xml::kElement) continue;
    const Element* element = definition.Child(child.nodeName());
    if (!element) continue;
    if (element->HasChildren()) {
      block(element);
      // Nested blocks recurse with the child's own definition, and block(nullptr) follows even
      // when the block held no leaves.
      VisitLeaves(child, *element, leaf, block);
      block(nullptr);
    } else if (std::string text = xml::ElementText(child); !text.empty()) {
      // Empty leaves are never passed on, so a store function never clears a value set earlier.
      leaf(element->name, CutToColumn(text));
    }
  }
}

// A photo record while its elements are read.
struct PhotoBuild {
  explicit PhotoBuild(const RichTextFonts& fonts) : fonts(fonts) {}

  const RichTextFonts& fonts;
  CPicInfo2 record;
  // Set when a drawing-info block is entered and reset to null on entering any other block and on
  // leaving every block.
  CPicInfo2Dra* block = nullptr;  // the drawing whose "付加情報" is being read
  // Edition 01 names its drawings by number beside the photo's own leaves.
  std::string firstDrawingNote;
  // MIME values of numbered drawings one to three, kept until Finish because their drawing entries
  // may not exist yet when the MIME leaf is read.
  std::array<std::string, 3> drawingMimes;

  void Finish() {
    for (std::size_t i = 0; i < drawingMimes.size(); ++i) {
      // Item is 1-based here: MIME index 0 goes to drawing 1, and a MIME whose drawing was never
      // added is dropped.
      CPicInfo2Dra* drawing = record.DraFiles.Item(i + 1);
      if (drawing && !drawingMimes[i].empty()) drawing->DraFileMIME = drawingMimes[i];
    }
    if (CPicInfo2Dra* first = record.DraFiles.Item(1); first && !firstDrawingNote.empty()) {
      first->DraFileNote = firstDrawingNote;
    }
  }
};

using StoreLeaf = void (*)(PhotoBuild&, std::string);

// A member of the record or of the part it shares with the checker's record.
template <auto member>
void Plain(PhotoBuild& build, std::string value) {
  build.record.*member = std::move(value);
}

template <auto member, auto rich, FontItem font>
void Rich(PhotoBuild& build, std::string value) {
  // The formatted text is made from the value before the value is moved into the plain member.
  build.record.*rich = build.fonts.Format(font, value);
  build.record.*member = std::move(value);
}

template <records::CPicInfo2Lines CPicInfo2::*lines>
void Line(PhotoBuild& build, std::string value) {
  (build.record.*lines).Add()->Note = std::move(value);
}

void Serial(PhotoBuild& build, std::string value) {
  // An unparsable serial leaves picid and SerialNo as they were; a parsed one also rewrites the
  // text from the number, e.g. '007' stored as '7'.
  if (std::optional<int> serial = ParseLong(value)) {
    build.record.picid = *serial;
    build.record.SerialNo = std::to_string(*serial);
  }
}

void ShootDate(PhotoBuild& build, std::string value) {
  if (std::optional<std::string> date = StoredDate(value)) build.record.ShootDate = *date;
}

// Leaves of a "付加情報" block; outside one (edition 01) there is no drawing to fill.
template <std::string CPicInfo2Dra::*member>
void Drawing(PhotoBuild& build, std::string value) {
  if (build.block) build.block->*member = std::move(value);
}

void DrawingTitle(PhotoBuild& build, std::string value) {
  if (!build.block) return;
  build.block->DraFileTitleRTF = build.fonts.Format(FontItem::kDrawingTitle, value);
  build.block->DraFileTitle = std::move(value);
}

// Each reserve line of a drawing adds a line to its note. Edition 01's single reserve leaf
// belongs to the photo's first drawing.
void DrawingNote(PhotoBuild& build, std::string value) {
  if (!build.block) {
    build.firstDrawingNote = std::move(value);
    return;
  }
  std::string& note = build.block->DraFileNote;
  // Notes 'A' then 'B' give 'A\r\nB'.
  note += note.empty() ? value : "\r\n" + value;
}

void NumberedDrawing(PhotoBuild& build, std::string value) {
  // Each numbered drawing leaf appends an entry, so DraN lines up with DraNMIME in Finish only
  // when the lower numbers were present and read first.
  build.record.DraFiles.Add()->DraFileName = std::move(value);
}

template <std::size_t index>
void NumberedDrawingMime(PhotoBuild& build, std::string value) {
  build.drawingMimes[index] = std::move(value);
}

struct LeafRule {
  Name name;
  StoreLeaf store;
};

// Several names may share one store: FolderNote1 to 3 each add a line to FolderNote.
constexpr LeafRule kLeafRules[] = {
    {Name::SerialNo, Serial},
    {Name::PicFileName, Plain<&CPicInfo2::PicFileName>},
    {Name::PicFileNameJP, Plain<&CPicInfo2::PicFileNameJP>},
    {Name::MediaNo, Plain<&CPicInfo2::MediaNo>},
    {Name::PicFileMIME, Plain<&CPicInfo2::PicFileMIME>},
    {Name::PicFileNote, Plain<&CPicInfo2::PicFileNote>},
    {Name::OldFlag, Plain<&CPicInfo2::OldFlag>},
    {Name::PhotoClass, Rich<&CPicInfo2::Folder1, &CPicInfo2::Folder1RTF, FontItem::kFolder1>},
    {Name::PhotoCategory, Rich<&CPicInfo2::Folder2, &CPicInfo2::Folder2RTF, FontItem::kFolder2>},
    {Name::Kosyu, Rich<&CPicInfo2::Folder3, &CPicInfo2::Folder3RTF, FontItem::kFolder3>},
    {Name::Shubetsu, Rich<&CPicInfo2::Folder4, &CPicInfo2::Folder4RTF, FontItem::kFolder4>},
    {Name::Saibetsu, Rich<&CPicInfo2::Folder5, &CPicInfo2::Folder5RTF, FontItem::kFolder5>},
    {Name::PicFileTitle,
     Rich<&CPicInfo2::PicFileTitle, &CPicInfo2::PicFileTitleRTF, FontItem::kTitle>},
    {Name::FolderNote, Line<&CPicInfo2::FolderNote>},
    {Name::FolderNote1, Line<&CPicInfo2::FolderNote>},
    {Name::FolderNote2, Line<&CPicInfo2::FolderNote>},
    {Name::FolderNote3, Line<&CPicInfo2::FolderNote>},
    {Name::DraFileName, Drawing<&CPicInfo2Dra::DraFileName>},
    {Name::DraFileNameJP, Drawing<&CPicInfo2Dra::DraFileNameJP>},
    {Name::DraFileTitle, DrawingTitle},
    {Name::DraFileMIME, Drawing<&CPicInfo2Dra::DraFileMIME>},
    {Name::DraFileNote, DrawingNote},
    {Name::Dra1, NumberedDrawing},
    {Name::Dra2, NumberedDrawing},
    {Name::Dra3, NumberedDrawing},
    {Name::Dra1MIME, NumberedDrawingMime<0>},
    {Name::Dra2MIME, NumberedDrawingMime<1>},
    {Name::Dra3MIME, NumberedDrawingMime<2>},
    {Name::Place, Rich<&CPicInfo2::Place, &CPicInfo2::PlaceRTF, FontItem::kPlace>},
    {Name::ShootDate, ShootDate},
    {Name::ShootNote, Line<&CPicInfo2::ShootNote>},
    {Name::OldFilmNo, Plain<&CPicInfo2::OldFilmNo>},
    {Name::OldKomaNo, Plain<&CPicInfo2::OldKomaNo>},
    {Name::ManagedVal,
     Rich<&CPicInfo2::ManagedVal, &CPicInfo2::ManagedValRTF, FontItem::kManagedValue>},
    {Name::ManagedNote, Line<&CPicInfo2::ManagedNote>},
    {Name::StateNote, Plain<&CPicInfo2::StateNote>},
    {Name::ContractorNote, Plain<&CPicInfo2::ContractorNote>},
    {Name::OldOrderNote, Plain<&CPicInfo2::OldOrderNote>},
    {Name::PicInfoNote, Line<&CPicInfo2::PicInfoNote>},
    {Name::PicInfoNote1, Line<&CPicInfo2::PicInfoNote>},
    {Name::PicInfoNote2, Line<&CPicInfo2::PicInfoNote>},
    {Name::PicInfoNote3, Line<&CPicInfo2::PicInfoNote>},
    {Name::PicKeyFlags, Plain<&CPicInfo2::PicKeyFlags>},
    {Name::FrequencyFlags, Plain<&CPicInfo2::PicFrequencyFlags>},
};

// Linear search; a name with no rule gives null and its leaf is ignored.
StoreLeaf LeafStore(Name name) {
  for (const LeafRule& rule : kLeafRules)
    if (rule.name == name) return rule.store;
  return nullptr;
}

struct ConstructionColumn {
  Name name;
  std::string_view column;
  bool isDate;
};

// KasenRosen and KasenRosen01 both feed KojiRosen, so a document with both adds two entries for
// that column.
constexpr ConstructionColumn kConstructionColumns[] = {
    {Name::KojiNendo, "KojiNendo", false},   {Name::KojiNo, "KojiNo", false},
    {Name::KasenRosen, "KojiRosen", false},  {Name::KasenRosen01, "KojiRosen", false},
    {Name::KojiName, "KojiName", false},     {Name::KojiPlace, "KojiPlace", false},
    {Name::KojiBegin, "KojiBegin", true},    {Name::KojiEnd, "KojiEnd", true},
    {Name::OrderName1, "OrderName1", false}, {Name::OrderName2, "OrderName2", false},
    {Name::OrderName3, "OrderName3", false}, {Name::OrderCode, "OrderCode", false},
    {Name::CompName, "CompName", false},     {Name::CompCode, "CompCode", false},
    {Name::CompNote, "CompNote", false},
};

}  // namespace

CPicInfo2 ReadPhotoRecord(const xml::Node& photo, const Element& definition,
                          const RichTextFonts& fonts) {
  PhotoBuild build(fonts);
  VisitLeaves(
      photo, definition,
      [&build](Name name, std::string value) {
        if (StoreLeaf store = LeafStore(name)) store(build, std::move(value));
      },
      [&build](const Element* block) {
        // Any block other than a drawing-info block, and the exit from every block, clears the
        // current drawing, so drawing leaves read then have no drawing to fill.
        build.block = block && block->name == Name::DraInfo ? build.record.DraFiles.Add() : nullptr;
      });
  // Finish must run after the walk, when every drawing entry that will exist has been added.
  build.Finish();
  return std::move(build.record);
}

ManageValues ReadConstructionValues(const xml::Node& block, const Element& definition) {
  ManageValues values;
  auto leaf = [&values](Name name, std::string value) {
    // The first matching column ends the search; a date that StoredDate rejects adds nothing.
    for (const ConstructionColumn& column : kConstructionColumns) {
      if (column.name != name) continue;
      if (!column.isDate) {
        values.emplace_back(column.column, std::move(value));
      } else if (std::optional<std::string> date = StoredDate(value)) {
        values.emplace_back(column.column, *date);
      }
      return;
    }
  };
  // Block boundaries mean nothing here, so the block callback does nothing; leaves inside nested
  // blocks still count.
  VisitLeaves(block, definition, leaf, [](const Element*) {});
  return values;
}

}  // namespace rv::import
