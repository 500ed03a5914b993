/*
 * Keeps the icon or bitmap of a static or button in its window record and shows it. PictureMessage
 * takes the set and get messages, stores the handle in the record's look, then gives a button's
 * widget the new bitmap or has a static's peer repaint. Painting looks the record up anew by
 * window handle, so the picture window holds no picture of its own. The CStatic and CButton
 * methods send these messages and cast the answer.
 */
#include "Platform/Ui/ControlPictures.h"

#include <cstdlib>

#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/WxPeer.h"

namespace {

using kv::ControlLook;

constexpr int kTemplateIconSize = 32;

wxImage ImageOfIcon(const HICON__& icon) { return kv::ToWxImage(icon.pixels, icon.width, icon.height); }

// Gives an invalid image when the bitmap cannot be measured or has no area. PictureOf passes no
// null handle. A 2 x 2 bitmap is read as 16 bytes and written as 12.
wxImage ImageOfBitmap(HBITMAP handle) {
  const CBitmap* bitmap = CBitmap::FromHandle(handle);
  BITMAP info{};
  if (!bitmap->GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0) return wxImage();
  std::vector<BYTE> bits(std::size_t(info.bmWidth) * std::size_t(info.bmHeight) * 4);
  bitmap->GetBitmapBits(DWORD(bits.size()), bits.data());
  wxImage image(info.bmWidth, info.bmHeight, false);
  unsigned char* rgb = image.GetData();  // the buffer, not a call per pixel: this runs on each paint
  for (std::size_t i = 0; i < bits.size() / 4; ++i) {
    // Source pixels run blue, green, red and one byte that is not used; the image wants red,
    // green, blue. Pixel 1 goes from bytes 4 to 6 into bytes 3 to 5, in reverse.
    rgb[3 * i] = bits[4 * i + 2];
    rgb[3 * i + 1] = bits[4 * i + 1];
    rgb[3 * i + 2] = bits[4 * i];
  }
  return image;
}

// The control's picture as the toolkit's; invalid when it has none.
wxBitmap PictureOf(const ControlLook& look) {
  if (look.icon) return wxBitmap(ImageOfIcon(*look.icon));
  if (look.bitmap) {
    const wxImage image = ImageOfBitmap(look.bitmap);
    if (image.IsOk()) return wxBitmap(image);
  }
  return wxBitmap();
}

// What a picture control shows now: an animation's current frame, else its picture.
wxBitmap CurrentPicture(const kv::WindowRecord& record) {
  if (record.className.CompareNoCase(ANIMATE_CLASS) != 0) return PictureOf(record.look);
  const HICON__* frame = kv::CurrentAnimationFrame(record.handle);
  return frame ? wxBitmap(ImageOfIcon(*frame)) : wxBitmap();
}

// Window classes give their own meanings to the low style bits, so the class must be known before
// a bit is read.
bool IsCentred(const kv::WindowRecord& record) {
  if (record.className.CompareNoCase(ANIMATE_CLASS) == 0) return (record.style & ACS_CENTER) != 0;
  return (record.style & SS_CENTERIMAGE) != 0;
}

bool IsPictureStatic(const kv::WindowRecord& record) {
  const DWORD kind = record.style & SS_TYPEMASK;
  return record.className.CompareNoCase(WC_STATIC) == 0 && (kind == SS_ICON || kind == SS_BITMAP);
}

// Shows a button's picture beside its text (push buttons and push-like check boxes).
void ShowButtonPicture(const kv::WindowRecord& record) {
  auto* button = record.peer ? dynamic_cast<wxAnyButton*>(record.peer->Widget()) : nullptr;
  if (!button) return;
  const wxBitmap picture = PictureOf(record.look);
  if (picture.IsOk()) button->SetBitmap(picture, wxLEFT);
  else button->SetBitmap(wxNullBitmap);
}

class PictureWindow : public wxWindow {
 public:
  PictureWindow(wxWindow* parent, const CRect& r) : wxWindow(parent, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height())) {
    Bind(wxEVT_PAINT, &PictureWindow::OnPaint, this);
  }
  HWND hwnd = nullptr;

 private:
  void OnPaint(wxPaintEvent&) {
    // A paint handler must create its wxPaintDC even when it draws nothing, or the window may be
    // asked to paint again and again; so this comes before the early returns.
    wxPaintDC dc(this);
    kv::Guarded([&] {
      const kv::WindowRecord* record = kv::FindRecord(hwnd);
      if (!record) return;
      const wxBitmap picture = CurrentPicture(*record);
      if (!picture.IsOk()) return;
      const wxSize area = GetClientSize();
      const bool centred = IsCentred(*record);
      // Centred in a 100 x 40 area, a 32 x 32 picture lands at 34, 4. A picture larger than the
      // area gets a negative offset and is cut on both sides.
      dc.DrawBitmap(picture, centred ? (area.x - picture.GetWidth()) / 2 : 0,
                    centred ? (area.y - picture.GetHeight()) / 2 : 0, true);
    });
  }
};

class PicturePeer : public kv::WxPeer {
 public:
  PicturePeer(HWND hwnd, PictureWindow* window) : WxPeer(hwnd, window, false) { window->hwnd = hwnd; }
  void Refresh() override { m_widget->Refresh(); }
};

}  // namespace

namespace kv {

std::unique_ptr<WindowPeer> MakePicturePeer(HWND hwnd, const WindowRecord& record, wxWindow* parent) {
  return std::make_unique<PicturePeer>(hwnd, new PictureWindow(parent, record.rect));
}

bool PictureMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  WindowRecord* record = FindRecord(hwnd);
  if (!record) return false;
  const bool isStatic = IsPictureStatic(*record);
  const bool isButton = record->className.CompareNoCase(WC_BUTTON) == 0;
  ControlLook& look = record->look;
  UINT kind = IMAGE_ICON;
  void* picture = nullptr;
  switch (message) {
    // For the text "#1" the number is read from the "1" after the sign. Other statics answer false
    // here, so StaticProc passes their WM_CREATE on to GenericWindowProc.
    case WM_CREATE:
      if (!isStatic || (record->style & SS_TYPEMASK) != SS_ICON || record->text.GetLength() < 2 ||
          record->text[0] != '#')
        return false;
      // templateIcon owns the icon and look.icon merely points to it. A later STM_SETICON replaces
      // look.icon alone, so the handle it answers stays valid.
      look.templateIcon.reset(LoadModuleIcon(UINT(std::atoi(record->text.Mid(1).GetString())), kTemplateIconSize));
      look.icon = look.templateIcon.get();
      RefreshPeer(hwnd);
      result = 0;
      return true;
    case STM_GETICON:
      if (!isStatic) return false;
      result = reinterpret_cast<LRESULT>(look.icon);
      return true;
    case STM_GETIMAGE:
    case BM_GETIMAGE:
      if (message == STM_GETIMAGE ? !isStatic : !isButton) return false;
      result = wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(look.icon) : reinterpret_cast<LRESULT>(look.bitmap);
      return true;
    // Here the handle comes in wParam and kind keeps its icon default; the SETIMAGE messages carry
    // the kind in wParam and the handle in lParam.
    case STM_SETICON:
      if (!isStatic) return false;
      picture = reinterpret_cast<void*>(wParam);
      break;
    case STM_SETIMAGE:
    case BM_SETIMAGE:
      if (message == STM_SETIMAGE ? !isStatic : !isButton) return false;
      kind = UINT(wParam);
      picture = reinterpret_cast<void*>(lParam);
      break;
    default:
      return false;
  }
  // Each setter answers the picture it replaces.
  result = kind == IMAGE_ICON ? reinterpret_cast<LRESULT>(look.icon) : reinterpret_cast<LRESULT>(look.bitmap);
  // Setting one kind clears the other. The answer covers the kind being set: a bitmap put over an
  // icon answers null, and the icon is dropped from the look.
  if (kind == IMAGE_ICON) {
    look.icon = static_cast<HICON>(picture);
    look.bitmap = nullptr;
  } else {
    look.bitmap = static_cast<HBITMAP>(picture);
    look.icon = nullptr;
  }
  if (isButton) ShowButtonPicture(*record);
  else RefreshPeer(hwnd);
  return true;
}

}  // namespace kv

// The answer may be the icon loaded for the template, which the record owns, so a caller must not
// destroy whatever comes back.
HICON CStatic::SetIcon(HICON icon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon))); }
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(::SendMessage(m_hWnd, STM_GETICON)); }
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(::SendMessage(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP)); }
HICON CButton::SetIcon(HICON icon) {
  return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
}
HICON CButton::GetIcon() const { return reinterpret_cast<HICON>(::SendMessage(m_hWnd, BM_GETIMAGE, IMAGE_ICON)); }
