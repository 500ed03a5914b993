// The command table: its rows as the panel lists them, availability over the selection, check
// marks, running commands and the uses counted for commands and tools across engine runs.
#include <gtest/gtest.h>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/BuscarReemplazarBarra.h"
#include "OstrelaCAD/Engine/DialogoInformacion.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/FiltroSeleccion.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/GraphicsToolsSheet.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/ListCtrl.h"

namespace cadtest {

// The fixture opens a new document before each test and hands out the command table of the running
// engine. The tests act through the same sg calls a host makes, then check three things: the
// answer of the call, the engine's state through motor, and the messages that view recorded.
// Commands are named by id, and a tool chosen directly is expected to count on the row of its
// command. Tests that put hooks, windows or pointers into the engine take them out again before
// they end.
class Comandos : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  // Goes through motor at each call, so after an engine is recreated it gives the new table only
  // once motor has been assigned again.
  CCommandsTable& Tabla() { return *motor->m_tablaComandos; }
};

// Every row: id, short name, tool or zoom code, group, categories, image.
struct Fila {
  UINT id;
  const char* nombre;
  // 0 in rows that have neither a tool nor a zoom code. The two kinds of code overlap: 2 is both
  // "Zoom previo" and "Línea", so the number alone does not identify a row.
  int herramienta;
  UINT grupo;
  // A bit mask, since a row can belong to several categories. Each row below sets 0x1; 0x89, for
  // example, is 0x80, 0x8 and 0x1 together, and 0xD is the 0x5 of the editing rows plus 0x8.
  DWORD categorias;
  int imagen;
};
// A selection of the rows, fewer than the 90 the table holds, so a row can be added to the table
// without appearing here. The image has to be written out because it does not follow the id: 33206
// has 63 and 33205 has 64.
const Fila kFilas[] = {
    {33001, "Importar dibujo...", 0, cad::IDS_GRUPO_ARCHIVO, 0x3, 0},
    {33002, "Exportar dibujo...", 0, cad::IDS_GRUPO_ARCHIVO, 0x3, 1},
    {57635, "Cortar", 0, cad::IDS_GRUPO_PORTAPAPELES, 0x5, 2},
    {57634, "Copiar", 0, cad::IDS_GRUPO_PORTAPAPELES, 0x5, 3},
    {57637, "Pegar", 0, cad::IDS_GRUPO_PORTAPAPELES, 0x5, 4},
    {33117, "Propiedades geométricas", 0, cad::IDS_GRUPO_EDICION, 0x5, 5},
    {33101, "Mover", 17, cad::IDS_GRUPO_EDICION, 0x5, 6},
    {33102, "Girar", 19, cad::IDS_GRUPO_EDICION, 0x5, 7},
    {33103, "Escalar", 20, cad::IDS_GRUPO_EDICION, 0x5, 8},
    {33104, "Duplicar", 18, cad::IDS_GRUPO_EDICION, 0x5, 9},
    {33105, "Simetría", 21, cad::IDS_GRUPO_EDICION, 0x5, 10},
    {33106, "Paralelas", 25, cad::IDS_GRUPO_EDICION, 0x5, 11},
    {33107, "Esquina", 28, cad::IDS_GRUPO_EDICION, 0x5, 12},
    {33108, "Prolongar", 27, cad::IDS_GRUPO_EDICION, 0x5, 13},
    {33109, "Conectar", 37, cad::IDS_GRUPO_EDICION, 0x5, 14},
    {33110, "Partir", 23, cad::IDS_GRUPO_EDICION, 0x5, 15},
    {33111, "Dividir", 38, cad::IDS_GRUPO_EDICION, 0x5, 16},
    {33112, "Descomponer", 26, cad::IDS_GRUPO_EDICION, 0x5, 17},
    {33113, "Usar para recortar", 0, cad::IDS_GRUPO_EDICION, 0x5, 18},
    {33114, "Usar para recortar y eliminar interio", 0, cad::IDS_GRUPO_EDICION, 0x5, 19},
    {33115, "Usar para recortar y eliminar exterio", 0, cad::IDS_GRUPO_EDICION, 0x5, 20},
    {33116, "Unir", 0, cad::IDS_GRUPO_EDICION, 0x5, 21},
    {33118, "Simplificar", 0, cad::IDS_GRUPO_EDICION, 0x5, 22},
    {33124, "Cambiar símbolo asociado", 0, cad::IDS_GRUPO_EDICION, 0x5, 28},
    {33125, "Actualizar vínculo externo", 0, cad::IDS_GRUPO_EDICION, 0x5, 29},
    {33126, "Buscar y reemplazar texto...", 0, cad::IDS_GRUPO_EDICION, 0x5, 30},
    {33127, "Forzar cota", 0, cad::IDS_GRUPO_EDICION, 0x5, 31},
    {33119, "Seleccionar todo", 0, cad::IDS_GRUPO_SELECCION, 0x5, 23},
    {33120, "Anular selección", 0, cad::IDS_GRUPO_SELECCION, 0x5, 24},
    {33121, "Invertir selección", 0, cad::IDS_GRUPO_SELECCION, 0x5, 25},
    {33122, "Seleccionar conectadas", 0, cad::IDS_GRUPO_SELECCION, 0x5, 26},
    {33123, "Seleccionar con filtro", 0, cad::IDS_GRUPO_SELECCION, 0x5, 27},
    {33130, "Alinear izquierda", 0, cad::IDS_GRUPO_ALINEACION, 0x5, 32},
    {33135, "Alinear horizontalmente", 0, cad::IDS_GRUPO_ALINEACION, 0x5, 37},
    {33136, "Espaciar horizontalmente", 0, cad::IDS_GRUPO_ALINEACION, 0x5, 38},
    {33137, "Espaciar verticalmente", 0, cad::IDS_GRUPO_ALINEACION, 0x5, 39},
    {33140, "Igualar tamaño", 0, cad::IDS_GRUPO_ALINEACION, 0x5, 42},
    {40135, "Traer entidad al frente", 0, cad::IDS_GRUPO_ORDENAR, 0x5, 43},
    {40138, "Enviar entidad atrás", 0, cad::IDS_GRUPO_ORDENAR, 0x5, 46},
    {40131, "Traer capa al frente", 0, cad::IDS_GRUPO_ORDENAR, 0x5, 47},
    {40134, "Enviar capa atrás", 0, cad::IDS_GRUPO_ORDENAR, 0x5, 50},
    {33703, "Gestión de capas...", 0, cad::IDS_GRUPO_CAPAS, 0x89, 51},
    {33401, "Ocultar las capas de las entidades seleccionadas", 0, cad::IDS_GRUPO_CAPAS, 0xD, 52},
    {33407, "Establecer capa actual", 0, cad::IDS_GRUPO_CAPAS, 0xD, 58},
    {33201, "Zoom todo", 1, cad::IDS_GRUPO_ZOOM, 0x11, 59},
    {33202, "Zoom ventana", 10, cad::IDS_GRUPO_ZOOM, 0x11, 60},
    {33203, "Zoom previo", 2, cad::IDS_GRUPO_ZOOM, 0x11, 61},
    {33204, "Zoom selección", 3, cad::IDS_GRUPO_ZOOM, 0x11, 62},
    {33206, "Zoom acercar", 5, cad::IDS_GRUPO_ZOOM, 0x11, 63},
    {33205, "Zoom alejar", 4, cad::IDS_GRUPO_ZOOM, 0x11, 64},
    {33207, "Vista dinámica", 31, cad::IDS_GRUPO_VER, 0x11, 65},
    {33302, "Línea", 2, cad::IDS_GRUPO_DIBUJAR, 0x21, 69},
    {33319, "Texto multilínea", 33, cad::IDS_GRUPO_DIBUJAR, 0x21, 76},
    {33309, "Etiqueta", 14, cad::IDS_GRUPO_DIBUJAR, 0x21, 77},
    {33312, "Símbolo", 12, cad::IDS_GRUPO_DIBUJAR, 0x21, 80},
    {33318, "Boceto", 32, cad::IDS_GRUPO_DIBUJAR, 0x21, 86},
    {33701, "Opciones generales", 0, cad::IDS_GRUPO_HERRAMIENTAS, 0x81, 90},
    {33702, "Información del dibujo...", 0, cad::IDS_GRUPO_HERRAMIENTAS, 0x81, 91},
    {33704, "Gestión de símbolos...", 0, cad::IDS_GRUPO_HERRAMIENTAS, 0x81, 92},
    {33705, "Estilos de acotación...", 0, cad::IDS_GRUPO_HERRAMIENTAS, 0x81, 93},
    {33706, "Asignar plumillas...", 0, cad::IDS_GRUPO_HERRAMIENTAS, 0x81, 94},
    {33707, "Limpiar dibujo...", 0, cad::IDS_GRUPO_HERRAMIENTAS, 0x81, 95},
};

TEST_F(Comandos, EveryRowCarriesItsNameToolGroupCategoriesAndImage) {
  const kv::ModuleScope modulo(cad::CadModule());  // the descriptions come from the library's strings
  EXPECT_EQ(Tabla().GetCount(), 90);
  for (const Fila& f : kFilas) {
    const CCommandItem* item = Tabla().Find(f.id);
    // Stops the test at a missing row, because the checks that follow dereference item.
    ASSERT_NE(item, nullptr) << f.id;
    EXPECT_EQ(item->Name(), f.nombre) << f.id;
    EXPECT_FALSE(item->Description().IsEmpty()) << f.id;
    EXPECT_EQ(item->tool, f.herramienta) << f.id;
    EXPECT_EQ(item->group, f.grupo) << f.id;
    EXPECT_EQ(item->filters, f.categorias) << f.id;
    EXPECT_EQ(item->image, f.imagen) << f.id;
  }
  // The table's first rows in the order the panel lists them.
  EXPECT_EQ(Tabla().GetAt(0)->id, 33001u);
  // GetAt counts from 0, so index 2 is "Cortar", right after the two file rows.
  EXPECT_EQ(Tabla().GetAt(2)->id, 57635u);
  // Commands handled without a row.
  for (UINT id : {33208u, 33209u, 33210u, 33211u, 33301u}) {
    // Having no row does not make a command unavailable. These ids answer 1, while an id nobody
    // handles, such as 12345 further down, answers 0.
    EXPECT_EQ(Tabla().Find(id), nullptr) << id;
    EXPECT_EQ(sgCanExecuteCommand(id), 1) << id;
  }
}

// Tries the same commands with three, two and one entities selected. 33107 and 33108 refuse three
// and accept two; 33109 accepts three and refuses one, so for it two is a minimum and not an exact
// number.
TEST_F(Comandos, CornerAndExtendNeedExactlyTwoEntitiesThatTakeThem) {
  const DWORD a = sgLinea(0, 0, 1, 0), b = sgLinea(0, 1, 1, 1), c = sgLinea(0, 2, 1, 2);
  Selecciona({a, b, c});
  EXPECT_EQ(sgCanExecuteCommand(33107), 0);
  EXPECT_EQ(sgCanExecuteCommand(33108), 0);
  EXPECT_EQ(sgCanExecuteCommand(33109), 1);
  Selecciona({a, b});
  EXPECT_EQ(sgCanExecuteCommand(33107), 1);
  EXPECT_EQ(sgCanExecuteCommand(33108), 1);
  // This call takes function codes of its own, not command ids, and judges them against the
  // current selection.
  EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(120), 1);
  Selecciona({a});
  EXPECT_EQ(sgCanExecuteCommand(33109), 0) << "connecting needs two";
  EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(200), 1);
}

// The order of the steps matters: the first answers need a drawing without entities, the next ones
// need entities with no selection made yet, and the rest change the selection one case at a time.
TEST_F(Comandos, AvailabilityOfSelectionCodesAndCommands) {
  EXPECT_EQ(sgCanExecuteCommand(33002), 0) << "an empty drawing exports nothing";
  EXPECT_EQ(sgCanExecuteCommand(33707), 0);
  EXPECT_EQ(sgCanExecuteCommand(33001), 1);
  // Asking about an unknown id gives 0, although running the same id answers 1.
  EXPECT_EQ(sgCanExecuteCommand(12345), 0);
  EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(50), 0);
  const DWORD abierta = sgLinea(0, 0, 1, 0);
  const DWORD cerrada = sgRectangulo(2, 0, 3, 1);
  EXPECT_EQ(sgCanExecuteCommand(33002), 1);
  // Code 50 changes from 0 to 1 as soon as the drawing has entities, with no Selecciona call in
  // between. Codes 10, 20 and 40 stay at 0 until the closed figure is selected.
  EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(50), 1);
  for (unsigned codigo : {10u, 20u, 40u}) EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(codigo), 0);
  Selecciona({cerrada});
  for (unsigned codigo : {10u, 20u, 40u}) EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(codigo), 1);
  EXPECT_EQ(sgCanExecuteCommand(33114), 1);
  EXPECT_EQ(sgCanExecuteCommand(33113), 1);
  Selecciona({abierta});
  EXPECT_EQ(sgCanExecuteCommand(33114), 0) << "an open figure clips only";
  // 33113 takes open and closed figures alike; of the two clipping commands checked here only
  // 33114 asks for a closed one.
  EXPECT_EQ(sgCanExecuteCommand(33113), 1);
  EXPECT_EQ(sgCanExecuteCommand(33116), 0);
  // A second open line that does not touch the first: (0,0)-(1,0) against (5,5)-(6,6). Joining is
  // offered for the pair all the same, so availability depends on both being open and not on their
  // ends meeting.
  const DWORD otra = sgLinea(5, 5, 6, 6);
  Selecciona({abierta, cerrada});
  EXPECT_EQ(sgCanExecuteCommand(33116), 0) << "one open and one closed line do not join";
  Selecciona({abierta, otra});
  EXPECT_EQ(sgCanExecuteCommand(33116), 1);
  EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(160), 1);
  EXPECT_EQ(sgCanExecuteCommand(33136), 0) << "spacing needs three";
  EXPECT_EQ(sgCanExecuteCommand(33130), 1);
  // An unknown function code is refused even with a selection that other codes accept.
  EXPECT_EQ(sgPuedeAplicarFuncionASeleccion(999), 0);
}

TEST_F(Comandos, TheVertexSelectionIsCheckedOnlyWithToolOneAndTheFlag) {
  // A new document starts with the vertex tool running and its flag set. The steps below switch
  // off one condition at a time, so both have to hold first.
  ASSERT_TRUE(motor->EstadoGFlag(cad::kGFlagVertexPointer));
  ASSERT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  EXPECT_EQ(sgIsCommandChecked(33301), 1);
  motor->ModificaGFlag(cad::kGFlagVertexPointer, 0);
  // The same tool is chosen again with the flag clear, which leaves the flag as the only
  // difference between the 0 here and the 1 above.
  sgSeleccionaHerramienta(kHerrVertices);
  EXPECT_EQ(sgIsCommandChecked(33301), 0);
  sgSeleccionaHerramienta(kHerrLinea);
  // The line tool has code 2, which "Zoom previo" also carries in its row. Only the drawing
  // command may show a check mark, or the panel would mark a zoom as active.
  EXPECT_EQ(sgIsCommandChecked(33302), 1);
  EXPECT_EQ(sgIsCommandChecked(33203), 0) << "a zoom code is not a tool";
  EXPECT_EQ(sgIsCommandChecked(33301), 0);
  // 33117 has code 0, so no running tool can make it checked.
  EXPECT_EQ(sgIsCommandChecked(33117), 0);
  // Running the command restores both conditions, the tool and the flag, whatever tool was active
  // before.
  EXPECT_EQ(sgExecuteCommand(33301), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagVertexPointer));
  EXPECT_EQ(sgIsCommandChecked(33301), 1);
}

// 33207 works as a toggle: the first run starts the pan tool and leaves the command checked, and a
// run while that tool is active returns to the vertex tool.
TEST_F(Comandos, DynamicViewTwiceStartsThePanToolThenGoesBackToVertices) {
  EXPECT_EQ(sgExecuteCommand(33207), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrEncuadre);
  EXPECT_EQ(sgIsCommandChecked(33207), 1);
  EXPECT_EQ(sgExecuteCommand(33207), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrVertices);
}

// The answer 1 therefore does not prove that a command ran. A caller that needs to know beforehand
// has to ask sgCanExecuteCommand, which gives 0 for this id.
TEST_F(Comandos, AnUnknownIdDoesNothingAndAnswersOne) {
  view->Limpia();
  EXPECT_EQ(sgExecuteCommand(12345), 1);
  EXPECT_TRUE(view->Privados().empty());
}

TEST_F(Comandos, ToolCommandsStartTheirToolsAndScrollCommandsScrollTheView) {
  EXPECT_EQ(sgExecuteCommand(33303), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrPolilinea);
  // Drops the messages left by the change of tool, so the counts below cover the two scroll
  // commands alone.
  view->Limpia();
  sgExecuteCommand(33208);
  sgExecuteCommand(33210);
  // Neither id has a row in the table, yet both run. Together they give exactly one horizontal and
  // one vertical message, a line to the right and a line down.
  ASSERT_EQ(view->Cuenta(WM_HSCROLL), 1);
  EXPECT_EQ(view->De(WM_HSCROLL)[0].wParam, WPARAM(SB_LINERIGHT));
  ASSERT_EQ(view->Cuenta(WM_VSCROLL), 1);
  EXPECT_EQ(view->De(WM_VSCROLL)[0].wParam, WPARAM(SB_LINEDOWN));
}

TEST_F(Comandos, UsesOfCommandsAndToolsSurviveAnEngineRecreation) {
  // Nothing is selected here, and each run counts all the same: a use is counted whether or not
  // there was anything to deselect.
  sgExecuteCommand(33120);
  sgExecuteCommand(33120);
  // A tool counts its own command: tool 2 is "Línea", never the zoom row of code 2.
  sgSeleccionaHerramienta(kHerrLinea);
  // Both forms of the call count, which brings the line command to 2 uses.
  sgSeleccionaHerramienta(kHerrLinea, "");
  EXPECT_EQ(Tabla().Find(33302)->uses, 2);
  EXPECT_EQ(Tabla().Find(33203)->uses, 0);
  // The symbol tool armed by the host counts one use of "Símbolo".
  AnadeRectangulo(*motor, "Valvula");
  sgSimbolo("Valvula", 1.0);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrSimbolo);
  EXPECT_EQ(Tabla().Find(33312)->uses, 1);
  sgSimbolo("No existe", 1.0);
  EXPECT_EQ(Tabla().Find(33312)->uses, 1) << "nothing armed, nothing counted";
  sgSeleccionaHerramienta(kHerrSeleccion);
  // The first row of the table has tool code 0, so a use counted by a code of 0 would land on it.
  EXPECT_EQ(Tabla().Find(33001)->uses, 0) << "the pointer tool starts no command";
  // motor has to take the new engine before Tabla() is called again. The checks after this line
  // show the two counters apart: uses starts again at 0 for the new run, and accumulatedUses
  // brings back what the earlier run counted.
  motor = &RecargaLibreria();
  EXPECT_EQ(Tabla().Find(33120)->accumulatedUses, 2);
  EXPECT_EQ(Tabla().Find(33302)->accumulatedUses, 2);
  EXPECT_EQ(Tabla().Find(33120)->uses, 0);
  EXPECT_EQ(Tabla().Find(33312)->accumulatedUses, 1);
}

// Kept outside the test because InformacionCerrada is a plain function and captures nothing. The
// test sets it to 0 before using it.
int g_informaciones = 0;
// Stands in for the information dialog so that no window opens: it counts the request and answers
// 1, as a dialog that was shown and closed.
int InformacionCerrada(CDatosGraficos&) {
  ++g_informaciones;
  return 1;
}

// Four routes lead to the same dialog: numbers 4 and 8 of sgDialogoEx, command 33702 and
// sgStatisticsDialog. Each must raise the counter by one and answer 1.
TEST_F(Comandos, PropertiesWithNothingSelectedOpenTheInformationDialogWithoutOperationMessages) {
  const auto anterior = cad::AsignaDialogoInformacion(InformacionCerrada);
  g_informaciones = 0;
  view->Limpia();
  EXPECT_EQ(sgDialogoEx(4), 1);
  EXPECT_EQ(sgDialogoEx(8), 1);
  EXPECT_EQ(sgExecuteCommand(33702), 1);
  EXPECT_EQ(sgStatisticsDialog(), 1);
  EXPECT_EQ(g_informaciones, 4);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationDone), 0);
  // These two numbers answer 0 with nothing selected and do not fall back on the information
  // dialog, so the counter stays at 4.
  for (unsigned numero : {6u, 10u}) EXPECT_EQ(sgDialogoEx(numero), 0) << numero;
  EXPECT_EQ(g_informaciones, 4);
  // Another engine dialog open: the information dialog yields.
  CWnd otro;
  // Only the address matters, the window is never created. The pointer is cleared again below
  // because otro is a local and the engine outlives this scope.
  motor->m_dialogoAbierto = &otro;
  EXPECT_EQ(sgStatisticsDialog(), 0);
  motor->m_dialogoAbierto = nullptr;
  EXPECT_EQ(g_informaciones, 4);
  // The earlier handler goes back last. A failed EXPECT does not leave the test, so this line is
  // reached even when a check above fails.
  cad::AsignaDialogoInformacion(anterior);
}

// Collects the selection by asking for the first id and then for the one after each id. An id of 0
// ends the walk, so an empty selection gives an empty vector. The tests compare the ids in the
// order they were drawn.
std::vector<DWORD> Seleccionadas() {
  std::vector<DWORD> ids;
  for (DWORD id = sgDamePrimeraEntSel(); id; id = sgDameSiguienteEntSel(id)) ids.push_back(id);
  return ids;
}

TEST_F(Comandos, SelectionRowsRunTheSelectionsOperations) {
  // a and b meet at (1, 0); c lies apart.
  const DWORD a = sgLinea(0, 0, 1, 0), b = sgLinea(1, 0, 2, 0), c = sgLinea(5, 5, 6, 6);
  EXPECT_EQ(sgExecuteCommand(33119), 1);
  EXPECT_EQ(Seleccionadas(), (std::vector<DWORD>{a, b, c}));
  Selecciona({a});
  // Inverting {a} leaves b and c selected.
  sgExecuteCommand(33121);
  EXPECT_EQ(Seleccionadas(), (std::vector<DWORD>{b, c}));
  Selecciona({a});
  sgExecuteCommand(33122);
  // From a, the selection grows to b through their common end at (1, 0), while c is not reached.
  EXPECT_EQ(Seleccionadas(), (std::vector<DWORD>{a, b}));
  int dialogos = 0;
  // Takes the place of the filter dialog. It captures a local by reference, so it has to be
  // removed from the engine before the test returns. Answering 0 must leave the selection as it
  // was, here {a, b}.
  motor->m_dialogoSeleccionarTodo = [&](cad::FiltroSeleccion&) {
    ++dialogos;
    return 0;  // cancelled
  };
  sgExecuteCommand(33123);
  EXPECT_EQ(dialogos, 1);
  EXPECT_EQ(Seleccionadas(), (std::vector<DWORD>{a, b}));
  motor->m_dialogoSeleccionarTodo = nullptr;
}

TEST_F(Comandos, DrawOrderRowsAreTheSelectionsOwnTestAndMove) {
  const DWORD a = sgLinea(0, 0, 1, 0), b = sgLinea(1, 0, 2, 0);
  // A second layer, without which moving a layer in front of the others could not be observed.
  CCapa* otra = motor->NuevaCapa("Otra", 0);
  const UINT ordenes[] = {40131, 40132, 40133, 40134, 40135, 40136, 40137, 40138};
  // Eight commands against four selections (none, the first line, the second, both) make 32
  // comparisons. The expected value comes from the engine's own test, so the command and the
  // engine cannot disagree about when a move is possible.
  for (const std::vector<DWORD>& seleccion : {std::vector<DWORD>{}, {a}, {b}, {a, b}}) {
    sgAnularSeleccion();
    for (DWORD id : seleccion) sgSeleccionaEntidad(id, 0, 0);
    for (UINT orden : ordenes)
      EXPECT_EQ(sgCanExecuteCommand(orden), motor->OrdenDibujoDisponible(orden) ? 1 : 0) << orden;
  }
  Selecciona({a});
  EXPECT_EQ(sgExecuteCommand(40135), 1);
  // The tail of a layer's entity list is its front. a was drawn before b, so it reaches the tail
  // only by being moved.
  EXPECT_EQ(motor->BuscaEntidad(a)->m_capa->m_entidades.GetTail(), motor->BuscaEntidad(a));
  EXPECT_EQ(sgExecuteCommand(40131), 1);
  // For layers, too, the front is the end of the list. The last check makes sure that the layer
  // found there is not the empty "Otra".
  EXPECT_EQ(motor->m_capas.back().get(), motor->BuscaEntidad(a)->m_capa);
  EXPECT_NE(motor->m_capas.back().get(), otra);
}

TEST_F(Comandos, FileRowsOpenTheImportAndExportDialogsOverTheirFileFamilies) {
  std::vector<std::size_t> filtros;
  // Replaces the file dialog: it notes how many filters the dialog was given and cancels, so no
  // file is read or written. A cancelled dialog still makes the command answer 1.
  const auto anterior = kv::SetFileDialogHook([&](CFileDialog& dialogo) {
    filtros.push_back(dialogo.Filters().size());
    return INT_PTR(IDCANCEL);
  });
  EXPECT_EQ(sgExecuteCommand(33001), 1);
  // Exporting is unavailable on an empty drawing, so there has to be an entity before 33002 runs.
  sgLinea(0, 0, 1, 1);
  EXPECT_EQ(sgExecuteCommand(33002), 1);
  kv::SetFileDialogHook(anterior);
  ASSERT_EQ(filtros.size(), 2u);
  // The same dialogs the host opens by their switches.
  std::vector<std::size_t> directos;
  const auto otro = kv::SetFileDialogHook([&](CFileDialog& dialogo) {
    directos.push_back(dialogo.Filters().size());
    return INT_PTR(IDCANCEL);
  });
  sgImportaFichero(15);
  sgExportaFichero(0x207F);
  kv::SetFileDialogHook(otro);
  // Compares the number of filters for import and then for export, in the order the dialogs were
  // opened.
  EXPECT_EQ(filtros, directos);
}

TEST_F(Comandos, FindAndReplaceOpensOnlyThroughAnExistingPropertyBar) {
  sgLinea(0, 0, 1, 1);
  // Without a property bar the command still answers 1, but it neither creates a bar nor opens the
  // search.
  EXPECT_EQ(sgExecuteCommand(33126), 1);
  EXPECT_FALSE(motor->m_barraPropiedades) << "no bar";
  // Remembered because marco is destroyed at the end of the test, and the engine must not be left
  // holding the handle of a window that is gone.
  const HWND frameAnterior = motor->m_hWndFrame;
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
  ASSERT_EQ(sgCreaBarraPropiedades(marco.GetSafeHwnd(), 0), 1);
  EXPECT_EQ(sgExecuteCommand(33126), 1);
  EXPECT_NE(motor->m_barraPropiedades->DialogoBuscar(), nullptr);
  // Torn down from the inside out: the bar's window, the bar object, the engine's frame handle and
  // finally the frame that contained the bar.
  motor->m_barraPropiedades->DestroyWindow();
  motor->m_barraPropiedades.reset();
  motor->m_hWndFrame = frameAnterior;
  marco.DestroyWindow();
}

TEST_F(Comandos, RepeatStartsTheLastRepeatableToolOrTheCurrentOneAgainAndCountsIt) {
  sgSeleccionaHerramienta(kHerrPolilinea);
  // Asking for the pointer leaves the vertex tool running and does not replace the polyline as the
  // tool to repeat.
  sgSeleccionaHerramienta(kHerrSeleccion);
  ASSERT_EQ(motor->IdHerramientaActual(), kHerrVertices);
  const int antes = Tabla().Find(33303)->uses;
  view->Limpia();
  EXPECT_EQ(sgExecuteCommand(kComandoRepetir), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrPolilinea);
  EXPECT_EQ(Tabla().Find(33303)->uses, antes + 1);
  const auto cambios = view->De(cad::kMsgToolChanged);
  ASSERT_FALSE(cambios.empty());
  // MAKELONG puts the first value in the low word: the message carries the tool that ended low and
  // the tool that starts high.
  EXPECT_EQ(cambios.back().lParam, LPARAM(MAKELONG(kHerrVertices, kHerrPolilinea)));

  sgSeleccionaHerramienta(kHerrCirculo);
  view->Limpia();
  EXPECT_EQ(sgExecuteCommand(kComandoRepetirActual), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrCirculo);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1) << "the running tool ends first";
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 1);
  // One use from choosing the circle and one from repeating it.
  EXPECT_EQ(Tabla().Find(33306)->uses, 2);
}

// Only the allowed commands: the list is built again at each refresh, so a command appears once it
// can run; the panel's settings go back to the profile when it goes.
TEST_F(Comandos, TheToolPanelWithOnlyAllowedCommandsFollowsTheDrawingAndKeepsItsSettings) {
  // Written before the panel exists, so that it is already set when the panel is created.
  cad::CadProfile().WriteProfileInt("Settings\\Commands\\Pane", "OnlyCommandsAllowed", 1);
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
  ASSERT_NE(sgCreaPanelHerramientas(marco.GetSafeHwnd()), nullptr);
  CListCtrl* lista = motor->m_panelHerramientas->ListaComandos();
  ASSERT_NE(lista, nullptr);
  // Looks a command up by the id stored as item data, because its position may change whenever the
  // list is built again.
  const auto muestra = [&](UINT id) {
    for (int i = 0; i < lista->GetItemCount(); ++i)
      if (lista->GetItemData(i) == id) return true;
    return false;
  };
  EXPECT_FALSE(muestra(33120)) << "nothing selected: nothing to deselect";
  EXPECT_TRUE(muestra(33302));
  Selecciona({sgLinea(0, 0, 1, 1)});
  // The selection has changed since the list was built, so the list is refreshed before it is read
  // again.
  motor->RefrescaPanelHerramientas();
  EXPECT_TRUE(muestra(33120));
  // The window is destroyed before the profile is read, since that is when the settings are saved.
  motor->m_panelHerramientas->DestroyWindow();
  motor->m_panelHerramientas.reset();
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Commands\\Pane", "OnlyCommandsAllowed", 0), 1);
  // The default passed here and on the next line is 0, different from the expected 1 and 2, so a
  // setting that was never saved makes the check fail.
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Commands\\Pane", "Filter", 0), 1);
  EXPECT_EQ(cad::CadProfile().GetProfileInt("Settings\\Commands\\Pane", "ColumnSort", 0), 2);
  marco.DestroyWindow();
}

TEST_F(Comandos, TheToolPanelsRowOfACommandShowsItsNewUses) {
  CWnd marco;
  ASSERT_TRUE(marco.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
  ASSERT_NE(sgCreaPanelHerramientas(marco.GetSafeHwnd()), nullptr);
  CListCtrl* lista = motor->m_panelHerramientas->ListaComandos();
  ASSERT_NE(lista, nullptr);
  // With a row for each command, fila finds both ids. Their indices are looked up once and used to
  // the end, which relies on rows keeping their places while the counts change.
  ASSERT_EQ(lista->GetItemCount(), Tabla().GetCount());
  const auto fila = [&](UINT id) {
    for (int i = 0; i < lista->GetItemCount(); ++i)
      if (lista->GetItemData(i) == id) return i;
    return -1;
  };
  const int anular = fila(33120), linea = fila(33302);
  ASSERT_GE(anular, 0);
  ASSERT_GE(linea, 0);
  EXPECT_EQ(lista->GetItemText(anular, 3), "0");
  sgExecuteCommand(33120);
  sgExecuteCommand(33120);
  // Column 3 shows the uses. The row changes as the command runs, without the test asking for a
  // refresh.
  EXPECT_EQ(lista->GetItemText(anular, 3), "2");
  sgSeleccionaHerramienta(kHerrLinea);
  EXPECT_EQ(lista->GetItemText(linea, 3), "1");
  motor->m_panelHerramientas->DestroyWindow();
  motor->m_panelHerramientas.reset();
  marco.DestroyWindow();
}

}  // namespace cadtest
