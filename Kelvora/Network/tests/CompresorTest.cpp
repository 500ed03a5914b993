// The compressor: its defaults, record and copies, the one main compressor, its checks, the air
// balance with the document values it gives, the results text, budget, label, results table and
// the 3D block it asks of the control.
#include "Kelvora/Catalogues/catalogues/ItemBDCompresor.h"
#include "Kelvora/Network/ElementosUsuario.h"
#include "Kelvora/Network/elementos/DialogosElementos.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// Loads the compressor catalogue for each test and makes the two sorts of compressor they compare:
// one with typed values and one that takes them from catalogue entries.
class Compresor : public Red3DTest {
 protected:
  // The base class is set up before the catalogue is loaded. A failed load is fatal here, so the
  // test body does not run against an empty catalogue.
  void SetUp() override {
    Red3DTest::SetUp();
    ASSERT_TRUE(aplicacion.m_baseCompresores.Cargar(Fixture("Kelvora01.xml")));
  }
  // With m_bValoresManuales set, the flow and pressure given here stand on their own and no
  // catalogue entry is needed.
  CElmCompresor* Manual(double caudal, double presion, const char* nombre = "CMP01") {
    auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 0, 0, 0, nombre);
    compresor->m_bValoresManuales = 1;
    compresor->m_dCaudalAportado = caudal;
    compresor->m_dPresionMaxima = presion;
    return compresor;
  }
  // Model, quantity and character are three parallel arrays in which one index describes one
  // entry. A test that adds an entry must add to all three; a character of 1 marks support units.
  CElmCompresor* DeCatalogo(const char* modelo, DWORD cantidad = 1) {
    auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 0, 0, 0, "CMP02");
    compresor->m_arrModelos.Add(modelo);
    compresor->m_arrCantidades.Add(cantidad);
    compresor->m_arrCaracteres.Add(0);
    return compresor;
  }
};

}  // namespace

TEST_F(Compresor, ANewOneHasItsDefaultsAndAStoredSupportFlagLoadsAsSet) {
  CElmCompresor nuevo;
  EXPECT_EQ(nuevo.m_bReservado, 1);
  EXPECT_EQ(nuevo.m_bContarApoyo, 1);
  // Flags and figures are summed so that one comparison with 0 covers several defaults.
  EXPECT_EQ(nuevo.m_bValoresManuales + nuevo.m_bPrincipal, 0);
  EXPECT_EQ(nuevo.m_dCaudalAportado + nuevo.m_dPotencia + nuevo.m_dPresionMaxima + nuevo.m_dCotaReferencia, 0);
  EXPECT_TRUE(nuevo.m_arrModelos.IsEmpty());
  EXPECT_EQ(nuevo.DameTipoElemento(), kTipoCompresor);
  EXPECT_EQ(nuevo.DameColor(), 150);
  int primero = 0, segundo = -1;
  EXPECT_TRUE(nuevo.DameTiposCatalogo(primero, segundo));
  EXPECT_EQ(primero, 52);
  EXPECT_DOUBLE_EQ(nuevo.DamePresion(), 7.0);  // the project's network pressure

  CElmCompresor guardado;
  // The values stored from here on differ from the defaults, so a field that was not written or
  // not read would show up after loading.
  guardado.m_bContarApoyo = 0;
  guardado.m_bPrincipal = 1;
  guardado.m_dCotaReferencia = 2.5;
  guardado.m_arrModelos.Add("Tornillo#CT60");
  guardado.m_arrCantidades.Add(3);
  guardado.m_arrCaracteres.Add(1);
  CElmCompresor leido;
  Carga(leido, Guarda(guardado));
  // The 0 stored above does not survive loading, whereas the main flag below it does.
  EXPECT_EQ(leido.m_bContarApoyo, 1);
  EXPECT_EQ(leido.m_bPrincipal, 1);
  EXPECT_DOUBLE_EQ(leido.m_dCotaReferencia, 2.5);
  EXPECT_EQ(leido.DameModeloCompresor(), "Tornillo#CT60");
  EXPECT_EQ(leido.m_arrCantidades[0], 3u);
  EXPECT_EQ(leido.m_arrCaracteres[0], 1u);
}

TEST_F(Compresor, ARecordWhoseListsDifferInLengthIsRefused) {
  CElmCompresor guardado;
  guardado.m_arrModelos.Add("Tornillo#CT60");
  guardado.m_arrCantidades.Add(1);
  guardado.m_arrCaracteres.Add(0);
  std::vector<BYTE> bytes = Guarda(guardado);
  // The last array's count (one DWORD after it) made 0: the lists no longer pair.
  bytes[bytes.size() - 6] = 0;
  // The count is a WORD directly before its single DWORD, hence the offset of 6. With the count at
  // 0 that DWORD has to go too, so the record ends where an empty array would and the mismatch of
  // 1, 1 and 0 entries is what gets refused.
  bytes.resize(bytes.size() - 4);
  CElmCompresor leido;
  EXPECT_THROW(Carga(leido, bytes), CArchiveException);
}

TEST_F(Compresor, OnlyOneIsMainAndACopyNeverIs) {
  auto* a = Manual(10, 8, "A");
  auto* b = Manual(10, 8, "B");
  auto* c = Manual(10, 8, "C");
  a->AsignaCompresorPrincipal(1);
  // Making B the main one takes the flag from A, so the project never has two.
  b->AsignaCompresorPrincipal(1);
  EXPECT_FALSE(a->EsCompresorPrincipal());
  EXPECT_TRUE(b->EsCompresorPrincipal());
  c->AsignaCompresorPrincipal(0);  // clearing touches no other
  EXPECT_TRUE(b->EsCompresorPrincipal());
  // The clone belongs to the caller. It keeps the flow of 10 and loses just the main flag, so
  // copying a main compressor cannot produce a second one.
  std::unique_ptr<CElemento> copia(b->Clonar());
  EXPECT_FALSE(copia->EsCompresorPrincipal());
  EXPECT_DOUBLE_EQ(copia->DameCaudalAportado(), 10);
}

TEST_F(Compresor, TheDialogGivesBackItsValuesTheMainFlagAndTheSymbolsLook) {
  auto* otro = Manual(10, 8, "OTRO");
  otro->AsignaCompresorPrincipal(1);
  auto* compresor = Manual(10, 8);
  EXPECT_FALSE(compresor->Editar(nullptr, nullptr));  // no dialog installed: cancelled
  // The dialog is replaced by a function that first checks what it was given and then answers as a
  // user would. Returning true stands for accepting.
  DameDialogosElementos().compresor = [](CWnd*, CDatosCompresor& datos) {
    EXPECT_EQ(datos.nombre, "CMP01");
    EXPECT_DOUBLE_EQ(datos.caudal, 10);
    datos.nombre = "SALA";
    // Leaving manual values is what lets the catalogue entry added below decide the symbol's
    // colour and scale.
    datos.valoresManuales = 0;
    datos.principal = 1;
    datos.modelos.Add("Tornillo#CT60");
    datos.cantidades.Add(2);
    datos.caracteres.Add(0);
    return true;
  };
  EXPECT_TRUE(compresor->Editar(nullptr, nullptr));
  // The hook lives outside the test and would stay installed, so it is removed as soon as it has
  // been used.
  DameDialogosElementos().compresor = nullptr;
  EXPECT_EQ(compresor->DameNombre(), "SALA");
  EXPECT_TRUE(compresor->EsCompresorPrincipal());
  EXPECT_FALSE(otro->EsCompresorPrincipal());
  EXPECT_EQ(compresor->DameColor(), 33);  // the catalogue model's
  double sx = 0, sy = 0;
  ASSERT_TRUE(sgDameEscala(compresor->DameIdEntidad(), &sx, &sy));
  // In drawing units the length is 0.2 / 2 = 0.1 and the width 0.1 as it is, so a model twice as
  // long as wide gives equal scales.
  EXPECT_DOUBLE_EQ(sx, 0.1);  // 200 mm long, halved
  EXPECT_DOUBLE_EQ(sy, 0.1);  // 100 mm wide

  // A model without length or width keeps the default scale, never a symbol of scale 0.
  compresor->m_arrModelos[0] = "Tornillo#CT00";
  // The model was changed directly in the array, which does not touch the symbol; the scale
  // follows when this is called.
  compresor->AjustarEscalaSimbolo();
  ASSERT_TRUE(sgDameEscala(compresor->DameIdEntidad(), &sx, &sy));
  EXPECT_DOUBLE_EQ(sx, proyecto->DameEscalaSimbolos());
  EXPECT_DOUBLE_EQ(sy, proyecto->DameEscalaSimbolos());
}

// A flow of zero or less gives error 09 and a pressure of zero error 10. A positive pressure below
// the network's 7 bar gives error 11, and exactly 7 passes. With flow and pressure both wrong,
// both errors are filed, flow first.
TEST_F(Compresor, ChecksReportEveryFaultOfManualValuesOnly) {
  const struct {
    bool manual;
    double caudal, presion;
    std::vector<const char*> errores;
  } casos[] = {
      {true, 0, 7.0, {"ERROR 09"}},
      {true, -1, 0, {"ERROR 09", "ERROR 10"}},
      {true, 50, 6.5, {"ERROR 11"}},
      {true, 50, 7.0, {}},
      {false, 0, 0, {}},  // a catalogue model of flow 0
  };
  for (const auto& caso : casos) {
    auto* compresor = caso.manual ? Manual(caso.caudal, caso.presion) : DeCatalogo("Tornillo#CT00");
    CStringArray lista;
    EXPECT_EQ(compresor->ComprobarDatos(&lista), caso.errores.empty());
    EXPECT_EQ(CuentaIncidencias(lista, "ERROR"), int(caso.errores.size())) << caso.caudal;
    for (size_t i = 0; i < caso.errores.size(); ++i)
      EXPECT_EQ(compresor->m_arrIncidencias[INT_PTR(i)].Left(8), caso.errores[i]);
    QuitaUltimos(1);
  }
  auto* sinModelo = Nuevo<CElmCompresor>("KVRF_COMPRESOR");
  CStringArray lista;
  // Neither manual values nor a catalogue entry: the check fails for want of a model.
  EXPECT_FALSE(sinModelo->ComprobarDatos(&lista));
  EXPECT_EQ(sinModelo->m_arrIncidencias[0].Left(8), "ERROR 08");
}

// Both margins are taken on the outlets' flow and not on each other: 100 + 20 + 10 = 130, where
// compounding would give 132. Supplying exactly 130 is enough; 120 brings the warning.
TEST_F(Compresor, TheBalanceAddsMarginsToTheOutletsFlowAndWarnsWhenShort) {
  const struct {
    double aportado;
    bool aviso;
  } casos[] = {{120, true}, {130, false}};
  for (const auto& caso : casos) {
    auto* compresor = Manual(caso.aportado, 8);
    // The main flag and the outlets' flow are set by hand, so the balance can be checked without a
    // network behind it.
    compresor->m_bPrincipal = 1;
    compresor->m_dCaudalTomas = 100;
    CStringArray lista;
    EXPECT_TRUE(compresor->ComprobarCompresor(&lista));
    const CStringArray& lineas = compresor->m_arrIncidencias;
    // The dashed rule counts as one of the six lines, and the warning, when there is one, comes
    // last as the seventh.
    ASSERT_EQ(lineas.GetSize(), caso.aviso ? 7 : 6);
    EXPECT_EQ(lineas[0], "Consumo de aire requerido: \t\t\t " + TextoMagnitud(100, kVarCaudal));
    EXPECT_EQ(lineas[1], nuConvertFltToIntlStr(20, 2, 2) + " % Futuras ampliaciones: \t\t\t " + TextoMagnitud(20, kVarCaudal));
    EXPECT_EQ(lineas[2], nuConvertFltToIntlStr(10, 2, 2) + " % Pérdidas por fuga: \t\t\t " + TextoMagnitud(10, kVarCaudal));
    EXPECT_EQ(lineas[3], CString('-', 84));
    EXPECT_EQ(lineas[4], "Caudal mínimo necesario: \t\t\t\t " + TextoMagnitud(130, kVarCaudal));
    EXPECT_EQ(lineas[5], "Caudal total aportado: \t\t\t\t " + TextoMagnitud(caso.aportado, kVarCaudal) + "\r\n");
    // The six balance lines carry the "~R" marker; the warning is not counted among them.
    EXPECT_EQ(CuentaIncidencias(lista, "~R"), 6);
    if (caso.aviso) {
      EXPECT_EQ(lineas[6], "AVISO 15: Caudal insuficiente: 120 l/min < 130 l/min\r\n");
    }

    // The document takes each line's two halves at its first tab, the rule skipped.
    RegistroDocumentos();
    EXPECT_TRUE(compresor->EscribirValoresDocumento());
    const CString registro = RegistroDocumentos();
    EXPECT_NE(registro.Find("SetString 4101 Consumo de aire requerido: \nSetString 4102 \t\t\t " +
                            TextoMagnitud(100, kVarCaudal) + "\n"),
              -1)
        << registro.GetString();
    // Each line takes two consecutive numbers, label then value. The first three use 4101 to 4106,
    // and as the rule takes none, the minimum flow starts at 4107 and the supplied flow at 4109.
    EXPECT_NE(registro.Find("SetString 4107 Caudal mínimo necesario: \n"), -1);
    EXPECT_NE(registro.Find("SetString 4109 Caudal total aportado: \n"), -1);
    // This is the network's pressure of 7, not the 8 the compressor is rated for.
    EXPECT_NE(registro.Find("SetString 4112 " + TextoMagnitud(7.0, kVarPresion) + "\n"), -1);
    QuitaUltimos(1);
  }
  // Only the main compressor writes the document.
  auto* apoyo = Manual(10, 8);
  RegistroDocumentos();
  // A compressor that is not the main one answers success without writing anything.
  EXPECT_TRUE(apoyo->EscribirValoresDocumento());
  EXPECT_EQ(RegistroDocumentos(), "");
}

TEST_F(Compresor, TheResultsTextShowsModelsValuesAndTheFirstSixMessageLinesOnOneLineEach) {
  auto* compresor = DeCatalogo("Tornillo#CT60", 2);
  compresor->m_dCaudalAportado = 120;
  compresor->m_dPotencia = 15;
  proyecto->m_bCalculado = 1;
  // Eight messages, the third of them blank. The blank one is skipped without using up a number,
  // so L4 becomes number 3, L7 is the sixth and last, and L8 falls outside.
  for (int i = 1; i <= 8; ++i) compresor->m_arrIncidencias.Add(i == 3 ? CString("\r\n") : "L" + CString('0' + char(i)) + "\r\n");
  const CString texto = compresor->DameTextoResultados();
  EXPECT_NE(texto.Find("\r\nModelo: CT60 x 2\r\nCaudal aportado: " + TextoMagnitud(120, kVarCaudal)), -1) << texto.GetString();
  EXPECT_NE(texto.Find("Potencia eléctrica: "), -1);
  EXPECT_NE(texto.Find(CString('-', 83) + "\r\n**[1]: L1\r\n**[2]: L2\r\n**[3]: L4\r\n"), -1) << texto.GetString();
  EXPECT_NE(texto.Find("**[6]: L7\r\n"), -1);
  EXPECT_EQ(texto.Find("L8"), -1);
  // The catalogue entry is still in the arrays, yet the manual flag takes precedence in the text.
  compresor->m_bValoresManuales = 1;
  EXPECT_NE(compresor->DameTextoResultados().Find("Modelo: Definido por el usuario"), -1);
}

TEST_F(Compresor, BudgetPricesEachCatalogueEntryOrTheManualRoom) {
  FIEBDC_InicializaLista();
  auto* manual = Manual(60, 8);
  EXPECT_TRUE(manual->DameLineasPresupuesto(1));
  auto* sala = DeCatalogo("Tornillo#CT60", 2);
  // This entry's model is not in the catalogue, so its four units yield no line at all.
  sala->m_arrModelos.Add("Tornillo#NO");
  sala->m_arrCantidades.Add(4);
  sala->m_arrCaracteres.Add(1);
  sala->m_arrModelos.Add("Tornillo#CT60");
  sala->m_arrCantidades.Add(1);
  sala->m_arrCaracteres.Add(1);  // support units are priced too
  EXPECT_TRUE(sala->DameLineasPresupuesto(1));
  // The price library adds up the units of equal items.
  const std::vector<Partida> partidas = Partidas();
  ASSERT_EQ(partidas.size(), 2u);
  const CString caudal = TextoMagnitud(60, kVarCaudal);
  // A manual compressor has no model name, which leaves the two spaces between the word and the
  // flow.
  EXPECT_EQ(partidas[0].descripcion, "Compresor  " + caudal);
  // The flow shown is that of one unit, 60, and not the total of the three.
  EXPECT_EQ(partidas[1].descripcion, "Compresor CT60 " + caudal);
  // Two units from the first entry and one from the third; the four of the unknown model are not
  // counted.
  EXPECT_DOUBLE_EQ(partidas[1].medicion, 3);
  for (const Partida& p : partidas) EXPECT_EQ(p.grupo, "COMPRESOR");
}

// The manual compressor gets the default sizes. CT60 is 200 by 100 mm, and both sides are raised
// to the minimum of 250, while its height of 950 stays as it is.
TEST_F(Compresor, TheBlockTakesCatalogueSizesWithTheirMinimumsOrTheDefaults) {
  CMapaEntidades3D mapa;
  const struct {
    bool manual;
    bool principal;
    std::vector<const char*> lineas;
  } casos[] = {
      {true, false,
       {"CreateBlockRefZY KVRF_COMPRESOR 0 (3 4 1.5) Z(0 0 1) Y(0 1 0) 0 1", "SetEntityColor 101 150",
        "SetEntityState 101 0x40000000 1", "SetEntityParamValue 101 DimL 1060", "SetEntityParamValue 101 DimF 1660",
        "SetEntityParamValue 101 DimH 1630", "ComputeEntityParams 101"}},
      {false, true,
       {"CreateBlockRefZY KVRF_COMPRESOR 0 (3 4 2.5)", "SetEntityColor 102 33", "SetEntityParamValue 102 DimL 250",
        "SetEntityParamValue 102 DimF 250", "SetEntityParamValue 102 DimH 950"}},
  };
  for (const auto& caso : casos) {
    auto* compresor = caso.manual ? Manual(60, 8) : DeCatalogo("Tornillo#CT60");
    sgMover(compresor->DameIdEntidad(), 3, 4);
    compresor->m_bPrincipal = caso.principal;
    // Both rows get the same reference elevation, but just the main compressor uses it: its block
    // stands at 2.5, the other at the 1.5 passed in.
    compresor->m_dCotaReferencia = 2.5;
    double cota = 1.5;
    // Empties the record before building, so the calls read afterwards belong to this compressor.
    Registro();
    ASSERT_TRUE(compresor->Construir3D(control, &cota, mapa));
    EXPECT_DOUBLE_EQ(cota, caso.principal ? 2.5 : 1.5);  // the main one sets the reference elevation
    const CString registro = Registro();
    for (const char* linea : caso.lineas) EXPECT_NE(registro.Find(linea), -1) << linea << "\n" << registro.GetString();
  }
  EXPECT_EQ(mapa.GetCount(), 2);

  controles.Rechazar(true);  // the control refuses the block: the compressor answers the failure
  double cota = 0;
  EXPECT_FALSE(Manual(60, 8)->Construir3D(control, &cota, mapa));
  EXPECT_TRUE(SoloPeticiones());
  // A refused block must not be filed, so the map still holds the two built above.
  EXPECT_EQ(mapa.GetCount(), 2);
}

TEST_F(Compresor, TheLabelGivesFlowAndPressureAndTheTableTheBalanceInAFrame) {
  auto* compresor = Manual(60, 8);
  compresor->m_bPrincipal = 1;
  double h = 0.2;
  ASSERT_TRUE(compresor->Rotular(&h));
  // One label is the flow and the other the pressure, with the flow first.
  ASSERT_EQ(compresor->m_arrRotulos.GetSize(), 2);
  // Automatic mode 2 for an unturned symbol: the flow sits above the symbol's top edge.
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0, txmin = 0, tymax = 0, txmax = 0, tymin = 0;
  ASSERT_TRUE(sgDameExtension(compresor->DameIdEntidad(), &xmin, &ymax, &xmax, &ymin));
  ASSERT_TRUE(sgDameExtension(compresor->m_arrRotulos[0], &txmin, &tymax, &txmax, &tymin));
  EXPECT_GT((tymin + tymax) / 2, ymax);

  compresor->m_dCaudalTomas = 100;
  CStringArray lista;
  // The table is drawn from the lines this check files, so it has to run before the drawing.
  compresor->ComprobarCompresor(&lista);
  const int antes = sgDameNumeroEntidadesCapa(sgDameCapaActual());
  double x = 20, y = 20;
  EXPECT_TRUE(compresor->DibujarTablaResultados(0.25, 0.12, &x, &y));
  // A row takes the two sizes passed in, 0.25 + 0.12 = 0.37, and y is moved down through its
  // pointer: from 20 to 17.78 or lower.
  EXPECT_LE(y, 20 - 6 * 0.37);  // six rows down, the warning left out (their layout: TablaResultadosTest)
  // Six texts for the rows, five values because the dashed rule has none, and four lines for the
  // frame: 15 entities.
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameCapaActual()), antes + 6 + 5 + 4);  // five with a value, the frame
  compresor->m_bPrincipal = 0;
  EXPECT_TRUE(compresor->DibujarTablaResultados(0.25, 0.12, &x, &y));
  // Without the main flag the call succeeds but draws nothing, so the count stays at the 15 of the
  // first table.
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameCapaActual()), antes + 15);
}

TEST_F(Compresor, AProjectCarriesEachCatalogueModelItsCompressorsUseOnce) {
  DeCatalogo("Tornillo#CT60");
  auto* sala = DeCatalogo("Tornillo#CT00");
  // CT60 is already used by the first compressor, so it tests that a repeat is collected once; the
  // other is missing from the catalogue.
  for (const char* modelo : {"Tornillo#CT60", "Tornillo#NO"}) {
    sala->m_arrModelos.Add(modelo);
    sala->m_arrCantidades.Add(1);
    sala->m_arrCaracteres.Add(1);
  }
  CElementosUsuario usuario;
  RecogerElementosUsuario(*proyecto, usuario);
  ASSERT_EQ(usuario.m_arrCompresores.GetSize(), 2);  // the unknown model is left out
  // The collected models keep the order of first use: CT60 from the first compressor, then CT00
  // from the second.
  const auto& primero = static_cast<const CItemBDCompresor&>(*usuario.m_arrCompresores[0]);
  EXPECT_EQ(primero.m_strFamilia, "Tornillo");
  EXPECT_EQ(primero.m_strModelo, "CT60");
  EXPECT_DOUBLE_EQ(primero.m_dCaudal, 60);
  EXPECT_DOUBLE_EQ(primero.m_dLargo, 200);
  EXPECT_EQ(primero.m_nColor, 33);
  EXPECT_EQ(static_cast<const CItemBDCompresor&>(*usuario.m_arrCompresores[1]).m_strModelo, "CT00");
}
