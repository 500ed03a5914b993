// A compressor, a consumer and a valve labelled at each of the eight positions around their
// symbols, painted by the engine as the host view paints it and kept as a picture for a person to
// look at.
#include <filesystem>

#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "Platform/Gdi/DC.h"

namespace {

using RotulosImagen = RedTest;

constexpr int kAncho = 1200, kAlto = 600;

}  // namespace

TEST_F(RotulosImagen, TheThreeKindsLabelledAtEveryPosition) {
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  double altura = 0.15;
  for (int posicion = 1; posicion <= 8; ++posicion) {
    const double x = 3.0 * posicion;
    auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR", x, 9, 0, "CMP01");
    compresor->m_dCaudalAportado = 600;
    auto* aparato = Nuevo<CElmAparato>("KVRF_CONECTOR", x, 6, 0, "AP01");
    aparato->m_strReferencia = "1/2\"";
    auto* valvula = Nuevo<CElmValvula>("KVRF_VALVULA_CORTE", x, 3, 0, "VCT01");
    valvula->m_strReferencia = "DN100";
    for (CElemento* elemento : std::initializer_list<CElemento*>{compresor, aparato, valvula}) {
      ASSERT_NE(elemento->DameIdEntidad(), 0u);
      elemento->m_nPosicionRotulo = posicion;
      ASSERT_TRUE(elemento->Rotular(&altura));
      EXPECT_FALSE(elemento->m_arrRotulos.IsEmpty());
    }
    sgTexto(x, 11, 6, CString('0' + char(posicion)), 0.3, 0.0);
  }
  sgOnSize(0, kAncho, kAlto);
  sgZoomVentana(1, 12, 27, 1);
  CImageDC imagen(kAncho, kAlto);
  PintaVista(imagen);
  const std::string ruta = (std::filesystem::path(KV_BINARY_DIR) / "screenshots" / "kelvora_rotulos_posiciones.png").string();
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  ASSERT_TRUE(imagen.SaveAsPng(ruta.c_str()));
}
