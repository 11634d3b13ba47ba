// deliverygen: writes synthetic electronic deliveries for tests, the sample and benchmarks.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/deliverygen/generator.h"

namespace rv::deliverygen {
namespace {

// One row of the option table. apply stores the value into Options and returns false for an
// unacceptable value, which Run reports as a bad value.
struct OptionRow {
  std::string_view name;
  std::string_view argument;  // empty: a flag
  std::string_view help;
  std::function<bool(Options&, const std::string&)> apply;
};

// Accepts only a whole non-negative decimal up to ten million. Empty text, trailing characters
// such as "12x" and negatives fail, and out is written only on success. strtol skips leading
// whitespace, so " 5" passes.
bool ParseCount(const std::string& text, int& out) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || value < 0 || value > 10'000'000) return false;
  out = static_cast<int>(value);
  return true;
}

bool ParseSize(const std::string& text, ImageShape& shape) {
  int w = 0, h = 0;
  // sscanf ignores text after the height, so "160x120px" reads as 160x120. Each side must lie from
  // 1 to 20000.
  if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w < 1 || h < 1 || w > 20000 || h > 20000) return false;
  shape.width = w, shape.height = h;
  return true;
}

// Byte sizes share ParseCount's ceiling, so padding reaches at most ten million bytes. A value of
// 0 leaves images as encoded.
bool ParseBytes(const std::string& text, ImageShape& shape) {
  int value = 0;
  if (!ParseCount(text, value)) return false;
  shape.bytes = static_cast<std::uint64_t>(value);
  return true;
}

// Built once on first use. Run searches it by name, and PrintHelp lists it in this order.
const std::vector<OptionRow>& OptionTable() {
  static const std::vector<OptionRow> rows = {
      {"--main", "ID", "write the management file declaring ID (INDE_C01 INDE_C02 INDE_C03 IND_EC03\n"
                       "IND_MC02 IDXC_B01 PHOT_JH1 INDE_D02 INDE_D03 IND_ED03 IND_MD02, \".DTD\" optional;\n"
                       "written as given, so \"inde_c03\" declares a lower-case identifier; \"none\"\n"
                       "writes no declaration; any other ID, e.g. INDE_C06, writes INDEX_C.XML of\n"
                       "edition 03 declaring it: a management file of an edition no one knows).\n"
                       "Repeatable; without it the delivery is photo-only",
       [](Options& o, const std::string& v) { o.mains.push_back({v, {}}); return true; }},
      {"--main-file", "NAME", "file name of the last --main (default: the usual one for its identifier)",
       [](Options& o, const std::string& v) {
         // --main-file sets the name of the --main given before it, so it fails when no --main
         // came first.
         if (o.mains.empty()) return false;
         o.mains.back().fileName = v;
         return true;
       }},
      {"--applied", "TEXT", "適用要領基準 of the management files (edition 02 files get it only when given)",
       [](Options& o, const std::string& v) { o.applied = v, o.appliedGiven = true; return true; }},
      {"--public-id", "TEXT", "declare the management files with this public identifier as well",
       [](Options& o, const std::string& v) { o.publicId = v; return true; }},
      {"--photo", "ID", "photo file edition: PHOTO PHOTO02 PHOTO03 PHOTO04 PHOTO05, or none (default: the\n"
                        "edition of the first --main, PHOTO03 without one)",
       [](Options& o, const std::string& v) { o.photoId = v; return true; }},
      {"--photo-at-root", "", "write PHOTO.XML and PIC/DRA at the root instead of under PHOTO/ (with\n"
                              "no --main: the PHOTO folder's contents alone, as its zip unpacks)",
       [](Options& o, const std::string&) { o.photoAtRoot = true; return true; }},
      {"--photo-applied", "TEXT", "the applied standard of the photo file (適用基準 or 適用要領基準)",
       [](Options& o, const std::string& v) { o.photoApplied = v, o.photoAppliedGiven = true; return true; }},
      {"--photos", "N", "number of photographs (default 3)",
       [](Options& o, const std::string& v) { return ParseCount(v, o.photos); }},
      {"--folders", "N", "spread the photographs round robin over N detail folders (細別) of\n"
       "several kinds and work types (default: a few folders chosen at random)",
       [](Options& o, const std::string& v) { return ParseCount(v, o.folders); }},
      {"--big-folder", "N", "put the first N photographs into one detail folder 土砂掘削0 (before --folders)",
       [](Options& o, const std::string& v) { return ParseCount(v, o.bigFolder); }},
      {"--ref-drawings", "N", "reference drawings per photograph (default 0)",
       [](Options& o, const std::string& v) { return ParseCount(v, o.refDrawings); }},
      {"--unclassified", "N", "leave the classification (写真-大分類 to 細別) of the first N photographs\n"
                              "out, so that they are filed in no classification folder",
       [](Options& o, const std::string& v) { return ParseCount(v, o.unclassified); }},
      {"--media", "N", "spread the photographs over N media, written as OUT/MEDIA1 … OUT/MEDIAN\n"
                       "(each a full root; default 1, written as OUT itself)",
       [](Options& o, const std::string& v) { return ParseCount(v, o.media) && o.media >= 1; }},
      {"--photo-size", "WxH", "pixel size of the JPEG photographs (default 160x120)",
       [](Options& o, const std::string& v) { return ParseSize(v, o.photoImage); }},
      {"--photo-bytes", "N", "pad each photograph to N bytes",
       [](Options& o, const std::string& v) { return ParseBytes(v, o.photoImage); }},
      {"--ref-format", "JPG|TIF", "format of the reference drawings (default JPG)",
       [](Options& o, const std::string& v) { o.refImage.format = v; return v == "JPG" || v == "TIF"; }},
      {"--ref-size", "WxH", "pixel size of the reference drawings (default 160x120)",
       [](Options& o, const std::string& v) { return ParseSize(v, o.refImage); }},
      {"--ref-bytes", "N", "pad each reference drawing to N bytes",
       [](Options& o, const std::string& v) { return ParseBytes(v, o.refImage); }},
      {"--no-images", "", "write the management files only, no image files",
       [](Options& o, const std::string&) { o.imageFiles = false; return true; }},
      {"--drawings-s", "ID", "write DRAWINGS/DRAWINGS.XML declaring ID (DRAW02 DRAW03 DRAW_E03 DRAW_B01)",
       [](Options& o, const std::string& v) { o.drawingsS = v; return true; }},
      {"--drawings-f", "ID", "write DRAWINGF/DRAWINGF.XML declaring ID",
       [](Options& o, const std::string& v) { o.drawingsF = v; return true; }},
      {"--drawing", "ID", "write DRAWING/DRAWING.XML (service drawings) declaring ID",
       [](Options& o, const std::string& v) { o.drawing = v; return true; }},
      {"--drawing-kind", "TEXT", "図面種類 of one drawing in every drawing file (repeatable)",
       [](Options& o, const std::string& v) { o.drawingKinds.push_back(v); return true; }},
      {"--supplement", "", "write INDEX_CJ.XML or INDEX_DJ.XML beside the first management file",
       [](Options& o, const std::string&) { o.supplement = true; return true; }},
      {"--viewer", "", "create the folder VIEWER at the root",
       [](Options& o, const std::string&) { o.viewerFolder = true; return true; }},
      {"--building", "", "write a building-photo folder tree (no XML) instead",
       [](Options& o, const std::string&) { o.building = true; return true; }},
      {"--building-root", "NAME", "put the building-photo tree in OUT/NAME instead of OUT",
       [](Options& o, const std::string& v) { o.buildingRoot = v; return true; }},
      {"--work-folder", "PATH", "a folder (relative, may be nested) holding photographs; repeatable\n"
                                "(default 仮設工事 and 鉄筋工事); photographs are dealt out in turn",
       [](Options& o, const std::string& v) { o.workFolders.push_back(v); return true; }},
      {"--empty-folder", "PATH", "an extra folder without photographs (repeatable)",
       [](Options& o, const std::string& v) { o.extraFolders.push_back(v); return true; }},
      {"--text-file", "NAME", "construction text of a building tree: INDEX.TXT (default), 工事情報.TXT, none",
       [](Options& o, const std::string& v) { o.textFile = v; return true; }},
      {"--text-line", "LINE", "a line of the construction text, written as given (repeatable;\n"
                              "replaces the generated lines)",
       [](Options& o, const std::string& v) { o.textLines.push_back(v); return true; }},
      {"--utf8", "", "write XML and text files in UTF-8 instead of Shift_JIS",
       [](Options& o, const std::string&) { o.utf8 = true; return true; }},
      {"--lowercase", "", "name the delivery's files and folders in lower case",
       [](Options& o, const std::string&) { o.lowercase = true; return true; }},
      {"--seed", "N", "seed of the generated contents (default 1); the same seed writes the same bytes",
       [](Options& o, const std::string& v) {
         // Going through ParseCount limits seeds to 0 to ten million, although the field is
         // 32-bit.
         int seed = 0;
         if (!ParseCount(v, seed)) return false;
         o.seed = static_cast<std::uint32_t>(seed);
         return true;
       }},
      {"--fault", "NAME", "inject a fault (repeatable); see the list below",
       [](Options& o, const std::string& v) { o.faults.push_back(v); return IsFault(v); }},
  };
  return rows;
}

void PrintHelp() {
  std::printf("Usage: deliverygen OUT [OPTION…]\n"
              "Writes a synthetic electronic delivery into the folder OUT (created when missing).\n\n");
  for (const OptionRow& row : OptionTable()) {
    // The name and its argument placeholder form the left column, which is padded to 22
    // characters.
    std::string head = std::string(row.name) + (row.argument.empty() ? "" : " " + std::string(row.argument));
    std::printf("  %-22s ", head.c_str());
    // Each newline in a help text starts a continuation line indented 25 spaces: 2 for the margin,
    // 22 for the column and 1 separator. Wrapped help therefore lines up under its first line.
    for (char c : row.help) c == '\n' ? std::printf("\n%25s", "") : std::putchar(c);
    std::putchar('\n');
  }
  // --help is handled by Run rather than the table, so its line is printed by hand.
  std::printf("  %-22s this text\n\nFaults:\n", "--help");
  // The description is a string_view with no terminator, hence the explicit length given to %.*s.
  for (const FaultInfo& fault : Faults())
    std::printf("  %-22s %.*s\n", std::string(fault.name).c_str(), static_cast<int>(fault.description.size()),
                fault.description.data());
}

// Exit status 2 marks a command-line mistake. Run returns 1 when generation fails.
int Usage(const std::string& message) {
  std::fprintf(stderr, "deliverygen: %s (see --help)\n", message.c_str());
  return 2;
}

// Parses the arguments left to right, and the first error stops parsing before anything is
// generated. --help prints and returns at once, even after other options. The single argument not
// starting with "--" is the output folder.
int Run(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help") return PrintHelp(), 0;
    // rfind at position 0 is a prefix test, so an argument like "-x" is taken as the output
    // folder.
    if (arg.rfind("--", 0) != 0) {
      if (!options.out.empty()) return Usage("more than one output folder");
      options.out = arg;
      continue;
    }
    const OptionRow* row = nullptr;
    // Matches names exactly, so abbreviations and "--name=value" forms are reported as unknown.
    for (const OptionRow& candidate : OptionTable())
      if (candidate.name == arg) row = &candidate;
    if (!row) return Usage("unknown option " + arg);
    std::string value;
    // Flags get an empty value. An option with an argument placeholder takes the next argument as
    // its value, even when that argument starts with "--".
    if (!row->argument.empty()) {
      if (i + 1 >= argc) return Usage(arg + " needs " + std::string(row->argument));
      value = argv[++i];
    }
    if (!row->apply(options, value)) return Usage("bad value for " + arg + ": " + value);
  }
  // Checked after the loop, so the folder may appear anywhere among the options.
  if (options.out.empty()) return Usage("no output folder");
  // Generate prints its own reason on stderr, so only the exit status is set here.
  return Generate(options) ? 0 : 1;
}

}  // namespace
}  // namespace rv::deliverygen

int main(int argc, char** argv) {
  // Built before Run and destroyed only after Run returns, so it outlives all image encoding.
  QCoreApplication app(argc, argv);  // image format plugins are found through it
  return rv::deliverygen::Run(argc, argv);
}
