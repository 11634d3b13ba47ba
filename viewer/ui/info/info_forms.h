// The five construction and service information windows as data: which window a delivery's
// codes choose, and for each window its pages and the items on them (label, stored column or
// list, how the value is shown, for which codes the item is shown and when it is required).
// One form builds every window from these tables.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/detection/version_codes.h"
#include "common/models/editions.h"
#include "viewer/db/contract_queries.h"
#include "viewer/ui/info/info_values.h"

namespace rv::viewer {

using models::CodeSet;

enum class InfoWindowKind { kKojiInfo, kKojiInfoC, kKojiInfoC2, kGyomuInfo2, kGyomuInfo3 };

struct InfoChoice {
  InfoWindowKind kind;
  int ruleType;  // the code the window adjusts its pages to; 0 when none applies
  friend bool operator==(const InfoChoice&, const InfoChoice&) = default;
};

// The window for a delivery's codes: the first row of the table that matches.
InfoChoice ChooseInfoWindow(const detection::VersionCodes& codes);

enum class ItemKind {
  kBox,         // a one-line box
  kMemo,        // a multi-line box
  kReserves,    // the reserve texts in a multi-line box
  kDegrees,     // degrees, minutes and seconds of a boundary coordinate
  kRangeBoxes,  // "起点:" n "＋" m and "終点:" n "＋" m as stored; column is the prefix
  kGrid,        // a list of the contract
  kRoutes,      // the route tabs and the selected route's details
  kHeading,     // a caption over the items that follow
  kGroup,       // a frame around the items that follow up to the next group; "" ends it
};

enum class ValueFormat {
  kAsStored,
  kDate,                // hyphens for eight characters
  kAmount,              // the platform's currency format
  kContent02,           // the main service content by its codes
  kContent03,
  kContentAgriculture,
};

struct GridSpec {
  db::ContractList list;
  int firstColumn;  // the list's columns shown, from firstColumn on
  int columns;
  GridRows rows;
  int firstColumnTwips = 0;  // 0: the columns share the width
};

struct RouteSpec {
  std::string_view nameLabel;
  bool nameWithCode;  // the route code in a box of its own before the name
  std::string_view bankLabel;
  std::string_view emptyText;  // shown instead of the tabs when there is no route
  bool greyedWhenEmpty;        // without routes the details stay, greyed; else they go
};

struct InfoItem {
  int page;
  ItemKind kind;
  std::string_view label;
  std::string_view column = {};
  CodeSet shown = CodeSet::All();
  CodeSet required = {};
  ValueFormat format = ValueFormat::kAsStored;
  const GridSpec* grid = nullptr;
  const RouteSpec* routes = nullptr;

  constexpr InfoItem Shown(CodeSet codes) const { return With(&InfoItem::shown, codes); }
  constexpr InfoItem Required(CodeSet codes = CodeSet::All()) const {
    return With(&InfoItem::required, codes);
  }
  constexpr InfoItem As(ValueFormat value) const { return With(&InfoItem::format, value); }

 private:
  template <class Field, class Value>
  constexpr InfoItem With(Field field, Value value) const {
    InfoItem item = *this;
    item.*field = value;
    return item;
  }
};

struct InfoPage {
  std::string_view caption;
  CodeSet shown = CodeSet::All();
};

struct InfoForm {
  std::string_view name;  // the window's object name
  std::string_view caption;
  std::string_view legend;  // beside the dark-red square
  std::span<const InfoPage> pages;  // one page without a caption: no tabs
  std::span<const InfoItem> items;
  CoordinateSplit split = CoordinateSplit::kFull;
  bool scaledToDesignSize = true;
};

const InfoForm& FormOf(InfoWindowKind kind);

// A label's access key is written "(&K)"; any other "&" is part of the text ("T&ECRIS").
// The label for a widget that reads "&" as an access key marker:
std::string LabelWithAccessKey(std::string_view label);
// The label as it is read out: without its access key, colon and trailing blanks.
std::string SpokenLabel(std::string_view label);

}  // namespace rv::viewer
