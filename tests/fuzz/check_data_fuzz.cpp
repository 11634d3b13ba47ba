/*
 * Passes each libFuzzer input, as text, to the check-data and settings fuzz entry.
 */
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/check_data_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rv::fuzz::FuzzCheckData({reinterpret_cast<const char*>(data), size});
  return 0;
}
