// Command 33124 with real widgets: the symbol dialog, limited to the first selected block's
// category, chooses the new symbol of every selected block of that category; a screenshot for a
// person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "OstrelaCAD/tests/TestHost.h"
#include "OstrelaCAD/tests/gui/MarcoMotorFixture.h"
#include "Platform/Core/Registry.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Each test starts with a line and three blocks selected, of which `compresor` is the first block,
// while `vista` takes the messages the engine posts to its view.
class GuiSimboloAsociadoTest : public cadtest::MarcoMotorTest {
 protected:
  GuiSimboloAsociadoTest() : MarcoMotorTest(CPoint(200, 150)) {}
  void SetUp() override {
    kv::Registry::DeleteKey(kv::Hive::CurrentUser, "Software\\Ostrela\\OstrelaCAD");
    MarcoMotorTest::SetUp();
    // The view in place before the test is kept so that TearDown can hand it back; `vista` dies
    // with the fixture and its handle must not stay in the engine.
    vistaAnterior = motor->m_hWndVista;
    motor->m_hWndVista = vista.GetSafeHwnd();
    motor->m_categorias = {"Compresores", "Válvulas"};
    // The last argument is an index into m_categorias: "Compresor" and "Filtro" share category 0,
    // "Válvula" sits alone in 1.
    cadtest::AnadeRectangulo(*motor, "Compresor", 0);
    cadtest::AnadeRectangulo(*motor, "Filtro", 0);
    cadtest::AnadeRectangulo(*motor, "Válvula", 1);
    red = motor->NuevaCapa("Red", kCFlagCalculo);
    compresor = Bloque("Compresor", 0);
    valvula = Bloque("Válvula", 10);
    otroCompresor = Bloque("Compresor", 20);
    // On the compresor's point (2, 0); Filtro has the same points, so it stays put.
    linea = new CLinea(2, 0, 5, 0);
    motor->AnadeEntidad(linea, red);
    // The line leads the selection although it has no symbol, so the command has to pass over it
    // to reach the first block.
    motor->AlternaSeleccionEntidades({linea, compresor, valvula, otroCompresor});
  }
  void TearDown() override {
    // Blocks refer to their symbols, so the drawing is emptied before m_simbolos is.
    motor->BorraContenido();
    motor->m_simbolos.clear();
    motor->m_categorias.clear();
    motor->m_hWndVista = vistaAnterior;
    MarcoMotorTest::TearDown();
  }
  CBloque* Bloque(const char* nombre, double x) {
    const double escala[2] = {1, 1};
    auto* bloque = new CBloque(motor->BuscarSimbolo(nombre), nullptr, {x, 0, 0, 1}, 0, escala);
    motor->AnadeEntidad(bloque, red);
    return bloque;
  }
  // The dialog answered with the symbol of that name, or cancelled (null).
  void Responde(const char* elegido) {
    // The hook runs while the dialog is modal, before the command under test returns, and stores
    // what it saw for the test to compare afterwards. Each test here writes the same screenshot
    // file, so the last run's picture remains.
    hook.emplace([this, elegido](CWnd& ventana) {
      auto& d = static_cast<CSymbolInsertDialog&>(ventana);
      kv::WaitForIdle();
      ofrecidos.clear();
      for (int i = 0; i < d.Lista().GetItemCount(); ++i) ofrecidos.push_back(d.Lista().GetItemText(i, 0));
      preseleccion = d.Lista().GetItemText(d.Lista().GetNextItem(-1, LVNI_SELECTED), 0);
      escalaVisible = d.GetDlgItem(cad::IDC_ESCALA_SIMBOLO)->IsWindowVisible() != 0;
      EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, kv::test::ScreenshotPath("cad-cambiar-simbolo-asociado.png")));
      if (!elegido) {
        d.SendMessage(WM_COMMAND, IDCANCEL);
        return;
      }
      // Every row gets a state, which also clears the preselected one: for "Filtro", row 0 is
      // deselected and row 1 selected.
      for (int i = 0; i < d.Lista().GetItemCount(); ++i)
        d.Lista().SetItemState(i, d.Lista().GetItemText(i, 0) == elegido ? LVIS_SELECTED : 0, LVIS_SELECTED);
      d.SendMessage(WM_COMMAND, IDOK);
    });
  }

  cadtest::CTestHost vista;
  HWND vistaAnterior = nullptr;
  CCapa* red = nullptr;
  CBloque *compresor = nullptr, *valvula = nullptr, *otroCompresor = nullptr;
  CLinea* linea = nullptr;
  std::optional<kv::test::ModalHookScope> hook;
  std::vector<CString> ofrecidos;
  CString preseleccion;
  // Starts as true so that EXPECT_FALSE fails if the hook never ran.
  bool escalaVisible = true;
};

TEST_F(GuiSimboloAsociadoTest, TheFirstBlocksCategoryChoosesForEveryBlockOfIt) {
  Responde("Filtro");
  cadtest::MensajesCapturados preguntas(IDYES);
  // Forgets messages caused by SetUp, so the counts below belong to the command alone.
  vista.Limpia();
  EXPECT_EQ(sgCambiaSimboloAsociado(), 0);
  EXPECT_EQ(ofrecidos, (std::vector<CString>{"Compresor", "Filtro"}));
  EXPECT_EQ(preseleccion, "Compresor");
  EXPECT_FALSE(escalaVisible);
  ASSERT_EQ(preguntas.textos.size(), 1u);
  EXPECT_NE(preguntas.textos[0].Find("mantener las conexiones"), -1);
  EXPECT_EQ(compresor->m_nombre, "Filtro");
  EXPECT_EQ(otroCompresor->m_nombre, "Filtro");
  EXPECT_EQ(valvula->m_nombre, "Válvula");  // another category
  EXPECT_EQ(linea->Vertices().front().x, 2);
  const auto inicio = vista.De(cad::kMsgOperationStarts), fin = vista.De(cad::kMsgOperationDone);
  // Two blocks change under one start and one done message, both carrying the first block's id, so
  // the host sees a single operation.
  ASSERT_EQ(inicio.size(), 1u);
  EXPECT_EQ(inicio[0].wParam, 10108u);
  EXPECT_EQ(DWORD(inicio[0].lParam), compresor->m_id);
  ASSERT_EQ(fin.size(), 1u);
  EXPECT_EQ(DWORD(fin[0].lParam), compresor->m_id);
}

TEST_F(GuiSimboloAsociadoTest, TheCommandRowRunsTheSameChoice) {
  Responde("Filtro");
  cadtest::MensajesCapturados preguntas(IDYES);
  EXPECT_EQ(sgCanExecuteCommand(33124), 1);
  EXPECT_EQ(sgExecuteCommand(33124), 1);
  EXPECT_EQ(compresor->m_nombre, "Filtro");
  EXPECT_EQ(otroCompresor->m_nombre, "Filtro");
  EXPECT_EQ(valvula->m_nombre, "Válvula");
}

TEST_F(GuiSimboloAsociadoTest, CancelledChangesNothingAndTellsNothing) {
  Responde(nullptr);
  cadtest::MensajesCapturados preguntas(IDYES);
  vista.Limpia();
  // The answer is 0 here as it is after a change, so names and messages have to tell the two
  // apart. IDYES is ready, hence the unchanged name comes from the cancelled dialog and not from a
  // refused question.
  EXPECT_EQ(sgCambiaSimboloAsociado(), 0);
  EXPECT_TRUE(preguntas.textos.empty());
  EXPECT_EQ(compresor->m_nombre, "Compresor");
  EXPECT_TRUE(vista.Privados().empty());
}

}  // namespace
