// The warning after a load that some linked files could not be read: which drawing it covers and
// which window owns it, and the tree message box it runs, with its text and every branch open.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/TreeMessageBox.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/VinculoPrueba.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

class AvisoVinculosTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    carpeta = CarpetaPrueba("AvisoVinculosTest");
  }
  // A link in the drawing to a file that is not there.
  void AnadeVinculoRoto(CDatosGraficos& dibujo) { cadtest::AnadeVinculoRoto(dibujo, RutaDe(carpeta / "falta.od")); }
  // Every item with children is open (or, with abierto false, closed).
  static void EsperaRamas(CTreeCtrl& arbol, HTREEITEM item, bool abierto) {
    for (; item; item = arbol.GetNextSiblingItem(item)) {
      if (arbol.ItemHasChildren(item)) {
        EXPECT_EQ((arbol.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0, abierto) << arbol.GetItemText(item);
      }
      EsperaRamas(arbol, arbol.GetChildItem(item), abierto);
    }
  }

  std::filesystem::path carpeta;
  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(AvisoVinculosTest, TheBoundDrawingIsCoveredAndTheFrameOfTheEngineReadOwnsIt) {
  CWnd cerrada;
  ASSERT_TRUE(cerrada.CreateEx(0, "Frame", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  const HWND marcoCerrado = cerrada.m_hWnd;
  cerrada.DestroyWindow();

  enum Leido { kMotor, kContenedor, kMarcoCerrado };
  struct Caso {
    const char* nombre;
    bool rotoEnMotor, rotoEnLeido;
    Leido leido;
    bool aviso, propietario;
  };
  const Caso casos[] = {
      {"the bound drawing read", true, false, kMotor, true, true},
      {"a drawing container read", true, false, kContenedor, true, false},
      {"an engine whose frame is gone", true, false, kMarcoCerrado, true, false},
      {"every link of the bound drawing read", false, false, kMotor, false, false},
      {"only the container has broken links", false, true, kContenedor, false, false},
  };
  for (const Caso& caso : casos) {
    sgDeleteContents();
    if (caso.rotoEnMotor) AnadeVinculoRoto(*motor);
    CDatosGraficos otro;
    otro.m_hWndFrame = caso.leido == kMarcoCerrado ? marcoCerrado : nullptr;
    if (caso.rotoEnLeido) AnadeVinculoRoto(otro);
    const CDatosGraficos& leido = caso.leido == kMotor ? *motor : otro;

    const cad::AvisoVinculos aviso = cad::AvisoTrasCarga(leido);
    EXPECT_EQ(aviso.dibujo, caso.aviso ? motor : nullptr) << caso.nombre;
    EXPECT_EQ(aviso.propietario, caso.propietario ? frame->GetSafeHwnd() : nullptr) << caso.nombre;
  }
}

TEST_F(AvisoVinculosTest, ALoadWithABrokenLinkInALinkedDrawingShowsTheOpenTreeOfLinks) {
  CDatosGraficos intermedio;
  AnadeVinculoRoto(intermedio);
  const CString rutaIntermedio = RutaDe(carpeta / "intermedio.od");
  GuardaDibujo(intermedio, rutaIntermedio);
  motor->NuevaCapa("0", kCFlagActual);
  ASSERT_NE(sgVinculo(rutaIntermedio, nullptr, 0.0, nullptr, 0), 0u);
  const CString principal = RutaDe(carpeta / "principal.dib");
  GuardaDibujo(*motor, principal);
  sgDeleteContents();

  int avisos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    ++avisos;
    auto& dialogo = dynamic_cast<CTreeMessageBox&>(ventana);
    EXPECT_EQ(dialogo.m_pParentWnd, CWnd::FromHandle(frame->GetSafeHwnd()));
    CString texto, esperado;
    dialogo.GetDlgItemText(cad::IDC_TEXTO_AVISO, texto);
    esperado.LoadString(cad::IDS_AVISO_VINCULOS);
    EXPECT_EQ(texto, esperado);
    CTreeCtrl& arbol = dialogo.Arbol();
    EXPECT_EQ(cad::TextoDeArbol(arbol), "Vínculos externos (1)\r\n\t" + rutaIntermedio +
                                            "\r\n\t\tVínculos externos (1)\r\n\t\t\t" + RutaDe(carpeta / "falta.od") +
                                            "\r\n");
    EsperaRamas(arbol, arbol.GetRootItem(), true);
    for (const auto& [accion, abierto] : {std::pair{TVE_COLLAPSE, false}, std::pair{TVE_EXPAND, true}}) {
      CTreeMessageBox::ExpandirTodo(arbol, arbol.GetRootItem(), accion);
      EsperaRamas(arbol, arbol.GetRootItem(), abierto);
    }
    dialogo.EndDialog(IDCANCEL);
  });
  CargaDibujo(*motor, principal);
  EXPECT_EQ(avisos, 1);  // the linked drawing's own load found nothing broken in the bound drawing yet
}

// The warning covers the bound engine's drawing once a load ends, whichever engine read: a load
// into the bound engine of a drawing without links has nothing to tell even when the drawing it
// replaces had a broken link, and a container's load still tells of the bound drawing's.
TEST_F(AvisoVinculosTest, ALoadWarnsWhenTheBoundDrawingThenHasABrokenLink) {
  struct Caso {
    const char* nombre;
    bool rotoAntes;   // the bound drawing has a broken link before the load
    bool rotoLeido;   // the drawing read has one
    bool enElMotor;   // read by the bound engine (or by a drawing container)
    int avisos;
  };
  const Caso casos[] = {
      {"a broken link read", false, true, true, 1},
      {"a drawing without links replacing one with a broken link", true, false, true, 0},
      {"a drawing without links into a clean engine", false, false, true, 0},
      {"a container read while the bound drawing has a broken link", true, false, false, 1},
      {"a container's broken link", false, true, false, 0},
  };
  const CString sinVinculos = RutaDe(carpeta / "sin.od"), conVinculo = RutaDe(carpeta / "con.od");
  {
    CDatosGraficos limpio, roto;
    limpio.NuevaCapa("0", kCFlagActual);
    AnadeVinculoRoto(roto);
    GuardaDibujo(limpio, sinVinculos);
    GuardaDibujo(roto, conVinculo);
  }
  for (const Caso& caso : casos) {
    sgDeleteContents();
    if (caso.rotoAntes) AnadeVinculoRoto(*motor);
    int avisos = 0;
    ModalHookScope hook([&](CWnd& ventana) {
      ++avisos;
      dynamic_cast<CTreeMessageBox&>(ventana).EndDialog(IDCANCEL);
    });
    CDatosGraficos contenedor;
    CargaDibujo(caso.enElMotor ? *motor : contenedor, caso.rotoLeido ? conVinculo : sinVinculos);
    EXPECT_EQ(avisos, caso.avisos) << caso.nombre;
  }
}

// A drawing imported from a file in place of the current one warns once, as a load does.
TEST_F(AvisoVinculosTest, ADrawingImportedFromAFileWarnsOnce) {
  const CString conVinculo = RutaDe(carpeta / "importado.od");
  {
    CDatosGraficos roto;
    AnadeVinculoRoto(roto);
    GuardaDibujo(roto, conVinculo);
  }
  sgDeleteContents();
  int avisos = 0;
  ModalHookScope hook([&](CWnd& ventana) {
    ++avisos;
    dynamic_cast<CTreeMessageBox&>(ventana).EndDialog(IDCANCEL);
  });
  ASSERT_EQ(sgImportaFicheroOstrela(conVinculo, 1), 1);
  EXPECT_EQ(avisos, 1);
}

}  // namespace
}  // namespace cadtest
