// Any bytes after the first as the record of a block reference, a parametric prism, cylinder,
// sphere or torus, a point table or a parameter table (the first byte chooses, modulo 7): it reads whole or ends in
// the archive's error; one that reads stores, loads and stores the same bytes again.
#include <cstdint>

#include "ParamRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kParamRecordMakers, data, size);
}
