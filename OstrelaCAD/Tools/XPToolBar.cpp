/*
 * Lays out, paints and tracks the mouse over a tool bar whose buttons may break into rows.
 * Disponer works out the breaks and m_saltos keeps them; RectanguloBoton walks them, and since
 * painting, hit testing and the placing of child controls all ask it, they agree. Buttons, button
 * size and image lists stay in the toolkit's data for the window, while the bar style, the breaks
 * and the hot and pressed buttons are kept here. A layout request without LM_COMMIT only measures.
 */
#include "OstrelaCAD/Tools/XPToolBar.h"

#include <algorithm>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Tools/FilasBotones.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolTip.h"

namespace {

constexpr int kAnchoSeparador = 8;
constexpr int kAnchoAsa = 8;      // what the gripper takes from the left (or the top)
// On a bar without border lines the band covers pixels 4 to 6 of the gripper's 8, which leaves one
// free before the first button.
constexpr int kBandaAsa = 3;      // its dotted band: 3 pixels, 4 from the edge, inset 6 at the ends
constexpr int kDesdeBordeAsa = 4;
constexpr int kRemeteAsa = 6;
constexpr int kAclaradoAsa = 30;  // percent the grey text colour is lightened towards white
constexpr int kLargoTip = 79;     // the tip buffer's 80 characters, terminator included

// The gripper's colour: the grey text lightened by 30 % in lightness.
COLORREF ColorAsa() {
  const DWORD hls = RGBToHLS(::GetSysColor(COLOR_GRAYTEXT));
  // Lightness is the middle byte, 0 to 255. A value of 100 becomes 100 + 155 * 30 / 100 = 146, and
  // 255 stays as it is, so the sum cannot run over into the next byte.
  const DWORD luz = (hls >> 8) & 0xFF;
  return HLSToRGB((hls & 0xFF00FF) | (luz + (255 - luz) * kAclaradoAsa / 100) << 8);
}

// An 8 x 8 pattern brush: the gripper's colour where marca says, the face elsewhere.
template <class Marca>
void CrearPincel(CBrush& pincel, Marca marca) {
  const COLORREF color = ColorAsa(), cara = ::GetSysColor(COLOR_BTNFACE);
  BYTE pixeles[8 * 8 * 4];
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const COLORREF c = marca(x, y) ? color : cara;
      BYTE* p = pixeles + 4 * (8 * y + x);
      // Each pixel is stored as blue, green, red and an opaque alpha, the reverse of the order in
      // a COLORREF.
      p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c), p[3] = 0xFF;
    }
  CBitmap mapa;
  mapa.CreateBitmap(8, 8, 1, 32, pixeles);
  pincel.CreatePatternBrush(&mapa);
}

// A button's face colour while checked: halfway between the face and the highlight.
COLORREF CaraMarcada() {
  const COLORREF cara = ::GetSysColor(COLOR_BTNFACE), luz = ::GetSysColor(COLOR_3DHILIGHT);
  // Averaged channel by channel, rounding down: 240 and 255 give 247.
  return RGB((GetRValue(cara) + GetRValue(luz)) / 2, (GetGValue(cara) + GetGValue(luz)) / 2,
             (GetBValue(cara) + GetBValue(luz)) / 2);
}

}  // namespace

BEGIN_MESSAGE_MAP(CXPToolBar, CToolBar)
  ON_WM_PAINT()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(WM_MOUSELEAVE, &CXPToolBar::OnMouseLeave)
END_MESSAGE_MAP()

// Whatever reaches a bar (the mouse over a button asking for its tip) reads the library's texts.
LRESULT CXPToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const kv::ModuleScope modulo(cad::CadModule());
  return CToolBar::WindowProc(message, wParam, lParam);
}

BOOL CXPToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, CRect, UINT id) {
  if (!parent) return FALSE;
  // The low 16 bits and CBRS_GRIPPER, which lies above them, become the bar style. They are
  // cleared from the window style below, because a window reads its low bits as styles of its own
  // class.
  m_estiloBarra = style & (0xFFFF | CBRS_GRIPPER);
  CRect rect;
  parent->GetClientRect(&rect);
  // Only the height comes from the toolkit's own layout; the width is that of the parent's client
  // area.
  rect.bottom = rect.top + CToolBar::CalcFixedLayout(FALSE, TRUE).cy;
  return CWnd::CreateEx(0, "CXPToolBar", "", (style | WS_CHILD) & ~DWORD(0xFFFF | CBRS_GRIPPER), rect, parent, id);
}

void CXPToolBar::SetBarStyle(DWORD estilo) {
  // The buttons follow the new margins at the next paint, the child controls at the next committed
  // dynamic layout.
  m_estiloBarra = estilo;
  if (m_hWnd) Invalidate();
}

CRect CXPToolBar::Margenes() const {
  const DWORD s = m_estiloBarra;
  // Four thicknesses rather than a rectangle: a horizontal bar with a top line and a gripper gives
  // left 8, top 1, right 0 and bottom 0.
  CRect margenes((s & CBRS_BORDER_LEFT) ? 1 : 0, (s & CBRS_BORDER_TOP) ? 1 : 0, (s & CBRS_BORDER_RIGHT) ? 1 : 0,
                 (s & CBRS_BORDER_BOTTOM) ? 1 : 0);
  if ((s & CBRS_GRIPPER) && !(s & CBRS_FLOATING)) {
    if (s & (CBRS_LEFT | CBRS_RIGHT)) margenes.top += kAnchoAsa;
    else margenes.left += kAnchoAsa;
  }
  return margenes;
}

void CXPToolBar::AsignarSaltos(std::vector<bool> saltos) {
  m_saltos = std::move(saltos);
  if (m_hWnd) Invalidate();
}

kv::ToolButton CXPToolBar::DameBoton(int indice) const {
  const auto& botones = kv::ToolBarStateOf(m_hWnd).buttons;
  if (indice < 0 || indice >= int(botones.size())) return {};
  // The style is changed on a copy, so a pass that only measures leaves the stored buttons alone.
  // An index out of range gives an empty button.
  kv::ToolButton boton = botones[std::size_t(indice)];
  if ((boton.style & TBBS_SEPARATOR) && boton.id != 0 && m_modoDisposicion != kFueraDeDisposicion) {
    if (m_modoDisposicion == kDisposicionVertical) boton.style |= kBotonOculto;
    else boton.style &= ~kBotonOculto;
  }
  return boton;
}

// A placeholder is as wide as its picture index says (the toolkit's way of sizing one), a plain
// separator 8 pixels.
int CXPToolBar::AnchoBoton(const kv::ToolButton& boton) const {
  // Tested first, because a hidden placeholder is a separator too and would otherwise still take
  // its width.
  if (boton.style & kBotonOculto) return 0;
  if (boton.style & TBBS_SEPARATOR) return boton.id != 0 && boton.image > 0 ? boton.image : kAnchoSeparador;
  return int(kv::ToolBarStateOf(m_hWnd).buttonSize.cx);
}

// Adds up the widths from the first button on. With buttons of 23 x 22, a left margin of 8, no top
// margin and a break after button 1, button 0 starts at (8, 0), button 1 at (31, 0) and button 2
// at (8, 22). An unknown index gives an empty rectangle.
CRect CXPToolBar::RectanguloBoton(int indice) const {
  const CRect margenes = Margenes();
  const int alto = kv::ToolBarStateOf(m_hWnd).buttonSize.cy;
  CPoint sitio(margenes.left, margenes.top);
  for (int i = 0; i < GetCount(); ++i) {
    const CRect boton(sitio, CSize(AnchoBoton(DameBoton(i)), alto));
    if (i == indice) return boton;
    sitio.x = boton.right;
    // The breaks may be fewer than the buttons; a button without an entry does not end its row.
    if (std::size_t(i) < m_saltos.size() && m_saltos[std::size_t(i)]) sitio = CPoint(margenes.left, boton.bottom);
  }
  return CRect();
}

int CXPToolBar::BotonEn(CPoint punto) const {
  // A disabled button is found too, so it can still show its tip; OnLButtonDown is what refuses
  // it.
  for (int i = 0; i < GetCount(); ++i)
    if (!(GetButtonStyle(i) & (TBBS_SEPARATOR | kBotonOculto)) && RectanguloBoton(i).PtInRect(punto)) return i;
  return -1;
}

std::vector<int> CXPToolBar::Marcadores() const {
  std::vector<int> marcadores;
  for (int i = 0; i < GetCount(); ++i)
    if ((GetButtonStyle(i) & TBBS_SEPARATOR) && GetItemID(i) != 0) marcadores.push_back(i);
  return marcadores;
}

CWnd* CXPToolBar::ControlDe(int indice) const { return GetDlgItem(int(GetItemID(indice))); }

CSize CXPToolBar::Disponer(int largo, DWORD modo) {
  constexpr int kSinLimite = 32767;
  const kv::ToolBarData& datos = kv::ToolBarStateOf(m_hWnd);
  std::vector<cad::BotonFila> botones;
  for (int i = 0; i < GetCount(); ++i) {
    const kv::ToolButton boton = DameBoton(i);
    // A hidden button may end a row like a separator, taking no room.
    botones.push_back({AnchoBoton(boton), (boton.style & (TBBS_SEPARATOR | kBotonOculto)) != 0,
                       std::size_t(i) < m_saltos.size() && m_saltos[std::size_t(i)]});
  }
  const CRect margenes = Margenes();
  const int alto = datos.buttonSize.cy;
  CSize tamano;
  // A fixed-size bar ignores both the requested length and the width the mode implies.
  if (m_estiloBarra & CBRS_SIZE_FIXED) {
    tamano = cad::MedirBotones(botones, alto);
  } else if (largo != -1 && !(modo & (LM_MRUWIDTH | LM_HORZDOCK | LM_VERTDOCK))) {
    const bool vertical = (modo & LM_LENGTHY) != 0;
    // The rows are fitted inside the margins, which are added back afterwards: a length of 200
    // with an 8 pixel gripper and no lines leaves 192 for the buttons.
    const int dentro = largo - (vertical ? margenes.top + margenes.bottom : margenes.left + margenes.right);
    tamano = cad::AjustarBotones(botones, alto, dentro, vertical);
  } else {
    // LM_MRUWIDTH comes before the docking flags, and those before the floating state; LM_HORZ
    // decides only when none of them applies.
    int ancho = (modo & LM_HORZ) ? kSinLimite : 0;
    if (modo & LM_MRUWIDTH) ancho = m_anchoMru;
    else if (modo & LM_HORZDOCK) ancho = kSinLimite;
    else if (modo & LM_VERTDOCK) ancho = 0;
    else if (m_estiloBarra & CBRS_FLOATING) ancho = m_anchoMru;
    tamano = cad::AjustarBotones(botones, alto, ancho, false);
  }
  tamano.cx += margenes.left + margenes.right;
  tamano.cy += margenes.top + margenes.bottom;
  // Never smaller than one button.
  tamano.cx = std::max(int(tamano.cx), int(datos.buttonSize.cx + margenes.left + margenes.right));
  tamano.cy = std::max(int(tamano.cy), int(alto + margenes.top + margenes.bottom));
  if (!(modo & LM_COMMIT)) return tamano;
  // The placeholders' controls keep where they lie over their buttons when the rows change.
  const std::vector<int> marcadores = Marcadores();
  // Taken before the new breaks are stored, since RectanguloBoton reads m_saltos. The positions
  // run parallel to marcadores.
  std::vector<CPoint> antes;
  for (int i : marcadores) antes.push_back(RectanguloBoton(i).TopLeft());
  std::vector<bool> saltos;
  for (const cad::BotonFila& b : botones) saltos.push_back(b.salto);
  if (saltos != m_saltos) AsignarSaltos(std::move(saltos));
  for (std::size_t k = 0; k < marcadores.size(); ++k) {
    CWnd* control = ControlDe(marcadores[k]);
    // Moving by the difference keeps the control's own offset inside its placeholder: from (100,
    // 0) to (8, 22) it shifts by (-92, 22).
    const CSize desplazamiento = RectanguloBoton(marcadores[k]).TopLeft() - antes[k];
    if (!control || desplazamiento == CSize(0, 0)) continue;
    CRect rect;
    control->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, while a child window is positioned in those of
    // its parent.
    ScreenToClient(&rect);
    control->SetWindowPos(nullptr, rect.left + desplazamiento.cx, rect.top + desplazamiento.cy, 0, 0,
                          SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if ((m_estiloBarra & CBRS_FLOATING) && (m_estiloBarra & CBRS_SIZE_DYNAMIC)) m_anchoMru = tamano.cx;
  return tamano;
}

CSize CXPToolBar::CalcFixedLayout(BOOL estirar, BOOL horizontal) {
  // The length -1 means none was asked for. LM_COMMIT is not passed, so this changes neither the
  // rows nor the controls.
  return Disponer(-1, (estirar ? LM_STRETCH : 0) | (horizontal ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK));
}

CSize CXPToolBar::CalcDynamicLayout(int largo, DWORD modo) {
  const bool vertical = (modo & LM_VERTDOCK) != 0;
  m_modoDisposicion = vertical ? kDisposicionVertical : kDisposicionOtra;
  const CSize tamano = Disponer(largo, modo);
  // Reset as soon as the measuring ends; otherwise DameBoton would go on overriding the stored
  // styles.
  m_modoDisposicion = kFueraDeDisposicion;
  if (!(modo & LM_COMMIT)) return tamano;
  for (int i : Marcadores()) {
    const UINT estilo = GetButtonStyle(i);
    // The stored style is set before the rectangle is asked for, because a hidden placeholder has
    // no width. Going in ascending order, the earlier placeholders already have their final widths
    // when a later one is placed.
    SetButtonStyle(i, vertical ? estilo | kBotonOculto : estilo & ~kBotonOculto);
    CWnd* control = ControlDe(i);
    if (!control) continue;
    if (vertical) {
      control->ShowWindow(SW_HIDE);
      continue;
    }
    CRect sitio = RectanguloBoton(i), actual;
    sitio.DeflateRect(1, 1);
    control->GetWindowRect(&actual);
    // A control that already has the right width is only moved and keeps its own height; any other
    // takes the placeholder's inner size, 118 x 20 for one of 120 x 22.
    if (actual.Width() == sitio.Width())
      control->SetWindowPos(nullptr, sitio.left, sitio.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    else
      control->MoveWindow(&sitio);
    control->ShowWindow(SW_SHOW);
  }
  Invalidate();
  return tamano;
}

void CXPToolBar::CrearPincelesAsa() {
  // Made at the first drawing of a gripper and kept, with the system colours of that moment.
  if (!m_pincelFilas.Data()) CrearPincel(m_pincelFilas, [](int, int y) { return y % 2 == 0; });
  if (!m_pincelColumnas.Data()) CrearPincel(m_pincelColumnas, [](int x, int) { return x % 2 == 0; });
}

// Each side the bar style asks for gets a line in the face colour; then the face, then the gripper.
void CXPToolBar::DibujarAreaNoCliente(CDC& dc, const CRect& ventana) {
  const COLORREF cara = ::GetSysColor(COLOR_BTNFACE);
  dc.FillSolidRect(&ventana, cara);
  if (m_estiloBarra & CBRS_BORDER_LEFT) dc.FillSolidRect(ventana.left, ventana.top, 1, ventana.Height(), cara);
  if (m_estiloBarra & CBRS_BORDER_TOP) dc.FillSolidRect(ventana.left, ventana.top, ventana.Width(), 1, cara);
  if (m_estiloBarra & CBRS_BORDER_RIGHT) dc.FillSolidRect(ventana.right - 1, ventana.top, 1, ventana.Height(), cara);
  if (m_estiloBarra & CBRS_BORDER_BOTTOM) dc.FillSolidRect(ventana.left, ventana.bottom - 1, ventana.Width(), 1, cara);
  if (m_estiloBarra & CBRS_GRIPPER) DibujarAsa(dc, ventana);
}

// A floating bar's frame shows the title instead; a horizontal bar's band stands upright at the
// left, a vertical bar's lies at the top.
void CXPToolBar::DibujarAsa(CDC& dc, const CRect& ventana) {
  if (m_estiloBarra & CBRS_FLOATING) return;
  CrearPincelesAsa();
  const bool vertical = (m_estiloBarra & (CBRS_LEFT | CBRS_RIGHT)) != 0;
  const CRect banda = vertical ? CRect(ventana.left + kRemeteAsa, ventana.top + kDesdeBordeAsa, ventana.right - kRemeteAsa,
                                       ventana.top + kDesdeBordeAsa + kBandaAsa)
                               : CRect(ventana.left + kDesdeBordeAsa, ventana.top + kRemeteAsa,
                                       ventana.left + kDesdeBordeAsa + kBandaAsa, ventana.bottom - kRemeteAsa);
  // A horizontal bar 12 pixels high or less has nothing left between the two insets of 6.
  if (banda.IsRectEmpty()) return;
  // Starts the pattern at the band's corner, so its first row or column is a coloured one wherever
  // the band lies.
  dc.SetBrushOrg(banda.left, banda.top);
  dc.FillRect(&banda, vertical ? &m_pincelColumnas : &m_pincelFilas);
}

// Flat buttons: a raised frame under the mouse, a sunken one while pressed or checked (checked on
// a lighter face); the picture from the list of the button's state.
void CXPToolBar::DibujarBoton(CDC& dc, int indice) {
  const kv::ToolBarData& datos = kv::ToolBarStateOf(m_hWnd);
  // Reads the stored button without a range check: the index must be one of the bar's buttons.
  const kv::ToolButton& boton = datos.buttons[std::size_t(indice)];
  const CRect rect = RectanguloBoton(indice);
  const COLORREF luz = ::GetSysColor(COLOR_3DHILIGHT), sombra = ::GetSysColor(COLOR_3DSHADOW);
  // A placeholder shows its control instead; a hidden one nothing at all.
  if ((boton.style & kBotonOculto) || ((boton.style & TBBS_SEPARATOR) && boton.id != 0)) return;
  if (boton.style & TBBS_SEPARATOR) {
    // A groove two pixels wide: in a separator 8 wide starting at 100, the shadow is at 103 and
    // the light at 104.
    const int x = rect.left + rect.Width() / 2 - 1;
    dc.FillSolidRect(x, rect.top + 2, 1, rect.Height() - 4, sombra);
    dc.FillSolidRect(x + 1, rect.top + 2, 1, rect.Height() - 4, luz);
    return;
  }
  const bool deshabilitado = (boton.style & TBBS_DISABLED) != 0;
  const bool marcado = (boton.style & (TBBS_CHECKED | TBBS_INDETERMINATE)) != 0;
  // A pressed button looks sunken only while the mouse is over it; dragging off raises it and
  // coming back sinks it again.
  const bool hundido = marcado || (indice == m_pulsado && indice == m_activo);
  if (marcado) {
    CRect dentro = rect;
    dentro.DeflateRect(1, 1);
    dc.FillSolidRect(&dentro, CaraMarcada());
  }
  if (hundido) dc.Draw3dRect(&rect, sombra, luz);
  else if (indice == m_activo && !deshabilitado) dc.Draw3dRect(&rect, luz, sombra);
  const CImageList* lista = datos.images;
  // The disabled look wins over the hot one, and without a list of its own it falls back to the
  // normal pictures.
  if (deshabilitado || (boton.style & TBBS_INDETERMINATE)) lista = datos.disabledImages ? datos.disabledImages : lista;
  else if (indice == m_activo && datos.hotImages) lista = datos.hotImages;
  // Without a usable picture the button keeps the face and frame drawn so far.
  if (!lista || boton.image < 0 || boton.image >= lista->GetImageCount()) return;
  const CSize lado = lista->GetImageSize();
  const int hundimiento = hundido ? 1 : 0;
  // Centred, and one pixel right and down when sunken: a 16 x 15 picture in a 23 x 22 button goes
  // at offset (3, 3), or (4, 4) when sunken.
  lista->Draw(&dc, boton.image,
              CPoint(rect.left + (rect.Width() - lado.cx) / 2 + hundimiento, rect.top + (rect.Height() - lado.cy) / 2 + hundimiento),
              ILD_TRANSPARENT);
}

void CXPToolBar::OnPaint() {
  auto* cr = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd));
  if (!cr) return;
  CRect ventana;
  GetClientRect(&ventana);
  CDC dc(cr, ventana.Width(), ventana.Height());
  // Fills the whole window, so it has to come before the buttons.
  DibujarAreaNoCliente(dc, ventana);
  for (int i = 0; i < GetCount(); ++i) DibujarBoton(dc, i);
  // The context is borrowed from the toolkit's current paint, so the wrapper lets go of it before
  // it is destroyed.
  dc.Detach();
}

// The button under the mouse shows hot and names itself in the tip.
void CXPToolBar::CambiarActivo(int boton) {
  // Mouse moves within one button neither repaint the bar nor set the tip again.
  if (boton == m_activo) return;
  m_activo = boton;
  kv::SetToolTip(m_hWnd, boton >= 0 ? GetButtonTip(boton).Left(kLargoTip) : CString());
  Invalidate();
}

void CXPToolBar::OnMouseMove(UINT, CPoint punto) { CambiarActivo(BotonEn(punto)); }

LRESULT CXPToolBar::OnMouseLeave(WPARAM, LPARAM) {
  // m_pulsado is left as it is, so a press survives the mouse leaving and coming back.
  CambiarActivo(-1);
  return 0;
}

void CXPToolBar::OnLButtonDown(UINT, CPoint punto) {
  const int boton = BotonEn(punto);
  if (boton < 0 || (GetButtonStyle(boton) & TBBS_DISABLED)) return;
  m_pulsado = boton;
  CambiarActivo(boton);
  // With the capture the bar receives the release even when it happens outside its window.
  SetCapture();
  // Needed besides CambiarActivo, which does nothing when the button was already hot.
  Invalidate();
}

// Released over the button it went down on, the button's command goes to the owner.
void CXPToolBar::OnLButtonUp(UINT, CPoint punto) {
  const int pulsado = m_pulsado;
  // The press is forgotten wherever the release falls, so letting go elsewhere cancels it.
  m_pulsado = -1;
  if (GetCapture() == this) ReleaseCapture();
  Invalidate();
  // Comes last, so the command starts with the press and the capture already cleared.
  if (pulsado >= 0 && BotonEn(punto) == pulsado) kv::PressToolButton(m_hWnd, pulsado);
}
