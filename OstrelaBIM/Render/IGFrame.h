#pragma once
// The frame of the 3D control: a child of the control's window that creates the 3D view on pane
// 0, leaves its rendering context current, owns the floating tool bar, and turns a help request
// into the control's event. It shows that one view, or beside it a view of each other pane.
#include <memory>
#include <vector>

#include "OstrelaBIM/Render/FrameHost.h"
#include "Platform/Ui/FrameWnd.h"

class CIGView;

class CIGFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CIGFrame)
 public:
  CIGFrame();
  ~CIGFrame() override;

  static constexpr int kOnePane = 0, kSeveralPanes = 1;

  // The tools' keyboard sets the layout; the view keeps showing its pane with a new projection.
  void SetLayout(int layout);
  int Layout() const { return m_layout; }
  // The main view alone, or the main view on the left half and a view of each of the document's
  // other panes on the right half, one above the other; the layout follows. Queued: the key that
  // asks for it may come from a view that goes.
  void TogglePanes();
  CIGView* MainView() const { return m_mainView; }
  // The views of the other panes while they are shown.
  const std::vector<CIGView*>& PaneViews() const { return m_paneViews; }
  CFloatingBar* FloatingBar() const { return m_floatingBar.get(); }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void RecalcLayout(BOOL notify = TRUE) override;
  // Fires the control's help event; no help file is opened here.
  void WinHelp(DWORD_PTR data, UINT command) override;

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  LRESULT OnTogglePanes(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()

 private:
  void CreateFloatingBar();
  void ShowPaneViews();
  void ClosePaneViews();

  int m_layout = 0;
  CIGView* m_mainView = nullptr;
  // Owned by their windows, as every view of a frame.
  std::vector<CIGView*> m_paneViews;
  CWnd* m_controlWindow = nullptr;
  std::unique_ptr<CFloatingBar> m_floatingBar;
};
