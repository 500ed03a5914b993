// A compressor, a consumer and a valve labelled at each of the eight positions around their
// symbols, painted by the engine as the host view paints it and kept as a picture for a person to
// look at.
#include <map>

#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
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

// A level change of kind 0 between three runs and a drop line of kind 5 with its configuration,
// sized and given their parts as a calculation does, labelled with the full labelling, then
// listed and budgeted.
// With the recording document control, which the listing rows reach.
class MontantesCalculados : public Red3DTest {};

TEST_F(MontantesCalculados, ALevelChangeAndADropLineLabelledListedAndBudgeted) {
  aplicacion.m_baseTuberia.Vaciar();
  aplicacion.m_baseAccesorios.Vaciar();
  aplicacion.m_baseValvulas.Vaciar();
  ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(KV_DATA_DIR "/BDatos/Kelvora02.xml"));
  ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(KV_DATA_DIR "/BDatos/Kelvora03.xml"));
  ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(KV_DATA_DIR "/BDatos/Kelvora04.xml"));
  auto* configuracion = new CItemConfBajante;
  configuracion->m_strReferencia = "Toma con llave";
  bool correcta = false;
  configuracion->m_arrComponentes.Add(ComponerCadenaCamposBajante("V", "DRV-V00", "", "", correcta));
  aplicacion.m_lstConfBajantes.AddTail(configuracion);
  proyecto->m_strSerieTuberias = "KVRair";
  proyecto->m_strConfBajante = "Toma con llave";
  proyecto->m_nFlags |= kFlagRotulacionCompleta;
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  const auto tramo = [&](double x0, double y0, double x1, double y1, const char* nombre) {
    auto* run = Nuevo<CElmConducto>(nullptr, 0, 0, 0, nombre);
    run->m_idEntidad = sgLinea(x0, y0, x1, y1);
    run->m_dDi = 40;
    run->m_dEspesor = 0;
    run->m_nVerticeSalida = 1;
    run->m_dCaudal = 1500;
    run->m_nTipoRed = kRedPrincipal;
    return run;
  };
  const auto montante = [&](double x, const char* nombre, int tipo, CElemento* arriba) {
    auto* riser = Nuevo<CElmMontante>(nullptr, 0, 0, 0, nombre);
    const double punto[3] = {x, 0, 0};
    riser->m_idEntidad = sgConvertirEnBloque({sgCirculo(x, 0, 0.2)}, tipo ? "MONT_BAJANTE" : "MONT_CAMBIO", "", punto, 3);
    riser->AsignaTipoMontante(tipo);
    riser->m_pAnteriorCalculo = arriba;
    arriba->m_lstSiguientes.AddTail(riser);
    riser->m_pAnterior = arriba;
    riser->ReiniciarResultados();
    riser->m_dPresion = 7;
    return riser;
  };
  CElmConducto* principal = tramo(-4, 0, 0, 0, "TUB01");
  CElmMontante* cambio = montante(0, "CNIV01", 0, principal);
  cambio->m_dDesnivel = -2.5;
  cambio->m_dCaudal = 1500;  // the flow walks give it the line's
  cambio->m_nTipoRed = kRedPrincipal;
  CElmConducto* sigue = tramo(0, 0, 4, 0, "TUB02");
  sigue->m_pAnterior = cambio;
  cambio->m_lstSiguientes.AddTail(sigue);
  CElmConducto* rama = tramo(0, 0, 0, -3, "TUB03");
  rama->m_pAnterior = cambio;
  cambio->m_lstSiguientes.AddTail(rama);
  CElmMontante* bajante = montante(4, "BAJ01", 5, sigue);
  bajante->m_dDesnivel = 3;
  bajante->m_dCaudalConsumo = bajante->m_dCaudal = 300;
  bajante->m_dPresionMinima = 6;
  bajante->m_nTipoRed = kRedTomas;

  CStringArray lista;
  for (CElmMontante* riser : {cambio, bajante}) {
    ASSERT_TRUE(riser->CalcularPerdidaAcumulada(&lista, nullptr));
    ASSERT_TRUE(riser->DimensionarAccesorio(&lista)) << riser->DameNombre().GetString();
    ASSERT_TRUE(riser->DimensionarBajante(&lista));
  }
  for (const CString& linea : lista) EXPECT_TRUE(linea.Left(5) != "ERROR") << linea.GetString();
  EXPECT_EQ(cambio->m_nTipoAccesorio, 4);  // straight through: the tee, then the elbow
  ASSERT_NE(cambio->m_pAccesorio2, nullptr);
  EXPECT_EQ(bajante->m_nTipoAccesorio, 12);  // the clamp and its connector
  ASSERT_NE(bajante->m_pAccesorio2, nullptr);
  ASSERT_EQ(bajante->m_arrAuxiliares.GetSize(), 1);  // the configuration's valve
  proyecto->m_bCalculado = 1;

  double altura = 0.2;
  for (CElmMontante* riser : {cambio, bajante}) {
    ASSERT_TRUE(riser->Rotular(&altura));
    EXPECT_EQ(riser->m_arrRotulos.GetSize(), 6);  // name, sizes, level, flow, pressure, pipe size
  }
  GuardaVista("kelvora_montantes_calculados.png", -5, 3, 7, -4);

  proyecto->m_strTextoListado.Empty();
  int filas = 0;
  for (CElmMontante* riser : {cambio, bajante}) ASSERT_TRUE(riser->EscribirListadoConducto(&filas));
  EXPECT_EQ(filas, 2);
  const CString listado = proyecto->m_strTextoListado;
  EXPECT_EQ(listado.Left(10), "\"CNIV01\";\"");
  EXPECT_NE(listado.Find("\n\"BAJ01\";\""), -1) << listado.GetString();

  FIEBDC_InicializaLista();
  for (CElmMontante* riser : {cambio, bajante}) ASSERT_TRUE(riser->DameLineasPresupuesto(1));
  std::map<CString, int> grupos;
  for (const Partida& partida : Partidas()) ++grupos[partida.grupo];
  // The pipes; the tee, the elbow, the clamp and the connector (and adapters); the valve.
  EXPECT_GE(grupos["TUBERIA"], 1);  // equal descriptions add up
  EXPECT_GE(grupos["ACCESORIO"], 4);
  EXPECT_EQ(grupos["VALVULA_CORTE"], 1);
}
