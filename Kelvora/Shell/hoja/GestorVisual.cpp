/*
 * Recolours the Office 2007 look with a fixed palette. ConfigurarGestorVisual installs the manager
 * class; its OnUpdateSystemColors then writes the palette into the framework's global data and
 * derives the two gradient colours through Aclarar.
 */
#include "Kelvora/Shell/hoja/GestorVisual.h"

#include <algorithm>
#include <cmath>

#include "Platform/Ui/SysColors.h"

IMPLEMENT_DYNCREATE(CMFCVisualManagerOstrela, CMFCVisualManagerOffice2007)

namespace {

constexpr COLORREF kAzulOscuro = RGB(8, 67, 126);
constexpr COLORREF kAzul = RGB(16, 74, 140);
constexpr COLORREF kPlata = RGB(192, 192, 192);
constexpr COLORREF kVerdeClaro = RGB(225, 241, 214);
constexpr double kAclaradoAzulOscuro = 1.1, kAclaradoAzul = 1.3;

// The colour with its lightness (HLS) scaled, hue and saturation kept.
COLORREF Aclarar(COLORREF color, double factor) {
  const double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0, b = GetBValue(color) / 255.0;
  const double maximo = std::max({r, g, b}), minimo = std::min({r, g, b});
  const double luz = (maximo + minimo) / 2, delta = maximo - minimo;
  double tono = 0, saturacion = 0;
  // Greys have no spread: skipping them leaves hue and saturation at 0 and avoids dividing by zero
  // for black and white.
  if (delta > 0) {
    saturacion = luz < 0.5 ? delta / (maximo + minimo) : delta / (2 - maximo - minimo);
    // Hue is counted in sixths of the circle. Adding 6 before the remainder keeps it from going
    // negative when blue exceeds green: -0.5 becomes 5.5.
    if (maximo == r) tono = std::fmod((g - b) / delta + 6, 6);
    else if (maximo == g) tono = (b - r) / delta + 2;
    else tono = (r - g) / delta + 4;
  }
  const double nuevaLuz = std::min(1.0, luz * factor);
  // Worked case: RGB(8, 67, 126) by 1.1 has hue 3.5 and lightness 0.263, raised to 0.289. Chroma
  // is then 0.509, x 0.255 and m 0.035, which gives RGB(9, 74, 139).
  const double croma = (1 - std::fabs(2 * nuevaLuz - 1)) * saturacion;
  const double x = croma * (1 - std::fabs(std::fmod(tono, 2) - 1));
  const double m = nuevaLuz - croma / 2;
  const double sector[6][3] = {{croma, x, 0}, {x, croma, 0}, {0, croma, x}, {0, x, croma}, {x, 0, croma}, {croma, 0, x}};
  const double* rgb = sector[std::min(5, int(tono))];
  auto canal = [&](double v) { return BYTE(std::lround(std::clamp(v + m, 0.0, 1.0) * 255)); };
  return RGB(canal(rgb[0]), canal(rgb[1]), canal(rgb[2]));
}

}  // namespace

void CMFCVisualManagerOstrela::OnUpdateSystemColors() {
  // The base goes first, so that the colours assigned below are the ones that stay.
  CMFCVisualManagerOffice2007::OnUpdateSystemColors();
  AFX_GLOBAL_DATA* datos = GetGlobalData();
  datos->clrBarFace = ::GetSysColor(COLOR_WINDOW);
  datos->clrBarShadow = kPlata;
  datos->clrBarDkShadow = kAzul;
  datos->clrBarLight = kVerdeClaro;
  datos->clrActiveCaption = kAzulOscuro;
  datos->clrInactiveCaption = kAzul;
  datos->clrActiveBorder = kPlata;
  datos->clrInactiveBorder = kPlata;
  // A brush object must let go of its old handle before it can create another, since this method
  // can run again.
  datos->brBarFace.DeleteObject();
  datos->brBarFace.CreateSolidBrush(datos->clrBarFace);
  m_clrBarGradientDark = Aclarar(kAzulOscuro, kAclaradoAzulOscuro);
  m_clrBarGradientLight = Aclarar(kAzul, kAclaradoAzul);
  m_brBarGradientDark.DeleteObject();
  m_brBarGradientDark.CreateSolidBrush(m_clrBarGradientDark);
  m_brBarGradientLight.DeleteObject();
  m_brBarGradientLight.CreateSolidBrush(m_clrBarGradientLight);
}

COLORREF CMFCVisualManagerOstrela::OnFillBarBackground(AfxBarKind kind) const {
  return kind == AfxBarKind::NavigationBar ? kAzulOscuro : CMFCVisualManagerOffice2007::OnFillBarBackground(kind);
}

void ConfigurarGestorVisual() {
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOstrela));
  CDockingManager::SetDockingMode(DT_SMART);
}
