// Any bytes after the first as the record of an arc, a circle, a polygon mesh, a camera path, a
// light, a prism, a sphere, a torus, a pyramid, a label, a text, an external link with its filter
// or a raster image with its picture (the first byte chooses, modulo 13): it reads whole or ends
// in the archive's error; one that reads stores, loads and stores the same bytes again.
#include <cstdint>

#include "OstrelaBIM/Entities/tests/fuzz/EntityRecordMakers.h"

// A label's panel measures its faces: fontconfig keeps the patterns of every face and size it met,
// and Cairo the font faces made of them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kEntityRecordMakers, data, size);
}
