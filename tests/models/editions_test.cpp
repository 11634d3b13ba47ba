// Which edition reads a standard code, and the "DTD_version" each prescribes.
#include <gtest/gtest.h>

#include "common/models/editions.h"

namespace rv::models {
namespace {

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
      {Family::kService, 2, Edition::kNone, Edition::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(EditionOf(c.family, c.code), c.main);
    EXPECT_EQ(SupplementOf(c.family, c.code), c.supplement);
  }
}

TEST(Editions, DtdVersions) {
  struct Case {
    Family family;
    int code;
    const char* version;
    bool prescribed;
  };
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
  const ElementTree& tree = *TreeOf(Edition::kPhoto02);
  const auto& picFolder = *tree.Find(Name::PhotoFolder);
  const auto& draFolder = *tree.Find(Name::DraFolder);
  for (int code : {3, 4, 10}) {
    EXPECT_EQ(FixedValueFor(picFolder, code), "./PIC");
    EXPECT_EQ(FixedValueFor(draFolder, code), "./DRA");
  }
  EXPECT_EQ(FixedValueFor(picFolder, 2), "PHOTO/PIC");
  EXPECT_EQ(FixedValueFor(*tree.Find(Name::SerialNo), 10), "");
}

}  // namespace
}  // namespace rv::models
