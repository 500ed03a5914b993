#pragma once
// A frame: the window around a document's view. It creates its view from the creation context,
// keeps the active view, lays the view over its whole client area, and turns F1 into its help
// request.
#include "Platform/Ui/View.h"

// The control id of a frame's first view.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
// WinHelp commands.
constexpr UINT HELP_CONTEXT = 0x0001;

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  CFrameWnd() = default;

  // The context reaches OnCreateClient, which creates the view from it.
  BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
              CCreateContext* context);

  CView* GetActiveView() const { return m_pViewActive; }
  // With notify, the views that lose and gain the activation hear of it.
  void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();
  // Creates a view of the context's class as a child with the id; null when it cannot be made.
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  // The first view fills the client area.
  virtual void RecalcLayout(BOOL notify = TRUE);
  // Every view of the frame gets its initial update.
  void InitialUpdateFrame(CDocument* document, BOOL makeVisible);

  // The help request of F1 (and of the frame's help command).
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);

 protected:
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  int OnCreate(LPCREATESTRUCT cs);
  void OnSize(UINT type, int cx, int cy);
  BOOL OnHelpInfo(HELPINFO* info);
  DECLARE_MESSAGE_MAP()

 private:
  CView* m_pViewActive = nullptr;
};
