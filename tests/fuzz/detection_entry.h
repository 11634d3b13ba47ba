// Fuzz entry: a delivery folder holding a fuzzed management file (under one of the names
// detection looks for, or none), a fuzzed PHOTO/PHOTO.XML and a fuzzed completion drawing
// file, detected from its root and from its photo folder.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/detection/detection_json.h"
#include "common/detection/standard_version.h"
#include "tests/fuzz/fuzz_input.h"

namespace rv::fuzz {

inline void DetectOnce(const std::string& folder) {
  detection::StandardVersion version;
  bool found = version.GetVersion(folder);
  if (!found && (version.Codes() != detection::VersionCodes{} || !version.MainFilePath().empty() ||
                 !version.PhotoFilePath().empty() || !version.AppliedStandard().empty()))
    Fail("nothing found, yet codes or texts are set");
  ExpectUtf8(detection::DetectionJson(version), "detection JSON is not UTF-8");
  detection::IndexCName(version.Codes().IndexC);
  detection::IndexDName(version.Codes().IndexD);
  detection::PhotoName(version.Codes().Photo);
}

// Input: one byte choosing the management file's name, then the management file, the photo
// file and the drawing file, separated by kPartMarker.
inline void FuzzDetection(std::string_view input) {
  static constexpr std::array<std::string_view, 8> kMainNames = {
      "INDEX_C.XML",  "INDEX_D.XML",  "INDEX_EC.XML", "INDEX_ED.XML",
      "INDEX_MC.XML", "INDEX_MD.XML", "PHOTO_JH.XML", ""};
  std::string_view mainName = kMainNames[TakeChoice(input, kMainNames.size())];
  std::vector<std::string_view> parts = SplitParts(input, 3);

  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  if (!mainName.empty()) scratch.Write(mainName, parts[0]);
  scratch.Write("PHOTO/PHOTO.XML", parts[1]);
  scratch.Write("DRAWINGF/DRAWINGF.XML", parts[2]);

  std::string before = scratch.Snapshot();
  DetectOnce(scratch.Path());
  DetectOnce(scratch.Path() + "/PHOTO");
  if (scratch.Snapshot() != before) Fail("detection changed the delivery");
}

}  // namespace rv::fuzz
