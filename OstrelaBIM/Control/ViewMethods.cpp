// The automation methods of the window, the panes and the views: they act on the main document.
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Control/res/ControlStrings.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/PackedDib.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/PrintInfo.h"

namespace {

// Carries the host's calls on the window, panes and views to the main document or to the view that
// PaneView finds for a pane number. Calls on a view do nothing without one, and the answer shows
// it where the method returns a value, though CenterView answers for the document alone. Methods
// that take a host structure in a VARIANT unwrap it through HostPointerOf before anything else, so
// a wrong argument raises its error even when no document is open. LoadTexture3 works on the
// active document instead.
constexpr SHORT kPerspective = 2, kParallel = 1;
constexpr LONG kLastZoom = 5;
constexpr COLORREF kCaptureBackground = RGB(255, 255, 255);

// The longest side the view's context can render.
bool FitsRenderingLimit(CIGView& view, LONG longestSide) {
  // The limit is asked of the context current on this thread, so the view's own has to be made
  // current before the query.
  CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
  GLint dimensions[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dimensions);
  // The smaller dimension decides, since the longest side may be the width or the height: with
  // limits of 16384 by 8192, 8192 passes and 8193 does not. The zeros set beforehand make a query
  // that writes nothing count as a refusal.
  return dimensions[0] > 0 && longestSide <= std::min(dimensions[0], dimensions[1]);
}

// The host pointer a VARIANT parameter carries, of the type the method takes; anything else is
// automation error 13008, naming the method.
template <typename T>
T& HostPointerOf(const CComVariant& value, const char* method, DISPID id) {
  if (T* pointer = value.HostPointer<T>()) return *pointer;
  // A string missing from the module leaves the text empty, but the exception is still thrown with
  // its number.
  const char* format = bim::ControlModule().FindString(bim::IDS_WRONG_POINTER_PARAMETER);
  CString text = format ? format : "";
  text.Replace("%1", method);
  throw COleDispatchException(bim::IDS_WRONG_POINTER_PARAMETER, id, text);
}

}  // namespace

// TRUE tells that there was a document, not that anything was copied.
BOOL COstrelaBIMCtrl::EditCopy() {
  CIGDoc* document = MainDocument();
  if (document) document->EditCopy();
  return document != nullptr;
}

BOOL COstrelaBIMCtrl::DescribePixelFormatDialog(LONG hWnd) {
  CIGDoc* document = MainDocument();
  // Without a window from the host, the control itself owns the dialog.
  CWnd* owner = hWnd ? CWnd::FromHandle(reinterpret_cast<HWND>(intptr_t(hWnd))) : this;
  return document && document->PixelFormatDialog(owner, 0);
}

void COstrelaBIMCtrl::SetPaneFlagState(LONG nFlag, SHORT bState, SHORT nPane) {
  if (CIGDoc* document = MainDocument()) document->SetPaneFlagState(DWORD(nFlag), bState != 0, nPane);
}

BOOL COstrelaBIMCtrl::SetToolTipInfo(const CString& strText, SHORT) {
  if (CIGDoc* document = MainDocument()) document->AppendToolTipText(strText);
  return TRUE;
}

// Rendered with a white background, which the view's own is restored from afterwards; the
// picture reaches its file whole or not at all. Sizes the context cannot render answer FALSE.
BOOL COstrelaBIMCtrl::CreateBmpFileFromCurrentView(const CString& strFile, LONG nLMayor, SHORT nPane) {
  CIGView* view = PaneView(nPane);
  // The view is tested first because the limit check dereferences it.
  if (!view || nLMayor <= 0 || strFile.IsEmpty() || !FitsRenderingLimit(*view, nLMayor)) return FALSE;
  return view->SaveViewImage(strFile, nLMayor, kCaptureBackground);
}

// Answers the mode before the call, 2 for perspective and 1 for parallel, or 0 without a view.
// Every nMode other than 2 counts as parallel, and the view is told only of a real change: mode 1
// on a perspective view switches it and returns 2, while a second such call changes nothing and
// returns 1.
SHORT COstrelaBIMCtrl::SetPerspectiveMode(SHORT nMode, SHORT nPane) {
  CIGView* view = PaneView(nPane);
  if (!view) return 0;
  const SHORT previous = view->IsPerspectiveMode() ? kPerspective : kParallel;
  if ((nMode == kPerspective) != view->IsPerspectiveMode()) view->SetPerspectiveMode(nMode == kPerspective);
  return previous;
}

SHORT COstrelaBIMCtrl::GetPerspectiveMode(SHORT nPane) {
  CIGView* view = PaneView(nPane);
  if (!view) return 0;
  return view->IsPerspectiveMode() ? kPerspective : kParallel;
}

BOOL COstrelaBIMCtrl::EnsureEntitiesVisibility(LONG* pEnts, LONG nEnts, LONG nOpts, SHORT nPane) {
  CIGDoc* document = MainDocument();
  return document && pEnts && nEnts > 0 && document->EnsureEntitiesVisibility(pEnts, nEnts, nOpts, nPane);
}

BOOL COstrelaBIMCtrl::ResetDocument() {
  CIGDoc* document = MainDocument();
  if (!document) return FALSE;
  document->ResetContents();
  document->ResetDocument();
  // The projection is renewed before the views are told to update, so they draw the emptied
  // document with it.
  if (CIGView* view = document->GetView()) view->UpdateProjection();
  document->UpdateAllViews(nullptr);
  // Cleared last, so that a modified mark set by the steps above does not outlive the reset.
  document->SetModifiedFlag(FALSE);
  return TRUE;
}

LONG COstrelaBIMCtrl::SelectTool(LONG nTool) {
  CIGDoc* document = MainDocument();
  return document ? document->SetCurrentTool(nTool, 1) : 0;
}

LONG COstrelaBIMCtrl::GetCurrentTool() {
  CIGDoc* document = MainDocument();
  return document ? document->CurrentToolId() : 0;
}

void COstrelaBIMCtrl::UpdateAllViews() {
  if (CIGDoc* document = MainDocument()) document->UpdateAllViews(nullptr);
}

// The point is read as three doubles. A null point or a pane without a view moves nothing, yet the
// answer is TRUE as long as there is a document.
BOOL COstrelaBIMCtrl::CenterView(double* ptC, LONG nPane) {
  CIGDoc* document = MainDocument();
  if (!document) return FALSE;
  CIGView* view = PaneView(nPane);
  if (view && ptC) document->CenterView(CVector(ptC[0], ptC[1], ptC[2]), *view);
  return TRUE;
}

BOOL COstrelaBIMCtrl::MakeZoom(LONG nType, LONG nPane) {
  CIGView* view = PaneView(nPane);
  if (!view) return FALSE;
  // Types 0 to 5 zoom; others are ignored and still answer TRUE. The repaint is asked for without
  // erasing the background first.
  if (nType >= 0 && nType <= kLastZoom) {
    view->DoZoom(int(nType));
    view->Invalidate(FALSE);
  }
  return TRUE;
}

BOOL COstrelaBIMCtrl::SetPredefinedView(LONG nView, LONG nPane) {
  CIGDoc* document = MainDocument();
  // Negative numbers are stopped before the cast, where -1 would turn into 4294967295.
  return document && nView >= 0 && document->SetPredefinedView(UINT(nView), SHORT(nPane), true) != 0;
}

// Set on the document class and not on one document, so it needs none to be open.
void COstrelaBIMCtrl::SetDegradedBackgroundColors(LONG crColor1, LONG crColor2) {
  CIGDoc::SetGradientBackgroundColours(crColor1, crColor2);
}

// The host's owner-drawn control, as its drawing message describes it.
void COstrelaBIMCtrl::DrawIntoDialogControl(const CComVariant& vDIS, double, double, double) {
  const DRAWITEMSTRUCT& item = HostPointerOf<DRAWITEMSTRUCT>(vDIS, "DrawIntoDialogControl", 94);
  CIGDoc* document = MainDocument();
  if (CIGView* view = PaneView(CIGDoc::kActivePane); document && view) document->DrawIntoDialogControl(item, *view);
}

void COstrelaBIMCtrl::DrawEntsGroupIntoDialogControl(const CComVariant& vDIS, LONG* pEnts, LONG nEnts) {
  const DRAWITEMSTRUCT& item = HostPointerOf<DRAWITEMSTRUCT>(vDIS, "DrawEntsGroupIntoDialogControl", 102);
  // A null array or a negative count becomes a count of 0, so the document never gets a count
  // without entities behind it.
  if (CIGDoc* document = MainDocument())
    document->DrawEntsGroupIntoDialogControl(item, pEnts, nullptr, pEnts ? std::max<LONG>(nEnts, 0) : 0);
}

// The host's printing: the frame's model view prints its page on the host's device context.
void COstrelaBIMCtrl::OnPrint(const CComVariant& pDC, const CComVariant& pInfo) {
  // Both pointers are unwrapped before the frame is looked up, so either one being wrong stops the
  // printing with an error.
  CDC& dc = HostPointerOf<CDC>(pDC, "OnPrint", 107);
  CPrintInfo& info = HostPointerOf<CPrintInfo>(pInfo, "OnPrint", 107);
  CIGFrame* frame = Frame();
  // An active view of another class fails the cast, and nothing is printed.
  if (auto* view = frame ? dynamic_cast<CIGView*>(frame->GetActiveView()) : nullptr) view->OnPrint(&dc, &info);
}

// With null colours this makes the same document call as DrawEntsGroupIntoDialogControl.
void COstrelaBIMCtrl::DrawEntsGroupIntoDialogControlEx(const CComVariant& vDIS, LONG* pEnts, SHORT* pColors,
                                                       LONG nEnts, LONG) {
  const DRAWITEMSTRUCT& item = HostPointerOf<DRAWITEMSTRUCT>(vDIS, "DrawEntsGroupIntoDialogControlEx", 534);
  if (CIGDoc* document = MainDocument())
    document->DrawEntsGroupIntoDialogControl(item, pEnts, pColors, pEnts ? std::max<LONG>(nEnts, 0) : 0);
}

// The header is checked before a pixel is read: a side of 1 to 16384 pixels and 24 or 32 bits.
LONG COstrelaBIMCtrl::LoadTexture3(BYTE* pImage, const CComVariant& pBMIH, const CString& strName, LONG dwFlags) {
  const BITMAPINFO& info = HostPointerOf<BITMAPINFO>(pBMIH, "LoadTexture3", 1604);
  CIGDoc* document = ActiveDocument();
  if (!document) return -1;
  // A known name answers at once, before the image pointer and the header are checked, so even a
  // null image succeeds for it.
  if (const int id = document->m_textures.GetIdByName(strName); id != -1) return id;
  constexpr std::int64_t kLargestSide = 16384;
  const BITMAPINFOHEADER& header = info.bmiHeader;
  // Wide enough for the lowest height: a top-down picture's height is negative.
  const std::int64_t height = std::abs(std::int64_t(header.biHeight));
  // Only the height may be negative: -600 counts as 600 and passes, while the lowest 32-bit value
  // becomes 2147483648 and is refused as too large.
  if (!pImage || header.biWidth < 1 || header.biWidth > kLargestSide || height < 1 || height > kLargestSide ||
      (header.biBitCount != 24 && header.biBitCount != 32))
    return -1;
  // The header is handed on unchanged, so the sign of the height still tells which way up the rows
  // run.
  return document->m_textures.AddFromDIB(pImage, &info, strName, DWORD(dwFlags));
}
