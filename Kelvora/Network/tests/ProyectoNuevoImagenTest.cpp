// A new project with labelled components, painted by the engine as the host view paints it and
// kept as a picture for a person to look at.
#include <filesystem>

#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using ProyectoNuevo = RedTest;

constexpr int kAncho = 800, kAlto = 600;

int Tinta(const CImageDC& imagen, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) n += imagen.GetPixel(x, y) != RGB(255, 255, 255);
  return n;
}

}  // namespace

TEST_F(ProyectoNuevo, LabelledComponentsOnTheSchema) {
  const kv::MessageBoxAnswerer anterior = kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  ASSERT_EQ(proyecto->NuevoDocumento(), 1);
  kv::SetMessageBoxHook(anterior);
  ASSERT_TRUE(sgImportaSBL(Fixture("Componentes.sbl")));
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  const struct {
    const char* simbolo;
    double x, y, grados;
  } colocados[] = {{"KVRF_DEPOSITO", 5, 9, 0},   {"KVRF_FILTRO", 8, 9, 0},       {"KVRF_SECADOR", 11, 9, 0},
                   {"KVRF_PURGADOR", 14, 9, 90}, {"KVRF_MED_PRESION", 17, 9, 45}, {"KVRF_LUBRICADOR", 8, 6, 180},
                   {"KVRF_MED_CAUDAL", 12, 6, 270}};
  sgLinea(4, 9, 18, 9);
  double altura = proyecto->DameAlturaRotulo() * 2;
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  for (const auto& c : colocados) {
    auto* componente = Nuevo<CElmComponente>(c.simbolo, c.x, c.y, c.grados);
    ASSERT_NE(componente->DameIdEntidad(), 0u) << c.simbolo;
    ASSERT_TRUE(componente->Numerar(proyecto->m_arrContadores));
    ASSERT_TRUE(componente->Rotular(&altura));
    ASSERT_EQ(componente->m_arrRotulos.GetSize(), 1);
  }
  sgOnSize(0, kAncho, kAlto);
  sgZoomVentana(3, 12, 21, 4);
  CImageDC imagen(kAncho, kAlto);
  PintaVista(imagen);
  const std::string ruta = (std::filesystem::path(KV_BINARY_DIR) / "screenshots" / "kelvora_proyecto_nuevo.png").string();
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  ASSERT_TRUE(imagen.SaveAsPng(ruta.c_str()));

  // The grid covers the view; the labels above the top row of symbols are drawn.
  EXPECT_GT(Tinta(imagen, 0, 0, kAncho - 1, kAlto - 1), 5000);
}
