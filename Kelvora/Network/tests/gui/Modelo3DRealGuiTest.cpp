// The network built into the real 3D control, sited in a window as the 3D page sites it, after the
// same build on the recording control: the real control answers real handles and its model holds
// what the recording control logged, in the same order; with the shipped symbol library the
// equipment stands on a floor below the network, and a network without compressor leaves the model
// empty. Leaves bin/screenshots/modelo3d-real.png and modelo3d-simbolos.png.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Kelvora/Network/tests/AyudaRedAMano.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

constexpr LONG kBlockReference = 0x800, kLine = 0x8, kSurface = 0x100, kNode = 0x4;
constexpr LONG kFirstHandle = 1000;

// What the log's creating calls made, in order: the entity kind and, for blocks, the block's name.
struct Creado {
  LONG tipo;
  std::string bloque;
  bool operator==(const Creado&) const = default;
};

std::vector<Creado> CreadosDelRegistro(const CString& registro) {
  std::vector<Creado> creados;
  std::istringstream lineas(registro.GetString());
  for (std::string linea; std::getline(lineas, linea);) {
    std::istringstream palabras(linea);
    std::string llamada, bloque;
    palabras >> llamada >> bloque;
    if (llamada == "CreateBlockRefZY" || llamada == "CreateBlockRef") creados.push_back({kBlockReference, bloque});
    else if (llamada == "CreateLine") creados.push_back({kLine, ""});
    else if (llamada == "CreateSurface") creados.push_back({kSurface, ""});
  }
  return creados;
}

class Modelo3DReal : public Calcular {
 protected:
  void SetUp() override {
    Calcular::SetUp();
    registro.Crea();
    ASSERT_TRUE(ventana.CreateEx(0, "Vista3D", "Vista3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr,
                                 nullptr));
  }
  void TearDown() override {
    real.ReleaseDispatch();
    if (ventana.GetSafeHwnd()) ventana.DestroyWindow();
    registro.Libera();
    kv::UnregisterControlClass(kv::Hive::CurrentUser, kClaseReal);
    Calcular::TearDown();
  }
  // The real library under the 3D control's class id, in place of the recording one.
  void SitiaElControlReal() {
    kv::UnregisterControlClass(kv::Hive::CurrentUser, ControlesRegistro::kClases[0]);
    ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, kClaseReal, KV_OSTRELABIM_PATH));
    CRect cliente;
    ventana.GetClientRect(&cliente);
    CString error;
    ASSERT_TRUE(real.CreateControl(kClaseOstrelaBIM, &ventana, cliente, 102, &error)) << error;
  }

  // The kinds of the model's entities, nodes left out, in handle order.
  std::vector<LONG> TiposDelModelo() {
    std::vector<LONG> tipos;
    for (LONG h = kFirstHandle, vacios = 0; vacios < 64; ++h) {
      const LONG tipo = real.GetEntityType(h);
      vacios = tipo == -1 ? vacios + 1 : 0;
      if (tipo != -1 && tipo != kNode) tipos.push_back(tipo);
    }
    return tipos;
  }
  // Shaded, turned and framed as the 3D page shows it, once the camera has stopped.
  void Captura(const char* nombre) {
    for (const LONG flag : {8, 128}) real.SetFlagState(flag, 1);
    real.SetPaneFlagState(8, 1, 3);
    real.SetDegradedBackgroundColors(-1, 0xEAB373);
    EXPECT_TRUE(real.SetPredefinedView(9, 3));
    EXPECT_TRUE(real.MakeZoom(2, 3));
    real.UpdateAllViews();
    // The camera has stopped when two pictures in a row are the same.
    const std::string ruta = kv::test::ScreenshotPath(nombre);
    std::string anterior;
    EXPECT_TRUE(kv::WaitUntil([&] {
      if (!kv::WaitForIdle() || !kv::CaptureWindow(ventana.m_hWnd, ruta)) return false;
      std::ifstream archivo(ruta, std::ios::binary);
      std::string imagen((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
      return std::exchange(anterior, imagen) == imagen;
    }));
  }

  static inline const std::string kBibliotecaInstalada = std::string(KV_BINARY_DIR) + "/Simbolos.sb3";
  static inline const kv::ControlClassInfo kClaseReal = {kClaseOstrelaBIM, kProgIdOstrelaBIM, "3D control"};
  ControlesRegistro registro;
  COstrelaBIM real;
  CWnd ventana;
};

}  // namespace

TEST_F(Modelo3DReal, TheRealControlHoldsTheBlocksTubesAndFloorTheRecordingControlLoggedInTheSameOrder) {
  Compresor(2000);
  Tramo({0, 0}, {5, 0});
  Tramo({5, 0}, {9, 0});
  Consumo(1200, 9, 0);
  Tramo({5, 0}, {5, 3});
  Consumo(400, 5, 3);
  ASSERT_TRUE(proyecto->Construir3D(registro.control));
  const std::vector<Creado> esperados = CreadosDelRegistro(registro.Registro());
  ASSERT_FALSE(esperados.empty());
  std::set<CString> bloques;
  for (const Creado& creado : esperados)
    if (!creado.bloque.empty()) bloques.insert(creado.bloque.c_str());
  const std::string biblioteca = WriteSquareBlocksLibrary(
      (std::filesystem::temp_directory_path() / "Simbolos.sb3").string(), bloques, 0.2);

  SitiaElControlReal();
  // The 3D page's opening, then the same build.
  EXPECT_TRUE(real.ResetDocument());
  EXPECT_TRUE(real.Import(biblioteca.c_str()));
  ASSERT_TRUE(proyecto->Construir3D(real));

  // Every 3D entity the project keeps for its elements is one of the model's.
  ASSERT_GT(proyecto->m_mapNodos.GetCount(), 0);
  POSITION pos = proyecto->m_mapNodos.GetStartPosition();
  while (pos) {
    LONG id3D = 0;
    DWORD entidad = 0;
    proyecto->m_mapNodos.GetNextAssoc(pos, id3D, entidad);
    EXPECT_GT(real.GetEntityType(id3D), 0) << id3D;
  }
  // The model's entities in handle order are what the log created, in its order.
  std::vector<Creado> modelo;
  for (const LONG tipo : TiposDelModelo()) modelo.push_back({tipo, ""});
  std::vector<Creado> tipos;
  for (const Creado& creado : esperados) tipos.push_back({creado.tipo, ""});
  EXPECT_EQ(modelo.size(), tipos.size());
  EXPECT_TRUE(modelo == tipos);

  // The first paint of the page.
  double centro[3] = {4.5, 1.5, 0};
  real.SetDegradedBackgroundColors(-1, 0xEAB373);
  EXPECT_TRUE(real.SetPredefinedView(6, 3));
  EXPECT_TRUE(real.CenterView(centro, 3));
  EXPECT_TRUE(real.MakeZoom(1, 3));
  real.UpdateAllViews();
  EXPECT_TRUE(kv::WaitForIdle());
  EXPECT_TRUE(kv::CaptureWindow(ventana.m_hWnd, kv::test::ScreenshotPath("modelo3d-real.png")));
}

TEST_F(Modelo3DReal, WithTheShippedLibraryTheEquipmentStandsOnTheFloorBelowTheNetwork) {
  Compresor(2000);
  Tramo({0, 0}, {5, 0});
  Tramo({5, 0}, {5, 4});
  Consumo(800, 5, 4);
  SitiaElControlReal();
  EXPECT_TRUE(real.ResetDocument());
  ASSERT_TRUE(real.Import(kBibliotecaInstalada.c_str()));
  ASSERT_TRUE(proyecto->Construir3D(real));
  const std::vector<LONG> tipos = TiposDelModelo();
  EXPECT_EQ(std::count(tipos.begin(), tipos.end(), kSurface), 1) << "one floor";
  EXPECT_GE(std::count(tipos.begin(), tipos.end(), kBlockReference), 2) << "the compressor and the outlet";
  EXPECT_GE(std::count(tipos.begin(), tipos.end(), kLine), 2) << "the runs";
  double minimo[3] = {}, maximo[3] = {};
  ASSERT_TRUE(real.GetBoundingCube(3, minimo, maximo));
  EXPECT_NEAR(minimo[2], -0.466 - 0.3, 1e-9) << "the floor's slab, 0.3 thick under -0.466, is the lowest part";
  EXPECT_GT(maximo[2], 0.5) << "the compressor's body stands up from the network's level";
  Captura("modelo3d-simbolos.png");
}

// Nothing is built, and the floor under an empty model, four equal points, is no surface.
TEST_F(Modelo3DReal, ANetworkWithoutCompressorLeavesTheModelEmpty) {
  Tramo({0, 0}, {5, 0});
  Consumo(800, 5, 0);
  SitiaElControlReal();
  EXPECT_TRUE(real.ResetDocument());
  ASSERT_TRUE(real.Import(kBibliotecaInstalada.c_str()));
  ASSERT_TRUE(proyecto->Construir3D(real));
  EXPECT_TRUE(TiposDelModelo().empty());
}
