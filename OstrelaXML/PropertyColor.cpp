#include "OstrelaXML/PropertyColor.h"

#include <dlfcn.h>

#include <filesystem>

#include "OstrelaXML/XMLText.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"

namespace xml {
namespace {
void InThisLibrary() {}
}  // namespace

CCadColours::CCadColours() {
  const CString folder = kv::ModuleFolder(reinterpret_cast<const void*>(&InThisLibrary));
  for (const char* file : {"libOstrelaCAD.so", "libOstrelaCADL.so"}) {
    const std::string path = kv::NativePath(folder + file);
    std::error_code error;
    if (!std::filesystem::path(path).is_absolute() || !std::filesystem::is_regular_file(path, error)) continue;
    m_handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    break;
  }
  if (!m_handle) return;
  m_colour = reinterpret_cast<decltype(m_colour)>(::dlsym(m_handle, "sgGetRGBColorByIndex"));
  m_choose = reinterpret_cast<decltype(m_choose)>(::dlsym(m_handle, kChooseSymbol));
}

CCadColours::~CCadColours() {
  if (m_handle) ::dlclose(m_handle);
}

COLORREF CCadColours::Colour(int index) const {
  return m_colour && index >= 1 && index <= 255 ? COLORREF(m_colour((unsigned char)index)) : RGB(0, 0, 0);
}

bool CCadColours::Choose(HWND owner, short& index) const {
  short chosen = index;
  if (!m_choose || !m_choose(owner, &chosen, 1, 0)) return false;
  index = chosen;
  return true;
}

}  // namespace xml

namespace {
constexpr int kEditGap = 4;  // between the swatch and the text
}  // namespace

CPropertyColor::CPropertyColor(const CString& name, short index, const CString& description)
    : CMFCPropertyGridProperty(name, CComVariant(SHORT(index)), description) {
  m_dwFlags |= AFX_PROP_HAS_BUTTON;
}

CString CPropertyColor::FormatProperty() {
  if (Index() == kByLayer) return "Por capa";
  if (Index() == kByBlock) return "Por bloque";
  CString text;
  text.Format("%d", int(Index()));
  return text;
}

BOOL CPropertyColor::TextToVar(const CString& text) {
  if (text == "Por capa") m_varValue = CComVariant(SHORT(kByLayer));
  else if (text == "Por bloque") m_varValue = CComVariant(SHORT(kByBlock));
  else if (const int index = xml::ReadInt(text); index >= 1 && index <= 255) m_varValue = CComVariant(SHORT(index));
  return TRUE;
}

void CPropertyColor::OnDrawValue(CDC* dc, CRect rect) {
  CRect swatch(rect.left, rect.top, rect.left + rect.Height(), rect.bottom);
  swatch.DeflateRect(1, 1);
  swatch.left += 1;
  swatch.top += 1;
  dc->FillSolidRect(&swatch, m_cad.Colour(Index()));
  CBrush black(RGB(0, 0, 0));
  dc->FrameRect(&swatch, &black);
  rect.left = swatch.right + kEditGap;
  CMFCPropertyGridProperty::OnDrawValue(dc, rect);
}

void CPropertyColor::OnClickButton(CPoint) {
  short index = Index();
  if (!m_pWndList || !m_cad.Choose(m_pWndList->m_hWnd, index)) return;
  SetValue(CComVariant(SHORT(index)));
  m_pWndList->OnPropertyChanged(this);
  Redraw();
}
