/*
 * Hands each libFuzzer input to FuzzImportManagement as a string view over the same bytes.
 */
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/import_management_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rv::fuzz::FuzzImportManagement({reinterpret_cast<const char*>(data), size});
  return 0;
}
