// Fuzz entry: a check run over a delivery of fuzzed files, the way RVXMLCHK runs one: the
// management checker, the supplement checker and the photo checker that the standard codes
// select, with one list of findings, the contract period handed on, and the photo's image
// file tested.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "checker/engine/check_unit.h"
#include "checker/engine/headless_check.h"
#include "platform/image_header.h"
#include "tests/fuzz/fuzz_input.h"

namespace rv::fuzz {

struct CheckedKind {
  int c, d, p;  // standard codes: construction, service, photo
};

// Every checker class appears in at least one row.
inline constexpr CheckedKind kCheckedKinds[] = {
    {6, 0, 5},    // construction 03, photo 03
    {19, 0, 9},   // construction 03 with supplement, photo 03
    {2, 0, 3},    // construction 02, photo 02
    {1, 0, 1},    // construction 02, photo 01
    {0, 4, 5},    // service 03, photo 03
    {0, 14, 12},  // service 03 with supplement, photo 03
    {0, 2, 2},    // service 02, photo 02
    {0, 0, 6},    // photo 03 alone
    {0, 0, 2},    // photo 02 alone
    {0, 0, 7},    // building-photo folder
};

// Findings are what the report shows: each must have a severity and readable words.
inline void ExpectReportable(const check::CheckUnit& unit) {
  const ErrLogs& findings = unit.ErrorLogs();
  for (std::size_t i = 1; i <= findings.Count(); ++i) {
    const ErrLog& finding = *findings.Item(i);
    if (finding.ErrType < 1 || finding.ErrType > 3) Fail("finding without a severity");
    ExpectUtf8(finding.ErrMessage, "finding message is not UTF-8");
    ExpectUtf8(finding.SrcName, "finding source is not UTF-8");
  }
  ExpectUtf8(check::JsonReport({}, findings), "JSON report is not UTF-8");
  ExpectUtf8(check::TextReport(findings), "text report is not UTF-8");
}

// Input: one byte choosing a row of kCheckedKinds, then the management file, the supplement,
// the photo file and the first photo's image, separated by kPartMarker.
inline void FuzzCheckDelivery(std::string_view input) {
  // Check settings come from the user's settings file; a run reads none and so uses the
  // standard's checks.
  static const bool noSettings = [] {
    static ScratchFolder settings;
    return setenv("XDG_CONFIG_HOME", settings.Path().c_str(), 1) == 0;
  }();
  (void)noSettings;

  const CheckedKind& kind = kCheckedKinds[TakeChoice(input, std::size(kCheckedKinds))];
  std::vector<std::string_view> parts = SplitParts(input, 4);
  image::ImageSizeOfBytes(parts[3]);

  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  const bool service = kind.d != 0;
  check::CheckUnit unit;
  unit.PathRoot = scratch.Path() + "/delivery";
  unit.PathIndex =
      scratch.Write(service ? "delivery/INDEX_D.XML" : "delivery/INDEX_C.XML", parts[0]);
  scratch.Write(service ? "delivery/INDEX_DJ.XML" : "delivery/INDEX_CJ.XML", parts[1]);
  unit.PathPhoto = scratch.Write("delivery/PHOTO/PHOTO.XML", parts[2]);
  scratch.Write("delivery/PHOTO/PIC/P0000001.JPG", parts[3]);
  unit.StandardTypeIndexC = kind.c;
  unit.StandardTypeIndexD = kind.d;
  unit.StandardTypePhoto = kind.p;
  std::string before = scratch.Snapshot();

  unit.CheckStart();
  ExpectReportable(unit);
  if (scratch.Snapshot() != before) Fail("the check changed the delivery");
}

}  // namespace rv::fuzz
