// A raster image of the model read from its record: a 4000 x 3000 photo-like picture of 32 bits
// kept as PNG bytes, against the toolkit decoding the same PNG bytes (the floor). Target: at most
// 1.3 times as long.
#include <benchmark/benchmark.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <random>
#include <vector>

#include "OstrelaBIM/Entities/RasterImage.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "bench/RatioToFloor.h"

namespace {

// 4000 x 3000 pixels at 4 bytes each make 48,000,000 bytes of decoded picture.
constexpr int kWidth = 4000, kHeight = 3000;

// Smooth gradients with grain, opaque, as a photo with an alpha channel compresses.
std::vector<BYTE> Png() {
  auto pixels = std::make_unique<BTCImageData>();
  pixels->Create(kWidth, kHeight, 32);
  // The fixed seed repeats the same grain, so the PNG bytes stay alike from run to run.
  std::mt19937 random(3);
  std::uniform_int_distribution<int> grain(-12, 12);
  for (int y = 0; y < kHeight; ++y) {
    // Each row starts at a multiple of the image's own line length, so the loop holds even if
    // lines are padded.
    BYTE* row = pixels->GetBits() + std::size_t(y) * std::size_t(pixels->GetBytesPerLine());
    for (int x = 0; x < kWidth; ++x) {
      // One grain value shifts all three colour channels of a pixel. The clamp is needed at the
      // gradients' ends: x = 0 with g = -12 gives -12, which a bare cast to BYTE would wrap to
      // 244.
      const int g = grain(random);
      row[4 * x] = BYTE(std::clamp(x * 255 / kWidth + g, 0, 255));
      row[4 * x + 1] = BYTE(std::clamp(y * 255 / kHeight + g, 0, 255));
      row[4 * x + 2] = BYTE(std::clamp(128 + g, 0, 255));
      row[4 * x + 3] = 255;
    }
  }
  BTCImageObject image;
  image.Attach(std::move(pixels));
  std::vector<BYTE> bytes;
  image.SaveToMemory(bytes, BTCODEC_PNG);
  return bytes;
}

// Stores the image through its own Serialize, the call that later reads it back. The archive is
// closed and destroyed before Detach takes the bytes, so nothing can still be writing to the file.
std::vector<BYTE> Record(CRasterImage& image) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    image.Serialize(ar);
    ar.Close();
  }
  return file.Detach();
}

void BM_RasterImageRecordLoad(benchmark::State& state) {
  const std::vector<BYTE> png = Png();
  CRasterImage source;
  if (!source.LoadFromMemory(png.data(), png.size())) state.SkipWithError("picture not loaded");
  const std::vector<BYTE> record = Record(source);
  // The floor's LoadFile needs this handler to decode PNG; wxImage takes ownership of it.
  wxImage::AddHandler(new wxPNGHandler);
  const wxLogNull quiet;
  CRatioToFloor ratio;
  // Kept outside the loop, as RunInTurns carries the order from one iteration to the next through
  // it.
  bool recordFirst = true;
  for (auto _ : state) {
    RunInTurns(
        recordFirst,
        [&] {
          ratio.Case([&] {
            CMemFile file(record.data(), UINT(record.size()));
            CArchive ar(&file, CArchive::load);
            CRasterImage image;
            image.Serialize(ar);
            if (!image.HasPixels()) state.SkipWithError("record not read");
            // The pixels are asked for inside the timed case, so a decode put off until first use
            // would be counted as well.
            benchmark::DoNotOptimize(image.GetImageData()->GetBits());
          });
        },
        [&] {
          ratio.Floor(state, [&] {
            wxMemoryInputStream in(png.data(), png.size());
            wxImage image;
            if (!image.LoadFile(in, wxBITMAP_TYPE_PNG)) state.SkipWithError("toolkit did not decode");
            benchmark::DoNotOptimize(image.GetData());
          });
        });
  }
  ratio.Report(state);
  // Throughput counts the compressed PNG bytes, not the decoded pixels.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(png.size()));
}
BENCHMARK(BM_RasterImageRecordLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
