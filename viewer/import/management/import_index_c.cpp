/*
 * Builds the rule sets of the construction file's three readers and hands each to its reader at
 * construction. Each set is a function-local static built once, and ManagementReader keeps only a
 * reference to it. Editions 03 and 02 join the shared contract, place and party blocks and differ
 * in the applied standard, the orderer code and where route names go; the supplement's rules only
 * fill columns of the row the main reader wrote.
 */
#include "viewer/import/management/import_index_c.h"

namespace rv::import {
namespace {

using models::Name;

std::vector<ColumnRule> ContractColumns() {
  return {{Name::KojiNendo, "KojiNendo"},
          {Name::KojiNo, "KojiNo"},
          {Name::KojiName, "KojiName"},
          {Name::KojiBunya, "KojiBunya"},
          {Name::KojiGyoshu, "KojiGyoshu"},
          {Name::KojiBegin, "KojiBegin", {}, Store::kDate},
          {Name::KojiEnd, "KojiEnd", {}, Store::kDate},
          {Name::KojiNaiyo, "KojiNaiyo"}};
}

// Only the orderer code's store varies: kOrdererCode lets StoreLeaf move it to NNOrderCode after
// an agriculture-ministry standard, while kText keeps it in OrderCode.
std::vector<ColumnRule> PartyColumns(Store ordererCode) {
  return {{Name::OrderName1, "OrderName1"}, {Name::OrderName2, "OrderName2"},
          {Name::OrderName3, "OrderName3"}, {Name::OrderCode, "OrderCode", {}, ordererCode},
          {Name::CompName, "CompName"},     {Name::CompCode, "CompCode"}};
}

// The applied-standard rule has no column; its text only decides the orderer code read after it.
// In the machinery variant the variant test skips the ShisetsuName rule, and firstRouteNameColumn
// fills KojiRosen from the first route group.
const ReaderRules& Edition03Rules() {
  static const ReaderRules rules{
      .family = models::Family::kConstruction,
      .columns = Joined<ColumnRule>(
          {{{Name::AppliedStandard, {}, {}, Store::kAppliedStandard},
            {Name::KojiPrice, "ContractPrice"},
            {Name::CorinsVersion, "CorinsVersion"},
            // The machinery file keeps its ledger folder where the others name the facility.
            {Name::ShisetsuName, "ShisetsuName", {}, Store::kText, kStoredCharacters,
             models::kStandardVariant},
            {Name::LedgerFolder, "KKMLDR"}},
           ContractColumns(), PlaceColumns(), PartyColumns(Store::kOrdererCode)}),
      .lists = {ReserveList(), {Name::SoftMakerTag, "tManageSoft", "SoftMakerTag"}},
      .pairs = {WorkKindPairs(), AddressPairs()},
      .firstRouteNameColumn = "KojiRosen",
  };
  return rules;
}

// With no applied-standard rule, StandardTypeName stays empty. KojiRosen02 fills KojiRosen, and
// the pair rule with no second element also writes each non-empty text as its own tManageRosen
// row, with ID and vno equal.
const ReaderRules& Edition02Rules() {
  static const ReaderRules rules{
      .family = models::Family::kConstruction,
      .columns = Joined<ColumnRule>({{{Name::KojiRosen02, "KojiRosen"},
                                      {Name::ShisetsuName, "ShisetsuName"}},
                                     ContractColumns(), PlaceColumns(), PartyColumns(Store::kText)}),
      .lists = {ReserveList()},
      .pairs = {WorkKindPairs(), AddressPairs(),
                {Name::KojiRosen02, Name::None, "tManageRosen", "Rosen", {}, true}},
  };
  return rules;
}

// completesContractRow makes SaveContractRow update the first tManageInfo row instead of inserting
// one, and with no lists or pairs this reader adds no child rows.
const ReaderRules& SupplementRules() {
  // Supplement values are stored whole.
  static const ReaderRules rules{
      .family = models::Family::kConstruction,
      .columns = {{Name::KojiTypeJS, "KojiTypeJS", {}, Store::kText, 0},
                  {Name::CityJS, "RsvGroupJS", {}, Store::kText, 0},
                  {Name::KojiNendo, "RsvOrderNendoJS", {}, Store::kText, 0},
                  {Name::KojiName, "RsvKojiNameJS", {}, Store::kText, 0},
                  {Name::RegNumJS, "RsvRegNumJS", {}, Store::kText, 0},
                  {Name::CompNameJS, "RsvCompNameJS", {}, Store::kText, 0},
                  {Name::SewerFacilityJS, "RsvShisetsuNameJS", {}, Store::kText, 0},
                  {Name::ContractAmount, "ContractPrice", {}, Store::kText, 0},
                  {Name::KojiStartJS, "RsvBeginDateJS", {}, Store::kText, 0},
                  {Name::KojiFinishJS, "RsvEndDateJS", {}, Store::kText, 0},
                  {Name::ProjectCode, "RsvProCodeJS", {}, Store::kText, 0},
                  {Name::DocumentId, "DocFlagJS", {}, Store::kText, 0},
                  {Name::FileCountJS, "CountDrawingJS", {}, Store::kText, 0}},
      .completesContractRow = true,
  };
  return rules;
}

}  // namespace

ImportINDEX_C03::ImportINDEX_C03() : MainFileReader(Edition03Rules()) {}

// StandardType is the delivery's code; when EditionOf maps it to the machinery edition, Import
// also walks with kMachineryVariant.
models::Edition ImportINDEX_C03::EditionRead() const {
  return models::EditionOf(models::Family::kConstruction, StandardType) ==
                 models::Edition::kConstructionMachinery
             ? models::Edition::kConstructionMachinery
             : models::Edition::kConstruction03;
}

ImportINDEX_C02::ImportINDEX_C02() : MainFileReader(Edition02Rules()) {}

ImportINDEX_CJ01::ImportINDEX_CJ01() : SupplementReader(SupplementRules()) {}

}  // namespace rv::import
