/*
 * Shows a palette as a grid of square swatches above a button for picking a free colour. The cell
 * size is not stored: painting and hit testing both derive it from the client area through
 * LadoCelda and RectanguloCelda, so they agree after a resize. A click on a swatch and an accepted
 * colour dialog both end in Elige, which stores the colour and then tells the parent, whereas
 * AsignaColor alone changes it silently.
 */
#include "OstrelaCAD/Tools/BarraColores.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Peer.h"

namespace {

constexpr int kMargen = 2;
constexpr COLORREF kBordeCelda = 0x808080;
constexpr COLORREF kMarcaElegido = 0x000000;
constexpr COLORREF kFondo = 0xF0F0F0;  // the face colour of dialogs
constexpr int kAltoBoton = 24, kAnchoBoton = 90;
constexpr int kColoresPersonales = 16;
COLORREF g_coloresPersonales[kColoresPersonales] = {};  // kept between runs of the colour dialog

}  // namespace

BEGIN_MESSAGE_MAP(CBarraColores, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_BN_CLICKED(CBarraColores::kIdOtro, &CBarraColores::OnOtro)
END_MESSAGE_MAP()

BOOL CBarraColores::Crear(CWnd* parent, const CRect& rect, UINT id, int columnas, std::vector<COLORREF> paleta,
                          COLORREF elegido) {
  m_paleta = std::move(paleta);
  // At least one column, because the cell arithmetic divides by this number.
  m_columnas = std::max(1, columnas);
  m_color = elegido;
  if (!Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id)) return FALSE;
  // Rounds up so that a partly filled last row counts: 30 colours in 12 columns give (30 + 11) /
  // 12 = 3 rows. The window must exist by now, since LadoCelda measures its client area.
  const int filas = (int(m_paleta.size()) + m_columnas - 1) / m_columnas;
  const int y = kMargen + filas * LadoCelda() + kMargen;
  m_otro.Create("Otro...", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                CRect(kMargen, y, kMargen + kAnchoBoton, y + kAltoBoton), this, kIdOtro);
  return TRUE;
}

int CBarraColores::LadoCelda() const {
  CRect cliente;
  GetClientRect(&cliente);
  const int filas = (int(m_paleta.size()) + m_columnas - 1) / m_columnas;
  if (filas == 0) return 1;
  // Room is left under the grid for the button.
  const int alto = cliente.Height() - 3 * kMargen - kAltoBoton;
  // The tighter direction sets the side: with 12 columns and 3 rows, a client area of 244 x 124
  // allows 240 / 12 = 20 across and 94 / 3 = 31 down, so 20. It never falls below 1, however small
  // the window.
  return std::max(1, std::min((cliente.Width() - 2 * kMargen) / m_columnas, alto / filas));
}

void CBarraColores::Elige(COLORREF color) {
  AsignaColor(color);
  // The message is sent, not posted, after the colour is stored, so the parent can read DameColor
  // while handling it.
  if (CWnd* padre = GetParent()) padre->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(m_hWnd));
}

void CBarraColores::OnOtro() {
  CColorDialog dialogo(m_color, CC_FULLOPEN | CC_RGBINIT, this);
  dialogo.m_cc.lpCustColors = g_coloresPersonales;
  if (dialogo.DoModal() == IDOK) Elige(dialogo.GetColor());
}

void CBarraColores::AsignaColor(COLORREF color) {
  m_color = color;
  // A colour may be set before the window exists; there is nothing to repaint then.
  if (m_hWnd) Invalidate(FALSE);
}

CRect CBarraColores::RectanguloCelda(int indice) const {
  const int lado = LadoCelda();
  const int x = kMargen + (indice % m_columnas) * lado, y = kMargen + (indice / m_columnas) * lado;
  return CRect(x, y, x + lado, y + lado);
}

int CBarraColores::CeldaEn(CPoint punto) const {
  for (int i = 0; i < int(m_paleta.size()); ++i)
    if (RectanguloCelda(i).PtInRect(punto)) return i;
  return -1;
}

void CBarraColores::OnPaint() {
  CRect actualizar;
  auto* cr = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &actualizar));
  if (!cr) return;
  CRect cliente;
  GetClientRect(&cliente);
  CDC dc(cr, cliente.Width(), cliente.Height());
  dc.FillSolidRect(&cliente, kFondo);
  for (int i = 0; i < int(m_paleta.size()); ++i) {
    CRect celda = RectanguloCelda(i);
    celda.InflateRect(-1, -1);
    dc.FillSolidRect(&celda, kBordeCelda);
    CRect muestra = celda;
    muestra.InflateRect(-1, -1);
    dc.FillSolidRect(&muestra, m_paleta[std::size_t(i)]);
    // The match is by colour, not by position: a colour repeated in the palette is marked at each
    // place, and one chosen outside the palette marks no cell.
    if (m_paleta[std::size_t(i)] != m_color) continue;
    CBrush marca(kMarcaElegido);
    CRect exterior = celda;
    exterior.InflateRect(1, 1);
    dc.FrameRect(&exterior, &marca);
    dc.FrameRect(&celda, &marca);
  }
  // Releases the borrowed cairo context before the CDC is destroyed.
  dc.Detach();
}

void CBarraColores::OnLButtonDown(UINT, CPoint point) {
  const int celda = CeldaEn(point);
  if (celda >= 0) Elige(m_paleta[std::size_t(celda)]);
}
