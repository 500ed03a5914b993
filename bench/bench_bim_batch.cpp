// The draw batch on 100,000 faces in 8 colours: Draw groups them by colour, one glBegin/glEnd per
// colour, each face emitting its own vertices. The floor draws the same triangles raw, one
// glBegin/glEnd per colour over the same face records. Off screen (EGL surfaceless), glFinish
// after each, so both pay the rasteriser alike.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kFaces = 100000;
constexpr int kColours = 8;

class CBenchFace : public CEntity {
 public:
  CBenchFace(int i, CLayer& layer) {
    SetHandle(i + 1);
    SetColor(short(1 + i % kColours));
    SetOwner(&layer);
    const double x = (i % 300) / 150.0 - 1, y = (i / 300 % 300) / 150.0 - 1;
    const double p[9] = {x, y, 0, x + 0.01, y, 0, x, y + 0.01, 0};
    std::copy_n(p, 9, corners);
  }
  bool IsFace3D() const override { return true; }
  bool IsFaceLike() const override { return true; }
  void EmitTriangles() const override {
    glNormal3d(0, 0, 1);
    glVertex3dv(corners), glVertex3dv(corners + 3), glVertex3dv(corners + 6);
  }
  double corners[9];
};

struct Scene {
  Scene() {
    context.Create(256, 256);
    for (int c = 1; c <= kColours; ++c) colours.SetColor(c, RGB(30 * c, 255 - 30 * c, 128));
    layer.SetColorTable(&colours);
    faces.reserve(kFaces);
    for (int i = 0; i < kFaces; ++i) faces.push_back(std::make_unique<CBenchFace>(i, layer));
    for (auto& face : faces) batch.AddToColourGroup(face.get(), IDrawBatch::Group::kTriangles, -1);
  }
  void DrawRaw() const {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    for (const auto& [colour, group] : batch.GetTriangleGroups()) {
      layer.SetGLColor(colour);
      glBegin(GL_TRIANGLES);
      for (const CEntity* entity : group) {
        const double* p = static_cast<const CBenchFace*>(entity)->corners;
        glNormal3d(0, 0, 1);
        glVertex3dv(p), glVertex3dv(p + 3), glVertex3dv(p + 6);
      }
      glEnd();
    }
    glPopAttrib();
  }

  kv::gl::COffscreenContext context;
  CColorTable colours;
  mutable CLayer layer;
  std::vector<std::unique_ptr<CBenchFace>> faces;
  CDrawBatch batch;
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void BM_DrawBatchFaces(benchmark::State& state) {
  Scene& scene = TheScene();
  if (!scene.context.IsValid()) {
    state.SkipWithError("no off-screen context");
    return;
  }
  CRatioToFloor ratio;
  const auto batch = [&] {
    ratio.Case([&] {
      scene.batch.Draw(0x8);
      glFinish();
    });
  };
  const auto raw = [&] {
    ratio.Floor(state, [&] {
      scene.DrawRaw();
      glFinish();
    });
  };
  bool batchFirst = true;
  for (auto _ : state) RunInTurns(batchFirst, batch, raw);
  ratio.Report(state);
  // The layer must not delete the faces it never filed.
}
BENCHMARK(BM_DrawBatchFaces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
