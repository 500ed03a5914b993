/*
 * Shows a picture tooltip in a popup of its own near the mouse. AsignaInfo stores the texts and
 * the picture and Retransmite the mouse point; the show message then has OnMostrar measure, place
 * and show the popup and start the hide timer. A child covering the popup does the painting by
 * calling back into Pinta. TamanoContenido and Pinta use the same margins and measuring methods,
 * so a layout change in one needs its counterpart in the other.
 */
#include "OstrelaCAD/Tools/ImgToolTipCtrl.h"

#include <algorithm>
#include <cstring>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/WidgetQueries.h"

namespace {

constexpr UINT_PTR kTemporizadorOcultar = 1;
constexpr int kMargenControl = 2;              // the control's own margin on every side
constexpr int kMargenX = 4, kMargenY = 2;      // between picture and texts, label and description
constexpr int kHolgura = 10;                   // added to both sides of the computed size
constexpr int kDesplazamientoCursor = 16;      // the tip sits below and right of the mouse
constexpr COLORREF kFondoArriba = RGB(255, 255, 255), kFondoAbajo = RGB(228, 228, 240);
constexpr COLORREF kBorde = RGB(144, 149, 168);
constexpr COLORREF kTexto = RGB(61, 83, 80);
constexpr const char* kFuente = "Segoe UI";
// A negative LOGFONT height asks for the height of the characters, not of the whole cell.
constexpr LONG kAlturaFuente = -12;
constexpr UINT kFormatoDescripcion = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

LOGFONT FuenteTip(bool negrita) {
  LOGFONT font{};
  font.lfHeight = kAlturaFuente;
  font.lfWeight = negrita ? FW_BOLD : FW_NORMAL;
  // The structure starts zeroed, so copying at most LF_FACESIZE - 1 characters leaves the name
  // terminated.
  std::strncpy(font.lfFaceName, kFuente, LF_FACESIZE - 1);
  return font;
}

// The font of a scope on a context.
class FuenteEn {
 public:
  FuenteEn(CDC& dc, bool negrita) : m_dc(dc) {
    const LOGFONT logFont = FuenteTip(negrita);
    m_fuente.CreateFontIndirect(&logFont);
    m_anterior = dc.SelectObject(&m_fuente);
  }
  // This body runs before m_fuente is destroyed, so the context has its earlier font back while
  // the temporary one still exists.
  ~FuenteEn() { m_dc.SelectObject(m_anterior); }
  FuenteEn(const FuenteEn&) = delete;
  FuenteEn& operator=(const FuenteEn&) = delete;

 private:
  CDC& m_dc;
  CFont m_fuente;
  CFont* m_anterior = nullptr;
};

}  // namespace

CString CImgToolTipCtrl::EtiquetaMostrada() const {
  CString etiqueta = m_titulo;
  etiqueta.Replace("\t", "    ");
  return etiqueta;
}

// Pinta picks bold by the same test on the description; if the two differed, the measured box
// would not fit the text drawn. The limit matters just for labels with line breaks.
CSize CImgToolTipCtrl::MedirEtiqueta(CDC& dc, int maximo) const {
  const CString etiqueta = EtiquetaMostrada();
  FuenteEn fuente(dc, !m_texto.IsEmpty());
  if (etiqueta.Find('\n') < 0) return dc.GetTextExtent(etiqueta);
  CRect caja(0, 0, maximo, maximo);
  const int alto = dc.DrawText(etiqueta, &caja, DT_CALCRECT | DT_NOPREFIX);
  return CSize(caja.Width(), alto);
}

CSize CImgToolTipCtrl::MedirDescripcion(CDC& dc, int maximo) const {
  if (m_texto.IsEmpty()) return CSize(0, 0);
  FuenteEn fuente(dc, false);
  CRect caja(0, 0, maximo, maximo);
  const int alto = dc.DrawText(m_texto, &caja, kFormatoDescripcion | DT_CALCRECT);
  return CSize(caja.Width(), alto);
}

// Measures on a one-pixel image context, as this runs before any painting. A label of 80 x 15, a
// description of 120 x 30 and a 32 x 32 picture give a width of 2 + 120 + 32 + 4 + 2 + 10 = 170
// and a height of 2 + max(2 + 30 + 15, 32) + 2 + 10 = 61.
CSize CImgToolTipCtrl::TamanoContenido() const {
  CImageDC medida(1, 1);
  const CSize etiqueta = MedirEtiqueta(medida, m_anchoMaximo);
  const CSize descripcion = MedirDescripcion(medida, m_anchoMaximo);
  const LONG ancho = kMargenControl + std::max(descripcion.cx, etiqueta.cx) + m_tamanoImagen.cx + kMargenX +
                     kMargenControl + kHolgura;
  const LONG alto = kMargenControl + std::max(kMargenY + descripcion.cy + etiqueta.cy, m_tamanoImagen.cy) +
                    kMargenControl + kHolgura;
  return CSize(ancho, alto);
}

namespace {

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

// The texts stay stored: a further show message without a new AsignaInfo brings the tip back
// without its picture.
void CImgToolTipCtrl::Pop() {
  if (!m_hWnd) return;
  KillTimer(kTemporizadorOcultar);
  ShowWindow(SW_HIDE);
  // The picture belongs to the text that brought it.
  m_imagenes = nullptr;
  m_tamanoImagen = CSize(0, 0);
}

void CImgToolTipCtrl::Retransmite(UINT /*flags*/, CPoint punto) {
  m_hayRaton = true;
  m_raton = punto;
  // Without a view window the rectangle is empty and holds no point, so the tip is hidden then
  // too.
  if (!RectanguloHerramienta().PtInRect(punto)) Pop();
}

void CImgToolTipCtrl::AsignaInfo(const CString& titulo, const CString& texto, CImageList* imagenes, int imagen,
                                 int ancho, int alto, CWnd* propietario) {
  m_titulo = titulo;
  m_texto = texto;
  m_imagenes = imagenes;
  m_imagen = imagen;
  m_tamanoImagen = CSize(ancho, alto);
  // A null owner leaves the earlier view in place, which OnMostrar needs to convert the mouse
  // point.
  if (propietario) m_vista = propietario;
  m_propietario = propietario;
}

LRESULT CImgToolTipCtrl::OnMostrar(WPARAM, LPARAM) {
  if (!m_hWnd || (m_titulo.IsEmpty() && m_texto.IsEmpty())) return 0;
  CPoint raton = m_raton;
  // A relayed point comes first, then the present mouse position, and failing both the view's
  // corner.
  if (!m_hayRaton && (!m_vista || !kv::MousePositionIn(m_vista->GetSafeHwnd(), raton))) raton = CPoint(0, 0);
  if (m_vista) m_vista->ClientToScreen(&raton);
  const CSize tamano = TamanoContenido();
  // What the tip shows is its window's text too, for whatever reads windows instead of pixels.
  SetWindowText(m_texto.IsEmpty() ? m_titulo : m_titulo + "\n" + m_texto);
  SetWindowPos(nullptr, raton.x + kDesplazamientoCursor, raton.y + kDesplazamientoCursor, tamano.cx, tamano.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  m_cara.MoveWindow(0, 0, tamano.cx, tamano.cy);
  m_cara.Invalidate(TRUE);
  // Setting a timer again under the same id restarts it, so a tip shown anew gets its full delay.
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
  // The cairo context is borrowed from the paint in progress, so the wrapper lets go of it before
  // being destroyed.
  dc.Detach();
}

void CImgToolTipCtrl::Pinta(CDC& dc, const CRect& cliente) const {
  // A vertical gradient from white, then the border.
  for (int y = cliente.top; y < cliente.bottom; ++y) {
    // Goes from 0 on the first row to 1 on the last; a single row would otherwise divide by zero.
    // Halfway down, red is 255 - 13.5 = 241.5, which the added 0.5 rounds to 242.
    const double t = cliente.Height() > 1 ? double(y - cliente.top) / (cliente.Height() - 1) : 0;
    auto mezcla = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    const COLORREF color = RGB(mezcla(GetRValue(kFondoArriba), GetRValue(kFondoAbajo)),
                               mezcla(GetGValue(kFondoArriba), GetGValue(kFondoAbajo)),
                               mezcla(GetBValue(kFondoArriba), GetBValue(kFondoAbajo)));
    dc.FillSolidRect(CRect(cliente.left, y, cliente.right, y + 1), color);
  }
  CBrush borde(kBorde);
  dc.FrameRect(&cliente, &borde);
  // Half of the slack goes before the content: 2 + 5 = 7, used as the left and the top offset
  // alike.
  const int izquierda = kMargenControl + kHolgura / 2;
  if (m_imagenes && m_imagen >= 0 && m_imagen < m_imagenes->GetImageCount()) {
    const CSize lado = m_imagenes->GetImageSize();
    const std::vector<DWORD>& pixeles = m_imagenes->Image(m_imagen);
    dc.StretchPixels(izquierda, izquierda, m_tamanoImagen.cx, m_tamanoImagen.cy,
                     reinterpret_cast<const BYTE*>(pixeles.data()), lado.cx, lado.cy, true);
  }
  // The picture's width stays reserved even when its index was out of range and nothing was drawn.
  const int x = izquierda + m_tamanoImagen.cx + kMargenX;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kTexto);
  const CSize etiqueta = MedirEtiqueta(dc, m_anchoMaximo);
  {
    FuenteEn fuente(dc, !m_texto.IsEmpty());
    CRect caja(x, izquierda, x + etiqueta.cx + 1, izquierda + etiqueta.cy);
    dc.DrawText(EtiquetaMostrada(), &caja, DT_LEFT | DT_NOPREFIX);
  }
  if (m_texto.IsEmpty()) return;
  FuenteEn fuente(dc, false);
  // With the sizes of 170 x 61 worked out from a 32-pixel picture, x is 7 + 32 + 4 = 43 and the
  // right edge 168: 125 pixels for a description measured at 120, so it needs no further wrapping.
  CRect caja(x, izquierda + etiqueta.cy + kMargenY, cliente.right - kMargenControl, cliente.bottom - kMargenControl);
  dc.DrawText(m_texto, &caja, kFormatoDescripcion);
}
