// The fitting element: kinds, series, names, record and sizing from the runs that meet at it.
#include <cmath>
#include <numbers>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/Uniones.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace {

// A symbol of the fittings category drawn from (0, 0) to (x, 0), named as the fitting's symbol.
DWORD SimboloAccesorio(const char* simbolo, double x = 0.1) {
  const double base[3] = {0, 0, 0};
  return sgConvertirEnBloque({sgLinea(0, 0, x, 0)}, simbolo, "", base, kTipoAccesorio - kPrimeraCategoria);
}

class Accesorio : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Accesorios.xml")));
    proyecto->m_strSerieTuberias = "Serie T";
  }

  // A fitting of the symbol at the origin, drawn as a symbol of the fittings category.
  CElmAccesorio* Dibujado(const char* simbolo) {
    auto* accesorio = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "");
    accesorio->m_idEntidad = SimboloAccesorio(simbolo);
    accesorio->AsignaTipoAccesorio(accesorio->DameTipoPorSimbolo());
    return accesorio;
  }

  // A run of the outer diameter ending at the origin, upstream of the fitting or joined to it.
  CElmConducto* Tubo(double exterior, double x0) {
    auto* tubo = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    tubo->m_idEntidad = sgLinea(x0, 1, 0, 0);
    tubo->m_dDi = exterior - 2 * tubo->m_dEspesor;
    return tubo;
  }
  // The fitting hanging below `arriba` with runs of the outer diameters joined at its vertex.
  CElmAccesorio* Unido(int tipo, double arriba, std::initializer_list<double> unidos) {
    auto* accesorio = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "ACC");
    accesorio->m_idEntidad = sgLinea(0, 0, 0.1, 0);
    accesorio->AsignaTipoAccesorio(tipo);
    Enlaza(Tubo(arriba, -1), accesorio);
    double x = 1;
    for (double exterior : unidos) Tubo(exterior, x++);
    return accesorio;
  }
};

TEST_F(Accesorio, TheSymbolGivesTheKindAndTheNameCounter) {
  int contadores[kNumeroContadores] = {};
  CElmAccesorio* codo45 = Dibujado("KVRF_ACCES05");
  EXPECT_EQ(codo45->DameTipoAccesorio(), 8);
  ASSERT_TRUE(codo45->Numerar(contadores));
  EXPECT_EQ(codo45->DameNombre(), "COD01");
  CElmAccesorio* codo90 = Dibujado("KVRF_ACCES04");
  EXPECT_EQ(codo90->DameTipoAccesorio(), 6);
  ASSERT_TRUE(codo90->Numerar(contadores));
  EXPECT_EQ(codo90->DameNombre(), "COD02");  // one counter for both elbows
  CElmAccesorio* te = Dibujado("KVRF_ACCES03");
  ASSERT_TRUE(te->Numerar(contadores));
  EXPECT_EQ(te->DameNombre(), "TE01");
  CElmAccesorio* doblado = Dibujado("KVRF_ACCES06");
  EXPECT_TRUE(doblado->EsTuboDobladoS());
  CElmAccesorio* otro = Dibujado("KVRF_OTRO");
  EXPECT_EQ(otro->DameTipoAccesorio(), 0);
  EXPECT_FALSE(otro->Numerar(contadores));
}

TEST_F(Accesorio, KindsGiveTheirSeriesPicturesAndSizingRule) {
  CElmAccesorio accesorio;
  CString serie;
  int tipo = 0;
  const struct {
    int tipo;
    bool conSerie;
    const char *serie, *seriePorTipo;
    int imagen1, imagen2;
    bool porDiametro;
  } casos[] = {{0, true, "Serie T", "Serie T", 2, 3, true},      {12, true, "Dravenics", "Dravenics", 17, -7, true},
               {26, true, "Dravenics", "", 33, -7, true},        {31, true, "Dravenics", "Dravenics", 37, -7, false},
               {52, false, "", "Serie T", 89, -7, false},        {54, true, "Serie T", "Serie T", 91, -7, false},
               {55, false, "", "", 0, -7, false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    accesorio.AsignaTipoAccesorio(caso.tipo);
    serie.Empty();
    EXPECT_EQ(accesorio.DameSerie(serie, tipo), caso.conSerie);
    EXPECT_EQ(serie, caso.serie);
    EXPECT_EQ(SerieDeAccesorio(caso.tipo), caso.seriePorTipo);
    int primero = -1, segundo = -7;
    EXPECT_EQ(accesorio.DameTiposCatalogo(primero, segundo), caso.tipo <= 54);
    EXPECT_EQ(primero, caso.imagen1);
    EXPECT_EQ(segundo, caso.imagen2);
    EXPECT_EQ(EsAccesorioPorDiametro(caso.tipo), caso.porDiametro);
  }
  accesorio.AsignaTipoAccesorio(0);
  EXPECT_EQ(accesorio.DameModeloAccesorio(), "TM");
  EXPECT_EQ(accesorio.DameDescripcionModelo(), "Manguito T");
}

TEST_F(Accesorio, ACouplingTakesTheLargestPipesSizeAndAdaptsTheSmallerOne) {
  CElmAccesorio* manguito = Unido(0, 25, {20});
  CStringArray lista;
  ASSERT_TRUE(manguito->DimensionarAccesorio(&lista));
  EXPECT_EQ(manguito->DameReferencia(), "M25");
  EXPECT_EQ(manguito->DameDescripcion(), "TM25");
  EXPECT_DOUBLE_EQ(manguito->DameValorCatalogo(), 5);
  ASSERT_EQ(manguito->m_arrAuxiliares.GetSize(), 1);  // adapters for 20 only
  EXPECT_EQ(manguito->m_arrAuxiliares[0]->DameReferencia(), "R25x20");
  EXPECT_EQ(lista.GetSize(), 0);
}

TEST_F(Accesorio, ATeeWithTwoRunsTakesTheSecondForItsThirdEnd) {
  CElmAccesorio* te = Unido(4, 25, {32});
  CStringArray lista;
  ASSERT_TRUE(te->DimensionarAccesorio(&lista));
  EXPECT_EQ(te->DameReferencia(), "T32");
  // 25 adapted once; 32 twice (its own end and the third) needs none.
  ASSERT_EQ(te->m_arrAuxiliares.GetSize(), 1);
  EXPECT_EQ(te->m_arrAuxiliares[0]->DameReferencia(), "R32x25");
}

TEST_F(Accesorio, WithoutASizeTheFittingLeavesTheBudgetAndWithoutRunsItIsAnError) {
  CElmAccesorio* grande = Unido(0, 50, {50});
  CStringArray lista;
  EXPECT_TRUE(grande->DimensionarAccesorio(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 30"), 1);
  EXPECT_EQ(grande->DamePresupuestar(), 0);
  QuitaUltimos(3);  // the next fitting has its joint to itself

  // A joined run of no diameter: no dimensions, the sizing fails, the budget keeps it.
  CElmAccesorio* sinDiametro = Unido(0, 25, {0});
  CStringArray sinDimensiones;
  EXPECT_FALSE(sinDiametro->DimensionarAccesorio(&sinDimensiones));
  EXPECT_EQ(CuentaIncidencias(sinDimensiones, "ERROR 14"), 1);
  EXPECT_EQ(sinDiametro->DamePresupuestar(), 1);

  auto* suelto = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "ACC");
  suelto->m_idEntidad = sgLinea(5, 5, 6, 5);
  EXPECT_FALSE(suelto->DimensionarAccesorio(&lista));
  EXPECT_EQ(CuentaIncidencias(lista, "ERROR 15"), 1);
  EXPECT_EQ(suelto->DamePresupuestar(), 1);

  suelto->AsignaTipoAccesorio(31);  // a bracket is not sized
  EXPECT_FALSE(suelto->DimensionarAccesorio(&lista));
}

// An S-bent tube's own direction is turned 16.7 degrees: drawn with its chord at 163.3 degrees it
// meets the tables at 180.
TEST_F(Accesorio, AnSBentTubeChoosesItsJointFittingTurned) {
  const double radianes = (180 - kGiroTuboDobladoS) * std::numbers::pi / 180;
  const struct {
    double x, y;
    const char* simbolo;
    double angulo;
  } casos[] = {{1, 0, "KVRF_ACCES01", 180}, {0, -1, "KVRF_ACCES04", 0}, {-1, 1, "", 180}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.simbolo);
    auto* tubo = Nuevo<CElmAccesorio>(nullptr, 0, 0, 0, "TDS");
    tubo->m_idEntidad = sgLinea(std::cos(radianes), std::sin(radianes), 0, 0);
    tubo->AsignaTipoAccesorio(kAccesorioTuboDobladoS);
    tubo->ReiniciarResultados();
    tubo->Orientar();
    EXPECT_EQ(tubo->m_nVerticeEntrada, 1);  // nothing upstream to meet: taken as drawn against the flow
    tubo->m_nVerticeEntrada = 0;            // the flow as drawn
    tubo->m_nVerticeSalida = 1;
    auto* sale = Nuevo<CElmConducto>(nullptr, 0, 0, 0, "TUB");
    sale->m_idEntidad = sgLinea(0, 0, caso.x, caso.y);
    sale->m_nVerticeSalida = 1;
    tubo->BuscarConexiones(nullptr);
    int uniones = 0;
    ASSERT_TRUE(tubo->ContarUnionesSalida(uniones));
    EXPECT_EQ(uniones, 1);
    EXPECT_TRUE(tubo->EsPuntoSalida(0, 0));
    EXPECT_FALSE(tubo->EsPuntoEntrada(0, 0));
    CString simbolo;
    double angulo = 0;
    EXPECT_EQ(tubo->ElegirAccesorioUnion(1, simbolo, angulo), *caso.simbolo != 0);
    EXPECT_EQ(simbolo, caso.simbolo);
    EXPECT_NEAR(angulo, caso.angulo, 1e-9);
    QuitaUltimos(2);  // the next case draws its joint afresh
  }
  CElmAccesorio codo;  // the other kinds take no part in joints
  CString simbolo = "x";
  double angulo = 5;
  EXPECT_TRUE(codo.ElegirAccesorioUnion(1, simbolo, angulo));
  EXPECT_EQ(simbolo, "x");
  EXPECT_TRUE(codo.EsPuntoEntrada(9, 9));
}

TEST_F(Accesorio, TheResultsTextAndBudgetNameTheSizeAndItsAdapters) {
  CElmAccesorio* manguito = Unido(0, 25, {20});
  manguito->m_strNombre = "UNI01";
  ASSERT_TRUE(manguito->DimensionarAccesorio(nullptr));
  EXPECT_EQ(manguito->DameTextoResultados(), "UNI01");  // nothing calculated yet
  proyecto->m_bCalculado = 1;
  const CString texto = manguito->DameTextoResultados();
  EXPECT_GE(texto.Find("\r\nModelo:  Manguito T\r\nTamaño:  M25\r\nAdaptadores: TR2520\r\nCaudal máximo: "), 0)
      << texto.GetString();

  FIEBDC_InicializaLista();
  ASSERT_TRUE(manguito->DameLineasPresupuesto(0));
  std::vector<CString> partidas;
  for (bool mas = FIEBDC_PrimerElemento(); mas;) {
    mas = FIEBDC_ProximoElemento();
    char descripcion[256] = {};
    FIEBDC_DameDescripcion(descripcion, sizeof descripcion);
    partidas.push_back(descripcion);
  }
  ASSERT_EQ(partidas.size(), 2u);
  EXPECT_EQ(partidas[0], "Manguito Dravenics M25~TM25");
  EXPECT_EQ(partidas[1], "Adaptador Dravenics R25x20~TR2520");  // priced by its size's code, as the fitting
  FIEBDC_InicializaLista();
  manguito->m_bPresupuestar = 0;
  ASSERT_TRUE(manguito->DameLineasPresupuesto(0));
  EXPECT_FALSE(FIEBDC_PrimerElemento());
}

TEST_F(Accesorio, TheReferenceLabelKeepsClearOfTheSymbolByTheQuadrantOfItsRotation) {
  const double h = 0.2, separacion = 1.1 * h;
  const struct {
    double grados;
    int posicion;   // 0: the quadrant's default
    int anclaje;    // the position around the extents the anchor starts from (0: the origin)
    double dx, dy;  // shift, in 1.1 label heights
  } casos[] = {{0, 0, 2, 0, 1},   {89.99999, 0, 8, -1, 0}, {90, 0, 8, -1, 0}, {200, 0, 4, 1, 0},
               {270, 0, 4, 1, 0}, {300, 0, 6, 0, -1},      {0, 5, 5, 0, 0},   {0, 9, 0, 0, 1}};
  for (const auto& caso : casos) {
    // Any symbol will do: the rule reads only the entity's rotation and extents.
    auto* accesorio = Nuevo<CElmAccesorio>("KVRF_FILTRO", 10, 10, caso.grados, "ACC");
    accesorio->m_strReferencia = "M25";
    accesorio->m_nPosicionRotulo = caso.posicion;
    double altura = h;
    ASSERT_TRUE(accesorio->Rotular(&altura));
    ASSERT_EQ(accesorio->m_arrRotulos.GetSize(), 1) << caso.grados;
    // The label must lie where the same text placed at the expected anchor and turned to read lies.
    double x = 0, y = 0;
    accesorio->DamePuntoExtension(caso.anclaje, x, y);
    const DWORD esperado =
        sgTexto(x + separacion * caso.dx, y + separacion * caso.dy, 6, "M25", h, caso.grados * std::numbers::pi / 180);
    sgEnsureTextReading(esperado);
    double caja[4] = {}, cajaEsperada[4] = {};
    ASSERT_TRUE(sgDameExtension(accesorio->m_arrRotulos[0], &caja[0], &caja[1], &caja[2], &caja[3]));
    ASSERT_TRUE(sgDameExtension(esperado, &cajaEsperada[0], &cajaEsperada[1], &cajaEsperada[2], &cajaEsperada[3]));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(caja[i], cajaEsperada[i], 1e-9) << caso.grados << " at " << caso.posicion;
  }
  auto* sinRotulo = Nuevo<CElmAccesorio>("KVRF_FILTRO");
  sinRotulo->m_bRotular = 0;
  double altura = h;
  EXPECT_TRUE(sinRotulo->Rotular(&altura));
  EXPECT_EQ(sinRotulo->m_arrRotulos.GetSize(), 0);
}

TEST_F(Accesorio, TheRecordKeepsTheKindAndResetsForgetTheSize) {
  CElmAccesorio origen;
  origen.AsignaTipoAccesorio(22);
  origen.m_strReferencia = "R1";
  CElmAccesorio leido;
  Carga(leido, Guarda(origen));
  EXPECT_EQ(leido.DameTipoAccesorio(), 22);
  CElmAccesorio copia;
  copia.Copiar(origen);
  EXPECT_EQ(copia.DameTipoAccesorio(), 22);
  copia.m_dDimension1 = 40;
  copia.ReiniciarResultados();
  EXPECT_DOUBLE_EQ(copia.m_dDimension1, 18.0);
  EXPECT_TRUE(copia.DameReferencia().IsEmpty());
}

TEST_F(Red3DTest, FittingsBuildTheirBlockOrTubeWithTheirDiameters) {
  CMapaEntidades3D mapa;
  double cota = 2.5;
  const struct {
    const char* simbolo;
    std::vector<const char*> lineas;  // "" for a symbol with no 3D model
  } casos[] = {
      {"KVRF_ACCES01", {"CreateBlockRefZY KVRF_UNION 0 (0 0 2.5) Z(0 0 1) Y(0 1 0) 0 1", "SetEntityParamValue 101 DTUB 0.025",
                        "ComputeEntityParams 101"}},
      {"KVRF_ACCES02", {"CreateBlockRefZY KVRF_UNION"}},
      {"KVRF_ACCES03", {"CreateBlockRefZY KVRF_TE", "SetEntityParamValue 103 DTUB 0.025",
                        "SetEntityParamValue 103 DBAJ 0.02", "ComputeEntityParams 103"}},
      {"KVRF_ACCES04", {"CreateBlockRefZY KVRF_CODO_90", "SetEntityParamValue 104 DTUB 0.025"}},
      {"KVRF_ACCES06", {"CreateLine (0 0 2.5) (", " 2.5) 0 1", "SetLineRenderInfoOffsets 105 0.01 0.01",
                        "SetLineTubeRenderInfo 105 0.0125 0.011875 150 0"}},
      {"KVRF_ACCES05", {""}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.simbolo);
    auto* accesorio = Nuevo<CElmAccesorio>(nullptr);
    accesorio->m_idEntidad = SimboloAccesorio(caso.simbolo, 2);
    accesorio->AsignaDimensiones(25, 20);
    ASSERT_TRUE(accesorio->Construir3D(control, &cota, mapa));
    const CString registro = Registro();
    for (const char* linea : caso.lineas) {
      if (*linea) EXPECT_NE(registro.Find(linea), -1) << linea << "\n" << registro.GetString();
      else EXPECT_TRUE(registro.IsEmpty()) << registro.GetString();
    }
    EXPECT_EQ(registro.Find("DBAJ") != -1, CString(caso.simbolo) == "KVRF_ACCES03");
  }
  EXPECT_EQ(mapa.GetCount(), 5);
  DWORD entidad = 0;
  EXPECT_TRUE(mapa.Lookup(105, entidad));

  // A control that refuses blocks and lines: a fitting with a block or a tube answers the failure,
  // and none enters or dresses what was not made.
  controles.Rechazar(true);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.simbolo);
    auto* accesorio = Nuevo<CElmAccesorio>(nullptr);
    accesorio->m_idEntidad = SimboloAccesorio(caso.simbolo, 2);
    accesorio->AsignaDimensiones(25, 20);
    const bool conModelo = *caso.lineas[0] != '\0';
    EXPECT_EQ(accesorio->Construir3D(control, &cota, mapa), conModelo ? FALSE : TRUE);
    if (*caso.lineas[0]) {
      EXPECT_TRUE(SoloPeticiones());
    }
  }
  EXPECT_EQ(mapa.GetCount(), 5);
}

}  // namespace
