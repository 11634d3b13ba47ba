// What detection reads from the management files: the header of the document type
// declaration and a few texts near the top of each file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/xml_stream.h"

namespace rv::detection {

// (declared root name in lower case, identifier kind "SYSTEM"/"PUBLIC", identifier in upper
// case); all empty when the file has no usable declaration.
struct DocHeader {
  std::string name;
  std::string kind;
  std::string id;
  bool Is(std::string_view rootName, std::string_view systemId) const {
    return name == rootName && kind == "SYSTEM" && id == systemId;
  }
};

// The texts detection keeps. Each is set only while still empty: the first occurrence in
// document order wins, and the management file (probed first) wins over the photo file.
struct DetectedTexts {
  std::string MainFilePath;
  std::string PhotoFilePath;
  std::string AppliedStandard;
  std::string PhotoAppliedStandard;
  std::string MediaNote;
  std::string SoftwareName;
  std::string ContractCode;
  std::string ContractName;
  std::string StartDate;  // yyyy/mm/dd
  std::string EndDate;
};

// What one file declares about itself, as it stands in the file: read whether or not a
// standard is recognised from it, so that a delivery that is not recognised can say why.
struct DeclaredHeader {
  std::string rootElement;  // the name of the document's root element
  std::string systemId;     // the document type declaration's system identifier
  std::string dtdVersion;   // the root element's DTD_version attribute
};

struct DrawingScore {
  int architecture = 0;
  int equipment = 0;
};

// Only a declaration with exactly one identifier gives a header.
DocHeader ReadHeader(const std::optional<xml::DocumentType>& declaration);
// What a file's declaration and root element say, as written.
DeclaredHeader ReadDeclared(const std::optional<xml::DocumentType>& declaration,
                            const xml::Node& root);

// Each probe reads one child of a file's root, in document order, and is false once the file
// holds nothing more that it wants.
bool ProbeManagement(const xml::Node& child, DetectedTexts& texts);
bool ProbePhoto(const xml::Node& child, DetectedTexts& texts);
// Adds the scores of the drawing kinds of one drawing.
bool ProbeDrawing(const xml::Node& child, DrawingScore& score);

// A date element's text as "yyyy/mm/dd", or empty when it is not a real date.
std::string SlashedDate(std::string_view text);

}  // namespace rv::detection
