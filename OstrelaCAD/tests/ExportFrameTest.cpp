// The export frame: module switch, framework exceptions ending an export with its default result,
// and the nesting counter whose return to 0 runs the idle refresh exactly once.
#include <cstdio>
#include <map>
#include <stdexcept>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using FrameTest = EngineTest;

TEST_F(FrameTest, CountingExportThatThrowsReturnsDefaultAndBalancesTheCounter) {
  const LONG before = cad::g_nAnidamientoExportaciones;
  const int result = cad::ExportacionContada(7, [](int& r) {
    r = 3;  // what the result holds when the error strikes is what the export answers
    AfxThrowArchiveException(CArchiveException::badIndex);
  });
  EXPECT_EQ(result, 3);
  EXPECT_EQ(cad::g_nAnidamientoExportaciones, before);
  EXPECT_EQ(CadApp().m_idleRuns, 1);

  const int untouched = cad::ExportacionContada(7, [](int&) { AfxThrowUserException(); });
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(CadApp().m_idleRuns, 2);
}

TEST_F(FrameTest, OtherExceptionsReachTheHostWithTheCounterRestoredAndNoRefresh) {
  const LONG before = cad::g_nAnidamientoExportaciones;
  EXPECT_THROW(cad::ExportacionContada(0, [](int&) { throw std::runtime_error("not ours"); }), std::runtime_error);
  EXPECT_EQ(cad::g_nAnidamientoExportaciones, before);
  EXPECT_EQ(CadApp().m_idleRuns, 0);
  EXPECT_THROW(cad::Exportacion(0, [](int&) { throw std::runtime_error("not ours"); }), std::runtime_error);
}

TEST_F(FrameTest, NonCountingExportsNeverRefresh) {
  sgEstadoGFlag(0x20);
  sgSetConfigOpt(1, 1);
  sgModificaGFlag(0x200000, 1);
  sgIsInitialized();
  EXPECT_EQ(CadApp().m_idleRuns, 0);
  sgOnCreateMainFrame(frame->GetSafeHwnd());
  EXPECT_EQ(CadApp().m_idleRuns, 1);
}

TEST_F(FrameTest, CountingExportReenteredFromAHostMessageRefreshesOnce) {
  int nested = 0;
  view->m_manejador = [&](UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message != cad::kMsgDrawingModified) return 0;
    EXPECT_GT(cad::g_nAnidamientoExportaciones, 0);
    sgOnCreateMainFrame(frame->GetSafeHwnd());  // a counting export inside the outer one
    ++nested;
    return 0;
  };
  cad::ExportacionContadaSinResultado([&] {
    motor->NotificaDibujoModificado();
    motor->NotificaDibujoModificado();
    EXPECT_EQ(CadApp().m_idleRuns, 0);
  });
  EXPECT_EQ(nested, 2);
  EXPECT_EQ(CadApp().m_idleRuns, 1);
  EXPECT_EQ(cad::g_nAnidamientoExportaciones, 0);
}

TEST_F(FrameTest, ExportsRunInTheLibrarysModule) {
  const kv::Module* inside = nullptr;
  cad::Exportacion(0, [&](int&) { inside = kv::CurrentModule(); });
  EXPECT_EQ(inside, &cad::CadModule());
  EXPECT_NE(kv::CurrentModule(), &cad::CadModule());
  CString caption;
  cad::ExportacionSinResultado([&] { caption.LoadString(cad::IDS_TITULO_OSTRELACAD); });
  EXPECT_EQ(caption, "OstrelaCAD");
}

TEST_F(FrameTest, PropertyBarBindsTheEngine) {
  EXPECT_EQ(sgIsInitialized(), 0);  // a frame alone is not enough
  EXPECT_EQ(sgCreaBarraPropiedades(nullptr, 1), 0);
  EXPECT_EQ(motor->m_hWndFrame, nullptr);
  EXPECT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), SW_SHOW), 1);
  EXPECT_EQ(sgIsInitialized(), 1);
  ASSERT_TRUE(motor->m_barraPropiedades);
  EXPECT_TRUE(motor->m_barraPropiedades->IsWindowVisible());
  EXPECT_EQ(GetParent(motor->m_barraPropiedades->GetSafeHwnd()), frame->GetSafeHwnd());

  CTestHost otherFrame;
  EXPECT_EQ(sgCreaBarraPropiedades(otherFrame.GetSafeHwnd(), 1), 0);  // one bar only
  EXPECT_EQ(motor->m_hWndFrame, otherFrame.GetSafeHwnd());            // the frame is still taken
  sgOnCreateMainFrame(frame->GetSafeHwnd());
}

TEST_F(FrameTest, IdleRefreshUpdatesTheVisibleBarOnly) {
  CadApp().OnIdle(1);  // no bar yet: nothing to do, and no harm
  ASSERT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), SW_SHOW), 1);
  CTestHost control(motor->m_barraPropiedades->GetSafeHwnd());
  sgOnCreateMainFrame(frame->GetSafeHwnd());
  ASSERT_EQ(control.Cuenta(WM_IDLEUPDATECMDUI), 1);
  EXPECT_EQ(control.De(WM_IDLEUPDATECMDUI)[0].wParam, 1u);

  motor->m_barraPropiedades->ShowWindow(SW_HIDE);
  sgOnCreateMainFrame(frame->GetSafeHwnd());
  EXPECT_EQ(control.Cuenta(WM_IDLEUPDATECMDUI), 1);
  EXPECT_EQ(CadApp().m_idleRuns, 3);  // the framework's idle work runs every time
  control.DestroyWindow();
}

TEST_F(FrameTest, BarPlacementSurvivesTheNextRun) {
  ASSERT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), SW_SHOW), 1);
  CRect antes;
  motor->m_barraPropiedades->GetWindowRect(&antes);
  motor->m_barraPropiedades->MoveWindow(140, 130, antes.Width(), antes.Height());
  motor = &RecargaLibreria();  // the bar stores its placement when it goes
  sgOnCreateMainFrame(frame->GetSafeHwnd());
  ASSERT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), 1), 1);
  CRect rect;
  motor->m_barraPropiedades->GetWindowRect(&rect);
  EXPECT_EQ(rect, CRect(CPoint(140, 130), antes.Size())) << "a floating window: screen coordinates";
  EXPECT_TRUE(motor->m_barraPropiedades->IsWindowVisible());
}

TEST_F(FrameTest, ToolPanelNeedsAParent) {
  EXPECT_EQ(sgCreaPanelHerramientas(nullptr), nullptr);
  HWND panel = sgCreaPanelHerramientas(frame->GetSafeHwnd());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(IsWindowVisible(panel));
  EXPECT_EQ(GetParent(panel), frame->GetSafeHwnd());
  HWND second = sgCreaPanelHerramientas(frame->GetSafeHwnd());
  EXPECT_FALSE(IsWindow(panel));  // the earlier panel goes
  EXPECT_TRUE(IsWindow(second));
}

TEST_F(FrameTest, ToolStateAndFilePath) {
  EXPECT_EQ(sgGetCurrentToolState(), 0);
  motor->HerramientaActual()->estado = 2;
  EXPECT_EQ(sgGetCurrentToolState(), 2);
  sgSetCurrentFilePath("C:\\Proyectos\\Nave.kvr");
  EXPECT_EQ(motor->m_rutaFicheroActual, "C:\\Proyectos\\Nave.kvr");

  CadApp().ExitInstance();
  EXPECT_EQ(sgGetCurrentToolState(), -1);  // no engine, no current tool
  EXPECT_EQ(sgIsInitialized(), 0);
  CadApp().InitInstance();
  motor = cad::g_motor;
}

// A host that calls before the library has its engine (or after it let it go) gets the exports'
// default answers, never a crash.
TEST_F(FrameTest, ExportsWithoutAnEngineAnswerTheirDefaults) {
  CadApp().ExitInstance();
  EXPECT_EQ(sgGetRGBColorByIndex(5), 0ul);
  sgSetRGBColorByIndex(5, 0x123456);
  EXPECT_EQ(sgGetIndexByRGBColor(0), 0);
  std::map<short, unsigned long> usados;
  EXPECT_EQ(sgGetUsedColors(usados, 1), 0);
  short indice = 3;
  EXPECT_EQ(sgChooseColorDialog(&indice, 1, 1), 0);
  EXPECT_EQ(indice, 3);
  EXPECT_EQ(sgGetBackGroundColor(), 0ul);
  sgSetBackGroundColor(0);
  sgSetAndSaveBackGroundColor(0);
  EXPECT_EQ(sgCreateColorTablePalette(), nullptr);
  sgSetCurrentDrawProperties(1, 1, 1, 1);
  short color = 42;
  sgGetCurrentDrawProperties(&color, nullptr, nullptr, nullptr);
  EXPECT_EQ(color, 42);
  EXPECT_EQ(sgNuevaCategoria("Compresor"), 0);
  EXPECT_EQ(sgBorrarListaCategorias(), 0);
  EXPECT_EQ(sgAsignarCategoriaPorDefecto(0, 0), 0);
  EXPECT_EQ(sgNuevaCapaEx("Red", 8, -1, -1, -1, -1), 0);
  EXPECT_EQ(sgDameCapaActual(), 0u);
  EXPECT_EQ(sgConstruyeArbolEx(1), 0u);
  EXPECT_EQ(sgBuscaNudosDeConexion(), 0);
  EXPECT_EQ(sgZoomVentana(0, 10, 10, 0), 0);
  EXPECT_EQ(sgEstadoGFlag(0x2), 0);

  FILE* archivo = std::tmpfile();
  ASSERT_NE(archivo, nullptr);
  sgSerialize(fileno(archivo), 0);
  EXPECT_EQ(sgSerializeCorrecto(), 0);  // nothing was stored
  std::fclose(archivo);

  CadApp().InitInstance();
  motor = cad::g_motor;
}

// A second start without an end replaces the engine; the new one is made while the old one is
// already freed, which the address sanitizer watches.
TEST_F(FrameTest, StartingAgainReplacesTheEngine) {
  motor->m_propiedadesActuales.colorLinea = 5;
  CadApp().InitInstance();
  motor = cad::g_motor;
  ASSERT_NE(motor, nullptr);
  EXPECT_EQ(motor->m_propiedadesActuales.colorLinea, tagLOGDRAWPROP{}.colorLinea);
  sgOnNewDocument();
  EXPECT_NE(sgLinea(0, 0, 10, 0), DWORD(0));
}

TEST_F(FrameTest, HelpFileComesFromTheCommonComponentsFolder) {
  kv::Registry::WriteString(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas", "Componentes Comunes", "C:\\Comunes");
  motor = &RecargaLibreria();
  EXPECT_EQ(CadApp().m_helpFilePath, "C:\\Comunes\\Ayuda\\OstrelaCAD.chm");
  kv::Registry::DeleteKey(kv::Hive::LocalMachine, "Software\\Ostrela\\Carpetas");
  CadApp().m_helpFilePath.Empty();
}

}  // namespace
}  // namespace cadtest
