// The tool base's life: start, completion, restart, end, commands, names and prompts.
#include "OstrelaCAD/Tools/Herr.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Prompt bases: IDS_LISTO + 1 + 10 x id, IDS_LISTO + 10 x id, or IDS_LISTO for tools without prompts of
// their own.
constexpr int kHerrPromptUnMas[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                    17, 18, 19, 20, 21, 22, 23, 25, 27, 28, 30};
constexpr int kHerrPromptCero[] = {31, 32, 34, 35, 37, 39};

bool EnLista(std::span<const int> lista, int id) {
  for (int x : lista)
    if (x == id) return true;
  return false;
}

}  // namespace

CHerr::CHerr(CDatosGraficos& motor, int tipo, UINT comando) : m_motor(motor), id(tipo), m_comando(comando) {}

// The static is built on the first call and is one object for all tools, so a change made through
// one tool is seen by the next.
CHerr::EstadoComun& CHerr::Comun() {
  static EstadoComun comun;
  return comun;
}

void CHerr::AsignaColoresRastro(COLORREF fondo) {
  // A background is dark only if all three channels are below 128: RGB(0, 0, 200) counts as light
  // and gives the 192 grey.
  const bool oscuro = GetRValue(fondo) < 0x80 && GetGValue(fondo) < 0x80 && GetBValue(fondo) < 0x80;
  const COLORREF color = oscuro ? RGB(127, 127, 127) : RGB(192, 192, 192);
  Comun().colorPunteado = Comun().colorSolido = color;
}

bool CHerr::EsRepetible() const {
  return id != kHerrSeleccion && id != kHerrVertices && id != kHerrVentana && id != kHerrAreaImpresion;
}

bool CHerr::AdmiteReferencia(DWORD bit) const {
  if (estado != 0) return true;
  // With no point fixed yet these two kinds are turned down: 908 - 901 gives bit 7, or 128, and
  // 909 - 901 gives bit 8, or 256.
  return bit != BitReferencia(kRefPerpendicular) && bit != BitReferencia(kRefTangente);
}

CString CHerr::DameNombre() const {
  if (!nombre.IsEmpty()) return nombre;
  CString texto;
  texto.LoadString(cad::IDS_PRIMER_NOMBRE_HERRAMIENTA + UINT(id));
  return texto;
}

// Tool 7 at step 2 is in the first list and gives IDS_LISTO + 73; tool 31 at step 0 is in the
// second and gives IDS_LISTO + 310. A tool in neither list, other than kHerrUnionParametrica,
// gives IDS_LISTO plus the step, so a new tool with its own prompts must be entered in a list.
UINT CHerr::DameIdMensaje(int paso) const {
  UINT base = cad::IDS_LISTO;
  if (EnLista(kHerrPromptUnMas, id)) base = cad::IDS_LISTO + 1 + 10 * UINT(id);
  else if (EnLista(kHerrPromptCero, id)) base = cad::IDS_LISTO + 10 * UINT(id);
  else if (id == kHerrUnionParametrica) base = cad::IDS_UNION_PARAMETRICA_PUNTO_FINAL - (estado == 0 ? 1 : 0);
  return base + UINT(paso);
}

void CHerr::MostrarMensaje(UINT idTexto) {
  m_motor.EnviaMensajeHost(cad::kMsgStatusPrompt, WPARAM(LOWORD(idTexto)), 0);
}

void CHerr::LimpiaPuntos() {
  for (cad::PuntoMundo& p : m_puntos) p = cad::PuntoMundo{};
  for (CPoint& v : m_puntosVista) v = CPoint(0, 0);
  m_entidadCreada = nullptr;
  estado = 0;
}

bool CHerr::MismaPlanta(const cad::PuntoMundo& a, const cad::PuntoMundo& b) {
  return std::fabs(a.x - b.x) <= cad::kTolerancia && std::fabs(a.y - b.y) <= cad::kTolerancia;
}

int CHerr::RechazaInicio(UINT aviso, UINT mensaje) {
  if (aviso) MostrarMensaje(aviso);
  m_motor.MuestraMensaje(mensaje, MB_OK);
  Terminar(1);
  return 0;
}

void CHerr::CompletaEnClic(UINT flags, CPoint punto) {
  if (PuntoDeClic(flags, punto, nullptr)) Ejecutar();
}

int CHerr::Activar(int /*interactivo*/) {
  // The tool is remembered before the host answers, so a refused start still changes
  // m_idUltimaHerr.
  if (RecordarComoUltima() && m_motor.m_idUltimaHerr != id) m_motor.m_idUltimaHerr = id;
  const LRESULT respuesta = m_motor.EnviaMensajeVista(cad::kMsgOperationStarts, WPARAM(id), LPARAM(id));
  if (respuesta == -1) {
    // A refused pointer tool stays current: going back to it would ask the host again, endlessly.
    Terminar(EsPuntero() ? 0 : 1);
    return -1;
  }
  MostrarMensaje(DameIdMensaje(0));
  LimpiaPuntos();
  return int(respuesta);
}

// The base completion creates nothing and leaves the points and estado as they are; the next
// accepted Activar clears them.
void CHerr::Ejecutar() {
  MostrarMensaje(cad::IDS_LISTO);
  m_motor.EnviaMensajeVista(cad::kMsgOperationDone, WPARAM(id), LPARAM(id));
}

void CHerr::Reiniciar() {
  // The restart goes through the full start, so the host can refuse it; Terminar then clears
  // continua and the chain of repeats stops.
  if (Comun().continua) Activar(0);
  else m_motor.SeleccionaHerramientaPuntero(id);
}

void CHerr::Terminar(int volverAPuntero) {
  m_motor.EnviaMensajeVista(cad::kMsgOperationCancelled, WPARAM(id), LPARAM(id));
  if (volverAPuntero) m_motor.SeleccionaHerramienta(kHerrSeleccion, 1, 0);
  if (CWinApp* app = AfxGetApp()) ::SetCursor(app->LoadStandardCursor(IDC_ARROW));
  EstadoComun& comun = Comun();
  comun.refEncontrada = comun.refAnterior = kRefNinguna;
  m_entidadCreada = nullptr;
  estado = 0;
  comun.continua = false;
}

// The codes run virtual methods, so the current tool's override decides the effect: for CHerrArea,
// 3 finishes an open chain and 4 closes the polygon. The result is 0 for every input, so it does
// not tell whether the code was known.
int CHerr::EjecutarComando(const unsigned* codigo) {
  if (!codigo) return 0;
  switch (*codigo) {
    case kComandoHerrTerminar: Terminar(1); break;
    case kComandoHerrSalir: Salir(); break;
    case kComandoHerrEjecutar: Ejecutar(); break;
    case kComandoHerrCerrar: Cerrar(); break;
    default: break;
  }
  return 0;
}
