/*
 * Checks ChildStream, which opens an XML file, exposes its root, document type and parse error,
 * and hands out the root's children one at a time, against xml::Document loading the same file
 * whole. Each test writes its case to a temporary file, opens a stream, and calls Next until it
 * returns a null node. Only then does it compare parseError, because a fault late in the file is
 * found while reading. When Open fails, there is no root and no children. RootChildCounter is
 * checked to count the root's children alike however its input is split.
 */
#include <gtest/gtest.h>

#include <optional>

#include <filesystem>
#include <fstream>

#include "platform/cp932.h"
#include "platform/xml_markup.h"
#include "platform/xml_stream.h"

namespace rv::xml {
namespace {

// The pid and a static counter give every case its own file name, so cases and concurrent runs do
// not overwrite each other. Binary mode writes Shift_JIS and NUL bytes unchanged.
std::string WriteTemp(const std::string& bytes) {
  static int n = 0;
  auto path = std::filesystem::temp_directory_path() /
              ("rv_stream_" + std::to_string(::getpid()) + "_" + std::to_string(n++) + ".xml");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the path is handed back for reading.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// What a reader sees of one root child: its kind, name and element text.
std::string Describe(const Node& node) {
  // Kind, name, element text and node text are joined into one string, so a stream that differs
  // from the document in any of them gives a different string.
  return std::to_string(node.nodeType()) + ":" + node.nodeName() + "=" + ElementText(node) + "|" +
         node.Text();
}

TEST(ChildStream, HandsOutWhatTheDocumentHoldsOneChildAtATime) {
  const char* cases[] = {
      "<photodata DTD_version=\"03\">\n  <基礎情報><a>1</a></基礎情報>\n  <!-- c -->\n"
      "  <写真情報><b>x</b><c>y</c></写真情報>\n  <写真情報/>\n  loose text\n<?pi z?></photodata>",
      "<photodata/>",
      "<photodata>   </photodata>",
      "<!DOCTYPE photodata SYSTEM \"PHOTO05.DTD\">\n<photodata><![CDATA[raw]]><a>1</a></photodata>",
      // Markup-like text inside values, comments and the internal subset is not markup.
      "<!DOCTYPE photodata [<!ENTITY x \"]>\"> <!-- ]> -->]>\n<photodata a=\"/>\" b='>'>"
      "<!-- <a> --><a x=\"/>\"/><b><![CDATA[</b><c>]]></b>&lt;text&gt;<?p <q>?></photodata>",
      // A reference to a declared entity splits the text around it and is a child itself.
      "<!DOCTYPE photodata [<!ENTITY e \"x&amp;y\">]>\n<photodata>a&e;b&#65;&amp;c&e;<x/></photodata>",
  };
  for (const char* xml : cases) {
    std::string path = WriteTemp(xml);
    Document document;
    ASSERT_TRUE(document.Load(path));
    std::vector<std::string> expected;
    // The document loaded whole gives the expected sequence. The stream must reproduce it,
    // including comments, processing instructions, CDATA, loose text and entity references.
    for (const Node& child : document.documentElement().childNodes()) expected.push_back(Describe(child));

    ChildStream stream;
    ASSERT_TRUE(stream.Open(path)) << stream.parseError().reason;
    EXPECT_EQ(stream.root().nodeName(), "photodata");
    // childCount is known right after Open, before any call to Next, and must already equal the
    // document's number of root children.
    EXPECT_EQ(stream.childCount(), expected.size()) << xml;
    std::vector<std::string> streamed;
    for (Node child = stream.Next(); child; child = stream.Next()) streamed.push_back(Describe(child));
    EXPECT_EQ(streamed, expected) << xml;
    // Once exhausted, the stream stays exhausted, with no error and FractionRead exactly 1.0.
    EXPECT_FALSE(stream.Next());
    EXPECT_EQ(stream.parseError().errorCode, 0);
    EXPECT_EQ(stream.FractionRead(), 1.0);
    std::filesystem::remove(path);
  }
}

TEST(ChildStream, RootAttributesAndShiftJis) {
  // The file is written in code page 932 and declares Shift_JIS. The stream must decode it and
  // hand the text out as UTF-8 again.
  std::string path = WriteTemp(cp932::FromUtf8(
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<photodata DTD_version=\"03\"><a>①写真</a></photodata>"));
  ChildStream stream;
  ASSERT_TRUE(stream.Open(path));
  ASSERT_EQ(stream.root().Attributes().size(), 1u);
  EXPECT_EQ(stream.root().Attributes()[0].Value, "03");
  EXPECT_EQ(ElementText(stream.Next()), "①写真");
  std::filesystem::remove(path);
}

// A Shift_JIS photo file of many blocks: its double-byte characters fall on every boundary
// between the blocks the stream reads.
std::string LargeShiftJisFile(const std::string& tail) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                    "<!DOCTYPE photodata SYSTEM \"PHOTO03.DTD\">\n<photodata DTD_version=\"03\">\n";
  // The i % 7 run of x characters, 0 to 6 long, shifts where each double-byte character falls.
  // Over 3000 elements they land at every offset against the stream's block boundaries.
  for (int i = 0; i < 3000; ++i)
    xml += "<写真情報><写真タイトル>工事①" + std::string(i % 7, 'x') + std::to_string(i) + "</写真タイトル></写真情報>\n";
  return cp932::FromUtf8(xml + tail);
}

TEST(ChildStream, ALargeShiftJisFileReadsAsTheDocumentDoes) {
  std::string path = WriteTemp(LargeShiftJisFile("</photodata>\n"));
  Document document;
  ASSERT_TRUE(document.Load(path));
  std::vector<std::string> expected;
  for (const Node& child : document.documentElement().childNodes()) expected.push_back(Describe(child));

  ChildStream stream;
  ASSERT_TRUE(stream.Open(path));
  // The DOCTYPE is parsed into a name and one external id pair: SYSTEM with its system literal.
  ASSERT_TRUE(stream.documentType());
  EXPECT_EQ(stream.documentType()->name, "photodata");
  ASSERT_EQ(stream.documentType()->ids.size(), 1u);
  EXPECT_EQ(stream.documentType()->ids[0].Name, "SYSTEM");
  EXPECT_EQ(stream.documentType()->ids[0].Value, "PHOTO03.DTD");
  EXPECT_EQ(stream.childCount(), expected.size());
  std::vector<std::string> streamed;
  for (Node child = stream.Next(); child; child = stream.Next()) streamed.push_back(Describe(child));
  EXPECT_EQ(streamed, expected);
  EXPECT_EQ(stream.FractionRead(), 1.0);
  std::filesystem::remove(path);
}

// A file whose content comes after more children than the stream reads on opening.
std::string Late(const std::string& content, const std::string& documentType = "") {
  std::string xml = documentType + "<r>";
  // 8000 lines of <a>i</a> come before the content, so the content is reached only by reading on
  // well past opening.
  for (int i = 0; i < 8000; ++i) xml += "<a>" + std::to_string(i) + "</a>\n";
  return xml + content + "</r>\n";
}

// The quick judgement of the whole file agrees with handing out every child, or declines
// where a pass without nodes could judge otherwise.
TEST(ChildStream, TheQuickJudgementAgreesWithTheStreamOrDeclines) {
  // quick is the expected answer of WellFormedQuickly: true or false when the quick pass judges,
  // and nullopt when it must decline.
  struct Case {
    const char* what;
    std::string xml;
    std::optional<bool> quick;
  } cases[] = {
      {"sound, in Shift_JIS", LargeShiftJisFile("</photodata>\n"), true},
      {"broken far into the file", LargeShiftJisFile(cp932::FromUtf8("<写真情報></photodata>\n")), false},
      {"junk after the root", LargeShiftJisFile("</photodata>\n<b/>"), false},
      {"an undeclared entity", Late("<a>&nope;</a>"), false},
      {"a declared entity", Late("<a>&e;</a>", "<!DOCTYPE r [<!ENTITY e \"<b/>\">]>"), true},
      {"an xml:id, which a tree would judge", Late("<a xml:id=\"1x\"/>"), std::nullopt},
      {"attributes the internal subset declares", Late("<a i=\"x\"/><a i=\"x\"/>", "<!DOCTYPE r [<!ATTLIST a i ID #IMPLIED>]>"),
       std::nullopt},
      {"a text longer than the quick pass follows", Late("<a>" + std::string(2 << 20, 'x') + "</a>"), std::nullopt},
  };
  for (const Case& c : cases) {
    std::string path = WriteTemp(c.xml);
    ChildStream stream;
    ASSERT_TRUE(stream.Open(path)) << c.what;
    EXPECT_EQ(stream.WellFormedQuickly(), c.quick) << c.what;
    while (stream.Next()) {}
    // When the quick pass answers, a full pass through Next must end with errorCode 0 exactly when
    // the answer was true.
    if (c.quick) EXPECT_EQ(stream.parseError().errorCode == 0, *c.quick) << c.what;
    std::filesystem::remove(path);
  }
}

// A fault far into the file is reported as the document reports it: code, line, position and
// the quoted line, read again from the file.
TEST(ChildStream, AFaultFarIntoTheFileIsReportedAsTheDocumentReportsIt) {
  // One tail closes 写真情報 while 写真タイトル is still open; the other puts a NUL byte right after a
  // double-byte character.
  const std::string tails[] = {
      cp932::FromUtf8("<写真情報><写真タイトル>壊れ</写真情報>\n</photodata>\n"),
      cp932::FromUtf8("<写真情報>①") + std::string(1, '\0') + "</写真情報>\n</photodata>\n",
  };
  for (const std::string& tail : tails) {
    std::string path = WriteTemp(LargeShiftJisFile(tail));
    Document document;
    ASSERT_FALSE(document.Load(path));
    ChildStream stream;
    // Open may already fail on the fault; either way, parseError holds it once the stream stops.
    if (stream.Open(path))
      while (stream.Next()) {
      }
    const ParseError& streamed = stream.parseError();
    const ParseError& loaded = document.parseError();
    EXPECT_EQ(streamed.errorCode, loaded.errorCode);
    EXPECT_EQ(streamed.Line, loaded.Line);
    EXPECT_EQ(streamed.linepos, loaded.linepos);
    // SrcText must equal the document's quoted line byte for byte.
    EXPECT_EQ(streamed.SrcText, loaded.SrcText);
    EXPECT_GT(streamed.Line, 3000);
    std::filesystem::remove(path);
  }
}

TEST(RootChildCounter, CountsTheSameWhateverThePiecesOfTheText) {
  const std::string cases[] = {
      "<!DOCTYPE photodata [<!ENTITY x \"]>\"> <!-- ]> -->]>\n<photodata a=\"/>\" b='>'>"
      "<!-- <a> --><a x=\"/>\"/><b><![CDATA[</b><c>]]></b>&lt;text&gt;<?p <q>?></photodata>",
      "<!DOCTYPE photodata [<!ENTITY e \"x&amp;y\">]>\n<photodata>a&e;b&#65;&amp;c&e;<x/></photodata>",
      "<photodata>\n  <a>1</a>\n  <!-- c -->\n  <b/>\n  loose text\n<?pi z?></photodata>",
  };
  for (const std::string& text : cases) {
    RootChildCounter whole;
    // Fed whole with the final flag true, the counter gives the reference count.
    whole.Feed(text, true);
    for (std::size_t piece = 1; piece < text.size(); ++piece) {
      RootChildCounter pieces;
      // Every piece size from 1 up to one less than the text's length is tried, so splits fall
      // inside quotes, comments and CDATA; the empty final Feed marks the end.
      for (std::size_t at = 0; at < text.size(); at += piece) pieces.Feed(text.substr(at, piece), false);
      pieces.Feed({}, true);
      EXPECT_EQ(pieces.Count(), whole.Count()) << text << " in pieces of " << piece;
    }
  }
}

// Raw code page 932 counts as its decoded text does, whatever the pieces: "ー" ends in the byte
// of '[' and "‐" in that of ']', in names and in a CDATA section that a byte scan would end
// early.
TEST(RootChildCounter, RawCodePage932CountsAsItsDecodedText) {
  const std::string utf8 =
      "<photodata><データー ー=\"ー\">ー</データー><b><![CDATA[x‐]>y]]></b><c/>"
      "<![CDATA[‐]>]]><ーー/></photodata>";
  const std::string raw = cp932::FromUtf8(utf8);
  // The assertion guards the test's premise: without this run of bytes, the test would not
  // exercise a false CDATA end.
  ASSERT_NE(raw.find("\x81\x5D]>"), std::string::npos);
  RootChildCounter decoded;
  decoded.Feed(utf8, true);
  // The root has five children: データー, b, c, the CDATA section and ーー.
  EXPECT_EQ(decoded.Count(), 5u);
  for (std::size_t piece = 1; piece <= raw.size(); ++piece) {
    // Constructed with true, the counter takes raw code page 932 bytes, while the decoded counter
    // uses the default.
    RootChildCounter counter(true);
    for (std::size_t at = 0; at < raw.size(); at += piece) counter.Feed(raw.substr(at, piece), false);
    counter.Feed({}, true);
    EXPECT_EQ(counter.Count(), decoded.Count()) << "pieces of " << piece;
  }
}

// l0 is "lol", and each following entity holds ten references to the one before, so l9 expands to
// 10^9 copies, or 3×10^9 characters; the stream must report a fault for it.
std::string BillionLaughs() {
  std::string xml = "<!DOCTYPE photodata [\n<!ENTITY l0 \"lol\">\n";
  for (int i = 1; i < 10; ++i) {
    std::string ten;
    for (int k = 0; k < 10; ++k) ten += "&l" + std::to_string(i - 1) + ";";
    xml += "<!ENTITY l" + std::to_string(i) + " \"" + ten + "\">\n";
  }
  return xml + "]>\n<photodata><a>1</a><b>&l9;</b></photodata>";
}

TEST(ChildStream, AFaultEndsTheStreamAndIsReported) {
  // The cases are an element left open, a second top-level element, an external entity, the nested
  // entities, and 1,048,576 '<' characters.
  const std::string cases[] = {
      "<photodata><a>1</a><b>2</b><c></photodata>",
      "<photodata><a>1</a></photodata><extra/>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/passwd\">]><photodata>&e;</photodata>",
      BillionLaughs(),
      "<photodata><a>1</a>" + std::string(1u << 20, '<') + "</photodata>",
  };
  for (const std::string& xml : cases) {
    std::string path = WriteTemp(xml);
    ChildStream stream;
    if (stream.Open(path)) {
      while (stream.Next()) {
      }
    }
    EXPECT_NE(stream.parseError().errorCode, 0) << xml.substr(0, 80);
    // In every case the reported fault carries a line number of at least 1.
    EXPECT_GT(stream.parseError().Line, 0) << xml.substr(0, 80);
    EXPECT_FALSE(stream.Next());
    std::filesystem::remove(path);
  }
}

TEST(ChildStream, AFileThatFailsBeforeItsRootDoesNotOpen) {
  // Empty input, non-XML text, an unknown encoding name and an external entity declared before the
  // root each make Open fail.
  const char* cases[] = {"", "not xml", "<?xml version=\"1.0\" encoding=\"x-no-such\"?><a/>",
                         "<!DOCTYPE a [<!ENTITY e SYSTEM \"/etc/passwd\">]><photodata/>"};
  for (const char* xml : cases) {
    std::string path = WriteTemp(xml);
    ChildStream stream;
    EXPECT_FALSE(stream.Open(path)) << xml;
    EXPECT_NE(stream.parseError().errorCode, 0) << xml;
    EXPECT_FALSE(stream.root()) << xml;
    EXPECT_FALSE(stream.Next()) << xml;
    std::filesystem::remove(path);
  }
  ChildStream missing;
  // A path that does not exist also makes Open fail and sets an error code.
  EXPECT_FALSE(missing.Open("/no/such/file.xml"));
  EXPECT_NE(missing.parseError().errorCode, 0);
}

}  // namespace
}  // namespace rv::xml
