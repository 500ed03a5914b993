// 100 thumbnails of the same 500 boxes of a model through the document, its main view's frame
// buffer at 128 x 128: the first finds the entities, the others take them from the cache. The
// floor draws the same boxes each time into the same frame buffer, cleared, in the same
// projection, and reads the picture back the same way. Off screen (EGL surfaceless).
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "bench/RatioToFloor.h"

namespace {

constexpr int kEntities = 500;
constexpr int kThumbnails = 100;
constexpr int kSide = 128;
constexpr COLORREF kBackground = RGB(255, 255, 255);

// The document whose main view is the off-screen one.
class CViewedDocument : public CIGDoc {
 public:
  CIGView* GetPaneView(short) override { return view; }
  CIGView* GetView() override { return view; }
  CIGView* view = nullptr;
};

struct Model {
  Model() : dc(kSide, kSide) {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(kSide, kSide)) return;
    doc.m_layers.Reset();
    view.InitializeOpenGL(dc, std::move(context), profile);
    view.SetPane(&doc.m_panes[0], 0);
    view.MakeCurrentRC({&view});
    view.OnSize(0, kSide, kSide);
    doc.view = &view;
    if (!GlCapabilities().FrameBufferAvailable) return;
    CreateSharedTessellators();
    CLayer* layer = doc.m_layers.GetCurrentLayer();
    for (int i = 0; i < kEntities; ++i) {
      const double x = i % 25, y = i / 25;
      const double base[8] = {x, y, x + 0.8, y, x + 0.8, y + 0.8, x, y + 0.8};
      auto* box = new CPrism(base, 4, 0, 0.5 + i % 4);
      box->AddFlags(CPrism::kClosed);
      box->SetColor(short(1 + i % 9));
      handles.push_back(doc.AddEntity(box, false, layer, 0));
      boxes.push_back(box);
    }
    ready = true;
  }
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc;
  CIGView view;
  CViewedDocument doc;
  std::vector<int> handles;
  std::vector<CEntity*> boxes;
  bool ready = false;
};

void Free(HBITMAP handle) { std::unique_ptr<CBitmap> bitmap(CBitmap::FromHandle(handle)); }

// The boxes drawn as the thumbnail draws them, without the document: the model's box fitted, the
// pane's flags, lines two pixels wide, then read into a new bitmap.
void DrawDirectly(Model& model, const CBoundingCube& box) {
  CFrameBufferObject& target = model.view.m_frameBuffer;
  target.Prepare(kSide, kSide, 1, 0);
  FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, target.FrameBuffer());
  const CVector c = box.GetCenter();
  const double half = box.m_min.Distance(box.m_max) * 0.5;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT | GL_LINE_BIT);
  glClearColor(1, 1, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(0, 0, kSide, kSide);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(c.x - half, c.x + half, c.y - half, c.y + half, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glLineWidth(2);
  const DWORD flags = model.doc.ViewOptions(0) & ~DWORD(0x40);
  for (CEntity* entity : model.boxes) entity->Draw(flags, nullptr);
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
  glFinish();
  auto bitmap = std::make_unique<CBitmap>();
  benchmark::DoNotOptimize(target.GetBitmap(0, *bitmap));
  target.Unbind();
}

void BM_CachedEntityThumbnails(benchmark::State& state) {
  static Model model;
  if (!model.ready) {
    state.SkipWithError("no off-screen context with frame buffers");
    return;
  }
  CBoundingCube box = model.boxes.front()->GetBox();
  for (CEntity* entity : model.boxes) box.Add(entity->GetBox());
  CRatioToFloor ratio;
  // One of each in turn, so that the machine's load weighs on both alike.
  for (auto _ : state)
    for (int i = 0; i < kThumbnails; ++i) {
      ratio.Case([&] {
        const HBITMAP picture = model.doc.CreateEntsThumbnail(kSide, kSide, kBackground, 1.0, 0, 0, kEntities,
                                                              model.handles.data(), nullptr, 0);
        benchmark::DoNotOptimize(picture);
        Free(picture);
      });
      ratio.Floor(state, [&] { DrawDirectly(model, box); });
    }
  ratio.Report(state);
}
BENCHMARK(BM_CachedEntityThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
