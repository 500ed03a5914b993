#pragma once
// A document with the tools' own classes, shown by a 200 x 200 view over an off-screen context
// that looks down on z = 0 at 10 pixels a metre (model (0, 0) at the lower left), a host that
// records the events, and input sent through the view as the window would send it.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/Zoom.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Tools/InstallTools.h"
#include "Platform/Ui/Menu.h"

struct ToolsInstalled {
  ToolsInstalled() { InstallTools(); }
};

class ToolScene : public ::testing::Test {
 protected:
  static constexpr int kSide = 200;
  static constexpr double kPixelsPerMetre = 10;
  static constexpr double kTilt = 0.5235987755982988;

  void SetUp() override {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    if (!context->Create(kSide, kSide)) GTEST_SKIP() << "no off-screen GL";
    ASSERT_EQ(view.InitializeOpenGL(dc, std::move(context), profile), 1);
    doc.ResetDocument();
    doc.AddView(&view);
    view.SetPane(&doc.m_panes[0], 0);
    view.MakeCurrentRC({&view});
    view.OnSize(0, kSide, kSide);
    doc.shown = &view;
    doc.SetEventSink(&host);
    doc.m_autoRefTypes = 0;
    // The pick goes through the centre of a pixel row: half a pixel up puts the rows on whole values.
    const double halfPixel = 0.5 / kPixelsPerMetre;
    LoadOrthoView(kSide, 0, kSide / kPixelsPerMetre, halfPixel, kSide / kPixelsPerMetre + halfPixel, -100, 100);
    // A plain layer: no nodes, no cuts, unless a test draws on a calculation layer.
    if (CLayer* plain = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible))
      doc.m_layers.SetCurrentLayer(plain->GetHandle());
    m_firstHandle = doc.m_nextEntityHandle;
    ContinuousTool() = 0;
  }
  void TearDown() override {
    doc.SetCurrentTool(tool_ids::kSelection, 1);
    ContinuousTool() = 0;
    doc.shown = nullptr;
    doc.RemoveView(&view);
  }

  static CPoint Pixel(double x, double y) {
    return CPoint(int(std::lround(x * kPixelsPerMetre)), int(std::lround(kSide - y * kPixelsPerMetre)));
  }
  // The pane's camera looks at the model from the front and 30 degrees (or the angle) above, 6 m
  // high in the view: the matrices are the pane's, which the height input reads too.
  void TiltView(double tilt = kTilt) {
    CIGPane& pane = doc.m_panes[0];
    CQuaternion q;
    q.SetFromAxes(CVector(0, std::cos(tilt), -std::sin(tilt)), CVector(0, std::sin(tilt), std::cos(tilt)));
    pane.m_orientation = q;
    if (!pane.CurrentZoom()) pane.SetCurrentZoom(CZoom());
    pane.CurrentZoom()->m_centre = CVector(2.5, 2, 0.5);
    pane.CurrentZoom()->m_height = 6;
    view.RotateView(0, 0, false);
    view.UpdateProjection();
  }
  // The window point of a model point through the present matrices.
  static CPoint WindowOf(const CVector& p) {
    ReadProjectionState();
    POINT pixel{0, 0};
    ProjectToWindow(p.x, p.y, p.z, pixel);
    return CPoint(pixel);
  }
  void MoveTo(const CVector& p, UINT flags = 0) { view.OnMouseMove(flags, WindowOf(p)); }
  void ClickAt(const CVector& p, UINT flags = 0) {
    MoveTo(p, flags);
    view.OnLButtonDown(flags | MK_LBUTTON, WindowOf(p));
    view.OnLButtonUp(flags, WindowOf(p));
  }
  template <class T>
  std::vector<T*> EntitiesOf() {
    std::vector<T*> found;
    for (CEntity* entity : Entities())
      if (auto* typed = dynamic_cast<T*>(entity)) found.push_back(typed);
    return found;
  }
  CTool& Start(int number) {
    doc.SetCurrentTool(number, 1);
    return *doc.GetTool(number);
  }
  CTool* Current() { return doc.m_currentTool; }
  void Move(double x, double y, UINT flags = 0) { view.OnMouseMove(flags, Pixel(x, y)); }
  void Click(double x, double y, UINT flags = 0) {
    Move(x, y, flags);
    view.OnLButtonDown(flags | MK_LBUTTON, Pixel(x, y));
    view.OnLButtonUp(flags, Pixel(x, y));
  }
  void Key(UINT key) {
    view.OnKeyDown(key, 1, 0);
    view.OnKeyUp(key, 1, 0);
  }
  // The entities the test added to the document's layers, in the order they were added.
  std::vector<CEntity*> Entities() {
    CPtrArray found;
    doc.m_layers.CollectAllEntities(found);
    std::vector<CEntity*> all;
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
      if (auto* entity = static_cast<CEntity*>(found[i]); entity->GetHandle() >= m_firstHandle) all.push_back(entity);
    std::sort(all.begin(), all.end(), [](const CEntity* a, const CEntity* b) { return a->GetHandle() < b->GetHandle(); });
    return all;
  }
  std::vector<CVector> Vertices(const CEntity& entity) {
    std::vector<CVector> points;
    CVector p;
    for (int i = 0; entity.GetVertex(i, p); ++i) points.push_back(p);
    return points;
  }
  // The ids of the host events of the tools, in order.
  std::vector<DISPID> ToolEvents() const {
    std::vector<DISPID> ids;
    for (const CRecordedEvent& event : host.events)
      if (event.id == 14 || event.id == 21 || event.id == 22) ids.push_back(event.id);
    return ids;
  }

  int m_firstHandle = 0;
  ToolsInstalled installed;
  CTempConfigHome home;
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{kSide, kSide};
  CViewedDocument doc;
  CIGView view;
  CRecordingHost host;
};

// A menu's items, one a line: "text" or "-" for a separator, popups with ">" after their text.
inline std::vector<CString> MenuLines(const CMenu& menu) {
  std::vector<CString> lines;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    CString text;
    menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
    if (menu.GetSubMenu(i)) text += ">";
    else if (menu.GetMenuItemID(i) == 0) text = "-";
    lines.push_back(text);
  }
  return lines;
}

// The pick runs in single precision.
inline void ExpectNear(const CVector& a, const CVector& b, double tolerance = 1e-5) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}
