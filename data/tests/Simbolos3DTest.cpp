// The shipped 3D symbol library as the 3D page gets it: imported into a fresh model it holds every
// block the program places, each taking the parameters the program sets, its solids following
// them; the default door and window fill wall openings at the openings' sizes.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

const CString kBiblioteca = CString(KV_BINARY_DIR) + "/Simbolos.sb3";

struct BloqueEsperado {
  const char* nombre;
  std::vector<const char*> parametros;
};

// What the program places and sets (docs/shipped-data.md), and the openings' default fillers.
const std::vector<BloqueEsperado> kBloques = {
    {"KVRF_COMPRESOR", {"DimL", "DimF", "DimH"}},
    {"KVRF_DEPOSITOh", {"DimD", "DimL"}},
    {"KVRF_DEPOSITOv", {"DimD", "DimL"}},
    {"KVRF_SECADOR", {"DimL", "DimF", "DimH"}},
    {"KVRF_REFRIGERADOR", {"DimL", "DimF", "DimH"}},
    {"KVRF_FILTRO", {"DimD", "DimH"}},
    {"KVRF_PURGADOR", {"DimD", "DimH"}},
    {"KVRF_LUBRICADOR", {"DimD", "DimH"}},
    {"KVRF_MED_CAUDAL", {"DimDT", "DimDR", "V"}},
    {"KVRF_MED_PRESION", {"DimDT", "DimDR", "V"}},
    {"KVRF_MED_TEMPER", {"DimDT", "DimDR", "V"}},
    {"KVRF_UNION", {"DTUB"}},
    {"KVRF_TE", {"DTUB", "DBAJ"}},
    {"KVRF_CODO_90", {"DTUB"}},
    {"KVRF_MONT006H", {"DTUB", "DBAJ"}},
    {"KVRF_MONT007H", {"DTUB", "DBAJ"}},
    {"KVRF_MONT008", {"DTUB", "DBAJ"}},
    {"KVRF_MONT009", {"DTUB", "DBAJ"}},
    {"KVRF_MONT006", {"DTUB", "DBAJ"}},
    {"KVRF_MONT007", {"DTUB", "DBAJ"}},
    {"KVRF_R45DOBLE", {"DTUB", "DBAJ"}},
    {"KVRF_VALVULA_CORTE", {"DTUB"}},
    {"KVRF_VALVULA_WAFFER", {}},
    {"KVRF_VALVULA_REGULADORA_PRESION", {"DimDT", "DimDR", "DimL"}},
    {"KVRF_CONECTOR", {"DTUB"}},
    {"KVRF_TAPON", {"DTUB"}},
    {"P01", {"Ha", "Hh"}},
    {"V01", {"Ha", "Hh"}},
};

double Lado(const CBoundingCube& caja, int eje) {
  return eje == 0 ? caja.m_max.x - caja.m_min.x : eje == 1 ? caja.m_max.y - caja.m_min.y : caja.m_max.z - caja.m_min.z;
}

class Simbolos3D : public DocumentTest {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.ImportSB3File(kBiblioteca, CString())) << kBiblioteca; }
  CBlock& Bloque(const char* nombre) {
    CBlock* bloque = doc.m_blocks.FindBlockByName(nombre);
    EXPECT_NE(bloque, nullptr) << nombre;
    return *bloque;
  }
};

TEST_F(Simbolos3D, HoldsEveryBlockTheProgramPlacesWithItsParameters) {
  for (const BloqueEsperado& esperado : kBloques) {
    const CBlock* bloque = doc.m_blocks.FindBlockByName(esperado.nombre);
    ASSERT_NE(bloque, nullptr) << esperado.nombre;
    EXPECT_GT(bloque->GetCount(), 0) << esperado.nombre;
    EXPECT_EQ(bloque->GetParamTable().GetCount(), int(esperado.parametros.size())) << esperado.nombre;
    for (const char* parametro : esperado.parametros)
      EXPECT_NE(bloque->GetParamTable().FindParam(parametro), nullptr) << esperado.nombre << " " << parametro;
  }
}

TEST_F(Simbolos3D, AReferenceStandsAtTheSizesTheProgramGivesIt) {
  // Equipment in millimetres, fittings in metres, as the program sets them.
  const struct {
    const char* bloque;
    std::vector<std::pair<const char*, double>> valores;
    double lados[3];
  } kCasos[] = {
      {"KVRF_COMPRESOR", {{"DimL", 1500}, {"DimF", 700}, {"DimH", 1600}}, {1.5, 0.7, 1.6}},
      {"KVRF_SECADOR", {{"DimL", 400}, {"DimF", 500}, {"DimH", 900}}, {0.4, 0.5, 0.9}},
      {"KVRF_DEPOSITOv", {{"DimD", 600}, {"DimL", 1800}}, {0.6, 0.6, 1.8}},
  };
  for (const auto& caso : kCasos) {
    CBlockRef referencia(Bloque(caso.bloque), CMat4x4());
    for (const auto& [nombre, valor] : caso.valores) ASSERT_TRUE(referencia.SetParamValue(nombre, valor));
    referencia.Regenerate();
    // The outlets stand out of the body, whose sides are the least the reference spans (less the
    // facets of a round one).
    for (int eje = 0; eje < 3; ++eje) {
      EXPECT_GE(Lado(referencia.GetBox(), eje), caso.lados[eje] * 0.99) << caso.bloque << " axis " << eje;
      EXPECT_LE(Lado(referencia.GetBox(), eje), caso.lados[eje] + 0.25) << caso.bloque << " axis " << eje;
    }
  }
  // A fitting grows with its pipe.
  CBlockRef fino(Bloque("KVRF_CODO_90"), CMat4x4()), grueso(Bloque("KVRF_CODO_90"), CMat4x4());
  ASSERT_TRUE(fino.SetParamValue("DTUB", 0.02));
  ASSERT_TRUE(grueso.SetParamValue("DTUB", 0.08));
  fino.Regenerate();
  grueso.Regenerate();
  EXPECT_NEAR(Lado(grueso.GetBox(), 0), 4 * Lado(fino.GetBox(), 0), 1e-6);
}

TEST_F(Simbolos3D, TheDefaultDoorFillsItsHoleAndFollowsItsWidth) {
  const double base[] = {0, 0, 0, 4, 0, 0}, arriba[] = {0, 0, 1};
  const int muro = doc.CreateWall(2, base, false, arriba, 3, 0.2, 0, 0, false);
  auto* pared = dynamic_cast<CWall*>(doc.m_layers.FindEntity(muro));
  ASSERT_NE(pared, nullptr);
  CWallOpeningDoor plantilla;
  plantilla.PlaceOnWall(pared, 0, CVector(2, 0, 0));
  std::unique_ptr<CWallOpening> puerta = doc.CreateWallOpeningDoor(plantilla, pared, 0, 0);
  ASSERT_NE(puerta, nullptr);
  const auto* relleno = dynamic_cast<const CBlockRef*>(puerta->GetBlockRef());
  ASSERT_NE(relleno, nullptr) << "the door takes the library's P01";
  double ancho = 0, alto = 0;
  relleno->GetParamValue("Ha", ancho);
  relleno->GetParamValue("Hh", alto);
  EXPECT_DOUBLE_EQ(ancho, 0.92);
  EXPECT_DOUBLE_EQ(alto, 2.2);
  const auto hueco = [&](double esperado) {
    const CBoundingCube& caja = relleno->GetBox();
    EXPECT_NEAR(caja.m_min.x, 2 - esperado / 2, 1e-6);
    EXPECT_NEAR(caja.m_max.x, 2 + esperado / 2, 1e-6);
    EXPECT_NEAR(caja.m_min.z, 0, 1e-6);
    EXPECT_NEAR(caja.m_max.z, 2.2, 1e-6);
    EXPECT_LT(Lado(caja, 1), 0.2) << "within the wall's thickness";
  };
  hueco(0.92);
  // Widened as the opening's sheet does it: the width, then the placement with the filler's values.
  puerta->SetWidth(1.2);
  ASSERT_EQ(puerta->UpdatePlacement(), 1);
  hueco(1.2);
}

TEST(Simbolos3DArchivo, ADamagedLibraryLeavesTheModelWithoutBlocks) {
  CTempConfigHome casa;
  const CString danada = CString(testing::TempDir().c_str()) + "Simbolos.sb3";
  {
    CFile archivo(danada, CFile::modeCreate | CFile::modeWrite);
    archivo.Write("\x1c\x00\xff\xff garbage", 14);
  }
  CIGDoc documento;
  EXPECT_THROW(documento.ImportSB3File(danada, CString()), CException);
  EXPECT_EQ(documento.m_blocks.GetCount(), 0);
}

}  // namespace
