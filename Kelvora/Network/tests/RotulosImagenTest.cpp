// A compressor, a consumer and a valve labelled at each of the eight positions around their
// symbols, painted by the engine as the host view paints it and kept as a picture for a person to
// look at.
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/PintaVista.h"

namespace {

using RotulosImagen = RedTest;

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
  GuardaVista("kelvora_rotulos_posiciones.png", 1, 12, 27, 1);
}

TEST_F(RotulosImagen, RunsAndFittingsLabelledWithTheirSizes) {
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  double altura = 0.15;
  const struct {
    double x0, y0, x1, y1;
    const char* tamano;
  } tramos[] = {{1, 1, 5, 1, "25"}, {7, 1, 7, 5, "20"}, {9, 1, 12, 4, "32"}, {17, 1, 14, 4, "40"}};
  for (const auto& t : tramos) {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    tramo->m_idEntidad = sgLinea(t.x0, t.y0, t.x1, t.y1);
    tramo->m_strReferencia = t.tamano;
    ASSERT_TRUE(tramo->Rotular(&altura));
  }
  // A coupling symbol, turned through each quadrant: the reference keeps clear of it.
  const double base[3] = {0, 0, 0};
  sgBorrar(sgConvertirEnBloque({sgLinea(-0.2, -0.1, 0.2, -0.1), sgLinea(0.2, -0.1, 0.2, 0.1), sgLinea(0.2, 0.1, -0.2, 0.1),
                                sgLinea(-0.2, 0.1, -0.2, -0.1)},
                               "KVRF_ACCES01", "", base, kTipoAccesorio - kPrimeraCategoria));
  const double grados[] = {0, 90, 200, 300};
  for (int i = 0; i < 4; ++i) {
    auto* accesorio = Nuevo<CElmAccesorio>("KVRF_ACCES01", 2 + 4.0 * i, 7, grados[i], "UNI");
    accesorio->m_strReferencia = "M25";
    ASSERT_TRUE(accesorio->Rotular(&altura));
    EXPECT_EQ(accesorio->m_arrRotulos.GetSize(), 1);
  }
  GuardaVista("kelvora_rotulos_tramos.png", 0, 9, 18, 0);
}
