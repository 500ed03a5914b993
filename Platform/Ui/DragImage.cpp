// The picture a drag carries: a borderless pop-up that never takes the focus, moved with the mouse
// so that the window under it keeps the capture and its messages.
#include "Platform/Ui/DragImage.h"

#include <cairo.h>
#include <wx/popupwin.h>

#include <cstring>
#include <vector>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxPeer.h"

namespace {

// The one drag under way, shared by every image list through Drag(). BeginDrag fills it, DragEnter
// makes the pop-up, DragMove and DragLeave act on it, and EndDrag puts everything back to the
// defaults.
struct DragState {
  std::vector<DWORD> pixels;  // 0xAARRGGBB
  CSize size;
  CPoint hotSpot;
  // The window whose client coordinates DragEnter and DragMove points are given in; with null a
  // point is taken as a screen position.
  HWND lock = nullptr;
  wxPopupWindow* popup = nullptr;
  bool started = false;
};

DragState& Drag() {
  static DragState state;
  return state;
}

wxBitmap BitmapOf(const std::vector<DWORD>& pixels, CSize size) {
  wxImage image(size.cx, size.cy);
  image.InitAlpha();
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      // Rows follow each other without padding. A pixel 0x80FF0000 becomes red 255, green 0, blue
      // 0 with alpha 128.
      const DWORD p = pixels[std::size_t(y) * std::size_t(size.cx) + std::size_t(x)];
      image.SetRGB(x, y, BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
      image.SetAlpha(x, y, BYTE(p >> 24));
    }
  return wxBitmap(image);
}

void DestroyPopup(DragState& drag) {
  if (drag.popup) drag.popup->Destroy();
  drag.popup = nullptr;
}

// The pop-up's top-left corner on the screen for a client point of the lock window.
wxPoint ScreenPlace(const DragState& drag, CPoint point) {
  // With the client area at (300, 200) on the screen and a hot spot of (8, 8), point (100, 50)
  // becomes (400, 250) and the corner lands at (392, 242).
  if (CWnd* lock = CWnd::FromHandle(drag.lock)) lock->ClientToScreen(&point);
  return wxPoint(point.x - drag.hotSpot.x, point.y - drag.hotSpot.y);
}

// The pixels of a picture drawn on an image device context.
std::vector<DWORD> PixelsOf(const CImageDC& dc, CSize size) {
  std::vector<DWORD> pixels(std::size_t(size.cx) * std::size_t(size.cy));
  cairo_surface_t* surface = dc.GetSurface();
  if (!surface) return pixels;
  // Cairo may still hold pending drawing, so it must be flushed before the surface's memory is
  // read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Copied row by row because the surface's stride may be longer than the width times four bytes.
  for (int y = 0; y < size.cy; ++y)
    std::memcpy(&pixels[std::size_t(y) * std::size_t(size.cx)], data + std::ptrdiff_t(y) * stride,
                std::size_t(size.cx) * sizeof(DWORD));
  return pixels;
}

// The list is made with new and passes to whoever called CreateDragImage, who must delete it.
CImageList* ListOfOne(const std::vector<DWORD>& pixels, CSize size) {
  auto* list = new CImageList;
  list->Create(size.cx, size.cy, ILC_COLOR32, 1, 0);
  list->Add(pixels);
  return list;
}

}  // namespace

BOOL CImageList::BeginDrag(int image, CPoint hotSpot) {
  if (image < 0 || image >= GetImageCount()) return FALSE;
  DragState& drag = Drag();
  // A pop-up left by a drag that was not ended still paints the old picture, so it goes before the
  // new pixels are stored.
  DestroyPopup(drag);
  // The drag keeps its own copy of the pixels and does not need the image list afterwards.
  drag.pixels = Image(image);
  drag.size = GetImageSize();
  drag.hotSpot = hotSpot;
  drag.lock = nullptr;
  drag.started = true;
  return TRUE;
}

BOOL CImageList::DragEnter(CWnd* lock, CPoint point) {
  DragState& drag = Drag();
  wxWindow* owner = lock ? lock->GetWidget() : nullptr;
  if (!drag.started || !owner) return FALSE;
  drag.lock = lock->m_hWnd;
  // The pop-up is made at the first DragEnter of a drag and reused by the later ones, which only
  // move it and show it again.
  if (!drag.popup) {
    drag.popup = new wxPopupWindow(wxGetTopLevelParent(owner), wxBORDER_NONE);
    drag.popup->SetClientSize(drag.size.cx, drag.size.cy);
    drag.popup->SetBackgroundStyle(wxBG_STYLE_PAINT);
    const wxBitmap picture = BitmapOf(drag.pixels, drag.size);
    wxPopupWindow* popup = drag.popup;
    // The handler captures its own copy of the bitmap, so painting does not depend on DragState.
    popup->Bind(wxEVT_PAINT, [popup, picture](wxPaintEvent&) {
      wxPaintDC dc(popup);
      dc.DrawBitmap(picture, 0, 0, true);
    });
  }
  drag.popup->Move(ScreenPlace(drag, point));
  drag.popup->Show();
  // Paints at once instead of waiting for the event loop, so the picture keeps up with the mouse.
  drag.popup->Update();
  return TRUE;
}

BOOL CImageList::DragMove(CPoint point) {
  DragState& drag = Drag();
  if (!drag.popup) return FALSE;
  drag.popup->Move(ScreenPlace(drag, point));
  drag.popup->Update();
  return TRUE;
}

BOOL CImageList::DragLeave(CWnd*) {
  DragState& drag = Drag();
  if (!drag.popup) return FALSE;
  // Only hidden: the drag goes on, and DragEnter can show the same pop-up over another window.
  drag.popup->Hide();
  return TRUE;
}

void CImageList::EndDrag() {
  DragState& drag = Drag();
  DestroyPopup(drag);
  drag = DragState();
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
  const kv::TreeViewData& data = kv::TreeViewStateOf(m_hWnd);
  const auto found = data.items.find(item);
  if (found == data.items.end()) return nullptr;
  constexpr int kGap = 3, kMargin = 2;
  const CImageList* images = data.images;
  // An item without a valid image index still gets a drag picture, made of its text alone.
  const bool pictured = images && found->second.image >= 0 && found->second.image < images->GetImageCount();
  const CSize picture = pictured ? images->GetImageSize() : CSize(0, 0);
  // The text has to be measured before the real context can be sized, so a 1 x 1 context serves
  // for that.
  CImageDC measure(1, 1);
  const CSize text = measure.GetTextExtent(found->second.text);
  // A 16 x 16 image with a text of 40 x 13 gives 16 + 3 + 40 + 2 = 61 by 16 pixels, with the text
  // drawn at x 19, y 1.
  const CSize size(picture.cx + kGap + text.cx + kMargin, std::max(picture.cy, text.cy));
  CImageDC dc(size.cx, size.cy);
  dc.FillSolidRect(0, 0, size.cx, size.cy, GetSysColor(COLOR_WINDOW));
  if (pictured) images->Draw(&dc, found->second.image, POINT{0, (size.cy - picture.cy) / 2}, 0);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  dc.TextOut(picture.cx + kGap, (size.cy - text.cy) / 2, found->second.text);
  return ListOfOne(PixelsOf(dc, size), size);
}

// Unlike the tree's, this picture is the item's large icon without its text. On a null return
// upperLeft is left untouched.
CImageList* CListCtrl::CreateDragImage(int item, LPPOINT upperLeft) {
  const CImageList* images = GetImageList(LVSIL_NORMAL);
  const int image = item >= 0 && item < GetItemCount() ? GetItemImage(item) : -1;
  if (!images || image < 0 || image >= images->GetImageCount()) return nullptr;
  if (upperLeft) {
    CRect shown;
    GetSubItemRect(item, 0, LVIR_ICON, shown);
    *upperLeft = shown.TopLeft();
  }
  return ListOfOne(images->Image(image), images->GetImageSize());
}

namespace kv {

bool GetDragImageRect(CRect& screen) {
  const DragState& drag = Drag();
  // After DragLeave the pop-up still exists but is hidden, which counts as no picture shown.
  if (!drag.popup || !drag.popup->IsShown()) return false;
  const wxPoint at = drag.popup->GetScreenPosition();
  screen = CRect(at.x, at.y, at.x + drag.size.cx, at.y + drag.size.cy);
  return true;
}

bool CaptureDragImage(const std::string& pngPath) {
  const DragState& drag = Drag();
  return drag.popup && drag.popup->IsShown() && CaptureWidget(drag.popup, pngPath);
}

}  // namespace kv
