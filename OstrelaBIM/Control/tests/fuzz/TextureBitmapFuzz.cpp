// libFuzzer target of LoadTexture3, the texture a host hands over as a BITMAPINFO and its pixels:
// the first 40 bytes are the header, the rest the masks or colour table the header announces and
// then the pixels. A host gives as many bytes as its header says: a header of the sizes taken
// (sides 1 to 16384, 24 or 32 bits) comes with exactly that many, or is not run when it announces
// more than 64 KB of table or 16 MB of pixels; any other header comes with a single pixel byte and
// must be refused before a pixel is read. A texture loaded is in the table, and its name loaded
// again answers the same id. Each input starts from an empty document. Runs on a display
// (tests/OwnDisplay.sh); without one it does nothing. Seeded with tests/fuzz/bitmaps.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "OstrelaBIM/Control/tests/fuzz/FuzzSitedControl.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Core/tests/FuzzInput.h"
#include "Platform/Imaging/PackedDib.h"

namespace {

constexpr std::int64_t kLargestSide = 16384, kMostTable = 64 << 10, kMostPixels = 16 << 20;
constexpr std::size_t kHeader = sizeof(BITMAPINFOHEADER);

bool TakenSizes(const BITMAPINFOHEADER& header) {
  const std::int64_t height = std::abs(std::int64_t(header.biHeight));
  return header.biWidth >= 1 && header.biWidth <= kLargestSide && height >= 1 && height <= kLargestSide &&
         (header.biBitCount == 24 || header.biBitCount == 32);
}

// The bytes after a header of the sizes taken that it announces: the colour masks, then the table.
std::int64_t TableSize(const BITMAPINFOHEADER& header) {
  constexpr DWORD kBitFields = 3;
  const std::int64_t extra = std::max<std::int64_t>(header.biSize, kHeader) - std::int64_t(kHeader);
  const std::int64_t masks = header.biCompression == kBitFields && header.biSize == kHeader ? 12 : 0;
  return extra + masks + 4 * std::int64_t(header.biClrUsed);
}

// The rows of a header of the sizes taken.
std::int64_t PixelsSize(const BITMAPINFOHEADER& header) {
  const std::int64_t row = (std::int64_t(header.biWidth) * header.biBitCount + 31) / 32 * 4;
  return row * std::abs(std::int64_t(header.biHeight));
}

// Bytes of the input from `at`, zeros past its end.
std::vector<BYTE> Taken(const std::uint8_t* data, std::size_t size, std::size_t at, std::size_t count) {
  std::vector<BYTE> bytes(count, 0);
  if (at < size) std::memcpy(bytes.data(), data + at, std::min(count, size - at));
  return bytes;
}

LONG Call(COstrelaBIMCtrl& control, DISPID id, std::vector<CComVariant> args) {
  CComVariant result;
  kv::test::CheckOrAbort(control.Invoke(id, args, &result) == S_OK, "a host's bitmap never raises an error");
  return result.Long();
}

LONG Load(COstrelaBIMCtrl& control, BYTE* pixels, const BITMAPINFO* info) {
  return Call(control, 1604, {CComVariant(pixels), CComVariant::HostPointer(const_cast<BITMAPINFO*>(info)),
                              CComVariant("Fuzz"), CComVariant(LONG(0))});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  COstrelaBIMCtrl* control = bim::fuzz::SitedControl();
  if (!control) return 0;
  return kv::fuzz::RunInput([&] {
    std::vector<BYTE> head = Taken(data, size, 0, kHeader);
    BITMAPINFOHEADER header;
    std::memcpy(&header, head.data(), kHeader);
    const bool taken = TakenSizes(header);
    const std::int64_t table = taken ? TableSize(header) : 0, pixels = taken ? PixelsSize(header) : 1;
    if (table > kMostTable || pixels > kMostPixels) return;
    const std::size_t tableBytes = std::size_t(table);
    std::vector<BYTE> info = Taken(data, size, 0, std::max(sizeof(BITMAPINFO), kHeader + tableBytes));
    std::vector<BYTE> rows = Taken(data, size, kHeader + tableBytes, std::size_t(pixels));
    control->ResetDocument();
    const LONG id = Load(*control, rows.data(), reinterpret_cast<const BITMAPINFO*>(info.data()));
    if (!taken) kv::test::CheckOrAbort(id == -1, "a header of other sizes is refused");
    if (id == -1) return;
    kv::test::CheckOrAbort(Call(*control, 1610, {CComVariant(id)}) != 0, "a loaded texture is in the table");
    kv::test::CheckOrAbort(Load(*control, rows.data(), reinterpret_cast<const BITMAPINFO*>(info.data())) == id,
                           "the name loaded again answers the same id");
  });
}
