/*
 * Decides the eight version codes of a delivery from the facts gathered about its files, by
 * walking an ordered table of rows. Each row pairs a test with a builder, and the first row whose
 * test holds gives the result. The builders fix the index code. PhotoCode and DrawingCode then
 * turn the declaration of the photo or drawing file into its code, using the row's number only
 * when the file names nothing they know. Decide finally forces the edition 05 photo code whenever
 * the photo file declares it.
 */
#include "common/detection/decision_table.h"

#include <string_view>

#include "common/models/editions.h"
#include "common/models/element_names.h"

namespace rv::detection {

namespace {

using Facts = DetectionFacts;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// The agriculture ministry's rural development bureau names itself in the applied standard.
bool Maff(const Facts& f) { return Contains(f.appliedStandard, "農村振興"); }
// H and G test the management file's header against the construction or service root name; P tests
// the photo file's header. Each also needs a SYSTEM identifier equal to id.
bool H(const Facts& f, std::string_view id) { return f.main.Is(models::Text(models::Name::ConstData), id); }
bool G(const Facts& f, std::string_view id) { return f.main.Is(models::Text(models::Name::GyomuData), id); }
bool P(const Facts& f, std::string_view id) { return f.photo.Is(models::Text(models::Name::PhotoData), id); }
bool IsPhoto05(const DocHeader& photo) {
  return photo.Is(models::Text(models::Name::PhotoData), "PHOTO05.DTD");
}
bool PhotoNamesTelecom(const Facts& f) { return Contains(f.photoAppliedStandard, "電通"); }

// Sets the construction index and derives the photo and both drawing codes with a service code of
// 0. Example: Construction(f, 6, 9, 5) with a PHOTO03.DTD photo file gives Photo 9, and with a
// DRAW02.DTD DRAWINGS file gives DrawingS 2.
VersionCodes Construction(const Facts& f, int c, int p, int k) {
  VersionCodes v;
  v.IndexC = c;
  v.Photo = PhotoCode(f.photo, c, 0, p);
  v.DrawingS = DrawingCode(f.drawingS, c, 0, k);
  v.DrawingF = DrawingCode(f.drawingF, c, 0, k);
  return v;
}

// Sets the service index and takes the drawing code from the DRAWING file. Survey and Boring
// always get the same value.
VersionCodes Service(const Facts& f, int d, int p, int k, int surveyAndBoring) {
  VersionCodes v;
  v.IndexD = d;
  v.Photo = PhotoCode(f.photo, 0, d, p);
  v.Drawing = DrawingCode(f.drawing, 0, d, k);
  v.Survey = v.Boring = surveyAndBoring;
  return v;
}

// Sets only IndexC and Photo; no drawing file is consulted.
VersionCodes PhotoOnly(const Facts& f, int c, int p) {
  VersionCodes v;
  v.IndexC = c;
  v.Photo = PhotoCode(f.photo, c, 0, p);
  return v;
}

// The photoStandardStandsIn flag is copied unchanged into the Decision.
struct Row {
  bool (*applies)(const Facts&);
  VersionCodes (*decide)(const Facts&);
  bool photoStandardStandsIn = false;
};

// Order decides: the rows with an extra condition come before the plain row for the same
// declaration, and the agriculture rows come after the rows that exclude them. Example: an
// INDE_C03.DTD file whose applied standard names 農村振興 skips the first three rows and reaches
// Construction(f, 10, 11, 7), whose PHOTO03.DTD photo file then gives 11.
const Row kRows[] = {
    // The sewage works agency's 2007 rules: a supplementary file beside the main file.
    {[](const Facts& f) { return H(f, "INDE_C03.DTD") && !Maff(f) && f.constructionSupplementBeside; },
     [](const Facts&) { return VersionCodes{19, 0, 13, 0, 10, 10, 0, 0}; }},
    // Its 2006 photo rules: a "VIEWER" folder beside the main file.
    {[](const Facts& f) { return H(f, "INDE_C03.DTD") && !Maff(f) && f.viewerFolderBeside; },
     [](const Facts&) { return VersionCodes{17, 0, 12, 0, 0, 0, 0, 0}; }},
    {[](const Facts& f) { return H(f, "INDE_C03.DTD") && !Maff(f); },
     [](const Facts& f) { return Construction(f, 6, 9, 5); }},
    {[](const Facts& f) { return H(f, "IND_EC03.DTD") && !Maff(f); },
     [](const Facts& f) { return Construction(f, 7, 9, 6); }},
    {[](const Facts& f) { return H(f, "IND_MC02.DTD") && !Maff(f); },
     [](const Facts& f) { return Construction(f, 16, 9, 6); }},
    {[](const Facts& f) { return H(f, "INDE_C02.DTD"); },
     [](const Facts& f) { return Construction(f, 1, 2, 2); }},
    {[](const Facts& f) { return H(f, "INDE_C01.DTD"); },
     [](const Facts& f) { return Construction(f, 2, 2, 3); }},
    {[](const Facts& f) { return G(f, "INDE_D03.DTD") && !Maff(f) && f.serviceSupplementBeside; },
     [](const Facts&) { return VersionCodes{0, 14, 9, 10, 0, 0, 2, 2}; }},
    {[](const Facts& f) { return G(f, "INDE_D03.DTD") && !Maff(f); },
     [](const Facts& f) { return Service(f, 4, 9, 5, 2); }},
    {[](const Facts& f) { return G(f, "IND_ED03.DTD") && !Maff(f); },
     [](const Facts& f) { return Service(f, 5, 9, 6, 2); }},
    {[](const Facts& f) { return G(f, "IND_MD02.DTD") && !Maff(f); },
     [](const Facts& f) { return Service(f, 12, 9, 6, 2); }},
    {[](const Facts& f) { return G(f, "INDE_D02.DTD"); },
     [](const Facts& f) { return Service(f, 1, 2, 2, 1); }},
    {[](const Facts& f) { return Maff(f) && H(f, "INDE_C03.DTD"); },
     [](const Facts& f) { return Construction(f, 10, 11, 7); }},
    {[](const Facts& f) { return Maff(f) && H(f, "IND_EC03.DTD"); },
     [](const Facts& f) { return Construction(f, 11, 11, 8); }},
    {[](const Facts& f) { return Maff(f) && H(f, "IND_MC02.DTD"); },
     [](const Facts& f) { return Construction(f, 18, 11, 8); }},
    {[](const Facts& f) { return Maff(f) && G(f, "INDE_D03.DTD"); },
     [](const Facts& f) { return Service(f, 10, 11, 7, 0); }},
    {[](const Facts& f) { return Maff(f) && G(f, "IND_ED03.DTD"); },
     [](const Facts& f) { return Service(f, 11, 11, 8, 0); }},
    {[](const Facts& f) { return Maff(f) && G(f, "IND_MD02.DTD"); },
     [](const Facts& f) { return Service(f, 13, 11, 8, 0); }},
    // The expressway companies' photo rules tell their edition by the photo file's standard.
    {[](const Facts& f) { return H(f, "PHOT_JH1.DTD") && Contains(f.photoAppliedStandard, "施設編"); },
     [](const Facts& f) { return PhotoOnly(f, 5, 4); }, true},
    {[](const Facts& f) { return H(f, "PHOT_JH1.DTD") && Contains(f.photoAppliedStandard, "平成14年"); },
     [](const Facts& f) { return PhotoOnly(f, 4, 3); }, true},
    {[](const Facts& f) { return H(f, "PHOT_JH1.DTD"); },
     [](const Facts& f) { return PhotoOnly(f, 15, 10); }, true},
    {[](const Facts& f) { return H(f, "IDXC_B01.DTD"); },
     [](const Facts& f) {
       // The photo fallback follows the completion drawings' score: 8 only when equipment
       // outscores architecture, so architecture 3 against equipment 5 gives 8, and a tie gives 7.
       VersionCodes v;
       v.IndexC = 14;
       v.Photo = PhotoCode(f.photo, 14, 0, f.score.architecture < f.score.equipment ? 8 : 7);
       v.DrawingF = DrawingCode(f.drawingF, 14, 0, 9);
       return v;
     }},
    {[](const Facts& f) { return P(f, "PHOTO03.DTD") && !Maff(f) && !PhotoNamesTelecom(f); },
     [](const Facts& f) { return Construction(f, 6, 9, 5); }},
    {[](const Facts& f) { return P(f, "PHOTO03.DTD") && !Maff(f) && PhotoNamesTelecom(f); },
     [](const Facts& f) { return Construction(f, 7, 9, 6); }},
    {[](const Facts& f) { return P(f, "PHOTO02.DTD"); },
     [](const Facts& f) { return PhotoOnly(f, 9, 2); }},
    {[](const Facts& f) { return P(f, "PHOTO.DTD"); },
     [](const Facts& f) { return PhotoOnly(f, 8, 1); }},
    // Edition 05 names no construction standard of its own: a delivery of nothing but its
    // photo file has the photo code alone.
    {[](const Facts& f) { return IsPhoto05(f.photo); },
     [](const Facts& f) { return PhotoOnly(f, 0, 0); }},
    {[](const Facts& f) { return Maff(f) && P(f, "PHOTO03.DTD") && PhotoNamesTelecom(f); },
     [](const Facts& f) { return Construction(f, 11, 11, 8); }},
    // The agriculture ministry's own construction rules, named by a construction file whose
    // declaration was not recognised, with a photo file that does not name telecoms.
    {[](const Facts& f) { return Maff(f) && P(f, "PHOTO03.DTD") && !PhotoNamesTelecom(f); },
     [](const Facts& f) { return Construction(f, 10, 11, 7); }},
};

}  // namespace

// Edition 05 wins before any other check. PHOTO02.DTD maps by construction code: c = 4 gives 3, c
// = 5 gives 4, c = 15 gives 10, and anything else gives 2. PHOTO03.DTD gives 11 for the
// agriculture codes (c 10, 11 or 18; d 10, 11 or 13). An unknown or empty header returns fallback.
int PhotoCode(const DocHeader& photo, int c, int d, int fallback) {
  if (IsPhoto05(photo)) return models::kPhoto05Code;
  auto is = [&photo](std::string_view id) { return photo.Is(models::Text(models::Name::PhotoData), id); };
  if (is("PHOTO.DTD")) return 1;
  if (is("PHOTO02.DTD")) return c == 4 ? 3 : c == 5 ? 4 : c == 15 ? 10 : 2;
  if (is("PHOTO03.DTD")) {
    if (c == 10 || c == 11 || c == 18 || d == 10 || d == 11 || d == 13) return 11;
    return c == 15 ? 10 : 9;
  }
  if (is("PHOTO04.DTD")) return 9;
  return fallback;
}

// The root name is compared in lower case because ReadHeader lowers it. For DRAW02.DTD, c = 7
// gives 3 and c = 16 falls back to the row's value, for example 6. For DRAW03.DTD, c = 10 gives 7
// and any other code gives 5.
int DrawingCode(const DocHeader& drawing, int c, int d, int fallback) {
  auto is = [&drawing](std::string_view id) { return drawing.Is("drawingdata", id); };
  if (is("DRAW02.DTD")) {
    if (c == 1 || c == 6 || d == 1 || d == 4) return 2;
    if (c == 2 || c == 7 || d == 2 || d == 5) return 3;
    return fallback;
  }
  if (is("DRAW03.DTD")) return c == 10 || d == 10 ? 7 : 5;
  if (is("DRAW_E03.DTD")) return c == 11 || d == 11 ? 8 : 6;
  if (is("DRAW_B01.DTD")) return 9;
  return fallback;
}

// The loop stops at the first row that applies.
Decision Decide(const DetectionFacts& facts) {
  for (const Row& row : kRows) {
    if (!row.applies(facts)) continue;
    Decision decision{row.decide(facts), row.photoStandardStandsIn};
    // A photo file of edition 05 is read as edition 05 beside any management file, also
    // where a row fixes the photo code of its own standard.
    if (IsPhoto05(facts.photo)) decision.codes.Photo = models::kPhoto05Code;
    return decision;
  }
  return {};
}

}  // namespace rv::detection
