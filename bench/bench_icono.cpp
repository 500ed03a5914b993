// The icon decoder on a 256 x 256 icon of 32 bits with its mask, against the toolkit's own icon
// reader on the same bytes (the floor): both give the same 32-bit picture.
#include <benchmark/benchmark.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <vector>

#include "Platform/Imaging/IconDecoder.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kSide = 256;

// Emits the low byte first whatever the host's byte order, as the icon format is little-endian: 40
// goes out as 28 00 in hex.
void Put16(std::vector<BYTE>& bytes, unsigned value) { bytes.insert(bytes.end(), {BYTE(value), BYTE(value >> 8)}); }
void Put32(std::vector<BYTE>& bytes, unsigned value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

std::vector<BYTE> Icon() {
  // A mask row is 256 / 8 = 32 bytes, already a multiple of four, so rows need no padding.
  const unsigned colours = kSide * kSide * 4, mask = kSide * kSide / 8;
  std::vector<BYTE> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, 1);
  // A zero width or height byte means 256, which a byte cannot hold.
  file.insert(file.end(), {0, 0, 0, 0});
  Put16(file, 1);
  Put16(file, 32);
  Put32(file, 40 + colours + mask);
  // The bitmap starts after the 6-byte header and one 16-byte directory entry.
  Put32(file, 22);
  Put32(file, 40);
  Put32(file, kSide);
  // The height counts the colour rows and the mask rows together, hence 512.
  Put32(file, 2 * kSide);
  Put16(file, 1);
  Put16(file, 32);
  for (int i = 0; i < 6; ++i) Put32(file, 0);
  // Alpha runs from 0 to 254, so the picture is not uniformly transparent.
  for (unsigned i = 0; i < colours / 4; ++i) file.insert(file.end(), {BYTE(i), BYTE(i >> 8), BYTE(i * 7), BYTE(i % 255)});
  file.insert(file.end(), mask, 0);
  return file;
}

void BM_IconDecoder(benchmark::State& state) {
  const std::vector<BYTE> icon = Icon();
  // wxImage takes ownership of the handler.
  wxImage::AddHandler(new wxICOHandler);
  const wxLogNull quiet;
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      BTCImageData picture;
      if (!BTCDecoderICO::Decode(icon.data(), icon.size(), picture)) state.SkipWithError("not decoded");
      benchmark::DoNotOptimize(picture.GetBits());
    });
    ratio.Floor(state, [&] {
      wxMemoryInputStream in(icon.data(), icon.size());
      wxImage image;
      if (!image.LoadFile(in, wxBITMAP_TYPE_ICO)) state.SkipWithError("toolkit did not decode");
      benchmark::DoNotOptimize(image.GetData());
    });
  }
  ratio.Report(state);
  // Counts the file once per iteration, though both decoders read it.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(icon.size()));
}
BENCHMARK(BM_IconDecoder);

}  // namespace

BENCHMARK_MAIN();
