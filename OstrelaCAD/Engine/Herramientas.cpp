// The engine's tools: the list of the 44, making one current, handing the view's input to it (the
// pan tool takes Ctrl and middle-button events), the cursor and the feedback repaint.
#include <cstdlib>
#include <iterator>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/Cursores.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/HerrEncuadre.h"
#include "OstrelaCAD/Tools/HerrAreaImpresion.h"
#include "OstrelaCAD/Tools/HerrArco.h"
#include "OstrelaCAD/Tools/HerrArea.h"
#include "OstrelaCAD/Tools/HerrCirculo.h"
#include "OstrelaCAD/Tools/HerrCotaLineal.h"
#include "OstrelaCAD/Tools/HerrConectar.h"
#include "OstrelaCAD/Tools/HerrCopiar.h"
#include "OstrelaCAD/Tools/HerrCopiarPropiedades.h"
#include "OstrelaCAD/Tools/HerrDividir.h"
#include "OstrelaCAD/Tools/HerrDescomponer.h"
#include "OstrelaCAD/Tools/HerrEnlace.h"
#include "OstrelaCAD/Tools/HerrEsquema.h"
#include "OstrelaCAD/Tools/HerrEsquina.h"
#include "OstrelaCAD/Tools/HerrDistancia.h"
#include "OstrelaCAD/Tools/HerrEscalar.h"
#include "OstrelaCAD/Tools/HerrGrafica.h"
#include "OstrelaCAD/Tools/HerrHatch.h"
#include "OstrelaCAD/Tools/HerrIDPoint.h"
#include "OstrelaCAD/Tools/HerrImage.h"
#include "OstrelaCAD/Tools/HerrSimetria.h"
#include "OstrelaCAD/Tools/HerrDefSimb.h"
#include "OstrelaCAD/Tools/HerrDefinirEntramado.h"
#include "OstrelaCAD/Tools/HerrEtiqueta.h"
#include "OstrelaCAD/Tools/HerrGirar.h"
#include "OstrelaCAD/Tools/HerrBoceto.h"
#include "OstrelaCAD/Tools/HerrParalela.h"
#include "OstrelaCAD/Tools/HerrPartir.h"
#include "OstrelaCAD/Tools/HerrPoligono.h"
#include "OstrelaCAD/Tools/HerrPolilinea.h"
#include "OstrelaCAD/Tools/HerrProlongar.h"
#include "OstrelaCAD/Tools/HerrPuntero.h"
#include "OstrelaCAD/Tools/Restaura.h"
#include "OstrelaCAD/Tools/HerrSeleccion.h"
#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/HerrUnionParametrica.h"
#include "OstrelaCAD/Tools/HerrVentana.h"
#include "OstrelaCAD/Tools/HerrZoom.h"
#include "OstrelaCAD/Tools/HerrMTexto.h"
#include "OstrelaCAD/Tools/HerrTexto.h"
#include "OstrelaCAD/Tools/HerrVertices.h"
#include "OstrelaCAD/Tools/HerrVinculo.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/Menu.h"

namespace {

// The tools in the order the engine builds them, with their menu commands.
struct FilaHerramienta {
  int id;
  UINT comando;
};
// Several tools share a command (2650, 33302 and 33304 each appear more than once), so a command
// does not identify a tool; the id does.
constexpr FilaHerramienta kHerramientas[] = {
    {kHerrSeleccion, 2650},         {kHerrVertices, 2650},       {kHerrLinea, 33302},
    {kHerrPolilinea, 33303},        {kHerrRectangulo, 33304},    {kHerrPoligono, 33305},
    {kHerrCirculo, 33306},          {kHerrArco, 33307},          {kHerrTexto, 33308},
    {kHerrImagen, 33313},           {kHerrZoom, 33202},          {kHerrDistancia, 2650},
    {kHerrSimbolo, 33312},          {kHerrDefSimbolo, 2650},     {kHerrEtiqueta, 33309},
    {kHerrArea, 2650},              {kHerrAreaImpresion, 33304}, {kHerrMover, 33101},
    {kHerrCopiar, 33104},           {kHerrGirar, 33102},         {kHerrEscalar, 33103},
    {kHerrSimetria, 33105},         {kHerrVentana, 33304},       {kHerrPartir, 33110},
    {kHerrEnlace, 2650},            {kHerrParalela, 33106},      {kHerrDescomponer, 33112},
    {kHerrProlongar, 33108},        {kHerrEsquina, 33107},       {kHerrUnionParametrica, 2650},
    {kHerrIdentificarPunto, 2650},  {kHerrEncuadre, 33207},      {kHerrBoceto, 33318},
    {kHerrMTexto, 33319},           {kHerrCotaLineal, 33310},    {kHerrPuntero, 33311},
    {kHerrCopiarPropiedades, 2650}, {kHerrConectar, 33109},      {kHerrDividir, 33111},
    {kHerrDefinirEntramado, 33302}, {kHerrGrafica, 33315},       {kHerrSombreado, 33317},
    {kHerrEsquema, 33316},          {kHerrVinculo, 33314},
};
// A row added or removed without adjusting kNumeroHerramientas stops the build. The switch in
// Crear is not covered by this check: a row without a case there would quietly become a plain
// CHerr.
static_assert(std::size(kHerramientas) == kNumeroHerramientas);

constexpr int kMargenMarcoSeleccion = 8;  // the selection frame's handle size, pixels

}  // namespace

std::unique_ptr<CHerr> CHerr::Crear(CDatosGraficos& motor, int tipo) {
  // An id missing from the table keeps this command and, having no case in the switch either, ends
  // up as a plain CHerr. The selection, vertex and pan tools are built without the command,
  // although the table lists one for them.
  UINT comando = kComandoRepetir;
  for (const FilaHerramienta& fila : kHerramientas)
    if (fila.id == tipo) comando = fila.comando;
  switch (tipo) {
    case kHerrTexto: return std::make_unique<CHerrTexto>(motor, comando);
    case kHerrMTexto: return std::make_unique<CHerrMTexto>(motor, comando);
    case kHerrSeleccion: return std::make_unique<CHerrSeleccion>(motor);
    case kHerrVertices: return std::make_unique<CHerrVertices>(motor);
    case kHerrEncuadre: return std::make_unique<CHerrEncuadre>(motor);
    case kHerrLinea: return std::make_unique<CHerrLinea>(motor, tipo, comando);
    case kHerrPolilinea: return std::make_unique<CHerrPolilinea>(motor, tipo, comando);
    case kHerrBoceto: return std::make_unique<CHerrBoceto>(motor, tipo, comando);
    case kHerrRectangulo: return std::make_unique<CHerrRect>(motor, tipo, comando);
    case kHerrZoom: return std::make_unique<CHerrZoom>(motor, comando);
    case kHerrVentana: return std::make_unique<CHerrVentana>(motor, comando);
    case kHerrAreaImpresion: return std::make_unique<CHerrAreaImpresion>(motor, comando);
    case kHerrDefinirEntramado: return std::make_unique<CHerrDefinirEntramado>(motor, comando);
    case kHerrSimbolo: return std::make_unique<CHerrSimb>(motor, comando);
    case kHerrDefSimbolo: return std::make_unique<CHerrDefSimb>(motor, comando);
    case kHerrEtiqueta: return std::make_unique<CHerrEtiqueta>(motor, comando);
    case kHerrPuntero: return std::make_unique<CHerrPuntero>(motor, comando);
    case kHerrImagen: return std::make_unique<CHerrImage>(motor, comando);
    case kHerrVinculo: return std::make_unique<CHerrVinculo>(motor, comando);
    case kHerrGrafica: return std::make_unique<CHerrGrafica>(motor, comando);
    case kHerrSombreado: return std::make_unique<CHerrHatch>(motor, comando);
    case kHerrEsquema: return std::make_unique<CHerrEsquema>(motor, comando);
    case kHerrUnionParametrica: return std::make_unique<CHerrUnionParametrica>(motor, comando);
    case kHerrCirculo: return std::make_unique<CHerrCirculo>(motor, tipo, comando);
    case kHerrArco: return std::make_unique<CHerrArco>(motor, comando);
    case kHerrCotaLineal: return std::make_unique<CHerrCotaLineal>(motor, comando);
    case kHerrParalela: return std::make_unique<CHerrParalela>(motor, comando);
    case kHerrPartir: return std::make_unique<CHerrPartir>(motor, comando);
    case kHerrProlongar: return std::make_unique<CHerrProlongar>(motor, comando);
    case kHerrPoligono: return std::make_unique<CHerrPoligono>(motor, comando);
    case kHerrEsquina: return std::make_unique<CHerrEsquina>(motor, comando);
    case kHerrConectar: return std::make_unique<CHerrConectar>(motor, comando);
    case kHerrDescomponer: return std::make_unique<CHerrDescomponer>(motor, comando);
    case kHerrEnlace: return std::make_unique<CHerrEnlace>(motor, comando);
    case kHerrDividir: return std::make_unique<CHerrDividir>(motor, comando);
    case kHerrCopiarPropiedades: return std::make_unique<CHerrCopiarPropiedades>(motor, comando);
    case kHerrDistancia: return std::make_unique<CHerrDistancia>(motor, comando);
    case kHerrArea: return std::make_unique<CHerrArea>(motor, comando);
    case kHerrIdentificarPunto: return std::make_unique<CHerrIDPoint>(motor, comando);
    case kHerrMover: return std::make_unique<CHerrMover>(motor, tipo, comando);
    case kHerrCopiar: return std::make_unique<CHerrCopiar>(motor, comando);
    case kHerrGirar: return std::make_unique<CHerrGirar>(motor, comando);
    case kHerrEscalar: return std::make_unique<CHerrEscalar>(motor, comando);
    case kHerrSimetria: return std::make_unique<CHerrSimetria>(motor, comando);
    default: return std::make_unique<CHerr>(motor, tipo, comando);
  }
}

void CDatosGraficos::CreaHerramientas() {
  // The state shared by the tools is reset before the first one is constructed. The loop only
  // appends, so a second call on a filled list would duplicate every tool.
  CHerr::ReiniciaComun();
  for (const FilaHerramienta& fila : kHerramientas) m_herramientas.push_back(CHerr::Crear(*this, fila.id));
}

// The result is null when the tool has not been built, which callers have to test. The pointer
// stays owned by m_herramientas and must not be deleted.
CHerr* CDatosGraficos::BuscaHerramienta(int id) const {
  for (const auto& herr : m_herramientas)
    if (herr->id == id) return herr.get();
  return nullptr;
}

void CDatosGraficos::RefrescaPanelTrasCambioHerramienta() {
  // The panel object can outlive its window, so both are checked before it is refreshed.
  if (!m_panelHerramientas || !IsWindow(m_panelHerramientas->GetSafeHwnd())) return;
  m_panelHerramientas->MarcarPagina(CGraphicsToolsSheet::kPropiedades);
  m_panelHerramientas->RefrescarPropiedades();
}

void CDatosGraficos::SeleccionaHerramienta(int id, int argumento, int terminarActual) {
  // The swap goes one way only: asking for the selection tool gives the vertex tool while the flag
  // is on, whereas a request for the vertex tool is taken as it is.
  if (id == kHerrSeleccion && EstadoGFlag(cad::kGFlagVertexPointer)) id = kHerrVertices;
  CHerr* nueva = BuscaHerramienta(id);
  // An unknown id leaves the current tool running; it has not been ended and the host gets no
  // message.
  if (!nueva) return;
  const WORD anterior = WORD(m_idHerrActual);
  // The old tool is ended while it is still the current one, so whatever Terminar asks of the
  // engine sees the old state.
  if (terminarActual && m_herrActual) m_herrActual->Terminar(0);
  // The id and the pointer change together and before Activar. Activar may itself fall back to the
  // pointer tool, and assigning them afterwards would undo that fallback.
  m_idHerrActual = id;
  m_herrActual = nueva;
  nueva->Activar(argumento);
  // A host that refused the tool made the pointer tool current meanwhile: report the tool that is.
  EnviaMensajeVista(cad::kMsgToolChanged, 0, LPARAM(MAKELONG(anterior, WORD(m_idHerrActual))));
  RefrescaPanelTrasCambioHerramienta();
}

// Makes the pointer tool current without calling Terminar on the old tool or Activar on the new
// one, so a tool can call it from within its own activation. The caller's id goes into the low
// word of the message as the tool being left, and the pointer's id into the high word.
void CDatosGraficos::SeleccionaHerramientaPuntero(int idLlamante) {
  const int puntero = EstadoGFlag(cad::kGFlagVertexPointer) ? kHerrVertices : kHerrSeleccion;
  CHerr* herr = BuscaHerramienta(puntero);
  if (!herr) return;
  m_idHerrActual = puntero;
  m_herrActual = herr;
  EnviaMensajeVista(cad::kMsgToolChanged, 0, LPARAM(MAKELONG(WORD(idLlamante), WORD(puntero))));
  RefrescaPanelTrasCambioHerramienta();
}

void CDatosGraficos::ActualizaPuntosHerramientas() {
  for (const auto& herr : m_herramientas) herr->ActualizarPuntosDispositivo();
}

CHerr* CDatosGraficos::HerramientaDeBoton(UINT flags) const {
  // Only Ctrl diverts a button event to the pan tool; a middle button in the flags makes no
  // difference here. The result can be null.
  return (flags & MK_CONTROL) ? BuscaHerramienta(kHerrEncuadre) : m_herrActual;
}

void CDatosGraficos::MueveRaton(UINT flags, CPoint punto) {
  // Flags and position are stored before any early return, because CursorVista and Raton3D read
  // them later even if no tool was there to take the move.
  CHerr::Comun().teclasRaton = flags;
  CHerr::Comun().ultimoRaton = punto;
  if (!m_herrActual) return;
  CHerr* encuadre = BuscaHerramienta(kHerrEncuadre);
  // When the pan tool is itself current it gets the event here, once; without this test it would
  // receive the same move twice below.
  if (m_herrActual == encuadre || !(flags & (MK_CONTROL | MK_MBUTTON))) {
    m_herrActual->OnMouseMove(flags, punto);
    return;
  }
  // The pan tool goes first because it may move the view. The current tool then refreshes its
  // device points, and only after that does it handle the move, so it works with positions that
  // match the view.
  if (encuadre) encuadre->OnMouseMove(flags, punto);
  m_herrActual->ActualizarPuntosDispositivo();
  // Reference search is off just for this one call; Restaura puts the previous value back when the
  // function ends.
  Restaura<bool> sinReferencias(CHerr::Comun().referencias, false);
  m_herrActual->OnMouseMove(flags, punto);
}

int CDatosGraficos::GiraRueda(UINT flags, short delta, CPoint pantalla) {
  CHerr::Comun().teclasRaton = flags;
  // Without Ctrl the wheel belongs to the current tool alone. With Ctrl the pan tool takes it, and
  // the current tool only refreshes its device points to suit the view.
  if (!(flags & MK_CONTROL)) {
    if (m_herrActual) m_herrActual->OnMouseWheel(flags, delta, pantalla);
    return 0;
  }
  if (CHerr* encuadre = BuscaHerramienta(kHerrEncuadre)) encuadre->OnMouseWheel(flags, delta, pantalla);
  if (m_herrActual) m_herrActual->ActualizarPuntosDispositivo();
  return 0;
}

void CDatosGraficos::RefrescaCursorTecla(UINT tecla) {
  // These are the two keys that CursorVista takes into account, so no other key can change the
  // cursor.
  if (tecla != VK_SHIFT && tecla != VK_CONTROL) return;
  if (!IsWindow(m_hWndVista)) return;
  // Only a pointer over the view shows the view's cursor.
  POINT raton;
  CRect cliente;
  CWnd* vista = CWnd::FromHandle(m_hWndVista);
  vista->GetClientRect(&cliente);
  // GetCursorPos answers in screen coordinates, so the client rectangle is converted before the
  // test.
  vista->ClientToScreen(&cliente);
  if (!GetCursorPos(&raton) || !cliente.PtInRect(raton)) return;
  // The window is asked to choose its cursor again just as after a mouse move; kHitCliente is the
  // one zone OnSetCursor accepts.
  SendMessage(m_hWndVista, WM_SETCURSOR, WPARAM(m_hWndVista), MAKELPARAM(kHitCliente, 0));
}

// The first match wins: the pan cursor while Ctrl or the middle button is down, 0 for no tool or
// the selection tool, the active reference's cursor unless Shift is held, and last the tool's own.
// The button state is the one stored by the latest mouse or wheel event.
int CDatosGraficos::CursorVista(bool ctrl, bool mayusculas) const {
  const UINT botones = CHerr::Comun().teclasRaton;
  if (ctrl || (botones & MK_MBUTTON)) {
    const CHerr* encuadre = BuscaHerramienta(kHerrEncuadre);
    return encuadre ? encuadre->DameCursor() : 0;
  }
  if (!m_herrActual || m_idHerrActual == kHerrSeleccion) return 0;
  if (m_refEntActual != kRefNinguna && m_herrActual->UsaReferencias() && !mayusculas) return m_refEntActual;
  return m_herrActual->DameCursor();
}

int CDatosGraficos::OnSetCursor(UINT zona) {
  if (zona != kHitCliente) return 0;
  // GetKeyState sets the high bit while a key is down, which makes the short negative.
  const int recurso = CursorVista(GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
  ::SetCursor(CargaCursor(recurso));
  return 1;
}

// Repaints the view together with a tool's feedback by leaving a request in m_rastro and forcing a
// paint at once. PintaRastroPendiente picks the request up during that paint.
void CDatosGraficos::RepintaVistaConHerramienta(CHerr* herr) {
  if (!IsWindow(m_hWndVista)) return;
  // Whatever waits to be painted is painted from the drawing first, so the cached view is current.
  UpdateWindow(m_hWndVista);
  m_rastro = {true, herr};
  InvalidateRect(m_hWndVista, nullptr, FALSE);
  UpdateWindow(m_hWndVista);
  // Cleared again here because UpdateWindow sends no paint when nothing needs updating, as with a
  // hidden window; a leftover request would hold a stale tool pointer for a later paint.
  m_rastro = {};
}

bool CDatosGraficos::PintaRastroPendiente(CDC* dc) {
  if (!m_rastro.pendiente) return false;
  CHerr* herr = m_rastro.herr;
  // The request is taken out before painting, so another paint started meanwhile does not serve it
  // a second time.
  m_rastro = {};
  PintaVistaConHerramienta(dc, herr);
  return true;
}

bool CDatosGraficos::RectanguloMarcoSeleccion(CRect& marco) const {
  double extension[4];
  if (!CalculaExtensionGrupo(m_seleccion, extension)) return false;
  marco = ConvierteRectanguloALogico(extension);
  // Normalizing must come before inflating, as growing an inverted rectangle would shrink it. A
  // top of 100 and bottom of 40 become 40 and 100, then 32 and 108 with the margin. When there is
  // no extent, marco is left untouched.
  marco.NormalizeRect();
  marco.InflateRect(kMargenMarcoSeleccion, kMargenMarcoSeleccion);
  return true;
}

int CDatosGraficos::SolicitaEdicionSeleccion() {
  if (m_seleccion.empty() || !m_seleccion.front()) return 0;
  // The host gets the number of selected entities and the id of the first one only.
  EnviaMensajeVista(cad::kMsgEditSelection, WPARAM(m_seleccion.size()), LPARAM(m_seleccion.front()->m_id));
  return 1;
}

void CDatosGraficos::SeleccionaHerramientaMedida(int id, HWND ventana) {
  SeleccionaHerramienta(id, 1, 1);
  // The window is stored after the switch has finished, so whatever the change of tools did to
  // m_hWndMedida is overridden.
  m_hWndMedida = ventana;
}

// Translates events of a 3D mouse into calls on the pan tool. A fit key zooms directly, while a
// movement becomes simulated mouse events: middle button for panning, right button for zooming.
void CDatosGraficos::Raton3D(const Evento3DRaton* evento) {
  if (!evento) return;
  if (evento->tipo == k3DRatonBotonPulsado) {
    if (evento->valores[0] == k3DRatonTeclaAjuste || evento->valores[0] == k3DRatonTeclaAjusteAlternativa)
      ZoomSeleccionOExtension();
    return;
  }
  CHerr* marco = BuscaHerramienta(kHerrEncuadre);
  if (evento->tipo != k3DRatonMovimiento || !marco) return;
  const LONG tx = evento->valores[0], ty = evento->valores[1], tz = evento->valores[2];
  // The tool's point is copied first because the simulated events may change it while the target
  // is still being computed.
  const CPoint actual = marco->m_puntosVista[0];
  // One event either pans or zooms, never both. Panning needs x or z to be strictly larger than y,
  // so values of 30, 30 and 10 go to the zoom branch.
  if (std::abs(tx) > std::abs(ty) || std::abs(tz) > std::abs(ty)) {
    // The fraction is cut off, so a push smaller than the divisor gives 0 and no event is sent for
    // it.
    const int dx = int(tx / k3DRatonDivisorEncuadre), dy = int(-tz / k3DRatonDivisorEncuadre);
    if (dx != 0 || dy != 0) {
      // The simulated press sets the starting point at the current position, so the move that
      // follows pans by exactly dx and dy.
      marco->OnLButtonDown(0, actual);
      marco->OnMouseMove(MK_MBUTTON, CPoint(actual.x + dx, actual.y + dy));
    }
  } else if (const int dz = int(-ty / k3DRatonDivisorZoom); dz != 0) {
    marco->OnMouseMove(MK_RBUTTON, CPoint(actual.x, actual.y + dz));
  }
  // The current tool is told of the movement even when it was too small to pan or zoom. It gets
  // the last real mouse position, not the simulated one.
  if (m_herrActual) m_herrActual->Evento3DMouse(0, CHerr::Comun().ultimoRaton);
}
