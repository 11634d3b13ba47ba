/*
 * Reads and writes the viewer's named font set in its options settings: a title text and a content
 * font per item, keyed PrtFontA or PrtFontB plus the item number. Captions of the first items come
 * from the display items, later ones from a local list. CommonOf reduces several items to the
 * properties they share, marking differing ones mixed.
 */
#include "viewer/ui/shared/item_fonts.h"

#include <algorithm>

#include "platform/settings.h"
#include "viewer/db/display_items.h"
#include "viewer/ui/shared/viewer_settings.h"

namespace rv::viewer {
namespace {

constexpr std::array<std::string_view, kFontItemCount - kFirstDrawingFontItem> kDrawingFontItems{
    "参考図ファイル名", "参考図ファイル日本語名", "参考図タイトル", "付加情報予備", "参考図MINE"};
constexpr SettingDef kFontSetName{kOptionsSection, "FontSetName", "標準設定1"};

// name must outlive the definition.
SettingDef FontSetting(const std::string& name) { return {kOptionsSection, name, kDefaultItemFont}; }
// Writes only what changes: every write rewrites the whole store. A value that is missing
// is written, so that the store names every font it uses.
void WriteChanged(const SettingDef& setting, std::string_view value) {
  if (settings::ReadSetting(kViewerAppKey, setting.section, setting.name) != value) WriteViewerSetting(setting, value);
}

std::string TitleName(int item) { return "PrtFontA" + std::to_string(item); }
std::string ContentName(int item) { return "PrtFontB" + std::to_string(item); }

}  // namespace

std::string FontItemCaption(int item) {
  if (item < kFirstDrawingFontItem) return std::string(db::DisplayItems().at(static_cast<std::size_t>(item)).caption);
  // at() throws for an item past the end of either list instead of reading outside it.
  return std::string(kDrawingFontItems.at(static_cast<std::size_t>(item - kFirstDrawingFontItem)));
}

std::optional<CFont> ReadContentFont(int item) {
  std::string name = ContentName(item);
  return ParseFontValue(ReadViewerSetting(FontSetting(name)));
}

FontSet ReadFontSet() {
  FontSet fonts;
  fonts.name = ReadViewerSetting(kFontSetName);
  // A content font that is missing or fails to parse becomes this default; titles stay raw text.
  CFont fallback = *ParseFontValue(kDefaultItemFont);
  for (int item = 0; item < kFontItemCount; ++item) {
    // Held in a local so the name outlives the setting definition built from it.
    std::string title = TitleName(item);
    fonts.titles[static_cast<std::size_t>(item)] = ReadViewerSetting(FontSetting(title));
    fonts.contents[static_cast<std::size_t>(item)] = ReadContentFont(item).value_or(fallback);
  }
  return fonts;
}

void WriteFontSet(const FontSet& fonts) {
  WriteChanged(kFontSetName, fonts.name);
  for (int item = 0; item < kFontItemCount; ++item) {
    std::string title = TitleName(item);
    std::string content = ContentName(item);
    WriteChanged(FontSetting(title), fonts.titles[static_cast<std::size_t>(item)]);
    WriteChanged(FontSetting(content), FontValueText(fonts.contents[static_cast<std::size_t>(item)]));
  }
}

bool CommonFont::Sample() const {
  // A sample needs a shared face and size and no mixed style; colour is not checked.
  return !face.empty() && !size.empty() && bold != Tick::kMixed && italic != Tick::kMixed && underline != Tick::kMixed;
}

CommonFont CommonOf(const std::array<CFont, kFontItemCount>& fonts, const std::vector<int>& items) {
  CommonFont common;
  if (items.empty()) return common;
  const CFont& first = fonts[static_cast<std::size_t>(items.front())];
  // Compares one getter on every item with the first; the pointer-to-member lets one lambda serve
  // every property.
  auto same = [&](auto get) {
    return std::all_of(items.begin(), items.end(),
                       [&](int item) { return (fonts[static_cast<std::size_t>(item)].*get)() == (first.*get)(); });
  };
  if (same(&CFont::Name)) common.face = first.Name();
  if (same(&CFont::Size)) common.size = FontSizeText(first.Size());
  auto tick = [&](bool (CFont::*get)() const) { return !same(get) ? Tick::kMixed : (first.*get)() ? Tick::kOn : Tick::kOff; };
  common.bold = tick(&CFont::Bold);
  common.italic = tick(&CFont::Italic);
  common.underline = tick(&CFont::Underline);
  if (same(&CFont::Color)) common.color = first.Color();
  return common;
}

std::optional<double> AcceptedFontSize(std::string_view text) {
  std::optional<double> size = ParseFontSize(text);
  // Unparsable sizes or sizes outside the limits give nothing; the limits themselves pass.
  if (!size || *size < kMinFontSize || *size > kMaxFontSize) return std::nullopt;
  return size;
}

}  // namespace rv::viewer
