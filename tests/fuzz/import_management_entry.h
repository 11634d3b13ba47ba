// Fuzz entry: a fuzzed construction or service file read by its reader into a scratch photo
// database, then a fuzzed supplement read by the supplement reader of the same family.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/import_database.h"
#include "viewer/import/management/import_index_c.h"
#include "viewer/import/management/import_index_d.h"

namespace rv::fuzz {

struct ManagementReaders {
  std::unique_ptr<import::MainFileReader> (*main)();
  std::unique_ptr<import::SupplementReader> (*supplement)();
  std::span<const int> standardTypes;  // the codes a delivery reads with this reader
};

template <class Reader, class Base>
std::unique_ptr<Base> Make() {
  return std::make_unique<Reader>();
}

inline constexpr int kC03Codes[] = {6, 7, 10, 11, 16, 17, 18, 19};
inline constexpr int kC02Codes[] = {1, 2, 4, 5, 15};
inline constexpr int kD03Codes[] = {4, 5, 10, 11, 12, 13, 14};
inline constexpr int kD02Codes[] = {1, 2};

// Input: one byte choosing the reader and the standard code, then the management file and
// the supplement, separated by kPartMarker.
inline void FuzzImportManagement(std::string_view input) {
  using namespace import;
  static constexpr ManagementReaders kReaders[] = {
      {&Make<ImportINDEX_C03, MainFileReader>, &Make<ImportINDEX_CJ01, SupplementReader>,
       kC03Codes},
      {&Make<ImportINDEX_C02, MainFileReader>, &Make<ImportINDEX_CJ01, SupplementReader>,
       kC02Codes},
      {&Make<ImportINDEX_D03, MainFileReader>, &Make<ImportINDEX_DJ01, SupplementReader>,
       kD03Codes},
      {&Make<ImportINDEX_D02, MainFileReader>, &Make<ImportINDEX_DJ01, SupplementReader>,
       kD02Codes},
  };
  std::size_t choice = TakeChoice(input, 256);
  const ManagementReaders& readers = kReaders[choice % std::size(kReaders)];
  std::size_t code = choice / std::size(kReaders) % readers.standardTypes.size();
  int standardType = readers.standardTypes[code];
  std::vector<std::string_view> parts = SplitParts(input, 2);

  ScratchFolder& scratch = Scratch();
  scratch.Clear();
  std::string database = FreshDatabase(scratch);
  std::unique_ptr<MainFileReader> main = readers.main();
  main->DatabaseFile = database;
  main->StandardType = standardType;
  main->RootFile = scratch.Write("delivery/INDEX.XML", parts[0]);
  main->ImportXML();
  ExpectClosed(database);

  std::unique_ptr<SupplementReader> supplement = readers.supplement();
  supplement->DatabaseFile = database;
  supplement->StandardType = standardType;
  supplement->INDEXJSFile = scratch.Write("delivery/INDEX_J.XML", parts[1]);
  supplement->ImportXML();
  ExpectClosed(database);
}

}  // namespace rv::fuzz
