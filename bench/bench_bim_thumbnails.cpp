// 200 block thumbnails of 96 x 96 for the symbol library's list: each prepares the view's frame
// buffer at its size, draws the block alone and reads it back into a picture. The floor draws the
// same 200 blocks, each scene alike (cleared, lit, fitted), into one frame buffer prepared once and
// read by nobody. Off screen (EGL surfaceless); both end each scene with glFinish.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/tests/WireBox.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kBlocks = 200;
constexpr int kEntitiesPerBlock = 50;
constexpr int kSide = 96;
constexpr BYTE kBackground[3] = {255, 255, 255};

struct Library {
  Library() {
    if (!context.Create(kSide, kSide) || !LoadFrameBufferEntryPoints()) return;
    for (int b = 0; b < kBlocks; ++b) {
      CObArray entities;
      for (int e = 0; e < kEntitiesPerBlock; ++e) {
        const double x = e % 10, y = e / 10, z = (b % 3) * (e % 4);
        entities.Add(new CWireBox(CVector(x, y, 0), CVector(x + 0.8, y + 0.8, z), short(1 + (b + e) % 9)));
      }
      blocks.push_back(std::make_unique<CBlock>("", "", 0, entities, nullptr));
      blocks.back()->SetColorTable(&colours);
    }
  }
  kv::gl::COffscreenContext context;
  CColorTable colours;
  std::vector<std::unique_ptr<CBlock>> blocks;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

void BM_BlockThumbnails(benchmark::State& state) {
  Library& library = TheLibrary();
  if (library.blocks.empty()) {
    state.SkipWithError("no off-screen context with frame buffers");
    return;
  }
  CFrameBufferObject thumbnails, prepared;
  const int size[2] = {kSide, kSide};
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      for (auto& block : library.blocks) {
        std::unique_ptr<BTCImageData> image = RenderThumbnail(*block, &thumbnails, kSide, kSide, kBackground, 0);
        benchmark::DoNotOptimize(image.get());
      }
    });
    ratio.Floor(state, [&] {
      prepared.Prepare(kSide, kSide, 1, 0);
      FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, prepared.FrameBuffer());
      for (auto& block : library.blocks) RenderThumbnailScene(*block, size, kBackground, 0);
      prepared.Unbind();
    });
  }
  ratio.Report(state);
}
BENCHMARK(BM_BlockThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
