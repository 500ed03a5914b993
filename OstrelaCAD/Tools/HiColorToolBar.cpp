/*
 * Builds a toolbar's normal, disabled and hot pictures from a single PNG strip.
 * AsignarMapaBitsColor chooses the strip by screen density, loads the normal list and derives the
 * other two from it, so the normal list has to be filled first. The bar keeps all three lists as
 * members and passes their addresses to the control once its window exists.
 */
#include "OstrelaCAD/Tools/HiColorToolBar.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/SysColors.h"

namespace cad {
namespace {

constexpr int kCrecimiento = 20;
constexpr int kLadoSinAlfa = 16;
constexpr COLORREF kGrisTransparente = 0xC0C0C0;
constexpr int kLuminosidadDeshabilitada = 73;  // percent of the button face's lightness
constexpr double kGammaActiva = 0.6;

// The PNG header's size, bit depth and colour type; false for bytes that are no PNG.
bool CabeceraPng(const std::vector<BYTE>& png, int& alto, bool& rgba8) {
  constexpr BYTE kFirma[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kFinCabecera = 26, kAlto = 20, kProfundidad = 24, kTipoColor = 25;
  constexpr BYTE kRgba = 6;
  // The length is tested first, which keeps every header read below, up to index 25, inside the
  // data.
  if (png.size() < kFinCabecera || !std::equal(std::begin(kFirma), std::end(kFirma), png.begin())) return false;
  // The height is stored with its highest byte first: 0, 0, 0, 24 gives 24. A height of zero is
  // refused at the end.
  alto = int(png[kAlto]) << 24 | int(png[kAlto + 1]) << 16 | int(png[kAlto + 2]) << 8 | int(png[kAlto + 3]);
  rgba8 = png[kProfundidad] == 8 && png[kTipoColor] == kRgba;
  return alto > 0;
}

// A list of the normal list's size and kind with each picture changed pixel by pixel.
template <class Cambio>
void ListaDerivada(const CImageList& normales, CImageList& lista, Cambio cambio) {
  const CSize lado = normales.GetImageSize();
  // Emptied first because the bar can be given new pictures more than once.
  lista.DeleteImageList();
  lista.Create(lado.cx, lado.cy, ILC_COLOR32 | ILC_MASK, normales.GetImageCount(), kCrecimiento);
  for (int i = 0; i < normales.GetImageCount(); ++i) {
    std::vector<DWORD> pixeles = normales.Image(i);
    // Pixels with zero alpha are skipped and keep their value, so transparent areas stay
    // transparent.
    for (DWORD& p : pixeles)
      if (p >> 24) p = cambio(p);
    lista.Add(pixeles);
  }
}

// Nothing is masked here, so each channel must already lie in 0 to 255 or it would spill into its
// neighbour.
DWORD Canales(DWORD alfa, int r, int g, int b) { return alfa << 24 | DWORD(r) << 16 | DWORD(g) << 8 | DWORD(b); }

}  // namespace

bool CargarListaImagenesNormal(const std::vector<BYTE>& png, CImageList& lista) {
  // Emptied before the header is checked, so refused data leaves an empty list and not the
  // previous pictures.
  lista.DeleteImageList();
  int alto = 0;
  bool rgba8 = false;
  if (!CabeceraPng(png, alto, rgba8)) return false;
  if (rgba8) {
    // The pictures are square with the strip's height as side: a strip 24 high has cells of 24 by
    // 24.
    lista.Create(alto, alto, ILC_COLOR32 | ILC_MASK, 0, kCrecimiento);
    return lista.AddStrip(png, CLR_NONE) >= 0;
  }
  // Without 8-bit alpha the side is fixed and one grey stands for transparent, so artwork must not
  // use that grey.
  lista.Create(kLadoSinAlfa, kLadoSinAlfa, ILC_COLOR24 | ILC_MASK, 0, kCrecimiento);
  return lista.AddStrip(png, kGrisTransparente) >= 0;
}

void CargarListaImagenesDeshabilitada(const CImageList& normales, CImageList& lista) {
  const DWORD hls = RGBToHLS(::GetSysColor(COLOR_BTNFACE));
  // Lightness is the second byte of the HLS value. A lightness of 240 becomes 240 * 73 / 100 =
  // 175, and even 255 gives 186, so the result fits back into its byte.
  const DWORD luz = ((hls >> 8) & 0xFF) * kLuminosidadDeshabilitada / 100;
  const COLORREF tinte = HLSToRGB((hls & 0xFF00FF) | luz << 8);
  // Each channel is averaged with the tint, 200 and 100 giving 150, while alpha is kept so the
  // edges stay smooth.
  ListaDerivada(normales, lista, [tinte](DWORD p) {
    return Canales(p >> 24, (int((p >> 16) & 0xFF) + GetRValue(tinte)) / 2, (int((p >> 8) & 0xFF) + GetGValue(tinte)) / 2,
                   (int(p & 0xFF) + GetBValue(tinte)) / 2);
  });
}

void CargarListaImagenesActiva(const CImageList& normales, CImageList& lista) {
  BYTE tabla[256];
  // An exponent below 1 brightens the middle tones and leaves the ends fixed: 0 stays 0, 64
  // becomes 111, 255 stays 255. The table saves a power per channel of every pixel.
  for (int v = 0; v < 256; ++v) tabla[v] = BYTE(std::lround(255.0 * std::pow(v / 255.0, kGammaActiva)));
  ListaDerivada(normales, lista, [&tabla](DWORD p) {
    return Canales(p >> 24, tabla[(p >> 16) & 0xFF], tabla[(p >> 8) & 0xFF], tabla[p & 0xFF]);
  });
}

}  // namespace cad

BEGIN_MESSAGE_MAP(CHiColorToolBar, CXPToolBar)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CHiColorToolBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace cad {
namespace {
constexpr int kLadoGrande = 24, kPuntosLadoGrande = 144;

std::vector<BYTE> Incrustado(const CString& ruta) {
  const auto bytes = kv::FindEmbedded(CadModule().Name(), ruta.GetString());
  return std::vector<BYTE>(bytes.begin(), bytes.end());
}
}  // namespace

std::vector<BYTE> MapaBitsModulo(UINT idMapaBits) {
  CString ruta;
  ruta.Format("res/images/%u.png", idMapaBits);
  return Incrustado(ruta);
}

// From 144 dots per inch up the side is 24, below that 16.
int LadoImagenesBarras(int puntosPorPulgada) { return puntosPorPulgada >= kPuntosLadoGrande ? kLadoGrande : kLadoSinAlfa; }

std::vector<BYTE> MapaBitsBarra(UINT idMapaBits, int lado) {
  if (lado == kLadoGrande) {
    CString ruta;
    ruta.Format("res/images/%u-%d.png", idMapaBits, lado);
    // For id 128 this tries res/images/128-24.png; when that is absent or empty the plain 128.png
    // is used, so a large version is optional.
    if (std::vector<BYTE> grande = Incrustado(ruta); !grande.empty()) return grande;
  }
  return MapaBitsModulo(idMapaBits);
}
}  // namespace cad

bool CHiColorToolBar::AsignarMapaBitsColor(UINT idMapaBits) {
  return AsignarMapaBitsColor(cad::MapaBitsBarra(idMapaBits, cad::LadoImagenesBarras(kv::ScreenPixelsPerInch().cy)));
}

bool CHiColorToolBar::AsignarMapaBitsColor(const std::vector<BYTE>& png) {
  // The derived lists are rebuilt even after a failed load, so no disabled or hot pictures remain
  // from an earlier strip.
  const bool cargada = cad::CargarListaImagenesNormal(png, m_normales);
  cad::CargarListaImagenesDeshabilitada(m_normales, m_deshabilitadas);
  cad::CargarListaImagenesActiva(m_normales, m_activas);
  // Before the window exists only the lists are filled, since there is no control yet to receive
  // them.
  if (m_hWnd) {
    SetImageList(&m_normales);
    SetDisabledImageList(&m_deshabilitadas);
    SetHotImageList(&m_activas);
  }
  return cargada;
}

CSize CHiColorToolBar::CalcDynamicLayout(int largo, DWORD modo) { return Disponer(largo, modo); }

// Inside a dialog the buttons follow the dialog's handlers; a hidden bar (a tab not shown) waits
// until it is shown, unless the message asks for it.
LRESULT CHiColorToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
  if (IsWindowVisible() || lParam != 0) OnUpdateCmdUI(GetParent(), BOOL(wParam));
  return 0;
}
