// What one run of the generator writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv::deliverygen {

struct ImageShape {
  int width = 160;
  int height = 120;
  std::uint64_t bytes = 0;  // 0: as encoded; more: padded to this size
  std::string format = "JPG";  // "JPG" or "TIF"
};

struct MainSpec {
  std::string systemId;  // as written in the declaration, e.g. "INDE_C03.DTD"
  std::string fileName;  // empty: the usual name for the identifier
};

struct Options {
  std::string out;
  std::vector<MainSpec> mains;
  std::string applied;  // 適用要領基準 of the management files, when appliedGiven
  bool appliedGiven = false;
  std::string publicId;
  std::string photoId;  // "": the usual edition for the main file; "none": no photo file
  bool photoAtRoot = false;
  std::string photoApplied;
  bool photoAppliedGiven = false;
  int photos = 3;
  int folders = 0;  // detail folders (細別) the photos are spread over; 0: the usual few
  int bigFolder = 0;  // photos that come first and share one detail folder ("土砂掘削0")
  int refDrawings = 0;  // reference drawings per photo
  int unclassified = 0;  // the first photos whose classification is left empty
  int media = 1;
  ImageShape photoImage;
  ImageShape refImage;
  bool imageFiles = true;
  std::string drawingsS, drawingsF, drawing;  // drawing management files by identifier
  std::vector<std::string> drawingKinds;
  bool supplement = false;
  bool viewerFolder = false;
  // Building-photo folder tree instead of XML.
  bool building = false;
  std::string buildingRoot;  // works folder below out; empty: out itself
  std::vector<std::string> workFolders;
  std::vector<std::string> extraFolders;
  std::string textFile = "INDEX.TXT";  // "none": no construction text
  std::vector<std::string> textLines;
  bool utf8 = false;
  bool lowercase = false;
  std::uint32_t seed = 1;
  std::vector<std::string> faults;
};

}  // namespace rv::deliverygen
