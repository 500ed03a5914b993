/*
 * Lets a view run without a window and makes what it does readable afterwards. A test fills the
 * public fields of the document, drives the view of CTestView, and then reads the tool's calls or
 * the document's counters and strings. The document holds a reference to the pane and plain
 * pointers to entities and tools, which it does not own, so the test must keep them alive as long
 * as the view may use them.
 */
#pragma once
// A document for the view's navigation and input tests: one pane, entities found by handle, and
// tools that record what the view hands them; and a view of it over an off-screen context.
#include <GL/gl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Core/Profile.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Ui/ListCtrl.h"

// Handlers log a short name and one number and do nothing else, so the view's state is not changed
// by the tool. Cursor points, the wheel's distance and key repeat counts are not kept.
class CRecordingTool : public IViewTool {
 public:
  explicit CRecordingTool(int number, int cursorId = 500) : m_number(number), m_cursorId(cursorId) {}
  int GetToolNumber() const override { return m_number; }
  int GetToolId() const override { return m_cursorId; }
  bool AcceptsSnapping() const override { return snapping; }
  // A bit set in refusedSnapKinds refuses that kind; with 0, the default, no kind is refused.
  bool AcceptsSnapKind(WORD bit) const override { return !(refusedSnapKinds & bit); }
  CWorkPlane* GetOwnWorkPlane() override { return ownWorkPlane; }
  void OnMouseMove(CIGView&, UINT flags, POINT) override { Record("move", flags); }
  void OnLButtonDown(CIGView&, UINT flags, POINT) override { Record("ldown", flags); }
  void OnLButtonUp(CIGView&, UINT flags, POINT) override { Record("lup", flags); }
  void OnLButtonDblClk(CIGView&, UINT flags, POINT) override { Record("ldbl", flags); }
  void OnRButtonDown(CIGView&, UINT flags, POINT) override { Record("rdown", flags); }
  void OnRButtonUp(CIGView&, UINT flags, POINT) override { Record("rup", flags); }
  void OnMButtonDown(CIGView&, UINT flags, POINT) override { Record("mdown", flags); }
  void OnMButtonUp(CIGView&, UINT flags, POINT) override { Record("mup", flags); }
  void OnMButtonDblClk(CIGView&, UINT flags, POINT) override { Record("mdbl", flags); }
  void OnMouseWheel(CIGView&, UINT flags, short, POINT) override { Record("wheel", flags); }
  void OnContextMenu(CIGView&, CWnd*, POINT) override { Record("menu", 0); }
  void OnKeyDown(CIGView&, UINT key, UINT, UINT) override { Record("key", key); }
  void OnKeyUp(CIGView&, UINT key, UINT, UINT) override { Record("keyup", key); }
  void OnMenuSelect(CIGView&, UINT item, UINT, CMenu*) override { Record("select", item); }
  void OnTimer(CIGView&) override { Record("timer", 0); }
  void UpdateCursorPosition(CIGView&, POINT) override { Record("cursor", 0); }
  void Invalidate(CIGView&) override { Record("invalidate", 0); }

  // Both vectors grow together, so calls[i] and values[i] belong to the same event. The value is
  // the mouse flags, the key or the menu item, and 0 for events without one.
  void Record(const char* what, UINT value) {
    calls.push_back(what);
    values.push_back(value);
  }
  std::vector<std::string> calls;
  std::vector<UINT> values;
  bool snapping = false;
  WORD refusedSnapKinds = 0;
  CWorkPlane* ownWorkPlane = nullptr;

 private:
  int m_number;
  int m_cursorId;
};

class CNavigationDocument : public CViewDocument {
 public:
  explicit CNavigationDocument(CIGPane& pane) : m_pane(pane) {}
  // The same pane answers for any index.
  CIGPane* GetPane(int) override { return &m_pane; }
  void DrawScene(CIGView&, int) override {}
  bool HasSelection() const override { return selection; }
  bool GetModelExtents(const CMat4x4&, int, double box[6]) override {
    // The box is copied even when hasModel is false, so the return value decides whether it
    // counts.
    std::copy(modelBox, modelBox + 6, box);
    return hasModel;
  }
  // The centre can be taken once: the call clears the selection, so a second one returns false
  // until the test sets it again.
  bool TakeOrbitCentre(CVector& centre) override {
    if (!selection) return false;
    centre = orbitCentre;
    selection = false;
    return true;
  }
  CEntity* FindEntity(int handle) override {
    const auto found = entities.find(handle);
    return found == entities.end() ? nullptr : found->second;
  }
  IViewTool* GetCurrentTool() override { return current; }
  IViewTool* GetDynamicViewTool() override { return dynamicView; }
  IViewTool* GetGridTool() override { return gridTool; }
  // All the bits asked for must be set: with docFlags 0x1, asking for 0x3 gives false. Asking for
  // 0 gives true.
  bool HasDocFlags(DWORD flags) const override { return (docFlags & flags) == flags; }
  bool FireRightClick(int, int, short, short, BOOL& answer) override {
    ++rightClicksFired;
    // The host's reply goes out through the parameter; the return value stays true whatever the
    // reply is.
    answer = hostAnswer;
    return true;
  }
  void SetPredefinedView(int, int view, int) override { predefinedViews.push_back(view); }
  void ToggleVideoRecording(CIGView&) override { ++videoToggles; }
  void ZoomGlobeExtent(const CRect&, CPoint, int step) override { globe.push_back("zoom " + std::to_string(step)); }
  void PanGlobeExtent(const CRect&, CPoint from, CPoint to) override {
    // Only the distance moved is logged, so a drag from (10, 10) to (15, 8) reads "pan 5,-2".
    globe.push_back("pan " + std::to_string(to.x - from.x) + "," + std::to_string(to.y - from.y));
  }
  void AddGlobeWmsTexture(int service) override { globe.push_back("wms " + std::to_string(service)); }
  HWND GetToolTipWindow() const override { return toolTips; }
  // The panel's fifth picture for command 12345.
  void MapMenuCommandImages(CMenu&) override {
    ++menusMapped;
    // The pictures are made on the first call only, while the command is registered on each. The
    // list is a member because its address is handed over and has to stay valid.
    if (panelImages.GetImageCount() == 0) {
      panelImages.Create(16, 16, 0, 5, 0);
      for (int i = 0; i < 5; ++i) panelImages.Add(std::vector<DWORD>(16 * 16, 0xFF336699));
    }
    RegisterMenuCommandImage(12345, 4, &panelImages);
  }
  // Unit squares around the origin at the entities' z, named by their handles, in handle order.
  void DrawNamed(CIGView&, int) override {
    for (const auto& [handle, z] : namedSquares) {
      // The name is set before glBegin because GL does not allow it between glBegin and glEnd. It
      // replaces the top of the name stack, so the caller must have pushed an entry.
      glLoadName(GLuint(handle));
      glBegin(GL_QUADS);
      glVertex3d(-1, -1, z), glVertex3d(1, -1, z), glVertex3d(1, 1, z), glVertex3d(-1, 1, z);
      glEnd();
    }
  }

  bool selection = false;
  CVector orbitCentre;
  bool hasModel = false;
  double modelBox[6] = {};
  std::map<int, CEntity*> entities;
  // Handle and z of each square, drawn in the order they stand here.
  std::vector<std::pair<int, double>> namedSquares;
  IViewTool* current = nullptr;
  IViewTool* gridTool = nullptr;
  IViewTool* dynamicView = nullptr;
  DWORD docFlags = 0;
  BOOL hostAnswer = TRUE;
  int rightClicksFired = 0;
  int videoToggles = 0;
  std::vector<std::string> globe;
  HWND toolTips = nullptr;
  int menusMapped = 0;
  CImageList panelImages;
  std::vector<int> predefinedViews;

 private:
  CIGPane& m_pane;
};

// A view over a 320 x 240 off-screen context, showing its document's pane.
struct CTestView {
  // When the context cannot be created the constructor stops with valid false and the view not set
  // up, so a test has to check valid first.
  explicit CTestView(CNavigationDocument& document, CIGPane& pane) {
    auto context = std::make_unique<kv::gl::COffscreenContext>();
    valid = context->Create(320, 240);
    if (!valid) return;
    view.InitializeOpenGL(dc, std::move(context), profile);
    view.SetPane(&pane, 0);
    // The context is made current before OnSize, which comes last, once the pane and the document
    // are connected.
    view.MakeCurrentRC({&view});
    document.AddView(&view);
    view.OnSize(0, 320, 240);
  }
  // Members are destroyed in reverse order, so the view goes before the profile and the device
  // context it was given. Keep it declared after them.
  kv::Profile profile{"Ostrela", "OstrelaBIM"};
  CImageDC dc{320, 240};
  CIGView view;
  bool valid = false;
};
