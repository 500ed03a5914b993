#pragma once
// A view: the child window of a frame that shows a document and paints it through OnDraw. It
// joins the document of the creation context it is created with and leaves it when it goes.
#include "Platform/Ui/Window.h"

class CDC;
class CDocument;
class CFrameWnd;
class CPrintInfo;

// The framework's print commands, which a view maps to OnFilePrint and OnFilePrintPreview.
inline constexpr UINT ID_FILE_PRINT = 0xE107;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 0xE109;

// What a frame hands its views at creation (through CREATESTRUCT's creation parameters).
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView() = default;
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  // The frame that holds the view: the nearest parent that is a frame.
  CFrameWnd* GetParentFrame() const;

  // After the document is ready: OnUpdate with no hint.
  virtual void OnInitialUpdate();
  // The document changed: repaint by default.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  // The frame made this view (activate) or another one its active view.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  virtual void OnDraw(CDC* dc) = 0;

  // ---- Printing. The print road: OnPreparePrinting (which asks the print dialog through
  // DoPreparePrinting), then one OnPrint per page on the printer's context. The preview prints the
  // first page into a PDF of the dialog's paper in the temporary folder and opens it on the
  // desktop, asking no dialog.
  virtual BOOL OnPreparePrinting(CPrintInfo* info);
  // Draws the page; OnDraw by default.
  virtual void OnPrint(CDC* dc, CPrintInfo* info);
  // The print dialog with the page range the preparation set; in a preview TRUE without it.
  BOOL DoPreparePrinting(CPrintInfo* info);
  void OnFilePrint();
  void OnFilePrintPreview();
  // Views are made on the heap by their frame and go with their window.
  void PostNcDestroy() override { delete this; }

 protected:
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  friend class CDocument;
  CDocument* m_pDocument = nullptr;
};
