// The project's undo actions and its answers to the engine's operation bracket.
#include <cstring>
#include <iterator>

#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/calculo/UnionTuberias.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/OstrelaCAD.h"

namespace {

// Ties the engine's start, end and cancel callbacks to the project's undo list. A start callback
// opens a named action for drawing and editing tools and for the codes in kOperaciones. While it
// is open, the Archivar methods record into it what changes, and the end or cancel callback closes
// or discards it. Project and engine share one id per action, held in m_idAccionActual. Undo and
// redo replay recorded actions through MoverAccion.
constexpr DWORD kGFlagAccionesHost = 0x400000;
constexpr int kHerrPolilinea = 3, kHerrDistancia = 11, kHerrArea = 15;
constexpr int kLongitudNombre = 260;
constexpr const char* kCapaPolilineas = "~App~polylines~";
constexpr DWORD kFlagsCapaPolilineas = 0x4002;

// The engine's operations that are actions of the project, by code.
struct NombreOperacion {
  UINT codigo;
  const char* nombre;
};
// An entry here is enough for the start, end and cancel callbacks to treat its code as an action.
constexpr NombreOperacion kOperaciones[] = {
    {10001, "Cambiar color de trazo"},   {10002, "Cambiar estilo de trazo"}, {10003, "Cambiar color de relleno"},
    {10004, "Cambiar estilo de relleno"}, {10005, "Cambiar a capa '%s'"},    {10101, "Cortar %d entidades"},
    {10103, "Pegar"},                     {10104, "Eliminar %d entidades"},  {10105, "Convertir líneas en polilíneas"},
    {10106, "Editar cotas"},              {10107, "Editar textos"},          {10108, "Editar %s"},
};
// The codes whose text holds a format specifier. Each needs its own case in NombreAccion, because
// the default case returns the text unformatted.
constexpr UINT kOpCambiarCapa = 10005, kOpCortar = 10101, kOpEliminar = 10104, kOpEditar = 10108;

// Operations after which the engine's undo list no longer matches the project's.
constexpr UINT kOperacionesQueVacian[] = {10201, 10202, 10203, 10301, 10302};

// The entity kinds an edit names (10108), by the engine's type index.
const char* NombreTipoEditado(LONG_PTR tipo) {
  switch (tipo) {
    case 6: return "texto";
    case 7: return "etiqueta";
    case 8: return "Imagen";
    case 10: return "cota lineal";
    case 11: return "puntero";
    case 12: return "gráfica";
    case 13: return "sombreado";
    case 14: return "esquema";
    default: return "";
  }
}

const NombreOperacion* BuscarOperacion(UINT codigo) {
  for (const NombreOperacion& operacion : kOperaciones)
    if (operacion.codigo == codigo) return &operacion;
  return nullptr;
}

// The callbacks share this test with BuscarOperacion, so a code that opens an action at its start
// also closes or discards it.
bool EsHerramienta(UINT codigo) { return sgEsHerramientaDibujo(int(codigo)) || sgEsHerramientaEdicion(int(codigo)); }

// The meaning of extra depends on the code: a layer id for 10005, a count for 10101 and 10104, a
// type index for 10108. Code 10104 with extra 3 gives "Eliminar 3 entidades".
CString NombreAccion(UINT codigo, LONG_PTR extra) {
  CString nombre;
  if (EsHerramienta(codigo)) {
    char texto[kLongitudNombre] = {};
    sgDameNombreHerramienta(int(codigo), texto, kLongitudNombre);
    // The length is bounded by the buffer, so a name that fills it without a terminator is not
    // read past its end.
    return CString(texto, int(strnlen(texto, kLongitudNombre)));
  }
  const NombreOperacion* operacion = BuscarOperacion(codigo);
  if (!operacion) return nombre;
  switch (codigo) {
    case kOpCambiarCapa: {
      char capa[kLongitudNombre] = {};
      if (!sgDameNombreCapa(DWORD(extra), capa, kLongitudNombre) || !capa[0]) return "Cambiar de capa";
      nombre.Format(operacion->nombre, capa);
      return nombre;
    }
    case kOpCortar:
    case kOpEliminar:
      nombre.Format(operacion->nombre, int(extra));
      return nombre;
    case kOpEditar:
      nombre.Format(operacion->nombre, NombreTipoEditado(extra));
      return nombre;
    default:
      return operacion->nombre;
  }
}

// A pipe run drawn with the polyline tool goes off the selection to its own hidden layer, where it
// stays once laid out as runs; its id, or 0.
DWORD ApartarPolilinea() {
  const DWORD primera = sgDamePrimeraEntSel();
  if (!primera) return 0;
  CDWordArray resto;
  // The rest of the selection is collected before it is changed, since this walk goes through the
  // selection itself.
  for (DWORD id = sgDameSiguienteEntSel(primera); id; id = sgDameSiguienteEntSel(id)) resto.Add(id);
  if (resto.IsEmpty()) sgAnularSeleccion();
  else sgSeleccionaEntidades(resto.GetData(), int(resto.GetSize()), 1, 0);
  const DWORD capa = DWORD(sgNuevaCapaEx(kCapaPolilineas, kFlagsCapaPolilineas, -1, -1, -1, -1));
  if (capa) sgCambiaEntidadDeCapa(primera, capa);
  return primera;
}

}  // namespace

void CProntuario::CrearAccion(const CString& nombre) {
  if (m_acciones.DameAbierta()) return;  // the open one goes on recording
  m_idAccionActual = m_acciones.Crear(nombre);
  sgCreateAction(m_idAccionActual);
}

void CProntuario::CerrarAccion() {
  // The labels after the action are taken only if those before it were, and while the action is
  // still open.
  if (CAction* abierta = m_acciones.DameAbierta(); abierta && abierta->m_rotulosAntes.Tomado())
    abierta->m_rotulosDespues.Tomar(m_arrElementos);
  sgEndAction(m_idAccionActual);
  m_acciones.Cerrar();
  m_idAccionActual = 0;
}

void CProntuario::AnularAccion() {
  sgRemoveAction(m_idAccionActual);
  m_acciones.Anular(m_idAccionActual);
  m_idAccionActual = 0;
}

// Shared by undo and redo. If the step returns 0, the current action and the project's state marks
// stay as they were. m_nFlags goes by reference, so the step can change it.
int CProntuario::MoverAccion(CAction* accion, int (CAction::*paso)(CProntuario&, int&), CAction* nuevaActual) {
  if (!(accion->*paso)(*this, m_nFlags)) return 0;
  m_acciones.AsignaActual(nuevaActual);
  m_bModificado = 1;
  // Results calculated before the step no longer count as current.
  m_bCalculado = 0;
  return 1;
}

int CProntuario::Deshacer() {
  CAction* actual = m_acciones.DameActual();
  if (!actual) return 0;
  // With actions A, B and C and C current, undoing C makes B current; a redo then applies C and
  // makes it current again.
  MoverAccion(actual, &CAction::Deshacer, m_acciones.DameAnterior());
  return 1;
}

int CProntuario::Rehacer() {
  if (CAction* siguiente = m_acciones.DameSiguiente()) MoverAccion(siguiente, &CAction::Rehacer, siguiente);
  return 0;
}

// Like the other Archivar methods, records nothing when no action is open.
void CProntuario::ArchivarCreado(const CElemento& elemento) {
  if (CAction* abierta = m_acciones.DameAbierta()) abierta->Archivar(abierta->m_arrCreados, elemento);
}

void CProntuario::ArchivarBorrado(const CElemento& elemento) {
  if (CAction* abierta = m_acciones.DameAbierta()) abierta->Archivar(abierta->m_arrBorrados, elemento);
}

void CProntuario::ArchivarModificado(const CElemento& elemento) {
  if (CAction* abierta = m_acciones.DameAbierta()) abierta->Archivar(abierta->m_arrModificados, elemento);
}

void CProntuario::ArchivarRotulos() {
  CAction* abierta = m_acciones.DameAbierta();
  // Only the first call in an action takes the labels, so later calls cannot overwrite the state
  // it started from.
  if (abierta && !abierta->m_rotulosAntes.Tomado()) abierta->m_rotulosAntes.Tomar(m_arrElementos);
}

// Call it before changing m_nFlags: the first call in an action saves the flags whole, later ones
// only widen the mask. Calls with 1 and then 4 leave the first flags and mask 5.
void CProntuario::ArchivarFlags(int mascara) {
  CAction* abierta = m_acciones.DameAbierta();
  if (!abierta) return;
  if (!abierta->m_bFlagsGuardados) {
    abierta->m_bFlagsGuardados = 1;
    abierta->m_nFlags = m_nFlags;
  }
  abierta->m_nMascaraFlags |= mascara;
}

int CProntuario::OnInicioOperacion(UINT codigo, LONG_PTR extra) {
  const bool medida = codigo == UINT(kHerrDistancia) || codigo == UINT(kHerrArea);
  // Set again at every start, so the 0 left by a distance or area measurement does not last into
  // the next operation.
  sgModificaGFlag(kGFlagAccionesHost, medida ? 0 : 1);
  if (EsHerramienta(codigo) || BuscarOperacion(codigo)) CrearAccion(NombreAccion(codigo, extra));
  return 1;
}

int CProntuario::OnFinOperacion(UINT codigo) {
  if (codigo == cad::kOpPaste) m_bPegando = false;
  // A pipe polyline is laid as runs inside the polyline tool's own action.
  if (codigo == UINT(kHerrPolilinea) && sgGetToolData(kHerrPolilinea) == DWORD(kTipoConducto))
    if (const DWORD polilinea = ApartarPolilinea()) ConvertirPolilineaEnTramos(*this, polilinea);
  if (EsHerramienta(codigo) || BuscarOperacion(codigo)) CerrarAccion();
  for (UINT vacia : kOperacionesQueVacian)
    if (codigo == vacia) m_acciones.Vaciar();
  // Clears the pipe mark, so the next polyline is laid as runs only if the mark is set again.
  sgSetToolData(kHerrPolilinea, 0);
  return 1;
}

int CProntuario::OnOperacionCancelada(UINT codigo) {
  if (codigo == cad::kOpPaste) m_bPegando = false;
  if (EsHerramienta(codigo) || BuscarOperacion(codigo)) AnularAccion();
  return 1;
}
