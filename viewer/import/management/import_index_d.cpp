/*
 * Builds the rule sets of the service file's three readers, each a function-local static passed by
 * reference to its reader's constructor. Both main editions join ServiceColumns, ServiceLists and
 * the place columns, and differ in the registration-number element, the orderer code and how
 * routes are kept. None of these editions is the construction machinery one, so every reader here
 * walks the standard variant.
 */
#include "viewer/import/management/import_index_d.h"

namespace rv::import {
namespace {

using models::Name;

// The service's name and period also fill the construction columns, so that every window
// that shows a contract shows the service's.
std::vector<ColumnRule> ServiceColumns(Name registrationNumber) {
  // registrationNumber picks the element, TecrisRegNo or TecrisNo, that fills GyomuNo. The three
  // alsoColumn rules write two columns each, the period dates become eight digits in both, and the
  // summary is cut at 300 characters rather than 255.
  return {{registrationNumber, "GyomuNo"},
          {Name::DesignCode, "GyomuCode"},
          {Name::GyomuName, "GyomuName", "KojiName"},
          {Name::GyomuBegin, "GyomuBegin", "KojiBegin", Store::kDate},
          {Name::GyomuEnd, "GyomuEnd", "KojiEnd", Store::kDate},
          {Name::ShisetsuName, "ShisetsuName"},
          {Name::OrdererOffice, "GyomuOrderName"},
          {Name::ContractorName, "CompName"},
          {Name::ContractorCode, "CompCode"},
          {Name::MainWork, "GyomuNaiyo"},
          {Name::WorkSummary, "GyomuGaiyo", {}, Store::kText, 300}};
}

std::vector<ListRule> ServiceLists() {
  // Each list writes its rows when its parent block's walk ends, vno counting from 1 within that
  // block.
  return {{Name::WorkFieldCode, "tManageBunyaCode", "BunyaCode"},
          {Name::WorkKeyword, "tManageKeyword", "Keyword"},
          ReserveList()};
}

const ReaderRules& Edition03Rules() {
  // kOrdererCode moves the orderer code to NNOrderCode when the applied standard read before it
  // names the agriculture ministry; this edition has no route pair.
  static const ReaderRules rules{
      .family = models::Family::kService,
      .columns = Joined<ColumnRule>(
          {{{Name::AppliedStandard, {}, {}, Store::kAppliedStandard},
            {Name::TecrisVersion, "TecrisVersion"},
            {Name::OrdererCode, "GyomuOrderCode", {}, Store::kOrdererCode}},
           ServiceColumns(Name::TecrisRegNo), PlaceColumns()}),
      .lists = Joined<ListRule>(
          {ServiceLists(), {{Name::SoftMakerTag, "tManageSoft", "SoftMakerTag"}}}),
      .pairs = {AddressPairs()},
  };
  return rules;
}

const ReaderRules& Edition02Rules() {
  // The orderer code is plain text from OrderCode, and routes become RosenCode and Rosen pairs in
  // tManageRosen, codes and names compacted apart because empty texts are skipped.
  static const ReaderRules rules{
      .family = models::Family::kService,
      .columns = Joined<ColumnRule>({{{Name::OrdererCode, "OrderCode"}},
                                     ServiceColumns(Name::TecrisNo), PlaceColumns()}),
      .lists = ServiceLists(),
      .pairs = {AddressPairs(),
                {Name::GyomuRosenCode, Name::GyomuRosen, "tManageRosen", "RosenCode", "Rosen",
                 true}},
  };
  return rules;
}

const ReaderRules& SupplementRules() {
  // Supplement values are stored whole, dates as written.
  static const ReaderRules rules{
      .family = models::Family::kService,
      .columns = {{Name::CityJS, "RsvGroupJS", {}, Store::kText, 0},
                  {Name::KojiNendo, "RsvOrderNendoJS", {}, Store::kText, 0},
                  {Name::CommissionName, "RsvKojiNameJS", {}, Store::kText, 0},
                  {Name::CommissionNo, "RsvRegNumJS", {}, Store::kText, 0},
                  {Name::ContractorNameJS, "RsvCompNameJS", {}, Store::kText, 0},
                  {Name::SewerFacilityJS, "RsvShisetsuNameJS", {}, Store::kText, 0},
                  {Name::ContractAmount, "ContractPrice", {}, Store::kText, 0},
                  {Name::GyomuStartJS, "RsvBeginDateJS", {}, Store::kText, 0},
                  {Name::GyomuFinishJS, "RsvEndDateJS", {}, Store::kText, 0},
                  {Name::ProjectCode, "RsvProCodeJS", {}, Store::kText, 0},
                  {Name::DocumentId, "DocFlagJS", {}, Store::kText, 0},
                  {Name::DrawingFileCountJS, "CountDrawingJS", {}, Store::kText, 0},
                  {Name::ResultFileCountJS, "CountReportJS", {}, Store::kText, 0}},
      .completesContractRow = true,
  };
  return rules;
}

}  // namespace

ImportINDEX_D03::ImportINDEX_D03() : MainFileReader(Edition03Rules()) {}
ImportINDEX_D02::ImportINDEX_D02() : MainFileReader(Edition02Rules()) {}
ImportINDEX_DJ01::ImportINDEX_DJ01() : SupplementReader(SupplementRules()) {}

}  // namespace rv::import
