// The engine's command table: every command of menus, tool bars, the property bar and the tool
// panel with its tool or zoom code, group, categories and picture, when it can run, what running
// it does and whether it shows a check mark; the coded availability test over the selection.
#include <algorithm>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/Alineacion.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogoLimpiarDibujo.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/Recorte.h"
#include "OstrelaCAD/Engine/SimboloAsociado.h"
#include "OstrelaCAD/Engine/Vinculos.h"
#include "OstrelaCAD/Engine/BuscarReemplazarBarra.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/Window.h"

namespace {

using Motor = CDatosGraficos;

// Categories of the tool panel's commands page.
constexpr DWORD kCatArchivo = 0x3, kCatEdicion = 0x5, kCatCapas = 0xD, kCatGestionCapas = 0x89, kCatZoom = 0x11,
                kCatDibujo = 0x21, kCatHerramientas = 0x81;

// Command ids that the dispatch names.
constexpr UINT kCmdCortar = 57635, kCmdCopiar = 57634, kCmdPegar = 57637;
// Ids used by name outside their table row, or without one. The vertex selection command 33301 has
// no row, so running it, testing it and marking it are each handled by a branch of their own; the
// others named here are found through kComandos.
constexpr UINT kCmdPropiedades = 33117, kCmdInformacion = 33702, kCmdVistaDinamica = 33207,
               kCmdOpciones = 33701, kCmdSeleccionVertices = 33301;
// Each of these ids serves twice in its row: as the template argument of OrdenDisponible, and at
// run time as the id that Ordenar hands to OrdenDibujo. Both must name the same command, or the
// test would answer for a different move.
constexpr UINT kOrdenEntidadAlFrente = 40135, kOrdenEntidadAlFondo = 40136, kOrdenEntidadAdelante = 40137,
               kOrdenEntidadAtras = 40138, kOrdenCapaAlFrente = 40131, kOrdenCapaAlFondo = 40132,
               kOrdenCapaAdelante = 40133, kOrdenCapaAtras = 40134;

// Windows identifies a registered format by its name: whoever registers the same string gets the
// same number. Changing the text makes data stored under the old name invisible to PuedePegar.
constexpr const char* kFormatoPortapapeles = "OstrelaCADClipboardDataFormat";

// What a row's tool field holds.
enum class Clase { Accion, Herramienta, Zoom };

// One command. A non-null accion wins over clase, so a tool row may replace the plain start of its
// tool, as kCmdVistaDinamica does, and still keep its tool number for the check mark and the use
// count.
struct FilaComando {
  // The key of the table. BuscaFila stops at the first match, so a second row with the same id
  // would never be reached.
  UINT id;
  Clase clase;
  // Zoom codes and tool numbers overlap, and action rows hold a filler 0, so this value means
  // nothing until clase has been looked at.
  int herramienta;  // the tool a tool row starts, the code of a zoom row
  UINT grupo;
  DWORD categorias;
  int imagen;
  // Gets only the engine, not the command id; a test that depends on the id must have it built in,
  // as OrdenDisponible does.
  int (*habilitado)(const Motor&);  // null: always
  // Gets the id, so one function can serve a family of rows, such as Recortar, Alinear or Ordenar.
  int (*accion)(Motor&, UINT id);   // null: start the tool, or zoom by the code
};

// Availability tests.
bool HayEntidades(const Motor& m) {
  // Stops at the first layer that holds anything. Hidden and locked layers count as well, and a
  // drawing without layers gives false.
  return std::ranges::any_of(m.m_capas, [](const auto& capa) { return !capa->m_entidades.IsEmpty(); });
}
int Dibujo(const Motor& m) { return HayEntidades(m) ? 1 : 0; }
// The tests answer 1 or 0 as int, because PuedeEjecutarComando returns their value unchanged.
int Seleccion(const Motor& m) { return m.m_seleccion.empty() ? 0 : 1; }
int UnaSeleccionada(const Motor& m) { return m.m_seleccion.size() == 1 ? 1 : 0; }
int MasDeUna(const Motor& m) { return m.m_seleccion.size() > 1 ? 1 : 0; }
// Used by the two spacing rows: two entities have a single gap between them, so there is nothing
// to even out before the third.
int MasDeDos(const Motor& m) { return m.m_seleccion.size() > 2 ? 1 : 0; }

// The member to ask is a template argument, so each instance is an ordinary function that fits the
// habilitado pointer. A new capability needs no new test, provided that its member is const, takes
// nothing and returns bool.
template <bool (CEntidad::*Puede)() const>
int Alguna(const Motor& m) {
  // One capable entity is enough, even when others in the selection are not, so the tool that
  // starts can meet entities that answer false. An empty selection gives 0.
  return std::ranges::any_of(m.m_seleccion, [](const CEntidad* e) { return (e->*Puede)(); }) ? 1 : 0;
}
// Stricter than Alguna: exactly two entities, and both must be capable. With three selected the
// answer is 0 even if all three qualify.
template <bool (CEntidad::*Puede)() const>
int DosQue(const Motor& m) {
  // The size is compared first, so the indexes 0 and 1 are read only when they exist.
  return m.m_seleccion.size() == 2 && (m.m_seleccion[0]->*Puede)() && (m.m_seleccion[1]->*Puede)() ? 1 : 0;
}

// Unlike DosQue, this tolerates other entities in the selection: five selected with two
// connectable ones gives 1. The count stops at three because any number from two up has the same
// answer.
int Conectables(const Motor& m) {
  int si = 0;
  for (const CEntidad* e : m.m_seleccion) {
    if (si >= 3) break;
    if (e->PuedeConectarse()) ++si;
  }
  return si >= 2 ? 1 : 0;
}

// Needs two line entities of the same kind, open or closed. Two open ones give 1 and two closed
// ones give 1, but one open and one closed give 0, however many entities of other classes are
// selected with them.
int Unibles(const Motor& m) {
  int abiertas = 0, cerradas = 0;
  for (const CEntidad* e : m.m_seleccion) {
    if (!e->EsDeClase(kClaseLinea)) continue;
    if (e->m_flags & kEFlagCerrada) ++cerradas;
    else ++abiertas;
    // Either counter reaching two settles the answer, so the rest of the selection is not visited.
    if (abiertas > 1 || cerradas > 1) return 1;
  }
  return 0;
}

// The figure a boundary entity closes: 0 none, 1 open, 2 a closed polyline, 3 a circle.
int TipoFigura(const CEntidad& e) {
  // The closed figures are asked about before the line class, since that class can also hold
  // closed entities, as the closed flag read in Unibles shows. Testing the class first would
  // report those as 1 and disable the commands that need a closed figure.
  if (e.EsCirculo()) return 3;
  if (e.EsPolilineaCerrada()) return 2;
  return e.EsDeClase(kClaseLinea) ? 1 : 0;
}
// Accepts the types 2 and 3. The row for 33113 uses the looser test below, which also takes an
// open line; 33114 and 33115 need an inside and an outside, hence a closed figure.
int FiguraCerrada(const Motor& m) { return m.m_seleccion.size() == 1 && TipoFigura(*m.m_seleccion[0]) >= 2 ? 1 : 0; }
int FiguraCualquiera(const Motor& m) { return m.m_seleccion.size() == 1 && TipoFigura(*m.m_seleccion[0]) >= 1 ? 1 : 0; }

int ConBloque(const Motor& m) {
  return std::ranges::any_of(m.m_seleccion, [](const CEntidad* e) { return e->EsDeClase(kClaseBloque); }) ? 1 : 0;
}
int ConVinculo(const Motor& m) {
  return std::ranges::any_of(m.m_seleccion, [](const CEntidad* e) { return e->EsVinculo(); }) ? 1 : 0;
}

int PuedePegar(const Motor& m) {
  // Pasting is offered only while the selection tool or the vertex tool is current; with a drawing
  // tool active the answer is 0 whatever the clipboard holds.
  if (m.IdHerramientaActual() != kHerrSeleccion && m.IdHerramientaActual() != kHerrVertices) return 0;
  // Any one of text, bitmap or the engine's own format is enough. These queries do not need the
  // clipboard to be opened, and registering an already registered name just returns its existing
  // number, so the test can be repeated freely.
  return IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_DIB) ||
                 IsClipboardFormatAvailable(RegisterClipboardFormat(kFormatoPortapapeles))
             ? 1
             : 0;
}

// A history with a single entry is not enough: it takes two or more before the previous zoom is
// offered.
int ZoomPrevioPosible(const Motor& m) { return m.m_historialZoom.size() > 1 ? 1 : 0; }

int CapaOcultaVisualizable(const Motor& m) {
  return std::ranges::any_of(m.m_capas,
                             [](const auto& c) {
                               // A hidden layer whose visibility is fixed does not count. If all
                               // the hidden layers are of that sort, the command stays disabled.
                               return (c->m_flags & kCFlagOculta) && !(c->m_flags & kCFlagVisibilidadFija);
                             })
             ? 1
             : 0;
}
// Desaislar is available only while m_estadoCapas holds something, so the command depends on that
// saved state and not on the selection.
int AislamientoPendiente(const Motor& m) { return m.m_estadoCapas.empty() ? 0 : 1; }
int CapaBloqueadaDesbloqueable(const Motor& m) {
  return std::ranges::any_of(m.m_capas,
                             [](const auto& c) {
                               // The same pattern as for hidden layers: locked layers count only
                               // if their lock is not fixed.
                               return (c->m_flags & kCFlagBloqueada) && !(c->m_flags & kCFlagBloqueoFijo);
                             })
             ? 1
             : 0;
}

// Draw order: the selection's own test and move.
template <UINT Comando>
int OrdenDisponible(const Motor& m) {
  // The id comes from the template argument because habilitado is not given one, so each order
  // command has its own instance in the table.
  return m.OrdenDibujoDisponible(Comando) ? 1 : 0;
}

// Actions.
int Importar(Motor& m, UINT) { return m.ImportarFichero(cad::kImportaTodo); }
int Exportar(Motor& m, UINT) { return m.ExportarFichero(cad::kExportaTodo); }
int Cortar(Motor& m, UINT) { return m.Cortar(); }
int Copiar(Motor& m, UINT) { return m.Copiar(); }
int Pegar(Motor& m, UINT) { return m.Pegar(); }
int Propiedades(Motor& m, UINT) { return m.AbreDialogo(cad::kDialogoPropiedades); }
// Serves the three consecutive ids from 33113 to 33115 and no others, since the id is turned
// directly into an index.
int Recortar(Motor& m, UINT id) {
  // Listed in the order of the ids: 33113 takes entry 0, 33114 entry 1 and 33115 entry 2.
  // Reordering either side changes what the menu entries do.
  constexpr int kModos[] = {cad::kRecorteSoloParte, cad::kRecorteQuitaDentro, cad::kRecorteQuitaFuera};
  // The last argument is false only for 33113, the mode that its row also offers for an open line.
  return cad::RecortaConSeleccion(m, kModos[id - 33113], id != 33113);
}
int Unir(Motor& m, UINT) { return m.UneLineas(nullptr, true); }
int Simplificar(Motor& m, UINT) { return m.SimplificaSeleccion(0); }
int ForzarCota(Motor& m, UINT) { return m.ForzarCota(); }
int CambiarSimbolo(Motor& m, UINT) { return cad::CambiaSimboloAsociadoSeleccion(m); }
int ActualizarVinculos(Motor& m, UINT) { return cad::ActualizaVinculosSeleccionados(m); }
int BuscarReemplazar(Motor& m, UINT) { return cad::AbreBuscarReemplazar(m); }
int SeleccionarTodo(Motor& m, UINT) { return m.SeleccionaTodoEx(0); }
int AnularSeleccion(Motor& m, UINT) {
  m.VaciaSeleccion();
  return 1;
}
int InvertirSeleccion(Motor& m, UINT) { return m.InvierteSeleccion(); }
int SeleccionarConectadas(Motor& m, UINT) { return m.SeleccionaEntidadesConectadas(); }
int SeleccionarConFiltro(Motor& m, UINT) { return m.SeleccionaTodoConFiltro(); }
// The alignment kind is the distance of the id from the base of its family; the two functions
// below work likewise. The ids of a family must therefore stay consecutive and in the order of the
// kinds.
int Alinear(Motor& m, UINT id) { return cad::AlinearSeleccion(m, int(id - cad::kComandoAlinear)); }
int Espaciar(Motor& m, UINT id) { return cad::EspaciarSeleccion(m, int(id - cad::kComandoEspaciar)); }
int IgualarTamano(Motor& m, UINT id) { return cad::IgualarTamanoSeleccion(m, int(id - cad::kComandoIgualarTamano)); }
int GestionCapas(Motor& m, UINT) { return m.GestionarCapas(); }
int OcultarCapas(Motor& m, UINT) { return m.OcultaCapasSeleccion(); }
int VisualizarCapas(Motor& m, UINT) { return m.MuestraTodasCapas(); }
int Aislar(Motor& m, UINT) { return m.AislaCapasSeleccion(); }
int Desaislar(Motor& m, UINT) { return m.RestauraCapasAisladas(); }
int Bloquear(Motor& m, UINT) { return m.BloqueaCapasSeleccion(); }
int Desbloquear(Motor& m, UINT) { return m.DesbloqueaTodasCapas(); }
int CapaActual(Motor& m, UINT) { return m.CapaDeSeleccionActual(); }
int Ordenar(Motor& m, UINT id) { return m.OrdenDibujo(id); }
// A toggle: from any other tool it starts kHerrEncuadre, and when that one is already current it
// goes to the vertex tool. Without this action the row would merely start kHerrEncuadre again.
int VistaDinamica(Motor& m, UINT) {
  if (m.IdHerramientaActual() == kHerrEncuadre) {
    // Set as in the vertex selection command, so that EstaComandoMarcado, which wants both this
    // flag and the tool, can show that command as active afterwards.
    m.ModificaGFlag(cad::kGFlagVertexPointer, 1);
    m.SeleccionaHerramienta(kHerrVertices, 1, 1);
  } else {
    m.SeleccionaHerramienta(kHerrEncuadre, 1, 1);
  }
  return 1;
}
// The value returned here reaches the caller of EjecutaComando; the results of the other actions
// are dropped there.
int Opciones(Motor& m, UINT) { return m.DialogoOpciones(); }
int Simbolos(Motor& m, UINT) { return m.GestionarSimbolos(); }
int EstilosAcotacion(Motor& m, UINT) { return m.DialogoEstilosAcotacion(); }
int Plumillas(Motor& m, UINT) { return m.DialogoPlumillas(nullptr); }
int LimpiarDibujo(Motor& m, UINT) {
  cad::DialogoLimpiarDibujo(m);
  return 1;
}

constexpr auto A = Clase::Accion;
constexpr auto H = Clase::Herramienta;
constexpr auto Z = Clase::Zoom;

// Filled into the engine's table in this order.
constexpr FilaComando kComandos[] = {
    {33001, A, 0, cad::IDS_GRUPO_ARCHIVO, kCatArchivo, 0, nullptr, Importar},
    {33002, A, 0, cad::IDS_GRUPO_ARCHIVO, kCatArchivo, 1, Dibujo, Exportar},
    {kCmdCortar, A, 0, cad::IDS_GRUPO_PORTAPAPELES, kCatEdicion, 2, Seleccion, Cortar},
    {kCmdCopiar, A, 0, cad::IDS_GRUPO_PORTAPAPELES, kCatEdicion, 3, Seleccion, Copiar},
    {kCmdPegar, A, 0, cad::IDS_GRUPO_PORTAPAPELES, kCatEdicion, 4, PuedePegar, Pegar},
    {kCmdPropiedades, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 5, Seleccion, Propiedades},
    {33101, H, kHerrMover, cad::IDS_GRUPO_EDICION, kCatEdicion, 6, Alguna<&CEntidad::PuedeMoverse>, nullptr},
    {33102, H, kHerrGirar, cad::IDS_GRUPO_EDICION, kCatEdicion, 7, Alguna<&CEntidad::PuedeGirarse>, nullptr},
    {33103, H, kHerrEscalar, cad::IDS_GRUPO_EDICION, kCatEdicion, 8, Alguna<&CEntidad::PuedeEscalarse>, nullptr},
    {33104, H, kHerrCopiar, cad::IDS_GRUPO_EDICION, kCatEdicion, 9, Alguna<&CEntidad::PuedeDuplicarse>, nullptr},
    {33105, H, kHerrSimetria, cad::IDS_GRUPO_EDICION, kCatEdicion, 10, Alguna<&CEntidad::PuedeHacerseSimetria>, nullptr},
    {33106, H, kHerrParalela, cad::IDS_GRUPO_EDICION, kCatEdicion, 11, Alguna<&CEntidad::PuedeHacerseParalela>, nullptr},
    {33107, H, kHerrEsquina, cad::IDS_GRUPO_EDICION, kCatEdicion, 12, DosQue<&CEntidad::PuedeFormarEsquina>, nullptr},
    {33108, H, kHerrProlongar, cad::IDS_GRUPO_EDICION, kCatEdicion, 13, DosQue<&CEntidad::PuedeProlongarse>, nullptr},
    {33109, H, kHerrConectar, cad::IDS_GRUPO_EDICION, kCatEdicion, 14, Conectables, nullptr},
    {33110, H, kHerrPartir, cad::IDS_GRUPO_EDICION, kCatEdicion, 15, Alguna<&CEntidad::PuedePartirse>, nullptr},
    {33111, H, kHerrDividir, cad::IDS_GRUPO_EDICION, kCatEdicion, 16, Alguna<&CEntidad::PuedeDividirse>, nullptr},
    {33112, H, kHerrDescomponer, cad::IDS_GRUPO_EDICION, kCatEdicion, 17, Alguna<&CEntidad::PuedeDescomponerse>, nullptr},
    {33113, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 18, FiguraCualquiera, Recortar},
    {33114, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 19, FiguraCerrada, Recortar},
    {33115, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 20, FiguraCerrada, Recortar},
    {33116, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 21, Unibles, Unir},
    {33118, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 22, Alguna<&CEntidad::PuedeSimplificarse>, Simplificar},
    {33124, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 28, ConBloque, CambiarSimbolo},
    {33125, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 29, ConVinculo, ActualizarVinculos},
    {33126, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 30, Dibujo, BuscarReemplazar},
    {33127, A, 0, cad::IDS_GRUPO_EDICION, kCatEdicion, 31, Dibujo, ForzarCota},
    {33119, A, 0, cad::IDS_GRUPO_SELECCION, kCatEdicion, 23, Dibujo, SeleccionarTodo},
    {33120, A, 0, cad::IDS_GRUPO_SELECCION, kCatEdicion, 24, Seleccion, AnularSeleccion},
    {33121, A, 0, cad::IDS_GRUPO_SELECCION, kCatEdicion, 25, Dibujo, InvertirSeleccion},
    {33122, A, 0, cad::IDS_GRUPO_SELECCION, kCatEdicion, 26, Seleccion, SeleccionarConectadas},
    {33123, A, 0, cad::IDS_GRUPO_SELECCION, kCatEdicion, 27, Dibujo, SeleccionarConFiltro},
    {33130, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 32, MasDeUna, Alinear},
    {33131, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 33, MasDeUna, Alinear},
    {33132, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 34, MasDeUna, Alinear},
    {33133, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 35, MasDeUna, Alinear},
    {33134, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 36, MasDeUna, Alinear},
    {33135, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 37, MasDeUna, Alinear},
    {33136, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 38, MasDeDos, Espaciar},
    {33137, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 39, MasDeDos, Espaciar},
    {33138, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 40, MasDeUna, IgualarTamano},
    {33139, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 41, MasDeUna, IgualarTamano},
    {33140, A, 0, cad::IDS_GRUPO_ALINEACION, kCatEdicion, 42, MasDeUna, IgualarTamano},
    {kOrdenEntidadAlFrente, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 43, OrdenDisponible<kOrdenEntidadAlFrente>, Ordenar},
    {kOrdenEntidadAlFondo, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 44, OrdenDisponible<kOrdenEntidadAlFondo>, Ordenar},
    {kOrdenEntidadAdelante, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 45, OrdenDisponible<kOrdenEntidadAdelante>, Ordenar},
    {kOrdenEntidadAtras, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 46, OrdenDisponible<kOrdenEntidadAtras>, Ordenar},
    {kOrdenCapaAlFrente, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 47, OrdenDisponible<kOrdenCapaAlFrente>, Ordenar},
    {kOrdenCapaAlFondo, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 48, OrdenDisponible<kOrdenCapaAlFondo>, Ordenar},
    {kOrdenCapaAdelante, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 49, OrdenDisponible<kOrdenCapaAdelante>, Ordenar},
    {kOrdenCapaAtras, A, 0, cad::IDS_GRUPO_ORDENAR, kCatEdicion, 50, OrdenDisponible<kOrdenCapaAtras>, Ordenar},
    {33703, A, 0, cad::IDS_GRUPO_CAPAS, kCatGestionCapas, 51, nullptr, GestionCapas},
    {33401, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 52, Seleccion, OcultarCapas},
    {33402, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 53, CapaOcultaVisualizable, VisualizarCapas},
    {33403, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 54, Seleccion, Aislar},
    {33404, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 55, AislamientoPendiente, Desaislar},
    {33405, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 56, Seleccion, Bloquear},
    {33406, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 57, CapaBloqueadaDesbloqueable, Desbloquear},
    {33407, A, 0, cad::IDS_GRUPO_CAPAS, kCatCapas, 58, UnaSeleccionada, CapaActual},
    {33201, Z, 1, cad::IDS_GRUPO_ZOOM, kCatZoom, 59, nullptr, nullptr},
    {33202, H, kHerrZoom, cad::IDS_GRUPO_ZOOM, kCatZoom, 60, nullptr, nullptr},
    {33203, Z, 2, cad::IDS_GRUPO_ZOOM, kCatZoom, 61, ZoomPrevioPosible, nullptr},
    {33204, Z, 3, cad::IDS_GRUPO_ZOOM, kCatZoom, 62, Seleccion, nullptr},
    {33206, Z, 5, cad::IDS_GRUPO_ZOOM, kCatZoom, 63, nullptr, nullptr},
    {33205, Z, 4, cad::IDS_GRUPO_ZOOM, kCatZoom, 64, nullptr, nullptr},
    {kCmdVistaDinamica, H, kHerrEncuadre, cad::IDS_GRUPO_VER, kCatZoom, 65, nullptr, VistaDinamica},
    {33302, H, kHerrLinea, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 69, nullptr, nullptr},
    {33303, H, kHerrPolilinea, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 70, nullptr, nullptr},
    {33304, H, kHerrRectangulo, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 71, nullptr, nullptr},
    {33305, H, kHerrPoligono, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 72, nullptr, nullptr},
    {33306, H, kHerrCirculo, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 73, nullptr, nullptr},
    {33307, H, kHerrArco, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 74, nullptr, nullptr},
    {33308, H, kHerrTexto, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 75, nullptr, nullptr},
    {33319, H, kHerrMTexto, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 76, nullptr, nullptr},
    {33309, H, kHerrEtiqueta, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 77, nullptr, nullptr},
    {33310, H, kHerrCotaLineal, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 78, nullptr, nullptr},
    {33311, H, kHerrPuntero, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 79, nullptr, nullptr},
    {33312, H, kHerrSimbolo, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 80, nullptr, nullptr},
    {33313, H, kHerrImagen, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 81, nullptr, nullptr},
    {33314, H, kHerrVinculo, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 82, nullptr, nullptr},
    {33315, H, kHerrGrafica, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 83, nullptr, nullptr},
    {33316, H, kHerrEsquema, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 84, nullptr, nullptr},
    {33317, H, kHerrSombreado, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 85, nullptr, nullptr},
    {33318, H, kHerrBoceto, cad::IDS_GRUPO_DIBUJAR, kCatDibujo, 86, nullptr, nullptr},
    {kCmdOpciones, A, 0, cad::IDS_GRUPO_HERRAMIENTAS, kCatHerramientas, 90, nullptr, Opciones},
    {kCmdInformacion, A, 0, cad::IDS_GRUPO_HERRAMIENTAS, kCatHerramientas, 91, nullptr, Propiedades},
    {33704, A, 0, cad::IDS_GRUPO_HERRAMIENTAS, kCatHerramientas, 92, nullptr, Simbolos},
    {33705, A, 0, cad::IDS_GRUPO_HERRAMIENTAS, kCatHerramientas, 93, nullptr, EstilosAcotacion},
    {33706, A, 0, cad::IDS_GRUPO_HERRAMIENTAS, kCatHerramientas, 94, nullptr, Plumillas},
    {33707, A, 0, cad::IDS_GRUPO_HERRAMIENTAS, kCatHerramientas, 95, Dibujo, LimpiarDibujo},
};

// A linear search by id. The result is null for an id without a row, which callers must check;
// otherwise it points into the constant table and stays valid for the whole run.
const FilaComando* BuscaFila(UINT id) {
  const auto fila = std::ranges::find(kComandos, id, &FilaComando::id);
  return fila == std::end(kComandos) ? nullptr : &*fila;
}

// The view commands without a row: each scrolls the host view one line.
struct Desplazamiento {
  UINT id;
  UINT mensaje;
  // Sent as the whole WPARAM of the scroll message, so the high word, the thumb position, is 0;
  // line scrolls do not use it.
  UINT codigo;
};
constexpr Desplazamiento kDesplazamientos[] = {
    {33208, WM_HSCROLL, SB_LINERIGHT},
    {33209, WM_VSCROLL, SB_LINEUP},
    {33210, WM_VSCROLL, SB_LINEDOWN},
    {33211, WM_HSCROLL, SB_LINELEFT},
};

// The commands of sgPuedeAplicarFuncionASeleccion's codes that answer as a command's test.
struct CodigoComando {
  // Codes found in this table are answered before the switch of PuedeAplicarFuncionASeleccion is
  // reached, so a code should appear in only one of the two places.
  unsigned codigo;
  UINT comando;
};
// For example, code 160 leads to command 33116, whose row test is Unibles. A changed test in
// kComandos thus changes the answer for the code too.
constexpr CodigoComando kCodigosComando[] = {
    {30, kCmdPegar}, {60, 33101}, {70, 33102}, {80, 33103},  {90, 33104},  {100, 33105}, {110, 33106},
    {120, 33107},    {130, 33108}, {140, 33110}, {150, 33112}, {160, 33116}, {210, 33109}, {220, 33111},
    {230, 33124},
};

}  // namespace

void CDatosGraficos::InicializaTablaComandos() {
  // The table object is created once and reused by later calls; only its rows are rebuilt.
  if (!m_tablaComandos) m_tablaComandos = std::make_unique<CCommandsTable>(cad::CadProfile());
  // Without this, a second call would add every command again.
  m_tablaComandos->RemoveAll();
  for (const FilaComando& fila : kComandos)
    m_tablaComandos->AddCommand(fila.id, fila.herramienta, fila.grupo, fila.categorias, fila.imagen);
}

void CDatosGraficos::CuentaUsoComando(UINT id) {
  // Stops when the table has not been filled yet or does not count the id, so the panel is
  // refreshed only after a counted use.
  if (!m_tablaComandos || !m_tablaComandos->CountCommandUse(id)) return;
  // The panel object can exist without a live window, so both are checked before it is updated.
  if (m_panelHerramientas && IsWindow(m_panelHerramientas->GetSafeHwnd()))
    m_panelHerramientas->ActualizarComando(*m_tablaComandos, id);
}

void CDatosGraficos::CuentaUsoHerramienta(int herramienta) {
  // Zoom codes share numbers with tools, and most rows start no tool: only tool rows count.
  const auto fila = std::ranges::find_if(
      kComandos, [&](const FilaComando& f) { return f.clase == Clase::Herramienta && f.herramienta == herramienta; });
  // A tool without a row, such as kHerrVertices, counts nothing. Otherwise the use goes to the
  // command that starts the tool.
  if (fila != std::end(kComandos)) CuentaUsoComando(fila->id);
}

// Tries the commands without a row first, then the table. The availability test of a row is not
// consulted here; PuedeEjecutarComando answers that separately. An id that nothing recognises also
// returns 1, so the result does not tell whether something ran.
int CDatosGraficos::EjecutaComando(UINT id) {
  CuentaUsoComando(id);
  for (const Desplazamiento& d : kDesplazamientos)
    if (d.id == id) {
      // Sent, not posted, so the view has handled the scroll by the time this returns. The zero
      // LPARAM is what a window's standard scroll bars use. Without a view window the command does
      // nothing.
      if (IsWindow(m_hWndVista)) SendMessage(m_hWndVista, d.mensaje, WPARAM(d.codigo), 0);
      return 1;
    }
  if (id == kCmdSeleccionVertices) {
    ModificaGFlag(cad::kGFlagVertexPointer, 1);
    SeleccionaHerramienta(kHerrVertices, 1, 1);
    return 1;
  }
  if (id == kComandoRepetir || id == kComandoRepetirActual) {
    // The number is copied before the tool is started, so the count and the start refer to the
    // same tool even if selecting it changes these members.
    const int herramienta = id == kComandoRepetir ? m_idUltimaHerr : m_idHerrActual;
    // Credits the repeated tool's own command: repeating kHerrLinea counts as a use of 33302.
    CuentaUsoHerramienta(herramienta);
    SeleccionaHerramienta(herramienta, 0, 1);
    return 1;
  }
  const FilaComando* fila = BuscaFila(id);
  if (!fila) return 1;
  int resultado = 1;
  // The action comes first because a tool row may have one. Only rows without it fall through to
  // starting the tool or zooming by the code, for example Zoom(3) for command 33204.
  if (fila->accion) resultado = fila->accion(*this, id);
  else if (fila->clase == Clase::Herramienta) SeleccionaHerramienta(fila->herramienta, 1, 1);
  else if (fila->clase == Clase::Zoom) Zoom(unsigned(fila->herramienta));
  // Only the options sheet answers with its own result.
  return id == kCmdOpciones ? resultado : 1;
}

// Must accept the same rowless view commands that EjecutaComando handles, since BuscaFila knows
// nothing of them and an id without a row gives 0.
int CDatosGraficos::PuedeEjecutarComando(UINT id) const {
  if (id == kCmdSeleccionVertices) return 1;
  for (const Desplazamiento& d : kDesplazamientos)
    if (d.id == id) return 1;
  const FilaComando* fila = BuscaFila(id);
  if (!fila) return 0;
  // A null test means the command is always available.
  return fila->habilitado ? fila->habilitado(*this) : 1;
}

int CDatosGraficos::EstaComandoMarcado(UINT id) const {
  // The vertex tool alone is not enough for the mark; the flag must be on as well.
  if (id == kCmdSeleccionVertices)
    return m_idHerrActual == kHerrVertices && EstadoGFlag(cad::kGFlagVertexPointer) ? 1 : 0;
  const FilaComando* fila = BuscaFila(id);
  // Only tool rows can be marked. Comparing clase keeps a zoom row unmarked when its code happens
  // to equal the current tool's number. Command 33207 is a tool row despite its action, so it is
  // marked while kHerrEncuadre runs.
  return fila && fila->clase == Clase::Herramienta && m_herrActual && m_idHerrActual == fila->herramienta ? 1 : 0;
}

// Translates a numeric code into an availability answer. Codes with an equivalent command reuse
// that command's test, which keeps both answers the same; the rest are decided in the switch from
// the selection and the layers.
int CDatosGraficos::PuedeAplicarFuncionASeleccion(unsigned codigo) const {
  for (const CodigoComando& c : kCodigosComando)
    if (c.codigo == codigo) return PuedeEjecutarComando(c.comando);
  switch (codigo) {
    case 10:
    case 20:
    case 40: return Seleccion(*this);
    // The two conditions may be met by different layers: entities on a locked layer plus an empty
    // layer that is visible and unlocked still give 1.
    case 50:
      // Something drawn, and a layer that is neither hidden nor locked to work on.
      return HayEntidades(*this) && std::ranges::any_of(m_capas, [](const auto& c) {
               // The mask joins both flags, so the result is zero only for a layer with neither of
               // them set.
               return !(c->m_flags & (kCFlagOculta | kCFlagBloqueada));
             })
                 ? 1
                 : 0;
    case 170:
      return std::ranges::any_of(m_seleccion, [](const CEntidad* e) { return e->AdmiteFuncionTexto(); }) ? 1 : 0;
    case 180:
      return std::ranges::any_of(m_seleccion, [](const CEntidad* e) {
               // An existing block is accepted even if it answers no to PuedeFormarBloque.
               return e->PuedeFormarBloque() || e->EsDeClase(kClaseBloque);
             })
                 ? 1
                 : 0;
    case 190:
      return std::ranges::any_of(m_seleccion, [](const CEntidad* e) { return e->AdmiteFuncionAcotacion(); }) ? 1 : 0;
    case 200: return UnaSeleccionada(*this);
    // Unknown codes count as unavailable, the opposite of EjecutaComando, where an unknown id
    // returns 1.
    default: return 0;
  }
}
