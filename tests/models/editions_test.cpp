// Which edition reads a standard code, and the "DTD_version" each prescribes.
#include <gtest/gtest.h>

#include "common/models/editions.h"

namespace rv::models {
namespace {

// Each case pairs a family and code with its main edition and its supplement, or kNone where there
// is none. For example, photo code 10 reads as edition 02, and construction code 19 as edition 03
// with the construction supplement.
TEST(Editions, StandardCodesSelectTheirEdition) {
  struct Case {
    Family family;
    int code;
    Edition main, supplement;
  };
  const Case cases[] = {
      {Family::kPhoto, 1, Edition::kPhoto01, Edition::kNone},
      {Family::kPhoto, 2, Edition::kPhoto02, Edition::kNone},
      {Family::kPhoto, 10, Edition::kPhoto02, Edition::kNone},
      {Family::kPhoto, 5, Edition::kPhoto03, Edition::kNone},
      {Family::kPhoto, 13, Edition::kPhoto03, Edition::kNone},
      {Family::kPhoto, 7, Edition::kPhotoBuildings, Edition::kNone},
      {Family::kPhoto, 8, Edition::kPhotoBuildings, Edition::kNone},
      {Family::kPhoto, 0, Edition::kNone, Edition::kNone},
      {Family::kPhoto, 14, Edition::kPhoto05, Edition::kNone},
      {Family::kPhoto, 15, Edition::kNone, Edition::kNone},
      {Family::kConstruction, 1, Edition::kConstruction02, Edition::kNone},
      {Family::kConstruction, 15, Edition::kConstruction02, Edition::kNone},
      {Family::kConstruction, 6, Edition::kConstruction03, Edition::kNone},
      {Family::kConstruction, 19, Edition::kConstruction03, Edition::kConstructionSupplement},
      {Family::kConstruction, 16, Edition::kConstructionMachinery, Edition::kNone},
      {Family::kConstruction, 14, Edition::kNone, Edition::kNone},
      {Family::kConstruction, 12, Edition::kNone, Edition::kNone},
      {Family::kService, 1, Edition::kService02, Edition::kNone},
      {Family::kService, 12, Edition::kService03, Edition::kNone},
      {Family::kService, 14, Edition::kService03, Edition::kServiceSupplement},
      // Detection never names service code 2, but it is an edition-02 standard like code 1.
      {Family::kService, 2, Edition::kService02, Edition::kNone},
  };
  for (const Case& c : cases) {
    // Tagging each check with its code lets a failing case be found.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(EditionOf(c.family, c.code), c.main);
    EXPECT_EQ(SupplementOf(c.family, c.code), c.supplement);
  }
}

TEST(Editions, CodeSetsHoldOnlyTheirCodes) {
  // CodeSet can be built in a constant expression.
  constexpr CodeSet kSet{1, 4, 31};
  for (int code : {1, 4, 31}) EXPECT_TRUE(kSet.Holds(code)) << code;
  // Negative codes and codes of 32 and above are never held.
  for (int code : {-1, 0, 2, 30, 32, 33, 64}) EXPECT_FALSE(kSet.Holds(code)) << code;
  // All() holds 0 but not 32.
  EXPECT_FALSE(CodeSet::All().Holds(32));
  EXPECT_TRUE(CodeSet::All().Holds(0));
  // Removing 4 leaves {1, 31}, adding 2 gives {1, 2, 4, 31}, and the complement holds 5 but not 4.
  EXPECT_EQ(kSet - CodeSet{4}, (CodeSet{1, 31}));
  EXPECT_EQ(kSet | CodeSet{2}, (CodeSet{1, 2, 4, 31}));
  EXPECT_FALSE((~kSet).Holds(4));
  EXPECT_TRUE((~kSet).Holds(5));
}

// The narrower sets name kinds of standard within an edition; a code added to one of them
// must be read with that edition too.
TEST(Editions, NarrowerSetsLieWithinTheirEdition) {
  // A narrow set lies within a wide one when nothing remains after removing the wide set from it.
  auto within = [](CodeSet narrow, CodeSet wide) { return narrow - wide == CodeSet{}; };
  EXPECT_TRUE(within(kMachineryConstructionCodes, kConstructionCodesOfEdition03));
  EXPECT_TRUE(within(kSewageAgencyConstructionCodes, kConstructionCodesOfEdition03));
  EXPECT_TRUE(within(kAgricultureConstructionCodes, kConstructionCodesOfEdition03));
  EXPECT_TRUE(within(kConstructionCodesWithSupplement, kConstructionCodesOfEdition03));
  EXPECT_TRUE(within(kHighwayConstructionCodes, kConstructionCodesOfEdition02));
  EXPECT_TRUE(within(kMachineryServiceCodes, kServiceCodesOfEdition03));
  EXPECT_TRUE(within(kSewageAgencyServiceCodes, kServiceCodesOfEdition03));
  EXPECT_TRUE(within(kServiceCodesWithSupplement, kServiceCodesOfEdition03));
  EXPECT_TRUE(within(kHighwayPhotoCodes, kPhotoCodesOfEdition02));
  EXPECT_TRUE(within(kSewageAgencyPhotoCodes, kPhotoCodesOfEdition03));
  // No construction or service code from 0 to 31 lies in both the edition-02 and edition-03 sets,
  // so a code names at most one of those two editions.
  for (int code = 0; code < 32; ++code) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(kConstructionCodesOfEdition02.Holds(code) && kConstructionCodesOfEdition03.Holds(code));
    EXPECT_FALSE(kServiceCodesOfEdition02.Holds(code) && kServiceCodesOfEdition03.Holds(code));
  }
}

TEST(Editions, DtdVersions) {
  struct Case {
    Family family;
    int code;
    const char* version;
    bool prescribed;
  };
  // Photo code 2 takes 02 but not 03, code 14 takes 05 but not 03, and code 9 takes 04 but not 05.
  // An empty version for code 1 is not prescribed.
  const Case cases[] = {
      {Family::kPhoto, 2, "02", true},         {Family::kPhoto, 2, "03", false},
      {Family::kPhoto, 10, "03", true},        {Family::kPhoto, 9, "04", true},
      {Family::kPhoto, 13, "03", false},       {Family::kPhoto, 1, "", false},
      {Family::kPhoto, 14, "05", true},        {Family::kPhoto, 14, "03", false},
      {Family::kPhoto, 9, "05", false},
      {Family::kConstruction, 1, "02", true},  {Family::kConstruction, 2, "01", true},
      {Family::kConstruction, 16, "02", true}, {Family::kConstruction, 6, "02", false},
      {Family::kService, 13, "02", true},      {Family::kService, 4, "03", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.version);
    EXPECT_EQ(DtdVersionPrescribed(c.family, c.code, c.version), c.prescribed);
  }
  // The viewer reads an edition whatever code of it the delivery names.
  EXPECT_TRUE(DtdVersionOfEdition(Edition::kPhoto02, "03"));
  EXPECT_FALSE(DtdVersionOfEdition(Edition::kPhoto02, "04"));
  EXPECT_TRUE(DtdVersionOfEdition(Edition::kPhoto03, "04"));
  EXPECT_FALSE(DtdVersionOfEdition(Edition::kPhoto03, "05"));
  EXPECT_TRUE(DtdVersionOfEdition(Edition::kPhoto05, "05"));
  EXPECT_TRUE(DtdVersionOfEdition(Edition::kConstructionSupplement, "01"));
  EXPECT_TRUE(DtdVersionOfEdition(Edition::kServiceSupplement, "01"));
}

TEST(Editions, HighwayPhotosNameTheirFoldersAsEdition01) {
  // Looks up the edition-02 element tree by element name for the two folder elements.
  const ElementTree& tree = *TreeOf(Edition::kPhoto02);
  const auto& picFolder = *tree.Find(Name::PhotoFolder);
  const auto& draFolder = *tree.Find(Name::DraFolder);
  // Codes 3, 4 and 10 get the "./" folder values, while code 2 gets PHOTO/PIC, and the serial
  // number's fixed value for code 10 is empty.
  for (int code : {3, 4, 10}) {
    EXPECT_EQ(FixedValueFor(picFolder, code), "./PIC");
    EXPECT_EQ(FixedValueFor(draFolder, code), "./DRA");
  }
  EXPECT_EQ(FixedValueFor(picFolder, 2), "PHOTO/PIC");
  EXPECT_EQ(FixedValueFor(*tree.Find(Name::SerialNo), 10), "");
}

}  // namespace
}  // namespace rv::models
