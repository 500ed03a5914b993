// What a calculated riser gives the outputs: the designation and sizes of its fittings, its results
// text, its listing rows and its budget items.
#include <clocale>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

// Checks what a riser hands to the outputs once its results exist, without running any sizing:
// Montante() writes the results by hand, and each test reads back one output, be it a name, a
// budget item, a listing row, a label, a tree entry or a 3D block. SetUp must run first, because
// it loads the pipe catalogue and names the series the budget texts quote. The budget list and the
// listing and drawing records are shared between calls, so the helpers empty them before use.
// Montante3D below adds a placed symbol and inner diameters to the same riser.
class MontanteSalidas : public Red3DTest {
 protected:
  void SetUp() override {
    Red3DTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Tuberias.xml")));
    proyecto->m_strSerieTuberias = "Serie T";
    // Entry 6 matches the fitting type that Montante() gives the second fitting, which carries a
    // size and a price code but is given no model of its own there.
    proyecto->m_arrModelosAccesorios[6] = "KVC";
  }

  // A sized level change of the kind: tee "T25", an elbow "C25" as its second fitting, a valve "V25".
  CElmMontante* Montante(int tipo, double desnivel) {
    auto* montante = Nuevo<CElmMontante>(nullptr, 0, 0, 0, "CNIV01");
    montante->AsignaTipoMontante(tipo);
    // The reset comes before the results are filled in, so nothing it clears can undo the values
    // set below.
    montante->ReiniciarResultados();
    montante->m_dDesnivel = desnivel;
    montante->m_strModeloAccesorio = "KVT";
    montante->m_nTipoAccesorio = 4;
    montante->m_strTamanoAccesorio = "T25";
    montante->m_strCodigoAccesorio = "CT25";
    montante->m_strModeloValvula = "KVB";
    montante->m_strTamanoValvula = "V25";
    montante->m_strCodigoValvula = "CV25";
    montante->m_pAccesorio2 = std::make_unique<CElmAccesorio>();
    montante->m_pAccesorio2->AsignaTipoAccesorio(6);
    montante->m_pAccesorio2->AsignaReferencia("C25");
    montante->m_pAccesorio2->AsignaDescripcion("CC25");
    montante->m_nDisposicion = 0;
    montante->m_strReferencia = "20";
    // Two price codes in one text, split at the slash: the bar test below expects A1 where the bar
    // is 5.8 m long and B1 where it is 4 m.
    montante->m_strDescripcion = "A1/B1";
    return montante;
  }

  // Emptying the list first keeps the items of an earlier riser out of the count. The check is an
  // EXPECT because an ASSERT would not compile in a function that returns a value.
  static std::vector<Partida> Presupuesto(CElmMontante& montante) {
    FIEBDC_InicializaLista();
    EXPECT_TRUE(montante.DameLineasPresupuesto(1));
    return Partidas();
  }
};

}  // namespace

// The two texts order their parts differently. The name puts the valve between the fittings
// (Te+Bola+Codo), while the sizes put it last (T25/C25/V25). Arrangement 1 swaps the two fittings
// and leaves the valve in its place. A missing elbow or valve takes its separator with it, so no
// stray "+" or "/" remains.
TEST_F(MontanteSalidas, TheDesignationAndSizesFollowTheArrangement) {
  CElmMontante* montante = Montante(10, 3);
  EXPECT_EQ(montante->DameDesignacion(), "Te+Bola+Codo");
  EXPECT_EQ(montante->DameTamanos(), "T25/C25/V25");
  montante->m_nDisposicion = 1;
  EXPECT_EQ(montante->DameDesignacion(), "Codo+Bola+Te");
  EXPECT_EQ(montante->DameTamanos(), "C25/T25/V25");
  montante->m_nDisposicion = 0;
  montante->m_pAccesorio2.reset();
  montante->m_strModeloValvula.Empty();
  montante->m_strTamanoValvula.Empty();
  EXPECT_EQ(montante->DameDesignacion(), "Te");
  EXPECT_EQ(montante->DameTamanos(), "T25");
}

TEST_F(MontanteSalidas, ADropLineNamesNoSecondFitting) {
  CElmMontante* bajante = Montante(5, 3);
  // Kind 5 takes fitting type 12 from the catalogue, so the riser's model goes into that entry.
  // The C25 elbow is still attached, yet the name leaves it out.
  proyecto->m_arrModelosAccesorios[12] = "KVT";
  bajante->m_strModeloValvula.Empty();
  EXPECT_EQ(bajante->DameDesignacion(), "Te");
}

TEST_F(MontanteSalidas, ThePipeIsBudgetedInTheBarItsLengthAndTheSettingChoose) {
  struct Caso {
    double desnivel;
    int tipoLongTub;
    const char* codigo;
    double cantidad;
  };
  const Caso casos[] = {{3.2, 0, "B1", 0.8}, {3.2, 1, "A1", 3.2 / 5.8}, {5.0, 0, "A1", 5.0 / 5.8},
                        {5.0, 1, "A1", 5.0 / 5.8}, {-4.0, 1, "B1", 1.0}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.desnivel);
    proyecto->m_nTipoLongTub = caso.tipoLongTub;
    CElmMontante* montante = Montante(0, caso.desnivel);
    const std::vector<Partida> partidas = Presupuesto(*montante);
    // Pipe, main fitting and second fitting. The V25 valve is also set on this riser, but kind 0
    // does not budget it; kind 9 in the next test does.
    ASSERT_EQ(partidas.size(), 3u);
    EXPECT_EQ(partidas[0].grupo, "TUBERIA");
    EXPECT_EQ(partidas[0].descripcion, CString("Conducto Serie T 20~") + caso.codigo);
    EXPECT_NEAR(partidas[0].medicion, caso.cantidad, 1e-9);
    EXPECT_EQ(partidas[1].grupo, "ACCESORIO");
    EXPECT_NE(partidas[1].descripcion.Find("Dravenics T25~CT25"), -1) << partidas[1].descripcion.GetString();
    EXPECT_NE(partidas[2].descripcion.Find("Dravenics C25~CC25"), -1) << partidas[2].descripcion.GetString();
  }
}

TEST_F(MontanteSalidas, ValvesFlatRisersAndUnbudgetedOnes) {
  CElmMontante* conValvula = Montante(9, 3);
  std::vector<Partida> partidas = Presupuesto(*conValvula);
  ASSERT_EQ(partidas.size(), 4u);
  EXPECT_EQ(partidas[2].grupo, "VALVULA_CORTE");
  EXPECT_NE(partidas[2].descripcion.Find("Dravenics V25~CV25"), -1) << partidas[2].descripcion.GetString();

  // Half a micrometre counts as flat, so the pipe item disappears and the list starts with the
  // main fitting.
  CElmMontante* plano = Montante(0, 5e-7);
  partidas = Presupuesto(*plano);
  ASSERT_EQ(partidas.size(), 2u);
  EXPECT_EQ(partidas[0].grupo, "ACCESORIO");

  // Without a pipe price code the riser's own parts go without theirs.
  plano->m_strDescripcion.Empty();
  partidas = Presupuesto(*plano);
  ASSERT_EQ(partidas.size(), 2u);
  // The "~" stands between an item's text and its price code. CT25 is still set on the riser, but
  // without the pipe's code the fitting goes out without it.
  EXPECT_EQ(partidas[0].descripcion.Find('~'), -1) << partidas[0].descripcion.GetString();

  CElmMontante* fuera = Montante(0, 3);
  // A riser out of the budget is no failure: DameLineasPresupuesto still returns true, as
  // Presupuesto checks, and simply adds nothing.
  fuera->m_bPresupuestar = 0;
  EXPECT_TRUE(Presupuesto(*fuera).empty());
}

TEST_F(MontanteSalidas, ListingRows) {
  CElmMontante* bajante = Montante(5, 3);
  bajante->m_dDi = 20;
  bajante->m_dCaudal = 1000;
  bajante->m_dCaudalConsumo = 1000;
  bajante->m_dPresionMinima = 6;
  bajante->m_dPresion = 7;
  bajante->m_dPerdidaAcumulada = 0.5;
  bajante->m_strConfiguracion = "CB1";
  bajante->m_nTipoRed = kRedTomas;  // no installed flow: k is 1
  proyecto->m_strTextoListado.Empty();
  // Reading the record also empties it, so this call drops what was written before and the next
  // one returns the first listing row alone.
  RegistroDocumentos();
  int filas = 0;
  EXPECT_TRUE(bajante->EscribirListadoConducto(&filas));
  CString registro = RegistroDocumentos();
  // The expected line is built with the same number formatter, given the variable's name, so the
  // comparison follows the unit and decimals in force instead of fixing them here.
  const auto valor = [](LONG id, double numero, const char* variable) {
    return "SetString " + std::to_string(id) + " " + cuCadena(numero, variable, 0, -1, 3).GetString() + "\n";
  };
  EXPECT_NE(registro.Find(("SetString 300 CNIV01\nSetString 301 20\n" + valor(302, 20, "Dimensiones") +
                           valor(303, 3, "Longitud"))
                              .c_str()),
            -1)
      << registro.GetString();
  EXPECT_NE(registro.Find(("SetString 305 1" + std::string(nuGetSDecimal().GetString()) + "00\n").c_str()),
            -1)
      << registro.GetString();
  // The accumulated loss of 0.5 is listed as 500, a thousand times the stored value.
  EXPECT_NE(registro.Find(valor(308, 500, "Pérdidas").c_str()), -1) << registro.GetString();
  EXPECT_EQ(proyecto->m_strTextoListado.Left(14), "\"CNIV01\";\"20\";");
  EXPECT_TRUE(bajante->EscribirListadoBajante(&filas));
  registro = RegistroDocumentos();
  EXPECT_NE(registro.Find("SetString 1300 CNIV01\n"), -1) << registro.GetString();
  EXPECT_NE(registro.Find(("SetString 1302 T25\n" + valor(1303, 3, "Longitud") +
                           "SetString 1304 20\nSetString 1305 CB1\n")
                              .c_str()),
            -1)
      << registro.GetString();
  // The pressure shown is what is left at the drop line: 7 less the accumulated loss of 0.5, so
  // 6.5.
  EXPECT_NE(registro.Find(valor(1308, 6.5, "Presión").c_str()), -1) << registro.GetString();
  EXPECT_EQ(filas, 2);

  CElmMontante* montante = Montante(0, 3);
  // A level change has no row in the drop line listing. The call succeeds, writes nothing and
  // leaves the row counter at 2, one for each row written above.
  EXPECT_TRUE(montante->EscribirListadoBajante(&filas));
  EXPECT_EQ(RegistroDocumentos(), "");
  EXPECT_EQ(filas, 2);
}

// The text is built afresh from the current level difference on each call, so setting it to 0 on
// the same riser is enough to lose the pipe size and the air speed, while the design flow stays.
TEST_F(MontanteSalidas, TheResultsTextLeavesOutThePipeOfAFlatRiser) {
  proyecto->m_bCalculado = 1;
  CElmMontante* montante = Montante(0, 3);
  montante->m_dCaudal = 1000;
  CString texto = montante->DameTextoResultados();
  EXPECT_EQ(texto.Find("CNIV01\r\n"), 0);
  EXPECT_NE(texto.Find("Modelo de accesorio:  Te+Bola+Codo"), -1) << texto.GetString();
  EXPECT_NE(texto.Find("Tamaño del accesorio:  T25/C25/V25"), -1) << texto.GetString();
  EXPECT_NE(texto.Find("Tamaño de la tubería:      20"), -1) << texto.GetString();
  EXPECT_NE(texto.Find("Velocidad del aire: "), -1) << texto.GetString();
  EXPECT_EQ(texto.Find("Configuración de bajante"), -1);
  montante->m_dDesnivel = 0;
  texto = montante->DameTextoResultados();
  EXPECT_EQ(texto.Find("Tamaño de la tubería"), -1) << texto.GetString();
  EXPECT_EQ(texto.Find("Velocidad del aire"), -1) << texto.GetString();
  EXPECT_NE(texto.Find("Caudal de diseño: "), -1) << texto.GetString();
}

TEST_F(MontanteSalidas, TheLabelHasTheNameSizesAndLevelAndMoreOnAFullLabelling) {
  const double base[3] = {0, 0, 0};
  const auto lineas = [&](CElmMontante& montante) {
    // Each call gives the riser a new symbol before labelling it, since the label is placed from
    // the symbol's extents, and returns how many label entities were made.
    montante.m_idEntidad =
        sgConvertirEnBloque({sgLinea(0, 0, 0, 1)}, "KVRF_MONT01", "", base, kTipoMontante - kPrimeraCategoria);
    double h = 0.2;
    EXPECT_TRUE(montante.Rotular(&h));
    return montante.m_arrRotulos.GetSize();
  };
  CElmMontante* montante = Montante(0, -2.5);
  EXPECT_EQ(lineas(*montante), 3);
  // Unturned level change: the name above the symbol, raised clear of it.
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0, txmin = 0, tymax = 0, txmax = 0, tymin = 0;
  // The extents come back as left, top, right, bottom: the top is the second value and the bottom
  // the last.
  ASSERT_TRUE(sgDameExtension(montante->DameIdEntidad(), &xmin, &ymax, &xmax, &ymin));
  ASSERT_TRUE(sgDameExtension(montante->m_arrRotulos[0], &txmin, &tymax, &txmax, &tymin));
  EXPECT_GT((tymin + tymax) / 2, ymax);
  EXPECT_EQ(lineas(*Montante(0, 0)), 2);  // flat: no length line
  // The flag stays on for the rest of the test, which is why the drop line further down also has
  // six lines.
  proyecto->m_nFlags |= kFlagRotulacionCompleta;
  EXPECT_EQ(lineas(*Montante(0, 3)), 6);
  CElmMontante* sinRotulo = Montante(0, 3);
  // The riser's own switch outranks the full labelling: Rotular succeeds but leaves no text.
  sinRotulo->m_bRotular = 0;
  EXPECT_EQ(lineas(*sinRotulo), 0);

  // An unturned drop line: below the symbol.
  CElmMontante* bajante = Montante(5, 3);
  EXPECT_EQ(lineas(*bajante), 6);
  ASSERT_TRUE(sgDameExtension(bajante->DameIdEntidad(), &xmin, &ymax, &xmax, &ymin));
  ASSERT_TRUE(sgDameExtension(bajante->m_arrRotulos[0], &txmin, &tymax, &txmax, &tymin));
  EXPECT_LT((tymin + tymax) / 2, ymin);
}

TEST_F(MontanteSalidas, TheTreeEntryShowsTheLevelInTheUsersNumbers) {
  CTreeCtrl arbol;
  ASSERT_TRUE(arbol.Create(WS_CHILD, CRect(0, 0, 200, 100), &marco, 100));
  CElmMontante* montante = Montante(2, -2.5);
  montante->m_strNombre = "CNIV03";
  montante->m_idEntidad = 77;
  const HTREEITEM item = static_cast<CElemento*>(montante)->InsertarEnArbol(arbol, TVI_ROOT);  // as the tree calls it
  EXPECT_EQ(arbol.GetItemText(item), "MONTANTE: CNIV03 (" + nuConvertFltToIntlStr(-2.5, 2, 2) + "m)");
  // The literal with the decimal comma holds only under a Spanish numeric locale. Elsewhere the
  // comparison above, built with the same converter, is the whole check.
  if (CString(setlocale(LC_NUMERIC, nullptr)).Find("es_ES") == 0) {
    EXPECT_EQ(arbol.GetItemText(item), "MONTANTE: CNIV03 (-2,50m)");
  }
  // The item carries the entity identifier as its data, which leads from a tree entry back to its
  // element.
  EXPECT_EQ(arbol.GetItemData(item), 77u);
  int imagen = -1, seleccionada = -1;
  ASSERT_TRUE(arbol.GetItemImage(item, imagen, seleccionada));
  EXPECT_EQ(imagen, 10);
  EXPECT_EQ(seleccionada, 10);
}

// The riser's symbol at (2, 0), level changes and drop lines alike.
class Montante3D : public MontanteSalidas {
 protected:
  CElmMontante* Colocado(int tipo, double desnivel) {
    CElmMontante* montante = Montante(tipo, desnivel);
    const double base[3] = {0, 0, 0};
    montante->m_idEntidad =
        sgConvertirEnBloque({sgLinea(2, 0, 2, 1)}, "KVRF_MONT01", "", base, kTipoMontante - kPrimeraCategoria);
    // Inner diameters in millimetres. The blocks receive them in metres, so 25 shows up as DTUB
    // 0.025 and 20 as DBAJ 0.02.
    montante->m_dDint1Accesorio = 25;
    montante->m_dDint2Accesorio = 20;
    return montante;
  }
  CString Construye(CElmMontante& montante, double cota) {
    CMapaEntidades3D mapa;
    // Discards the drawing calls made so far, among them those of earlier risers, so the returned
    // record belongs to this construction alone.
    Registro();
    const double antes = cota;
    EXPECT_TRUE(montante.Construir3D(control, &cota, mapa));
    EXPECT_DOUBLE_EQ(cota, antes);  // the joined runs carry the level difference
    return Registro();
  }
};

// How many times the text occurs in the record.
int Veces(const CString& registro, const char* texto) {
  int veces = 0;
  // Each search starts one character after the last hit, so the loop advances and ends when Find
  // returns -1.
  for (int i = registro.Find(texto); i >= 0; i = registro.Find(texto, i + 1)) ++veces;
  return veces;
}

TEST_F(Montante3D, FlatLevelChangesBuildTheirBranchBlockOnly) {
  CElmMontante* plano = Colocado(0, 0);
  plano->m_pAccesorio2.reset();
  CString registro = Construye(*plano, 5);
  EXPECT_EQ(Veces(registro, "CreateBlockRefZY"), 1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_TE 0 (0 0 5) Z(0 0 1) Y(0 1 0) 0 1\n"
                          "SetEntityParamValue 101 DTUB 0.025\nSetEntityParamValue 101 DBAJ 0.02\n"),
            -1)
      << registro.GetString();
  // The elbow kinds build nothing when flat, even though their second fitting is attached.
  for (int tipo : {2, 3}) EXPECT_EQ(Construye(*Colocado(tipo, 0), 5), "") << tipo;
  // Never sized: no second fitting, nothing to build.
  CElmMontante* sinSegundo = Colocado(0, -3);
  sinSegundo->m_pAccesorio2.reset();
  EXPECT_EQ(Construye(*sinSegundo, 5), "");
}

TEST_F(Montante3D, StraightThroughAndTurningPlaceTheElbowAboveOrBelow) {
  // Straight through, the tee stays at the line's level 5 and the elbow goes to 5 + (-3) = 2.
  CElmMontante* recto = Colocado(0, -3);  // its second fitting is an elbow
  CString registro = Construye(*recto, 5);
  const int te = registro.Find("CreateBlockRefZY KVRF_TE 0 (0 0 5) Z(0 -1 0) Y(0 0 1)");
  const int codo = registro.Find("CreateBlockRefZY KVRF_CODO_90 0 (0 0 2) Z(1 0 0) Y(0 1 0)");
  EXPECT_NE(te, -1) << registro.GetString();
  // Since the tee was found, a greater position also proves that the elbow was found, and after
  // it.
  EXPECT_GT(codo, te) << registro.GetString();

  CElmMontante* giro = Colocado(0, -3);
  giro->m_pAccesorio2->AsignaTipoAccesorio(4);  // a tee: the line turns into the riser
  // The arrangement and the type of the second fitting change together: in arrangement 1 the
  // second fitting is the tee. The elbow is then expected at 5 - (-3) = 8.
  giro->m_nDisposicion = 1;
  registro = Construye(*giro, 5);
  // Turned half a turn from the upstream direction (here the symbol's, with no run upstream).
  EXPECT_NE(registro.Find("SetOZRotationMatrix 3.14159\nCreateBlockRefZY KVRF_TE 0 (0 0 5) Z(-1 0 0) Y(0 0 -1)"), -1)
      << registro.GetString();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_CODO_90 0 (0 0 8) Z(0 -1 0) Y(-1 0 0)"), -1) << registro.GetString();
  EXPECT_LT(registro.Find("KVRF_TE"), registro.Find("KVRF_CODO_90"));  // descending: the tee first
}

TEST_F(Montante3D, ValveBlocksAreScaledFromTheirDrawnSize) {
  // At 63 the block takes its diameter as a parameter. At 90 it takes none and is scaled by a
  // matrix instead; the two ways exclude each other.
  const std::pair<double, bool> casos[] = {{63, true}, {90, false}};
  for (const auto& [diametro, conParametros] : casos) {
    CElmMontante* montante = Colocado(9, 0);
    montante->m_pAccesorio2.reset();
    montante->m_dDint1Accesorio = diametro;
    const CString registro = Construye(*montante, 5);
    EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_MONT008 0 (0 0 5)"), -1) << registro.GetString();
    EXPECT_EQ(registro.Find("DTUB") != -1, conParametros) << registro.GetString();
    EXPECT_EQ(registro.Find("SetScaleMatrix") != -1, !conParametros) << registro.GetString();
    EXPECT_EQ(registro.Find("TransformEntity") != -1, !conParametros) << registro.GetString();
  }
}

TEST_F(Montante3D, ADropLineOfNoHeightStillHasItsTwoBlocks) {
  CElmMontante* bajante = Colocado(5, 0);
  bajante->m_dDi = 20;
  CString registro = Construye(*bajante, 5);
  EXPECT_EQ(registro.Find("CreateLine"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_MONT006 0 (0 0 5)"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_R45DOBLE 0 (0 0 5)"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("DBAJ 0.0125"), -1) << registro.GetString();

  // With a height there is one line for the pipe, and the lower block moves to the foot of the
  // drop: 5 - 3 = 2.
  CElmMontante* alto = Colocado(6, -3);
  alto->m_dDi = 20;
  alto->m_dEspesor = 1;
  registro = Construye(*alto, 5);
  EXPECT_EQ(Veces(registro, "CreateLine"), 1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_MONT007 0 (0 0 5)"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_R45DOBLE 0 (0 0 2)"), -1) << registro.GetString();
}
