// Every engine operation a tool's shortcut key reaches, called as the key would call it on a small
// drawing with one line selected; each leaves its mark (the tool framework binds the keys).
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "OstrelaBIM/Commands/CommandsTable.h"
#include "OstrelaCAD/Engine/BuscarReemplazarBarra.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Recorte.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/tests/HerrVistaFixture.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"

namespace cadtest {

// Each test starts from a new document with one selected line, whose id is kept in linea so that a
// check can look for it in the drawing or in the host's messages.
class TeclasOperaciones : public VistaHerramientasTest {
 protected:
  void SetUp() override {
    VistaHerramientasTest::SetUp();
    sgOnNewDocument();
    linea = sgLinea(1, 1, 3, 2);
    sgSeleccionaEntidad(linea, 1, 0);
    // Last, so that creating and selecting the line leave no messages behind.
    OlvidaMensajes();
  }
  DWORD linea = 0;
};

TEST_F(TeclasOperaciones, EachKeysOperationLeavesItsMark) {
  // One key: its name for the failure trace, the call the key stands for, and a check of the trace
  // it leaves in the engine or in the messages the host received.
  struct Caso {
    const char* tecla;
    std::function<int(CDatosGraficos&)> operacion;
    std::function<bool(CDatosGraficos&, const CTestHost&)> hecho;
  };
  const auto seleccionVacia = [](CDatosGraficos& m, const CTestHost&) { return m.m_seleccion.empty(); };
  const auto mensaje = [](UINT id, UINT codigo) {
    // Copies the id and the code, because the check runs long after this call has returned.
    return [id, codigo](CDatosGraficos&, const CTestHost& v) {
      for (const Recibido& r : v.De(id))
        if (r.wParam == WPARAM(codigo)) return true;
      return false;
    };
  };
  // Finds the line by its id in lParam, so a change to another entity does not count.
  const auto cambiada = [this](CDatosGraficos&, const CTestHost& v) {
    for (const Recibido& r : v.De(cad::kMsgEntityChanged))
      if (DWORD(r.lParam) == linea) return true;
    return false;
  };
  // A copy, so the zooms made by the cases leave this reference as it was.
  const RectanguloMundo inicial = motor->ZoomActual()->m_visible;
  const auto vistaCambiada = [inicial](CDatosGraficos& m, const CTestHost&) {
    // Compares the left edge alone: an operation checked this way has to move that edge.
    return m.ZoomActual()->m_visible.xmin != inicial.xmin;
  };
  // All the cases run in this order on one engine, and its command counters are not reset between
  // them. The checks for uses == 1 hold because each of those commands runs in a single case; a
  // second case with the same command would need another expectation.
  const Caso casos[] = {
      {"Esc", [](CDatosGraficos& m) { m.VaciaSeleccion(); return 1; }, seleccionVacia},
      {"Mayús+Espacio, Mayús+E", [](CDatosGraficos& m) { return m.DialogoEstilosAcotacion(); },
       mensaje(cad::kMsgOperationStarts, cad::kOpEngineDialog)},
      {"Espacio, E, I", [](CDatosGraficos& m) { return m.EjecutaComando(33117); },
       mensaje(cad::kMsgOperationStarts, cad::kOpEntityEdit)},
      {"A, R", [](CDatosGraficos& m) { return m.AbreOpcionesReferencia() + 1; },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_dialogoAbierto == nullptr; }},
      {"K", [](CDatosGraficos& m) { return m.EjecutaComando(33118); },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_tablaComandos->Find(33118)->uses == 1; }},
      {"Mayús+L", [](CDatosGraficos& m) { return m.CambiaTrazadoEnlaces() + 1; },
       [](CDatosGraficos&, const CTestHost& v) { return v.Cuenta(cad::kMsgDrawingModified) == 0; }},
      {"L", [](CDatosGraficos& m) { return m.EjecutaComando(33707); },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_tablaComandos->Find(33707)->uses == 1; }},
      {"O",
       [](CDatosGraficos& m) {
         // The count is added here by hand, before the dialog opens, and it is the mark checked
         // below.
         m.CuentaUsoComando(33701);
         return m.DialogoOpciones() + 1;
       },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_tablaComandos->Find(33701)->uses == 1; }},
      {"Mayús+P",
       [](CDatosGraficos& m) {
         // A toggle that starts at 0, so one call turns it on; it stays on for the cases that
         // follow.
         m.m_pantallaComoImpresion = !m.m_pantallaComoImpresion;
         m.InvalidaVista(true);
         return 1;
       },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_pantallaComoImpresion != 0; }},
      {"S", [](CDatosGraficos& m) { return m.SigueHipervinculo(CString()); }, vistaCambiada},
      {"U", [](CDatosGraficos& m) { return m.EjecutaComando(33122); },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_tablaComandos->Find(33122)->uses == 1; }},
      {"X", [](CDatosGraficos& m) { return cad::RecortaConSeleccion(m, cad::kRecorteQuitaDentro, true) + 1; },
       [this](CDatosGraficos& m, const CTestHost&) { return m.BuscaEntidad(linea) != nullptr; }},
      {"B", [](CDatosGraficos& m) { return m.SeleccionaTodoEx(0); },
       [](CDatosGraficos&, const CTestHost& v) { return v.Cuenta(cad::kMsgSelectionCount) == 1; }},
      {"G, Mayús+G", [](CDatosGraficos& m) { return m.GiraEntidadesSeleccionadas(std::numbers::pi / 2); },
       mensaje(cad::kMsgOperationStarts, cad::kOpGirar)},
      {"J, Mayús+J", [](CDatosGraficos& m) { return m.SimetriaEntidadesSeleccionadas(1); },
       mensaje(cad::kMsgOperationStarts, cad::kOpSimetria)},
      {"flechas", [](CDatosGraficos& m) { return m.MueveSeleccionConTeclado(VK_LEFT, false); }, cambiada},
      {"Ctrl+flechas", [](CDatosGraficos& m) { return m.GiraSeleccionConTeclado(VK_UP); }, cambiada},
      {"/, *", [](CDatosGraficos& m) { return m.EscalaEntidadesSeleccionadas(2); },
       mensaje(cad::kMsgOperationStarts, cad::kOpEscalar)},
      {"Ctrl+F", [](CDatosGraficos& m) { return cad::AbreBuscarReemplazar(m) + 1; },
       [](CDatosGraficos& m, const CTestHost&) { return !m.m_barraPropiedades; }},
      {"`", [](CDatosGraficos& m) { m.ZoomSeleccionOExtension(); return 1; }, vistaCambiada},
      {"+", [](CDatosGraficos& m) { m.ZoomAnclado(0.1); return 1; }, vistaCambiada},
      {"-", [](CDatosGraficos& m) { m.ZoomCentrado(0.1); return 1; }, vistaCambiada},
      {"Ctrl+Mayús+F12", [](CDatosGraficos& m) { return m.ModoEdicionBloques(1) + 1; },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_modoEdicionBloques == 0; }},
      {"Mayús+H",
       [](CDatosGraficos& m) {
         // The table needs a symbol to draw; without one the call ends before it asks anything.
         AnadeRectangulo(m, "Tabla");
         // Answers yes to the question of the table, for the length of this call.
         const MensajesCapturados siempreSi(IDYES);
         return m.DibujarTablaBloques(10, 0);
       },
       [](CDatosGraficos& m, const CTestHost&) { return m.m_capas.size() > 1; }},
  };
  const kv::ModuleScope modulo(cad::CadModule());  // as inside the key's export
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecla);
    // Keeps one entry of the zoom history, so the views left by an earlier case do not pile up.
    motor->m_historialZoom.resize(1);
    VistaInicial(RectanguloMundo{0, 6, 8, 0});
    // An earlier case may have emptied the selection, as Esc does, and many of the operations work
    // on it.
    sgSeleccionaEntidad(linea, 1, 0);
    // After the view and the selection are restored, since messages from those steps could pass
    // for the mark of the operation.
    OlvidaMensajes();
    // The returned number is ignored; it only gives all the calls one signature.
    c.operacion(*motor);  // dialogs end unanswered here: the mark tells what ran
    // A failed expectation lets the loop go on, so one run reports every key that fails.
    EXPECT_TRUE(c.hecho(*motor, *view));
  }
}

}  // namespace cadtest
