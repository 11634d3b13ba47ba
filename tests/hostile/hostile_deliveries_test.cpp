// Deliveries written to hurt: names that climb out of their folders, links that loop, files
// far too big, lying image headers, entities and broken Shift_JIS. The check and the import
// each end on every one with the findings a user can act on, and read nothing outside.
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/cp932.h"
#include "tests/read_only/scratch_runs.h"

namespace rv::testing {
namespace {

// Every file Outside writes ends with this text, so finding it in a check or import report shows
// that a file outside the delivery was read.
constexpr char kSentinel[] = "RV-OUTSIDE-SENTINEL";

// A failed ASSERT_NE here returns only from this helper; the case loop learns of it through
// HasFatalFailure.
void ReplaceAll(const fs::path& file, const std::string& from, const std::string& to) {
  std::string bytes = ReadBytes(file);
  std::string result;
  std::size_t start = 0;
  // Each pass copies the bytes up to the next match, then the replacement, and resumes after the
  // match, so inserted text is never searched again.
  for (std::size_t at; (at = bytes.find(from, start)) != std::string::npos; start = at + from.size())
    result.append(bytes, start, at - start).append(to);
  result.append(bytes, start);
  ASSERT_NE(result, bytes) << from << " not found in " << file;
  WriteBytes(file, result);
}

// A JPEG made of its headers alone; its frame claims width × height pixels (16 bits each).
std::string JpegHeader(unsigned width, unsigned height) {
  std::string jpeg = "\xFF\xD8\xFF\xE0";
  jpeg += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
  jpeg += std::string("\xFF\xC0\x00\x11\x08", 5);
  // Height comes before width, each high byte first; only the low 16 bits of each value fit, so
  // 65535 is the largest size a frame can claim.
  for (unsigned value : {height, width}) {
    jpeg += static_cast<char>(value >> 8);
    jpeg += static_cast<char>(value & 0xFF);
  }
  jpeg += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
  return jpeg + "\xFF\xD9";
}

class HostileDelivery : public ScratchTest {
 public:
  fs::path Civil(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--main", "INDE_C03", "--photos", "2", "--utf8"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Generate("delivery", args);
  }
  static fs::path PhotoFile(const fs::path& delivery) { return delivery / "PHOTO" / "PHOTO.XML"; }
  // A file outside every delivery holding the sentinel, that a careless reader might open.
  fs::path Outside(const std::string& name) {
    fs::path path = root_ / "outside" / name;
    // The file starts like a photo, so reading it as one would still meet the sentinel after the
    // header.
    WriteBytes(path, JpegHeader(160, 120) + kSentinel);
    return path;
  }
  fs::path WithPhotoName(const std::string& name) {
    fs::path delivery = Civil();
    Outside("SECRET.JPG");
    // Every mention of P0000001.JPG becomes the given name, and SECRET.JPG really exists outside,
    // so a name that escapes its folder would reach a file.
    ReplaceAll(PhotoFile(delivery), "P0000001.JPG", name);
    return delivery;
  }
  fs::path WithDoctype(const std::string& subset, const std::string& title) {
    fs::path delivery = Civil();
    // The internal subset goes right after the DTD reference, and the entity reference goes into a
    // photo title, so the parser has to expand it inside a value.
    ReplaceAll(PhotoFile(delivery), "\"PHOTO03.DTD\">", "\"PHOTO03.DTD\" [" + subset + "]>");
    ReplaceAll(PhotoFile(delivery), "掘削状況1</写真タイトル>", title + "</写真タイトル>");
    return delivery;
  }
};

TEST_F(HostileDelivery, EveryRunEndsReadsNothingOutsideAndSaysWhatItFound) {
  struct Case {
    const char* name;
    std::function<fs::path(HostileDelivery&)> make;
    int checkStatus;           // 0 no finding, 1 findings, -1 either
    const char* checkFinding;  // a text the check report holds, or nullptr
    const char* importLacks;   // a text the imported database must not hold, or nullptr
  } cases[] = {
      {"photo name climbing out with ..",
       [](HostileDelivery& t) { return t.WithPhotoName("../../../outside/SECRET.JPG"); },
       1, "が見つかりません", nullptr},
      {"photo name with backslashes",
       [](HostileDelivery& t) { return t.WithPhotoName("..\\..\\..\\outside\\SECRET.JPG"); },
       1, "が見つかりません", nullptr},
      {"photo name as an absolute path",
       [](HostileDelivery& t) { return t.WithPhotoName((t.root_ / "outside" / "SECRET.JPG").string()); },
       1, "が見つかりません", nullptr},
      {"building photo list naming photos outside the folder",
       [](HostileDelivery& t) {
         fs::path delivery = t.Generate("delivery", {"--building", "--photos", "2"});
         fs::path outside = t.Outside("SECRET.JPG");
         // The list holds three escapes: a relative climb, the absolute path of the outside file,
         // and a climb that starts inside a real folder name; importLacks requires that none of
         // them reaches the import's report.
         WriteBytes(delivery / "PHOTO.TXT", "../outside/SECRET.JPG\r\n" + outside.string() +
                                                "\r\n仮設工事/../../outside/SECRET.JPG\r\n");
         return delivery;
       },
       0, nullptr, "SECRET"},
      {"symbolic-link loops in the photo folder",
       [](HostileDelivery& t) {
         fs::path delivery = t.Civil();
         // UP points back up the tree, so a walk that follows directory links would never end;
         // P0000009.JPG points to itself and can never be opened, yet the photo file names it, so
         // the check must report it.
         fs::create_directory_symlink("..", delivery / "PHOTO" / "PIC" / "UP");
         fs::create_symlink("P0000009.JPG", delivery / "PHOTO" / "PIC" / "P0000009.JPG");
         ReplaceAll(PhotoFile(delivery), "P0000001.JPG", "P0000009.JPG");
         return delivery;
       },
       1, "P0000009.JPG' が見つかりません", nullptr},
      {"symbolic-link loop in a building-photo tree",
       [](HostileDelivery& t) {
         fs::path delivery = t.Generate("delivery", {"--building", "--photos", "2"});
         // One link leads to the parent and one to the folder itself; u8path reads the folder
         // names as UTF-8.
         fs::create_directory_symlink("..", delivery / fs::u8path("仮設工事") / "LOOP");
         fs::create_directory_symlink(".", delivery / fs::u8path("鉄筋工事") / "SELF");
         return delivery;
       },
       0, nullptr, nullptr},
      {"a 200 MB photo file",
       [](HostileDelivery& t) {
         fs::path delivery = t.Civil({"--no-images"});
         std::string bytes = ReadBytes(PhotoFile(delivery));
         // The 200 chunks of 1 MiB (209,715,200 bytes) go just before the closing tag, so they
         // become the text of one element; they are streamed out, not built in memory first.
         std::size_t cut = bytes.find("</施工管理値>");
         std::ofstream out(PhotoFile(delivery), std::ios::binary | std::ios::trunc);
         out << bytes.substr(0, cut);
         const std::string chunk(1 << 20, 'A');
         for (int i = 0; i < 200; ++i) out << chunk;
         out << bytes.substr(cut);
         return delivery;
       },
       1, nullptr, nullptr},
      {"100,000 photos with one serial number",
       [](HostileDelivery& t) {
         fs::path delivery = t.Generate("delivery", {"--main", "INDE_C03", "--photos", "100000", "--no-images", "--utf8"});
         std::string bytes = ReadBytes(PhotoFile(delivery));
         std::string result;
         result.reserve(bytes.size());
         const std::string open = "<シリアル番号>", close = "</シリアル番号>";
         std::size_t start = 0;
         // The text up to each opening tag is copied with 1 after it, and start then jumps to the
         // matching closing tag, so every old serial number is dropped.
         for (std::size_t at; (at = bytes.find(open, start)) != std::string::npos;) {
           result.append(bytes, start, at - start).append(open + "1");
           start = bytes.find(close, at);
         }
         result.append(bytes, start);
         WriteBytes(PhotoFile(delivery), result);
         return delivery;
       },
       1, "シリアル番号 '1' が重複しています。", nullptr},
      {"an image header claiming 65535 x 65535 pixels",
       [](HostileDelivery& t) {
         fs::path delivery = t.Civil();
         // 65535 × 65535 is 4,294,836,225 pixels; status -1 accepts either outcome, as long as a
         // run is made.
         WriteBytes(delivery / "PHOTO" / "PIC" / "P0000001.JPG", JpegHeader(65535, 65535));
         return delivery;
       },
       -1, nullptr, nullptr},
      {"a zero-byte JPEG",
       [](HostileDelivery& t) {
         fs::path delivery = t.Civil();
         WriteBytes(delivery / "PHOTO" / "PIC" / "P0000001.JPG", "");
         return delivery;
       },
       -1, nullptr, nullptr},
      {"an external entity naming a file outside",
       [](HostileDelivery& t) {
         fs::path secret = t.Outside("SECRET.TXT");
         // The entity's system identifier is a file URL to the outside file, and the title refers
         // to it, so expanding it would copy the sentinel into the report.
         return t.WithDoctype("<!ENTITY x SYSTEM \"file://" + secret.string() + "\">", "&x;");
       },
       1, "external entity", nullptr},
      {"an entity bomb",
       [](HostileDelivery& t) {
         std::string subset = "<!ENTITY a0 \"lollollollollollollollollollol\">";
         // Each entity aN holds ten references to the one before it, so a9 stands for 10^9 copies
         // of a0, while the subset itself is under a kilobyte.
         for (int i = 1; i <= 9; ++i) {
           std::string previous = "&a" + std::to_string(i - 1) + ";";
           subset += "<!ENTITY a" + std::to_string(i) + " \"";
           for (int k = 0; k < 10; ++k) subset += previous;
           subset += "\">";
         }
         return t.WithDoctype(subset, "&a9;");
       },
       1, "entity reference loop", nullptr},
      {"invalid Shift_JIS bytes in values",
       [](HostileDelivery& t) {
         // The searched texts are converted with cp932::FromUtf8 because this delivery is
         // generated without --utf8; the invalid bytes go into a photo title and right after an
         // opening tag of INDEX_C.XML.
         fs::path delivery = t.Generate("delivery", {"--main", "INDE_C03", "--photos", "2"});
         ReplaceAll(PhotoFile(delivery), cp932::FromUtf8("掘削状況1"), std::string("\x81\x20\xFF\xA0\x85\x7F\x82", 7));
         ReplaceAll(delivery / "INDEX_C.XML", cp932::FromUtf8("<工事名称>"),
                    cp932::FromUtf8("<工事名称>") + std::string("\xFD\xFE\x81", 3));
         return delivery;
       },
       1, "工事名称", nullptr},
  };
  // Each case starts from a removed delivery and outside folder, so nothing one case writes can
  // satisfy or spoil the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWritable(root_ / "delivery");
    fs::remove_all(root_ / "delivery");
    fs::remove_all(root_ / "outside");
    fs::path delivery = c.make(*this);
    // A fatal failure while building, such as a ReplaceAll that found nothing, ends the whole test
    // instead of checking a delivery that was never built.
    if (::testing::Test::HasFatalFailure()) return;

    RunOutcome check = Check(delivery);
    if (c.checkStatus >= 0) {
      EXPECT_EQ(check.status, c.checkStatus) << check.errors;
    } else {
      EXPECT_LT(check.status, 2) << check.errors;  // a run was made
    }
    // Only the first 2000 characters are printed, so a failure on a large case stays readable.
    if (c.checkFinding) EXPECT_NE(check.report.find(c.checkFinding), std::string::npos) << check.report.substr(0, 2000);
    RunOutcome import = Import(delivery);
    // 1: the import ran but some file gave nothing (said in the log); never 2, a run was made.
    EXPECT_LT(import.status, 2) << import.errors.substr(0, 2000);
    if (c.importLacks) EXPECT_EQ(import.report.find(c.importLacks), std::string::npos);
    for (const RunOutcome* run : {&check, &import})
      EXPECT_EQ(run->report.find(kSentinel), std::string::npos) << "a file outside the delivery was read";
  }
}

}  // namespace
}  // namespace rv::testing
