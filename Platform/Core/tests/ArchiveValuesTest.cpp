#include <gtest/gtest.h>

#include <vector>

#include "Platform/Core/ArchiveValues.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

using kv::archive::LoadValues;
using kv::archive::StoreValues;
using kv::test::LoadBytes;
using kv::test::LoadBytesAfter;
using kv::test::StoreBytes;

struct Valores {
  double d = 0;
  int i = 0;
  WORD w = 0;
  DWORD u = 0;
  BYTE b = 0;
  bool operator==(const Valores&) const = default;
};

// A run reads what the values' own reads give, wherever the buffer's end falls in it.
TEST(ArchiveValues, RunsReadAsValueByValueWhereverTheBufferEnds) {
  const Valores escritos{-2.75, -123456, 0xBEEF, 0xDEADBEEF, 0x7F};
  const auto bytes = StoreBytes([&](CArchive& ar) {
    for (int vez = 0; vez < 20; ++vez) ar << escritos.d << escritos.i << escritos.w << escritos.u << escritos.b;
  });
  for (std::size_t salto = 0; salto < 40; ++salto) {  // every place of a run against a 32-byte buffer
    LoadBytesAfter(salto, bytes, 32, [&](CArchive& ar) {
      for (int vez = 0; vez < 20; ++vez) {
        Valores leidos;
        LoadValues(ar, leidos.d, leidos.i, leidos.w, leidos.u, leidos.b);
        ASSERT_EQ(leidos, escritos) << salto << ' ' << vez;
      }
    });
  }
}

// A run stores the bytes of the values stored one by one.
TEST(ArchiveValues, RunsStoreAsValueByValue) {
  const Valores v{-2.75, -123456, 0xBEEF, 0xDEADBEEF, 0x7F};
  const auto oneByOne = StoreBytes([&](CArchive& ar) {
    for (int vez = 0; vez < 300; ++vez) ar << v.d << v.i << v.w << v.u << v.b;
  });
  const auto asRuns = StoreBytes([&](CArchive& ar) {
    for (int vez = 0; vez < 300; ++vez) StoreValues(ar, v.d, v.i, v.w, v.u, v.b);
  });
  EXPECT_EQ(asRuns, oneByOne);
  static_assert(kv::archive::kSizeOfValues<double, int, WORD, DWORD, BYTE> == 19);
}

// An archive that ends inside a run is the end-of-file error, and leaves every value as it was.
TEST(ArchiveValues, ARunCutShortSetsNothing) {
  const auto bytes = StoreBytes([](CArchive& ar) { ar << 1.5 << 7; });
  const std::vector<BYTE> cortados(bytes.begin(), bytes.end() - 1);
  double d = 9;
  int i = 9;
  EXPECT_THROW(LoadBytes(cortados, [&](CArchive& ar) { LoadValues(ar, d, i); }), CArchiveException);
  EXPECT_EQ(d, 9);
  EXPECT_EQ(i, 9);
}

}  // namespace
