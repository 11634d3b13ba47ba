// The decision of the eight codes from what detection found in a delivery.
#pragma once

#include <string>

#include "common/detection/probes.h"
#include "common/detection/version_codes.h"

namespace rv::detection {

struct DetectionFacts {
  DocHeader main;
  DocHeader photo;
  DocHeader drawingS;  // DRAWINGS/DRAWINGS.XML
  DocHeader drawingF;  // DRAWINGF/DRAWINGF.XML
  DocHeader drawing;   // DRAWING/DRAWING.XML
  std::string appliedStandard;
  std::string photoAppliedStandard;
  bool constructionSupplementBeside = false;  // file "INDEX_CJ.XML"
  bool serviceSupplementBeside = false;       // file "INDEX_DJ.XML"
  bool viewerFolderBeside = false;            // folder "VIEWER"
  DrawingScore score;                         // of the buildings completion drawings
};

struct Decision {
  VersionCodes codes;
  // The expressway rows let the photo file's applied standard stand in for an empty one.
  bool photoStandardStandsIn = false;
};

int PhotoCode(const DocHeader& photo, int c, int d, int fallback);
int DrawingCode(const DocHeader& drawing, int c, int d, int fallback);

// The first row of the table that applies decides; no row leaves every code 0.
Decision Decide(const DetectionFacts& facts);

}  // namespace rv::detection
