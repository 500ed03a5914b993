#pragma once
// The frame of the 3D control: a child of the control's window that creates the one 3D view on
// pane 0, leaves its rendering context current, owns the floating tool bar, and turns a help
// request into the control's event.
#include <memory>

#include "OstrelaBIM/Render/FrameHost.h"
#include "Platform/Ui/FrameWnd.h"

class CIGView;

class CIGFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CIGFrame)
 public:
  CIGFrame();
  ~CIGFrame() override;

  // The tools' keyboard sets the layout; the view keeps showing its pane with a new projection.
  void SetLayout(int layout);
  int Layout() const { return m_layout; }
  CIGView* MainView() const { return m_mainView; }
  CFloatingBar* FloatingBar() const { return m_floatingBar.get(); }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Fires the control's help event; no help file is opened here.
  void WinHelp(DWORD_PTR data, UINT command) override;

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void CreateFloatingBar();

  int m_layout = 0;
  CIGView* m_mainView = nullptr;
  CWnd* m_controlWindow = nullptr;
  std::unique_ptr<CFloatingBar> m_floatingBar;
};
