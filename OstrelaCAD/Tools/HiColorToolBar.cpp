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
  if (png.size() < kFinCabecera || !std::equal(std::begin(kFirma), std::end(kFirma), png.begin())) return false;
  alto = int(png[kAlto]) << 24 | int(png[kAlto + 1]) << 16 | int(png[kAlto + 2]) << 8 | int(png[kAlto + 3]);
  rgba8 = png[kProfundidad] == 8 && png[kTipoColor] == kRgba;
  return alto > 0;
}

// A list of the normal list's size and kind with each picture changed pixel by pixel.
template <class Cambio>
void ListaDerivada(const CImageList& normales, CImageList& lista, Cambio cambio) {
  const CSize lado = normales.GetImageSize();
  lista.DeleteImageList();
  lista.Create(lado.cx, lado.cy, ILC_COLOR32 | ILC_MASK, normales.GetImageCount(), kCrecimiento);
  for (int i = 0; i < normales.GetImageCount(); ++i) {
    std::vector<DWORD> pixeles = normales.Image(i);
    for (DWORD& p : pixeles)
      if (p >> 24) p = cambio(p);
    lista.Add(pixeles);
  }
}

DWORD Canales(DWORD alfa, int r, int g, int b) { return alfa << 24 | DWORD(r) << 16 | DWORD(g) << 8 | DWORD(b); }

}  // namespace

int EnvolverBotones(std::vector<BotonFila>& botones, int ancho) {
  for (BotonFila& b : botones) b.salto = false;
  int filas = botones.empty() ? 0 : 1;
  std::size_t inicio = 0;
  int x = 0, separador = -1;
  for (std::size_t i = 0; i < botones.size(); ++i) {
    if (!botones[i].separador && x + botones[i].ancho > ancho && i > inicio) {
      const std::size_t corte = separador >= int(inicio) ? std::size_t(separador) : i - 1;
      botones[corte].salto = true;
      ++filas;
      inicio = corte + 1;
      x = 0;
      separador = -1;
      i = corte;  // the next row starts after the break
      continue;
    }
    if (botones[i].separador) separador = int(i);
    x += botones[i].ancho;
  }
  return filas;
}

CSize MedirBotones(const std::vector<BotonFila>& botones, int alto) {
  int ancho = 0, fila = 0, filas = botones.empty() ? 0 : 1;
  for (std::size_t i = 0; i < botones.size(); ++i) {
    if (!(botones[i].salto && botones[i].separador)) fila += botones[i].ancho;
    if (!botones[i].salto) continue;
    ancho = std::max(ancho, fila);
    fila = 0;
    if (i + 1 < botones.size()) ++filas;
  }
  return CSize(std::max(ancho, fila), filas * alto);
}

CSize AjustarBotones(std::vector<BotonFila>& botones, int alto, int largo, bool vertical) {
  constexpr int kSinLimite = 32767;
  // The narrowest width in [minimo, maximo] that still passes; maximo must pass.
  auto halvar = [&](int minimo, int maximo, auto pasa) {
    while (maximo - minimo > 1) {
      const int medio = (minimo + maximo) / 2;
      (pasa(medio) ? maximo : minimo) = medio;
    }
    return pasa(minimo) ? minimo : maximo;
  };
  int ancho = 0;
  if (vertical) {
    auto cabe = [&](int a) {
      EnvolverBotones(botones, a);
      return MedirBotones(botones, alto).cy <= largo;
    };
    ancho = cabe(kSinLimite) ? halvar(0, kSinLimite, cabe) : kSinLimite;
  } else {
    const int filas = EnvolverBotones(botones, largo);
    ancho = halvar(0, std::max(largo, 0), [&](int a) { return EnvolverBotones(botones, a) == filas; });
  }
  EnvolverBotones(botones, ancho);
  return MedirBotones(botones, alto);
}

bool CargarListaImagenesNormal(const std::vector<BYTE>& png, CImageList& lista) {
  lista.DeleteImageList();
  int alto = 0;
  bool rgba8 = false;
  if (!CabeceraPng(png, alto, rgba8)) return false;
  if (rgba8) {
    lista.Create(alto, alto, ILC_COLOR32 | ILC_MASK, 0, kCrecimiento);
    return lista.AddStrip(png, CLR_NONE) >= 0;
  }
  lista.Create(kLadoSinAlfa, kLadoSinAlfa, ILC_COLOR24 | ILC_MASK, 0, kCrecimiento);
  return lista.AddStrip(png, kGrisTransparente) >= 0;
}

void CargarListaImagenesDeshabilitada(const CImageList& normales, CImageList& lista) {
  const DWORD hls = RGBToHLS(::GetSysColor(COLOR_BTNFACE));
  const DWORD luz = ((hls >> 8) & 0xFF) * kLuminosidadDeshabilitada / 100;
  const COLORREF tinte = HLSToRGB((hls & 0xFF00FF) | luz << 8);
  ListaDerivada(normales, lista, [tinte](DWORD p) {
    return Canales(p >> 24, (int((p >> 16) & 0xFF) + GetRValue(tinte)) / 2, (int((p >> 8) & 0xFF) + GetGValue(tinte)) / 2,
                   (int(p & 0xFF) + GetBValue(tinte)) / 2);
  });
}

void CargarListaImagenesActiva(const CImageList& normales, CImageList& lista) {
  BYTE tabla[256];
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

int LadoImagenesBarras(int puntosPorPulgada) { return puntosPorPulgada >= kPuntosLadoGrande ? kLadoGrande : kLadoSinAlfa; }

std::vector<BYTE> MapaBitsBarra(UINT idMapaBits, int lado) {
  if (lado == kLadoGrande) {
    CString ruta;
    ruta.Format("res/images/%u-%d.png", idMapaBits, lado);
    if (std::vector<BYTE> grande = Incrustado(ruta); !grande.empty()) return grande;
  }
  return MapaBitsModulo(idMapaBits);
}
}  // namespace cad

bool CHiColorToolBar::AsignarMapaBitsColor(UINT idMapaBits) {
  return AsignarMapaBitsColor(cad::MapaBitsBarra(idMapaBits, cad::LadoImagenesBarras(kv::ScreenPixelsPerInch().cy)));
}

bool CHiColorToolBar::AsignarMapaBitsColor(const std::vector<BYTE>& png) {
  const bool cargada = cad::CargarListaImagenesNormal(png, m_normales);
  cad::CargarListaImagenesDeshabilitada(m_normales, m_deshabilitadas);
  cad::CargarListaImagenesActiva(m_normales, m_activas);
  if (m_hWnd) {
    SetImageList(&m_normales);
    SetDisabledImageList(&m_deshabilitadas);
    SetHotImageList(&m_activas);
  }
  return cargada;
}

// Without a fixed size the rows are found again for the request: a docked bar across in one row,
// a docked bar down one button a row, a floating one at its last width, a length asked for by
// halving; a fixed-size bar keeps the rows it has.
CSize CHiColorToolBar::CalcDynamicLayout(int largo, DWORD modo) {
  constexpr int kSinLimite = 32767;
  const kv::ToolBarData& datos = kv::ToolBarStateOf(m_hWnd);
  std::vector<cad::BotonFila> botones;
  for (std::size_t i = 0; i < datos.buttons.size(); ++i) {
    const bool separador = (datos.buttons[i].style & TBBS_SEPARATOR) != 0;
    botones.push_back({separador ? 8 : int(datos.buttonSize.cx), separador, i < Saltos().size() && Saltos()[i]});
  }
  const CRect margenes = Margenes();
  const int alto = datos.buttonSize.cy;
  CSize tamano;
  if (GetBarStyle() & CBRS_SIZE_FIXED) {
    tamano = cad::MedirBotones(botones, alto);
  } else if (largo != -1 && !(modo & (LM_MRUWIDTH | LM_HORZDOCK | LM_VERTDOCK))) {
    const bool vertical = (modo & LM_LENGTHY) != 0;
    const int dentro = largo - (vertical ? margenes.top + margenes.bottom : margenes.left + margenes.right);
    tamano = cad::AjustarBotones(botones, alto, dentro, vertical);
  } else {
    int ancho = (modo & LM_HORZ) ? kSinLimite : 0;
    if (modo & LM_MRUWIDTH) ancho = m_anchoMru;
    else if (modo & LM_HORZDOCK) ancho = kSinLimite;
    else if (modo & LM_VERTDOCK) ancho = 0;
    else if (GetBarStyle() & CBRS_FLOATING) ancho = m_anchoMru;
    tamano = cad::AjustarBotones(botones, alto, ancho, false);
  }
  tamano.cx += margenes.left + margenes.right;
  tamano.cy += margenes.top + margenes.bottom;
  // Never smaller than one button.
  tamano.cx = std::max(int(tamano.cx), int(datos.buttonSize.cx + margenes.left + margenes.right));
  tamano.cy = std::max(int(tamano.cy), int(alto + margenes.top + margenes.bottom));
  if (modo & LM_COMMIT) {
    std::vector<bool> saltos;
    for (const cad::BotonFila& b : botones) saltos.push_back(b.salto);
    if (saltos != Saltos()) AsignarSaltos(std::move(saltos));
    if ((GetBarStyle() & CBRS_FLOATING) && (GetBarStyle() & CBRS_SIZE_DYNAMIC)) m_anchoMru = tamano.cx;
  }
  return tamano;
}

CSize CHiColorToolBar::CalcFixedLayout(BOOL estirar, BOOL horizontal) {
  return CalcDynamicLayout(-1, (estirar ? LM_STRETCH : 0) | (horizontal ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK));
}

// Inside a dialog the buttons follow the dialog's handlers; a hidden bar (a tab not shown) waits
// until it is shown, unless the message asks for it.
LRESULT CHiColorToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) {
  if (IsWindowVisible() || lParam != 0) OnUpdateCmdUI(GetParent(), BOOL(wParam));
  return 0;
}
