/*
 * Tests the XML Document wrapper: loading from text and from files, the node tree it exposes,
 * decoding from the declared encoding, and the error it records when loading fails. Most tests
 * load a fresh Document with LoadXml and then read documentElement, childNodes or parseError from
 * that same object. Root is the shared helper for loading a document and taking its root element.
 * A failed load must leave documentElement empty and set an error code and a reason, plus a line
 * and column where the input has lines.
 */
#include "platform/xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/cp932.h"

namespace rv::xml {
namespace {

// Uses EXPECT rather than ASSERT, so the caller still gets documentElement, possibly empty, and
// its own check then names the case that failed.
Node Root(Document& doc, std::string_view xml) {
  EXPECT_TRUE(doc.LoadXml(xml)) << doc.parseError().reason;
  return doc.documentElement();
}

// ElementText takes whatever the first child holds, so a leading comment supplies "note".
// Whitespace-only text yields "" rather than a child.
TEST(XmlDocument, ElementTextIsTheTextOfTheFirstChild) {
  struct Case {
    const char* xml;
    const char* text;
  } cases[] = {
      {"<a/>", ""},
      {"<a></a>", ""},
      {"<a>  value  </a>", "  value  "},  // never trimmed
      {"<a><!--note-->value</a>", "note"},
      {"<a>\n  <b>inner</b>\n  <c>x</c>\n</a>", "inner"},  // layout whitespace is no child
      {"<a>   </a>", ""},
      {"<a><![CDATA[<raw>]]></a>", "<raw>"},
      {"<a>first<b>x</b>second</a>", "first"},
      {"<a>&amp;&lt;</a>", "&<"},
  };
  for (const auto& c : cases) {
    Document doc;
    EXPECT_EQ(ElementText(Root(doc, c.xml)), c.text) << c.xml;
  }
}

TEST(XmlDocument, NodeKindsNamesAndValues) {
  Document doc;
  ASSERT_TRUE(doc.LoadXml(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE constdata SYSTEM \"INDE_C03.DTD\">\n<?style x?>\n"
      "<!-- made by hand -->\n<constdata a=\"1\"><基礎情報>text</基礎情報></constdata>"));
  // The XML declaration is not among the children, so five constructs give four nodes. The
  // newlines between them add no text nodes.
  NodeList top = doc.childNodes();
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0].nodeType(), kDocumentType);
  // A document type node is named after the root element it declares, not "DOCTYPE".
  EXPECT_EQ(top[0].nodeName(), "constdata");
  EXPECT_EQ(top[1].nodeType(), kProcessingInstruction);
  EXPECT_EQ(top[1].nodeName(), "style");
  EXPECT_EQ(top[2].nodeType(), kComment);
  EXPECT_EQ(top[2].nodeValue(), " made by hand ");
  EXPECT_EQ(top[3].nodeType(), kElement);
  Node child = top[3].childNodes().at(0);
  EXPECT_EQ(child.nodeName(), "基礎情報");
  EXPECT_EQ(child.childNodes().at(0).nodeType(), kText);
  EXPECT_EQ(child.childNodes().at(0).nodeName(), "#text");
  ASSERT_EQ(top[3].Attributes().size(), 1u);
  EXPECT_EQ(top[3].Attributes()[0].Name, "a");
  EXPECT_EQ(top[3].Attributes()[0].Value, "1");
}

// The PUBLIC identifier comes first and the system literal after it, named SYSTEM in both forms.
// An internal subset alone gives no attributes.
TEST(XmlDocument, DocumentTypeIdentifiersAreAttributes) {
  struct Case {
    const char* doctype;
    std::vector<std::pair<std::string, std::string>> attributes;
  } cases[] = {
      {"<!DOCTYPE photodata SYSTEM \"photo05.dtd\">", {{"SYSTEM", "photo05.dtd"}}},
      {"<!DOCTYPE photodata PUBLIC \"-//X//DTD\" \"PHOTO05.DTD\">",
       {{"PUBLIC", "-//X//DTD"}, {"SYSTEM", "PHOTO05.DTD"}}},
      {"<!DOCTYPE photodata [<!ELEMENT photodata ANY>]>", {}},
  };
  for (const auto& c : cases) {
    Document doc;
    ASSERT_TRUE(doc.LoadXml(std::string(c.doctype) + "<photodata/>")) << c.doctype;
    Node doctype = doc.childNodes().at(0);
    ASSERT_EQ(doctype.nodeType(), kDocumentType);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& a : doctype.Attributes()) got.emplace_back(a.Name, a.Value);
    EXPECT_EQ(got, c.attributes) << c.doctype;
  }
}

TEST(XmlDocument, ReadsShiftJisAsCodePage932) {
  // Extension characters of the Windows code page occur in real deliveries.
  std::string text = "写真①㈱Ⅲ～－";
  // The expected UTF-8 text is encoded into code page 932 bytes, so reading it back must decode
  // each extension character to the same UTF-8.
  std::string bytes = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><a>" + cp932::FromUtf8(text) + "</a>";
  Document doc;
  EXPECT_EQ(ElementText(Root(doc, bytes)), text);
}

TEST(XmlDocument, ReadsOtherDeclaredEncodings) {
  std::string text = "工事写真";
  Document euc;
  EXPECT_EQ(ElementText(Root(euc, "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><a>\xB9\xA9\xBB\xF6\xBC\xCC\xBF\xBF</a>")), text);

  std::u32string chars = U"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>工事写真</a>";
  std::string utf16 = "\xFF\xFE";
  // Builds UTF-16 little-endian after the FF FE byte order mark, low byte first. For example '<'
  // (U+003C) becomes 3C 00. Every character here lies in the basic plane, so two bytes hold each
  // one.
  for (char32_t c : chars) utf16 += static_cast<char>(c & 0xFF), utf16 += static_cast<char>(c >> 8);
  Document doc16;
  EXPECT_EQ(ElementText(Root(doc16, utf16)), text);
}

// Each entity lolN holds ten references to lol(N-1), so lol9 expands to 10^9 copies of "lol",
// about 3 GB. The loader must refuse this rather than build it.
std::string BillionLaughs() {
  std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
  for (int i = 1; i < 10; ++i)
    xml += "<!ENTITY lol" + std::to_string(i) + " \"" +
           [&] { std::string s; for (int k = 0; k < 10; ++k) s += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";"; return s; }() +
           "\">\n";
  return xml + "]>\n<lolz>&lol9;</lolz>";
}

TEST(XmlDocument, BadInputGivesAParseErrorWithLineAndPosition) {
  struct Case {
    const char* name;
    std::string bytes;
    // A line of 0 means the case reports no usable line, so only the code and the reason are
    // checked.
    long line;
  } cases[] = {
      {"not xml", "this is not xml", 1},
      {"truncated", "<a>\n<b>text</b>\n<c>", 3},
      {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-no-such\"?>\n<a/>", 1},
      {"external entity", "<!DOCTYPE a [\n<!ENTITY ext SYSTEM \"/etc/passwd\">\n]>\n<a>&ext;</a>", 2},
      {"external parameter entity", "<!DOCTYPE a [\n<!ENTITY % p SYSTEM \"http://x/y\">\n%p;\n]>\n<a/>", 2},
      {"entity bomb", BillionLaughs(), 0},
      {"empty", "", 0},
      {"NUL after the root", std::string("<a>x</a>\n\0<b>dropped</b>", 23), 2},
      {"NUL inside a value", std::string("<a>\nx\0y</a>", 11), 2},
      {"100 MB of garbage", "<a>" + std::string(100u << 20, '<') + "</a>", 1},
  };
  // The embedded NUL cases pass an explicit length, because the const char* constructor would stop
  // at the first NUL.
  for (const auto& c : cases) {
    Document doc;
    EXPECT_FALSE(doc.LoadXml(c.bytes)) << c.name;
    EXPECT_NE(doc.parseError().errorCode, 0) << c.name;
    EXPECT_FALSE(doc.parseError().reason.empty()) << c.name;
    if (c.line) EXPECT_EQ(doc.parseError().Line, c.line) << c.name;
    if (c.line) EXPECT_GT(doc.parseError().linepos, 0) << c.name;
    EXPECT_FALSE(doc.documentElement()) << c.name;
  }
}

// A valid document of the same 100 MiB size as the garbage case loads fully, so size alone is not
// what rejects that case.
TEST(XmlDocument, LargeValidDocumentLoads) {
  Document doc;
  EXPECT_EQ(ElementText(Root(doc, "<a>" + std::string(100u << 20, 'x') + "</a>")).size(), 100u << 20);
}

TEST(XmlDocument, ParseErrorCarriesTheSourceLineAndHexCode) {
  Document doc;
  ASSERT_FALSE(doc.LoadXml(cp932::FromUtf8(
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<a>\n<写真>x</写>\n</a>")));
  EXPECT_EQ(doc.parseError().Line, 3);
  EXPECT_EQ(doc.parseError().SrcText, "<写真>x</写>");
  ParseError e;
  e.errorCode = 0xC00CE558;
  EXPECT_EQ(e.HexCode(), "C00CE558");
}

TEST(XmlDocument, LoadsFromFileAndReportsMissingFile) {
  auto path = std::filesystem::temp_directory_path() / "rv_xml_test.xml";
  std::ofstream(path) << "<photodata><a>1</a></photodata>";
  Document doc;
  EXPECT_TRUE(doc.Load(path.string()));
  EXPECT_EQ(doc.documentElement().nodeName(), "photodata");
  std::filesystem::remove(path);
  // Reloading the same Document from a missing file must clear the root left by the earlier
  // successful load.
  EXPECT_FALSE(doc.Load(path.string()));
  EXPECT_NE(doc.parseError().errorCode, 0);
  EXPECT_FALSE(doc.documentElement());
}

}  // namespace
}  // namespace rv::xml
