// The symbol definition tool driven through the view's events: a new symbol from the selection,
// a symbol's connection points redefined through a turned and scaled insertion, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/HerrDefSimb.h"
#include "OstrelaCAD/Tools/SymbolCreateDialog.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/tests/HerrVistaFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

using kv::test::ModalHookScope;

class HerrDefSimbTest : public HerrVistaTest {
 protected:
  void TearDown() override {
    kv::SetMessageBoxHook(nullptr);
    HerrVistaTest::TearDown();
  }
  // Message boxes answered with one answer; their texts kept.
  void Responde(int respuesta) {
    kv::SetMessageBoxHook([this, respuesta](const kv::MessageBoxRequest& caja) {
      cajas.push_back(caja.text);
      return respuesta;
    });
  }
  // The new-symbol dialog answered with a name.
  static ModalHookScope Nombra(const char* nombre) {
    return ModalHookScope([nombre](CWnd& dialogo) {
      dialogo.SetDlgItemText(cad::IDC_NOMBRE_SIMBOLO, nombre);
      dialogo.SendMessage(WM_COMMAND, IDOK);
    });
  }
  UINT UltimoMensaje() {
    const std::vector<Recibido> mensajes = frame->De(cad::kMsgStatusPrompt);
    return mensajes.empty() ? 0 : UINT(mensajes.back().wParam);
  }
  std::vector<CString> cajas;
  kv::ModuleScope m_modulo{cad::CadModule()};  // the dialog's template, as inside an export
};

TEST_F(HerrDefSimbTest, TheSelectionBecomesASymbolWithItsClickedPoints) {
  CEntidad* a = motor->BuscaEntidad(motor->AnadeEntidad(new CLinea(1, 1, 3, 1), m_capa));
  CEntidad* b = motor->BuscaEntidad(motor->AnadeEntidad(new CLinea(1, 1, 1, 2), m_capa));
  motor->AlternaSeleccionEntidades({a, b});
  sgSeleccionaHerramienta(kHerrDefSimbolo);
  EXPECT_EQ(UltimoMensaje(), 3131u);
  CHerr& herr = Herramienta(kHerrDefSimbolo);
  Clic(1, 1);
  EXPECT_EQ(herr.estado, 1);
  EXPECT_EQ(UltimoMensaje(), 3132u);
  Clic(3, 1);
  Clic(3, 1);  // the same offset again
  Clic(1, 2);
  EXPECT_EQ(static_cast<CHerrDefSimb&>(herr).PuntosConexion().size(), 3u);
  {
    auto hook = Nombra("Codo");
    herr.Ejecutar();
  }
  const CSimbolo* codo = motor->BuscarSimbolo("Codo");
  ASSERT_NE(codo, nullptr);
  EXPECT_EQ(codo->m_entidades.size(), 2u);
  EXPECT_DOUBLE_EQ(codo->m_extension[0], 0);  // moved by minus the insertion point
  EXPECT_DOUBLE_EQ(codo->m_extension[2], 2);
  ASSERT_EQ(codo->m_puntos.size(), 3u);       // the base, then (2, 0) once and (0, 1)
  EXPECT_DOUBLE_EQ(codo->m_puntos[1]->m_x, 2);
  EXPECT_DOUBLE_EQ(codo->m_puntos[2]->m_y, 1);
  EXPECT_TRUE(static_cast<CHerrDefSimb&>(herr).PuntosConexion().empty());
  ASSERT_EQ(view->Cuenta(cad::kMsgOperationDone), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationDone)[0].wParam, 13u);
  EXPECT_EQ(motor->m_seleccion.size(), 2u);  // the selection stays in the drawing
}

TEST_F(HerrDefSimbTest, ARedefinitionBringsTheClickedPointsIntoTheSymbolsFrame) {
  CSimbolo* simbolo = AnadeRectangulo(*motor, "R", 0);
  const double escala[2] = {2, 2};
  auto* insercion = new CBloque(simbolo, nullptr, {4, 4, 0, 1}, std::numbers::pi / 2, escala);
  motor->AnadeEntidad(insercion, m_capa);
  motor->SeleccionaSoloEntidad(insercion);
  Responde(IDYES);
  CHerr& herr = Actual(kHerrDefSimbolo);
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_EQ(herr.estado, 1);  // straight to the connection points, from the insertion point
  EXPECT_EQ(static_cast<CHerrDefSimb&>(herr).SimboloRedefinido(), simbolo);
  Clic(2, 8);
  {
    auto hook = Nombra("R2");
    herr.Ejecutar();
  }
  EXPECT_EQ(simbolo->m_nombre, "R2");
  EXPECT_EQ(insercion->m_nombre, "R2");
  ASSERT_EQ(simbolo->m_puntos.size(), 2u);
  EXPECT_NEAR(simbolo->m_puntos[1]->m_x, 2, 1e-9);
  EXPECT_NEAR(simbolo->m_puntos[1]->m_y, 1, 1e-9);
  double punto[4];
  ASSERT_TRUE(insercion->DamePuntoConexion(punto, 1));  // placed again, where it was clicked
  EXPECT_NEAR(punto[0], 2, 1e-9);
  EXPECT_NEAR(punto[1], 8, 1e-9);
}

TEST_F(HerrDefSimbTest, RefusalsEndTheToolWithoutChanges) {
  CSimbolo* simbolo = AnadeRectangulo(*motor, "R", 0);
  const std::size_t puntos = simbolo->m_puntos.size();
  const double plana[2] = {0, 1};
  auto* insercion = new CBloque(simbolo, nullptr, {4, 4, 0, 1}, 0, plana);
  motor->AnadeEntidad(insercion, m_capa);
  motor->SeleccionaSoloEntidad(insercion);
  Responde(IDNO);
  sgSeleccionaHerramienta(kHerrDefSimbolo);
  EXPECT_NE(motor->IdHerramientaActual(), kHerrDefSimbolo);  // "No": the tool ends

  // A zero scale gives no frame to bring the points into.
  Responde(IDYES);
  CHerr& herr = Actual(kHerrDefSimbolo);
  Clic(5, 5);
  {
    auto hook = Nombra("R");
    herr.Ejecutar();
  }
  EXPECT_EQ(simbolo->m_puntos.size(), puntos);
  const std::vector<Recibido> avisos = frame->De(cad::kMsgStatusPrompt);
  EXPECT_TRUE(std::any_of(avisos.begin(), avisos.end(), [](const Recibido& r) { return r.wParam == cad::IDS_DEFSIMB_NO_DEFINIBLE; }));

  motor->VaciaSeleccion();
  cajas.clear();
  Responde(IDOK);
  sgSeleccionaHerramienta(kHerrDefSimbolo);
  EXPECT_EQ(cajas, (std::vector<CString>{"Debe haber seleccionado las entidades que formarán el símbolo para poder "
                                         "definir este."}));
  EXPECT_NE(motor->IdHerramientaActual(), kHerrDefSimbolo);
}

}  // namespace
}  // namespace cadtest
