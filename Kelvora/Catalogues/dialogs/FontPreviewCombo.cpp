/*
 * Fills a combo with the system's font faces, each drawn as its name followed by a sample in the
 * face itself. The constructor sets what does not depend on the list. LlenarFuentes must run
 * before items are drawn, since it loads the TrueType mark and measures the column widths that
 * DibujarElemento passes on through m_vista.
 */
#include "Kelvora/Catalogues/dialogs/FontPreviewCombo.h"

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/SysColors.h"

namespace {
constexpr const char* kMarcaTrueType = "res/images/331.png";
constexpr int kAnchoMarca = 15, kAltoMarca = 11;
constexpr COLORREF kTransparente = RGB(255, 255, 255);
constexpr const char* kMuestra = "abcdeABCDE";
constexpr double kHolguraMuestra = 1.2;  // the sample's room in the list, from the widest name
}  // namespace

CFontPreviewCombo::CFontPreviewCombo() {
  m_vista.style = kv::kFontNameThenSample;
  m_vista.sample = kMuestra;
  m_vista.sampleColour = ::GetSysColor(COLOR_WINDOWTEXT);
  // Only the address is taken: the image list stays empty until the first LlenarFuentes.
  m_vista.trueTypeMark = &m_marcaTrueType;
  m_vista.trueTypeData = kTrueType;
}

void CFontPreviewCombo::LlenarFuentes(const CString& nombre) {
  if (m_marcaTrueType.GetImageCount() == 0) {
    const auto png = kv::FindEmbedded("Kelvora", kMarcaTrueType);
    m_marcaTrueType.Create(kAnchoMarca, kAltoMarca, ILC_COLOR32 | ILC_MASK, 1, 1);
    m_marcaTrueType.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kTransparente);
  }
  ResetContent();
  kv::AddFontFaces(*this, kTrueType);
  if (nombre == kVariasFuentes) InsertString(0, kVariasFuentes);  // first, past the list's sorting
  // Measured once every entry is in, so that "Varios" counts too. A widest name of 101 gives the
  // sample int(121.2) = 121.
  m_vista.nameWidth = kv::WidestFontName(*this);
  m_vista.sampleWidth = int(m_vista.nameWidth * kHolguraMuestra);
  const int elegida = FindStringExact(-1, nombre);
  SetCurSel(elegida >= 0 ? elegida : 0);
}

void CFontPreviewCombo::IntercambiarNombreFuente(CDataExchange* dx, CString& nombre) {
  if (dx->m_bSaveAndValidate) {
    if (GetCurSel() >= 0) GetLBText(GetCurSel(), nombre);
    return;
  }
  for (int i = 0; i < GetCount(); ++i) {
    CString cara;
    GetLBText(i, cara);
    if (cara == nombre) {
      SetCurSel(i);
      return;
    }
  }
}

void CFontPreviewCombo::DibujarElemento(const DRAWITEMSTRUCT& elemento) const {
  kv::DrawFontPreviewItem(*this, elemento, m_vista);
}
