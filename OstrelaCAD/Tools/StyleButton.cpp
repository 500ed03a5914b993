/*
 * Draws the buttons that pick a pen or fill style and runs the menu behind them. A click comes
 * back to the button as a reflected command, opens the menu, and the chosen command id is turned
 * into a value, stored, repainted and sent to the parent. The base class does this for both kinds
 * through a first command id and a style count, while the derived classes supply only names and
 * samples. Values outside the style range are shown as a text label instead of a sample.
 */
#include "OstrelaCAD/Tools/StyleButton.h"

#include "OstrelaBIM/UiKit/SwatchDrawing.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Tools/MuestrasEstilo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Menus.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr short kEstilosPluma = 5, kEstilosRelleno = 8;
// Style ids run without gaps from the first one, so eight fill styles end at first + 7. The
// message map needs this upper bound.
constexpr UINT kUltimoComandoEstilo = cad::IDS_PRIMER_ESTILO_RELLENO + kEstilosRelleno - 1;
constexpr int kAnchoMuestraEstilo = 64;

}  // namespace

namespace cad {

// Returns the area left for the label. The raised face loses two pixels per side to its edges, so
// 0,0,60,20 gives 2,2,58,18; the flat one returns the rectangle unchanged.
CRect DibujarCaraBoton(CDC& dc, const CRect& rect, bool relieve) {
  CRect dentro = rect;
  if (relieve) {
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    for (int i = 0; i < 2; ++i) {
      dc.Draw3dRect(&dentro, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
      dentro.DeflateRect(1, 1);
    }
    return dentro;
  }
  DrawRoundFrame(dc, rect);
  return dentro;
}

// False means the value is a real style and the label is untouched, so the caller draws a sample.
// The range is tested first, hence the inherited values must lie outside it. For pens, 0 to 4 give
// false; a value that is neither a style nor inherited gets the IDS_VARIOS text.
bool RotuloValorHeredado(short valor, short primero, short ultimo, bool relieve, CString& rotulo) {
  if (valor >= primero && valor <= ultimo) return false;
  if (valor == kPorCapa) rotulo.LoadString(relieve ? IDS_POR_CAPA : IDS_CAPA_ABREVIADA);
  else if (valor == kPorBloque) rotulo.LoadString(relieve ? IDS_POR_BLOQUE : IDS_BLOQUE_ABREVIADO);
  else rotulo.LoadString(IDS_VARIOS);
  return true;
}

void AnadeValoresHeredados(CMenu& menu, short valor) {
  for (const kv::MenuItemTemplate& entrada : MenuValoresHeredados())
    menu.AppendMenu(entrada.text ? MF_STRING : MF_SEPARATOR, entrada.id, entrada.text);
  // Zero stands for a value that is not inherited, and then neither entry is marked. Otherwise the
  // radio call marks one and clears the other.
  const UINT marcado = valor == kPorCapa ? ID_POR_CAPA : valor == kPorBloque ? ID_POR_BLOQUE : 0;
  if (marcado) menu.CheckMenuRadioItem(ID_POR_CAPA, ID_POR_BLOQUE, marcado, MF_BYCOMMAND);
}

void AsignaMuestraMenu(CMenu& menu, UINT id, int ancho, const PintorMuestra& pintar) {
  SetMenuItemSwatch(menu, id, ancho, pintar);
}

}  // namespace cad

// One command range spans from the first pen id to the last fill id, so both kinds of button share
// this map.
BEGIN_MESSAGE_MAP(CStyleButton, CButton)
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CStyleButton::OnReflectedCommand)
  ON_COMMAND_RANGE(cad::IDS_PRIMER_ESTILO_PLUMA, kUltimoComandoEstilo, &CStyleButton::OnComandoValor)
  ON_COMMAND_RANGE(cad::ID_POR_CAPA, cad::ID_POR_BLOQUE, &CStyleButton::OnComandoValor)
END_MESSAGE_MAP()

void CStyleButton::DrawItem(DRAWITEMSTRUCT* item) {
  CDC& dc = *CDC::FromHandle(item->hDC);
  CRect cara = cad::DibujarCaraBoton(dc, CRect(item->rcItem), m_bRelieve != 0);
  const COLORREF texto = ::GetSysColor(COLOR_MENUTEXT);
  CString rotulo;
  // The last valid value is the count less one. A sample gets the full item rectangle, whereas a
  // label is centred in the inner face.
  if (!cad::RotuloValorHeredado(m_nValor, 0, short(m_estilos - 1), m_bRelieve != 0, rotulo)) {
    DibujarMuestra(dc, CRect(item->rcItem), 0, m_nValor, texto, false);
    return;
  }
  const int modo = dc.SetBkMode(TRANSPARENT);
  const COLORREF anterior = dc.SetTextColor(texto);
  dc.DrawText(rotulo, &cara, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(anterior);
  dc.SetBkMode(modo);
}

// The toolkit's menus are not drawn by their owner: each entry shows its sample as its picture
// (the value's entry with the selection mark) beside its style's name.
void CStyleButton::MostrarMenu() {
  CMenu menu;
  menu.CreatePopupMenu();
  for (short valor = 0; valor < m_estilos; ++valor) {
    CString nombre;
    NombreEstilo(valor, nombre);
    // The id is the first command plus the value, which OnComandoValor undoes: value 2 travels as
    // first + 2.
    const UINT id = m_primerComando + UINT(valor);
    menu.AppendMenu(MF_STRING | (valor == m_nValor ? MF_CHECKED : 0), id, nombre);
    // The value is captured by copy, so the painter stays valid even if it runs after this pass of
    // the loop.
    cad::AsignaMuestraMenu(menu, id, kAnchoMuestraEstilo, [this, valor](CDC& dc, const CRect& item, bool marcado) {
      DibujarMuestra(dc, item, cad::kAnchoMarcaMenu, valor, ::GetSysColor(COLOR_MENUTEXT), marcado);
    });
  }
  if (m_bPermitirHeredados) cad::AnadeValoresHeredados(menu, m_nValor);
  CRect boton;
  GetWindowRect(&boton);
  // The button is the menu's owner, so the choice arrives here as a command and reaches
  // OnComandoValor.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, boton.left, boton.bottom, this);
}

// The value is stored before the parent is told, because SendMessage waits for the handler and
// that may read the button. The message also goes out when the current value is picked again.
void CStyleButton::Elegir(short valor) {
  m_nValor = valor;
  Invalidate();
  if (CWnd* padre = GetParent()) padre->SendMessage(cad::kMsgValorElegido, WPARAM(valor), LPARAM(m_hWnd));
}

// The high word of wParam carries the notification code; codes other than a click return 0.
LRESULT CStyleButton::OnReflectedCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(DWORD(wParam)) != BN_CLICKED) return 0;
  MostrarMenu();
  return 1;
}

void CStyleButton::OnComandoValor(UINT id) {
  // Inherited ids are tested first, as they are not offsets from the first command. They are
  // ignored when the button does not permit them.
  if (id == cad::ID_POR_CAPA || id == cad::ID_POR_BLOQUE) {
    if (m_bPermitirHeredados) Elegir(id == cad::ID_POR_CAPA ? kPorCapa : kPorBloque);
    return;
  }
  // The range holds both buttons' commands: only this one's values count.
  if (id >= m_primerComando && id < m_primerComando + UINT(m_estilos)) Elegir(short(id - m_primerComando));
}

// The two arguments fix the accepted range: five pen styles take the values 0 to 4.
CPenStyleButton::CPenStyleButton() : CStyleButton(cad::IDS_PRIMER_ESTILO_PLUMA, kEstilosPluma) {}

void CPenStyleButton::NombreEstilo(short valor, CString& nombre) const { cad::DameNombreEstiloPluma(valor, nombre); }

void CPenStyleButton::DibujarMuestra(CDC& dc, const CRect& item, int sangria, short valor, COLORREF color,
                                     bool marcado) const {
  cad::DibujarMuestraPluma(dc, item, sangria, valor, color, marcado);
}

CFillStyleButton::CFillStyleButton() : CStyleButton(cad::IDS_PRIMER_ESTILO_RELLENO, kEstilosRelleno) {}

void CFillStyleButton::NombreEstilo(short valor, CString& nombre) const { cad::DameNombreEstiloDibujo(valor, nombre); }

void CFillStyleButton::DibujarMuestra(CDC& dc, const CRect& item, int sangria, short valor, COLORREF color,
                                      bool marcado) const {
  // A fill value is first turned into a brush description, zeroed beforehand, and the sample is
  // drawn from that; the pen sample takes its value directly.
  LOGBRUSH brocha{};
  cad::DescripcionRelleno(valor, brocha);
  cad::DibujarMuestraRelleno(dc, item, sangria, brocha, color, marcado);
}
