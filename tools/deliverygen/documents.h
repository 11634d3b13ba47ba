// The XML files of a delivery, built as element trees per edition from one contract and
// one list of photographs.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "common/dates.h"
#include "tools/deliverygen/element.h"
#include "tools/deliverygen/options.h"

namespace rv::deliverygen {

struct Contract {
  std::string number;
  std::string name;
  std::string place;
  Date start;
  Date end;
  std::string software = "deliverygen";
};

struct RefDrawing {
  std::string file;  // in PHOTO/DRA
  std::string title;
};

struct Photo {
  std::string serial;
  int medium = 1;
  std::string file;  // in PHOTO/PIC
  std::string title;
  std::string workType;
  std::string kind = "掘削工";      // 種別
  std::string detail = "土砂掘削";  // 細別
  Date taken;
  std::vector<RefDrawing> drawings;
};

struct XmlFile {
  std::string path;  // relative to the medium's root, "/" separated, as the standard names it
  DocType docType;
  Element root;
};

// Identifiers as the options give them, completed with ".DTD" when it is missing.
std::string NormalizedId(const std::string& id);

Contract MakeContract(std::mt19937& random);
std::vector<Photo> MakePhotos(const Options& options, const Contract& contract, std::mt19937& random);

XmlFile ManagementFile(const MainSpec& main, const Options& options, const Contract& contract, int medium);
// The usual photo edition for a delivery whose first management file is main.
std::string DefaultPhotoId(const Options& options);
XmlFile PhotoFile(const Options& options, const Contract& contract, const std::vector<Photo>& photos);
XmlFile DrawingFile(const std::string& id, const std::string& path, const Options& options);
// "INDEX_CJ.XML" or "INDEX_DJ.XML", as the root of main asks.
XmlFile SupplementFile(const MainSpec& main, const Contract& contract);

}  // namespace rv::deliverygen
