#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"

#include <algorithm>
#include <cstring>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/WidgetQueries.h"

namespace {

constexpr UINT_PTR kTemporizadorOcultar = 1;
constexpr int kMargen = 4;
constexpr int kDesplazamientoCursor = 16;  // the tip sits below and right of the mouse
constexpr COLORREF kFondo = 0xE1FFFF;      // the pale yellow of tips
constexpr COLORREF kBorde = 0x767676;
constexpr COLORREF kTexto = 0x000000;
constexpr const char* kFuente = "Segoe UI";
constexpr LONG kAlturaFuente = -12;

LOGFONT FuenteTip(bool negrita) {
  LOGFONT font{};
  font.lfHeight = kAlturaFuente;
  font.lfWeight = negrita ? FW_BOLD : FW_NORMAL;
  std::strncpy(font.lfFaceName, kFuente, LF_FACESIZE - 1);
  return font;
}

// The width of the widest line of a text, on one line each.
LONG AnchoLineas(CDC& dc, const CString& texto) {
  LONG ancho = 0;
  int inicio = 0;
  while (inicio <= texto.GetLength()) {
    int fin = texto.Find('\n', inicio);
    if (fin < 0) fin = texto.GetLength();
    ancho = std::max(ancho, LONG(dc.GetTextExtent(texto.Mid(inicio, fin - inicio)).cx));
    inicio = fin + 1;
  }
  return ancho + 1;
}

// Draws the two texts (the title bold) in rect; with calcular only measures them.
CSize DibujaTextos(CDC& dc, const CString& titulo, const CString& texto, CRect rect, bool calcular) {
  const UINT formato = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | (calcular ? DT_CALCRECT : 0);
  CSize total;
  const struct {
    const CString& texto;
    bool negrita;
  } kLineas[] = {{titulo, true}, {texto, false}};
  for (const auto& linea : kLineas) {
    if (linea.texto.IsEmpty()) continue;
    CFont font;
    const LOGFONT logFont = FuenteTip(linea.negrita);
    font.CreateFontIndirect(&logFont);
    CFont* anterior = dc.SelectObject(&font);
    CRect caja = rect;
    if (calcular) caja.right = caja.left + std::min(LONG(caja.Width()), AnchoLineas(dc, linea.texto));
    const int alto = dc.DrawText(linea.texto, &caja, formato);
    dc.SelectObject(anterior);
    total.cx = std::max(total.cx, LONG(caja.Width()));
    total.cy += alto;
    rect.top += alto;
  }
  return total;
}

}  // namespace

BEGIN_MESSAGE_MAP(CImgToolTipCtrl, CWnd)
  ON_MESSAGE(CImgToolTipCtrl::kMsgMostrar, &CImgToolTipCtrl::OnMostrar)
  ON_WM_TIMER()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CImgToolTipCtrl::CCara, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CImgToolTipCtrl::Crear(CWnd* vista, DWORD estilos, int anchoMaximo) {
  m_vista = vista;
  m_estilos = estilos;
  m_anchoMaximo = anchoMaximo;
  if (!CreateEx(0, "CImgToolTipCtrl", "", WS_POPUP | WS_BORDER, CRect(0, 0, 1, 1), vista, 0)) return FALSE;
  return m_cara.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), this, 0);
}

void CImgToolTipCtrl::AsignaRetrasos(int autoOcultar, int inicial, int repeticion) {
  m_retrasoAutoOcultar = autoOcultar;
  m_retrasoInicial = inicial;
  m_retrasoRepeticion = repeticion;
}

CRect CImgToolTipCtrl::RectanguloHerramienta() const {
  CRect rect;
  if (m_vista && m_vista->GetSafeHwnd()) m_vista->GetClientRect(&rect);
  return rect;
}

void CImgToolTipCtrl::Pop() {
  if (!m_hWnd) return;
  KillTimer(kTemporizadorOcultar);
  ShowWindow(SW_HIDE);
}

void CImgToolTipCtrl::AsignaInfo(const CString& titulo, const CString& texto, CImageList* imagenes, int imagen,
                                 int ancho, int alto, CWnd* propietario) {
  m_titulo = titulo;
  m_texto = texto;
  m_imagenes = imagenes;
  m_imagen = imagen;
  m_tamanoImagen = CSize(ancho, alto);
  if (propietario) m_vista = propietario;
  m_propietario = propietario;
}

CSize CImgToolTipCtrl::TamanoContenido() const {
  CImageDC medida(1, 1);
  const int anchoTexto = std::max(1, m_anchoMaximo - 2 * kMargen);
  const CSize textos = DibujaTextos(medida, m_titulo, m_texto, CRect(0, 0, anchoTexto, 10000), true);
  const bool conImagen = m_imagenes && m_imagen >= 0 && m_imagen < m_imagenes->GetImageCount();
  const int anchoImagen = conImagen ? m_tamanoImagen.cx + kMargen : 0;
  const int alto = std::max(LONG(conImagen ? m_tamanoImagen.cy : 0), textos.cy);
  return CSize(anchoImagen + textos.cx + 2 * kMargen, alto + 2 * kMargen);
}

LRESULT CImgToolTipCtrl::OnMostrar(WPARAM, LPARAM) {
  if (!m_hWnd || (m_titulo.IsEmpty() && m_texto.IsEmpty())) return 0;
  CPoint raton;
  if (!m_vista || !kv::MousePositionIn(m_vista->GetSafeHwnd(), raton)) raton = CPoint(0, 0);
  m_vista->ClientToScreen(&raton);
  const CSize tamano = TamanoContenido();
  SetWindowPos(nullptr, raton.x + kDesplazamientoCursor, raton.y + kDesplazamientoCursor, tamano.cx, tamano.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  m_cara.MoveWindow(0, 0, tamano.cx, tamano.cy);
  m_cara.Invalidate(TRUE);
  SetTimer(kTemporizadorOcultar, UINT(m_retrasoAutoOcultar));
  return 1;
}

void CImgToolTipCtrl::OnTimer(UINT_PTR id) {
  if (id == kTemporizadorOcultar) Pop();
}

void CImgToolTipCtrl::CCara::OnPaint() {
  auto* cr = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd));
  if (!cr) return;
  CRect cliente;
  GetClientRect(&cliente);
  CDC dc(cr, cliente.Width(), cliente.Height());
  m_tip.Pinta(dc, cliente);
  dc.Detach();
}

void CImgToolTipCtrl::Pinta(CDC& dc, const CRect& cliente) const {
  dc.FillSolidRect(&cliente, kFondo);
  CBrush borde(kBorde);
  dc.FrameRect(&cliente, &borde);
  int x = kMargen;
  if (m_imagenes && m_imagen >= 0 && m_imagen < m_imagenes->GetImageCount()) {
    const CSize lado = m_imagenes->GetImageSize();
    const std::vector<DWORD>& pixeles = m_imagenes->Image(m_imagen);
    dc.StretchPixels(x, kMargen, m_tamanoImagen.cx, m_tamanoImagen.cy, reinterpret_cast<const BYTE*>(pixeles.data()),
                     lado.cx, lado.cy, true);
    x += m_tamanoImagen.cx + kMargen;
  }
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTexto);
  DibujaTextos(dc, m_titulo, m_texto, CRect(x, kMargen, cliente.right - kMargen, cliente.bottom - kMargen), false);
}
