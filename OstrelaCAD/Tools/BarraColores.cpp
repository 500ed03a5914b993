#include "OstrelaCAD/Tools/BarraColores.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Peer.h"

namespace {

constexpr int kMargen = 2;
constexpr COLORREF kBordeCelda = 0x808080;
constexpr COLORREF kMarcaElegido = 0x000000;
constexpr COLORREF kFondo = 0xF0F0F0;  // the face colour of dialogs

}  // namespace

BEGIN_MESSAGE_MAP(CBarraColores, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

BOOL CBarraColores::Crear(CWnd* parent, const CRect& rect, UINT id, int columnas, std::vector<COLORREF> paleta,
                          COLORREF elegido) {
  m_paleta = std::move(paleta);
  m_columnas = std::max(1, columnas);
  m_color = elegido;
  return Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id);
}

void CBarraColores::AsignaColor(COLORREF color) {
  m_color = color;
  if (m_hWnd) Invalidate(FALSE);
}

CRect CBarraColores::RectanguloCelda(int indice) const {
  CRect cliente;
  GetClientRect(&cliente);
  const int filas = (int(m_paleta.size()) + m_columnas - 1) / m_columnas;
  if (filas == 0) return CRect();
  const int lado = std::max(1, std::min((cliente.Width() - 2 * kMargen) / m_columnas, (cliente.Height() - 2 * kMargen) / filas));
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
    if (m_paleta[std::size_t(i)] != m_color) continue;
    CBrush marca(kMarcaElegido);
    CRect exterior = celda;
    exterior.InflateRect(1, 1);
    dc.FrameRect(&exterior, &marca);
    dc.FrameRect(&celda, &marca);
  }
  dc.Detach();
}

void CBarraColores::OnLButtonDown(UINT, CPoint point) {
  const int celda = CeldaEn(point);
  if (celda < 0) return;
  AsignaColor(m_paleta[std::size_t(celda)]);
  if (CWnd* padre = GetParent()) padre->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), LPARAM(m_hWnd));
}
