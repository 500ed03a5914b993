// The view's picture at a longest side of 2048 (2048 x 1024 for a view twice as wide as high)
// through its frame buffer, against the floor of the same scene drawn once into an off-screen
// frame buffer of that size and its pixels read back as they lie: what RenderImage adds is the
// picture it hands over, top row first.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "RatioToFloor.h"

namespace {

constexpr int kLongest = 2048, kCells = 120;

// A lit, tilted grid of kCells x kCells quads over the whole picture.
void DrawMesh() {
  glPushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glRotated(20, 1, 0, 0);
  glColor3ub(180, 120, 60);
  glBegin(GL_QUADS);
  for (int i = 0; i < kCells; ++i)
    for (int j = 0; j < kCells; ++j) {
      const double x = -1 + 2.0 * i / kCells, y = -1 + 2.0 * j / kCells, d = 2.0 / kCells;
      glNormal3d(0.1 * (i % 7), 0.1 * (j % 5), 1);
      glVertex3d(x, y, 0), glVertex3d(x + d, y, 0), glVertex3d(x + d, y + d, 0.01), glVertex3d(x, y + d, 0.01);
    }
  glEnd();
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void BM_ImagenDeVista2048(benchmark::State& state) {
  GlCapabilities() = CGlCapabilities{};
  auto context = std::make_unique<kv::gl::COffscreenContext>();
  if (!context->Create(400, 200)) return state.SkipWithError("no off-screen context");
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{400, 200};
  CIGPane pane;
  CIGView view;
  view.InitializeOpenGL(dc, std::move(context), profile);
  view.SetPane(&pane, 0);
  view.MakeCurrentRC({&view});
  view.SetViewportSize(400, 200);
  view.m_scene = [](CIGView&, int) { DrawMesh(); };
  if (!GlCapabilities().FrameBufferAvailable) return state.SkipWithError("no frame buffers");
  CFrameBufferObject floorBuffer;
  CRatioToFloor ratio;
  for (auto _ : state) {
    ratio.Case([&] {
      BTCImageObject image;
      if (!view.RenderImage(image, kLongest, RGB(255, 255, 255))) state.SkipWithError("no picture");
      benchmark::DoNotOptimize(image.GetObjectDataPtr());
    });
    ratio.Floor(state, [&] {
      floorBuffer.Prepare(kLongest, kLongest / 2, 1, CFrameBufferObject::kMultisampled);
      FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, floorBuffer.FrameBuffer());
      glViewport(0, 0, kLongest, kLongest / 2);
      glClearColor(1, 1, 1, 0);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      DrawMesh();
      glFinish();
      BTCImageData picture;
      picture.Create(kLongest, kLongest / 2, 24);
      if (floorBuffer.IsMultisampled()) {
        // The resolve the picture needs as well: the same read through the buffer's own copy.
        benchmark::DoNotOptimize(floorBuffer.ReadPicture(0, picture));
      } else {
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, kLongest, kLongest / 2, GL_BGR, GL_UNSIGNED_BYTE, picture.GetBits());
      }
      floorBuffer.Unbind();
      glViewport(0, 0, 400, 200);
    });
  }
  ratio.Report(state);
}
BENCHMARK(BM_ImagenDeVista2048)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
