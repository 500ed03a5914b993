// The pipe run in the 3D model: its tube, the vertical piece of a level change and the run between
// two risers, checked on the recording control.
#include <memory>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

class Conducto3D : public Red3DTest {
 protected:
  // A 25 mm run of 2 mm wall from (0, 0) to (4, 0).
  CElmConducto* Tramo(bool flexible = false) {
    auto* tramo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB01");
    tramo->m_idEntidad = sgLinea(0, 0, 4, 0);
    tramo->AsignaFlexible(flexible);
    tramo->m_dDi = 25;
    tramo->m_dEspesor = 2;
    return tramo;
  }
  // A 20 mm level change drawn from (x, 0) down, its second fitting of the kind (-1: none).
  CElmMontante* Montante(double x, int tipoSegundo) {
    auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
    montante->m_idEntidad = sgLinea(x, 0, x, -1);
    montante->m_dDi = 20;
    if (tipoSegundo >= 0) {
      montante->m_pAccesorio2 = std::make_unique<CElmAccesorio>();
      montante->m_pAccesorio2->AsignaTipoAccesorio(tipoSegundo);
    }
    return montante;
  }
  // Builds the run at level 1 and answers the recorded calls, one per line; cota gets the new level.
  CString Construye(CElmConducto* tramo, double& cota) {
    cota = 1;
    EXPECT_TRUE(tramo->Construir3D(control, &cota, mapa));
    return Registro();
  }
  CMapaEntidades3D mapa;
};

TEST_F(Conducto3D, ALevelRunIsOneTubeAndHosesInARowLeaveNoGap) {
  double cota = 0;
  EXPECT_EQ(Construye(Tramo(), cota),
            "CreateLine (0 0 1) (4 0 1) 0 1\nSetLineRenderInfoOffsets 101 0.01 0.01\n"
            "SetLineTubeRenderInfo 101 0.0135 0.0125 150 0\n");
  EXPECT_EQ(cota, 1);
  DWORD entidad = 0;
  ASSERT_TRUE(mapa.Lookup(101, entidad));
  EXPECT_EQ(entidad, proyecto->m_arrElementos[0]->m_idEntidad);

  CElmConducto* manguera = Tramo(true);
  manguera->m_arrVecinos[1].Add(Tramo(true));
  const CString registro = Construye(manguera, cota);
  EXPECT_NE(registro.Find("SetLineRenderInfoOffsets 102 0.01 0\n"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("SetLineTubeRenderInfo 102 0.0135 0.0125 8 0"), -1) << registro.GetString();
}

TEST_F(Conducto3D, TheLevelAdjustmentTakesTheRunsLevelChangeBack) {
  CElmConducto* tramo = Tramo();
  tramo->m_dDesnivel = 1.5;
  double cota = 3;
  EXPECT_TRUE(tramo->AjustarCota(control, &cota));
  EXPECT_DOUBLE_EQ(cota, 1.5);
}

TEST_F(Conducto3D, ALevelChangeAddsAVerticalPieceAtTheJointItTurnsAt) {
  // Fed from upstream: the run lies at its new level, the piece stands on the upstream joint.
  CElmConducto* tramo = Tramo();
  tramo->m_dDesnivel = -1.5;
  auto* anterior = Nuevo<CElmConducto>(nullptr);
  anterior->m_idEntidad = sgLinea(-1, 0, 0, 0);
  Enlaza(anterior, tramo);
  double cota = 0;
  EXPECT_EQ(Construye(tramo, cota),
            "CreateLine (0 0 -0.5) (4 0 -0.5) 0 1\nSetLineRenderInfoOffsets 101 0.01 0.01\n"
            "SetLineTubeRenderInfo 101 0.0135 0.0125 150 0\n"
            "CreateLine (0 0 1) (0 0 -0.5) 0 1\nSetLineRenderInfoOffsets 102 0.01 0.01\n"
            "SetLineTubeRenderInfo 102 0.0135 0.0125 150 0\n");
  EXPECT_EQ(cota, -0.5);
  ASSERT_TRUE(tramo->AjustarCota(control, &cota));
  EXPECT_EQ(cota, 1);

  // Resting on a riser whose second fitting carries it: the run stays at the level, the piece
  // stands at the riser's joint, as wide as the riser.
  CElmConducto* portado = Tramo();
  portado->m_dDesnivel = 2;
  Enlaza(portado, Montante(4, 12));
  EXPECT_EQ(Construye(portado, cota),
            "CreateLine (0 0 1) (4 0 1) 0 1\nSetLineRenderInfoOffsets 103 0.01 0.01\n"
            "SetLineTubeRenderInfo 103 0.0135 0.0125 150 0\n"
            "CreateLine (4 0 1) (4 0 3) 0 1\nSetLineRenderInfoOffsets 104 0.01 0.01\n"
            "SetLineTubeRenderInfo 104 0.011 0.01 150 0\n");

  // A riser without a carrying fitting, or a joint that is not there, leaves the piece out.
  const struct {
    int tipoSegundo;
    double x;
  } sinPieza[] = {{6, 4}, {-1, 4}};
  for (const auto& caso : sinPieza) {
    CElmConducto* suelto = Tramo();
    suelto->m_dDesnivel = 2;
    Enlaza(suelto, Montante(caso.x, caso.tipoSegundo));
    const CString registro = Construye(suelto, cota);
    EXPECT_NE(registro.Find("CreateLine (0 0 3) (4 0 3)"), -1) << registro.GetString();
    EXPECT_EQ(registro.Find("CreateLine", 1), -1) << "no upstream joint: " << registro.GetString();
  }
}

TEST_F(Conducto3D, ARunBetweenRisersClimbsEachEndsHeight) {
  CElmConducto* tramo = Tramo();
  tramo->m_bMontanteExtremo[0] = tramo->m_bMontanteExtremo[1] = 1;
  tramo->m_dCotas[0] = 1;
  tramo->m_dCotas[1] = 2;
  Enlaza(Montante(0, 6), tramo);
  Enlaza(tramo, Montante(4, 4));
  double cota = 0;
  EXPECT_EQ(Construye(tramo, cota),
            "CreateLine (0 0 2) (4 0 2) 0 1\nSetLineRenderInfoOffsets 101 0.01 0.01\n"
            "SetLineTubeRenderInfo 101 0.0135 0.0125 150 0\n"
            "CreateLine (0 0 1) (0 0 2) 0 1\nSetLineRenderInfoOffsets 102 0.01 0.01\n"
            "SetLineTubeRenderInfo 102 0.011 0.01 150 0\n"
            "CreateLine (4 0 2) (4 0 4) 0 1\nSetLineRenderInfoOffsets 103 0.01 0.01\n"
            "SetLineTubeRenderInfo 103 0.011 0.01 150 0\n");
  EXPECT_EQ(cota, 4);
  EXPECT_EQ(tramo->m_dDesnivel, 3);
  ASSERT_TRUE(tramo->AjustarCota(control, &cota));
  EXPECT_EQ(cota, 1);
}

}  // namespace
