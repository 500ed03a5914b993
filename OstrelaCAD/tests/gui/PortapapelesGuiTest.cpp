// The clipboard between two processes under a display: one copies, a second one of this test
// program pastes from the system's clipboard and reports what arrived (the private block's layer
// and entities, and the picture offered to other programs coming back as a packed bitmap); the
// pasted drawing is saved as a picture for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

constexpr char kVariableSalida[] = "OSTRELA_PEGADO_SALIDA";

class GuiPortapapelesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cad::g_motor) CadApp().InitInstance();
    motor = cad::g_motor;
    sgDeleteContents();
    capa = motor->NuevaCapa("0", kCFlagActual);
  }
  void TearDown() override { sgDeleteContents(); }

  CDatosGraficos* motor = nullptr;
  CCapa* capa = nullptr;
  kv::ModuleScope modulo{cad::CadModule()};
};

// Run by the test below in a second process: pastes and writes what it found.
TEST_F(GuiPortapapelesTest, SegundoProcesoPega) {
  const char* salida = std::getenv(kVariableSalida);
  if (!salida) GTEST_SKIP() << "run by CopyInOneProcessPasteInAnother";
  std::ostringstream informe;
  informe << "pegar " << motor->Pegar() << "\n";
  const CCapa* origen = motor->BuscarCapaPorNombre("Origen");
  informe << "capa " << (origen ? origen->m_entidades.GetCount() : -1) << "\n";
  informe << "seleccion " << sgDameNumeroEntSel() << "\n";
  ASSERT_TRUE(OpenClipboard(nullptr));
  const auto* dib = static_cast<const BYTE*>(GlobalLock(GetClipboardData(CF_DIB)));
  std::int32_t lados[2] = {0, 0};
  if (dib) std::memcpy(lados, dib + 4, sizeof lados);
  CloseClipboard();
  informe << "dib " << lados[0] << "x" << lados[1] << "\n";
  {
    motor->AsignaColorFondo(RGB(255, 255, 255));
    CImageDC imagen(600, 300);
    motor->DibujaEnRectangulo(&imagen, CRect(0, 0, 600, 300));
    imagen.SaveAsPng(kv::test::ScreenshotPath("PortapapelesPegadoOtroProceso").c_str());
  }
  std::ofstream(salida) << informe.str() << "fin\n";
}

TEST_F(GuiPortapapelesTest, CopyInOneProcessPasteInAnother) {
  CCapa* origen = motor->NuevaCapa("Origen", 0);
  const tagLOGDRAWPROP rojo{1, 0, 1, 0};
  auto* linea = new CLinea(CLinea::Rectangulo{0, 5, 10, 0}, &rojo);
  motor->AnadeEntidad(linea, origen);
  auto* texto = new CTexto(CString("Compresor"), cad::PuntoMundo{1, 2, 0, 1}, 0, 1.5, 0, "Arial", false, 0, 0, 0);
  motor->AnadeEntidad(texto, origen);
  sgSeleccionaEntidad(linea->m_id, 1, 0);
  sgSeleccionaEntidad(texto->m_id, 0, 0);
  ASSERT_EQ(motor->Copiar(), 1);

  const std::filesystem::path salida = std::filesystem::path(::testing::TempDir()) / "pegado-otro-proceso.txt";
  std::filesystem::remove(salida);
  setenv(kVariableSalida, salida.string().c_str(), 1);
  char programa[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", programa, sizeof programa - 1), 0);
  const kv::ProcessResult hijo =
      kv::RunProcess({programa, "--gtest_filter=GuiPortapapelesTest.SegundoProcesoPega"}, false);
  unsetenv(kVariableSalida);
  ASSERT_TRUE(hijo.started);
  // The system's clipboard asks this process for the data: keep answering until the report is in.
  std::string informe;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (informe.find("fin") == std::string::npos && std::chrono::steady_clock::now() < limite) {
    kv::ProcessEvents(50);
    std::ifstream archivo(salida);
    std::ostringstream texto;
    texto << archivo.rdbuf();
    informe = texto.str();
  }
  EXPECT_NE(informe.find("pegar 1\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("capa 2\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("seleccion 2\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("dib 1200x600\n"), std::string::npos) << informe;
}

}  // namespace
}  // namespace cadtest
