// The clipboard between two processes under a display: one copies, a second one of this test
// program pastes from the system's clipboard and reports what arrived (the private block's layer
// and entities, and the picture offered to other programs coming back as a packed bitmap); the
// pasted drawing is saved as a picture for a person to look at.
#include <gtest/gtest.h>

#include <unistd.h>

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
#include "Platform/Ui/TaskDialog.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

constexpr char kVariableSalida[] = "OSTRELA_PEGADO_SALIDA";
constexpr char kVariableOtroPrograma[] = "OSTRELA_OTRO_PROGRAMA";
constexpr char kTextoOtroPrograma[] = "Otro\tprograma";

std::string LeeFichero(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Lets the UI loop run (the system's clipboard asks owners for their data through it) until the
// file holds the word, for at most a minute.
bool EsperaPalabra(const std::filesystem::path& ruta, const std::string& palabra) {
  return kv::WaitUntil([&] { return LeeFichero(ruta).find(palabra) != std::string::npos; }, 60000);
}

// Starts this test program again, running one test, with a variable naming its file.
kv::ProcessResult OtraInstancia(const char* prueba, const char* variable, const std::filesystem::path& fichero,
                                bool esperar) {
  setenv(variable, fichero.string().c_str(), 1);
  char programa[4096] = {};
  if (readlink("/proc/self/exe", programa, sizeof programa - 1) <= 0) return {};
  const CString filtro = CString("--gtest_filter=GuiPortapapelesTest.") + prueba;
  // A run split into shares would hand its share to the copy, which might then run nothing; this
  // run read its share when it started, so the variables can go.
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");
  kv::ProcessResult hijo = kv::RunProcess({programa, filtro}, esperar);
  unsetenv(variable);
  return hijo;
}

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
  ASSERT_TRUE(OtraInstancia("SegundoProcesoPega", kVariableSalida, salida, false).started);
  // The system's clipboard asks this process for the data: keep answering until the report is in.
  EsperaPalabra(salida, "fin");
  const std::string informe = LeeFichero(salida);
  EXPECT_NE(informe.find("pegar 1\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("capa 2\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("seleccion 2\n"), std::string::npos) << informe;
  EXPECT_NE(informe.find("dib 1200x600\n"), std::string::npos) << informe;
}

// Run by the test below in a second process: copies text as another program would, says so, and
// keeps owning the system's clipboard until told to end.
TEST_F(GuiPortapapelesTest, OtroProgramaCopiaTexto) {
  const char* fichero = std::getenv(kVariableOtroPrograma);
  if (!fichero) GTEST_SKIP() << "run by APasteTakesWhatAnotherProgramCopiedLater";
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL bloque = GlobalAlloc(GMEM_MOVEABLE, sizeof kTextoOtroPrograma);
  std::memcpy(GlobalLock(bloque), kTextoOtroPrograma, sizeof kTextoOtroPrograma);
  GlobalUnlock(bloque);
  SetClipboardData(CF_TEXT, bloque);
  CloseClipboard();
  std::ofstream(fichero) << "copiado\n";
  EsperaPalabra(fichero, "fin");
}

// The layer keeps its own copy for pastes inside the program; once another program copied, a paste
// takes what the system's clipboard holds now, not that older copy.
TEST_F(GuiPortapapelesTest, APasteTakesWhatAnotherProgramCopiedLater) {
  auto* linea = new CLinea(CLinea::Rectangulo{0, 5, 10, 0}, nullptr);
  motor->AnadeEntidad(linea, capa);
  sgSeleccionaEntidad(linea->m_id, 1, 0);
  ASSERT_EQ(motor->Copiar(), 1);
  const UINT privado = RegisterClipboardFormat("OstrelaCADClipboardDataFormat");
  EXPECT_TRUE(IsClipboardFormatAvailable(privado));  // still ours: the copy is read back
  ASSERT_EQ(motor->Pegar(), 1);
  EXPECT_EQ(capa->m_entidades.GetCount(), 2);
  motor->SeleccionaHerramienta(0, 0, 1);  // the paste left the move tool current

  const std::filesystem::path fichero = std::filesystem::path(::testing::TempDir()) / "otro-programa.txt";
  std::filesystem::remove(fichero);
  ASSERT_TRUE(OtraInstancia("OtroProgramaCopiaTexto", kVariableOtroPrograma, fichero, false).started);
  ASSERT_TRUE(EsperaPalabra(fichero, "copiado"));

  EXPECT_FALSE(IsClipboardFormatAvailable(privado));
  std::vector<CString> preguntas;
  kv::SetTaskDialogHook([&](const kv::TaskDialogRequest& pregunta) {
    preguntas.push_back(pregunta.mainInstruction);
    return 6;  // independent texts
  });
  const int pegado = motor->Pegar();
  kv::SetTaskDialogHook({});
  std::ofstream(fichero, std::ios::app) << "fin\n";
  EXPECT_EQ(pegado, 1);
  EXPECT_EQ(preguntas.size(), 1u);
  int lineas = 0;
  std::vector<CString> textos;
  for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
    const CEntidad* entidad = capa->m_entidades.GetNext(pos);
    if (const auto* texto = dynamic_cast<const CTexto*>(entidad)) textos.push_back(texto->m_texto);
    else ++lineas;
  }
  EXPECT_EQ(lineas, 2);
  EXPECT_EQ(textos, (std::vector<CString>{"Otro", "programa"}));
}

}  // namespace
}  // namespace cadtest
