/*
 * Passes each libFuzzer input, as text, to the building-photo folder fuzz entry.
 */
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/building_folder_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rv::fuzz::FuzzBuildingFolder({reinterpret_cast<const char*>(data), size});
  return 0;
}
