// The budget, its prices and the listing documents, built by the real document manager from small
// templates: the values by id as they land in the document, and the spreadsheet text beside it.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Kelvora/Catalogues/bases/CSVRecord.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/DocumentosReales.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Path.h"
#include "Platform/Ui/MessageBox.h"

namespace {

namespace fs = std::filesystem;

// A number written with a decimal point, as the user's format shows it.
CString N(const char* neutro) { return nuConvertStrToIntlStr(neutro, 2); }

std::string Lee(const fs::path& ruta) { return CDocumentosReales::Lee(ruta); }

// The lines of a text, without their breaks.
std::vector<CString> Lineas(const CString& texto) {
  // The text goes through a C string and is split at "\n" only: a "\r" before the break stays on
  // its line, and a break at the very end adds no empty line. "a\r\nb\n" gives "a\r" and "b".
  std::vector<CString> lineas;
  std::istringstream entrada(texto.GetString());
  for (std::string linea; std::getline(entrada, linea);) lineas.emplace_back(linea.c_str());
  return lineas;
}

// Fixture that gives each test a loaded price base and an output folder. A test adds concepts with
// Concepto, builds with Construye, and compares the returned document rows and the spreadsheet
// text left in m_strTextoListado.
class Presupuesto : public RedTest {
 protected:
  // RedTest::SetUp goes first because the steps after it use proyecto and aplicacion, which this
  // class does not prepare itself. A failed ASSERT here skips the test body, but TearDown still
  // runs.
  void SetUp() override {
    RedTest::SetUp();
    ASSERT_TRUE(m_documentos.Iniciar());
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Cajas.xml")));
    proyecto->m_bBasePreciosCargada = proyecto->CargarBasePrecios(Fixture("Presupuesto.bc3"));
    ASSERT_TRUE(proyecto->m_bBasePreciosCargada);
    fs::create_directories(m_carpeta);
  }
  // The folder's name is the same for every test of the fixture, so removing it here keeps one
  // test's output from being read by the next.
  void TearDown() override { fs::remove_all(m_carpeta); }

  // An extra concept as the configuration dialog writes it.
  void Concepto(const char* tipo, const char* codigo, double cantidad, const char* texto, double precio = 0,
                bool sinDescuento = false) {
    // The fields are positional: kind, code, quantity, text, price and the flag that frees the
    // line from the discount. Numbers are stored as text in the user's format, so the quantity is
    // already formatted before the budget reads it.
    const CString textos[6] = {tipo, codigo, nuConvertFltToIntlStr(cantidad, 2, 2), texto,
                               nuConvertFltToIntlStr(precio, 2, 2), sinDescuento ? "1" : "0"};
    CString linea;
    ComponerLineaPresupuesto(1, textos, linea);
    // Added at the tail because the order of concepts counts: an unknown kind stops the ones after
    // it.
    proyecto->m_arrLineasPresupuesto.AddTail(linea);
  }

  // The budget built into the template of the test data: one line per row it prints.
  std::vector<CString> Construye(const char* plantilla) {
    const fs::path salida = m_carpeta / "salida.htm";
    COstrelaDoc& documentos = DameControlDocumentos();
    // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. A failed
    // build therefore still returns lines, perhaps none, and callers check the size before they
    // index.
    EXPECT_TRUE(documentos.OpenDocuments(Fixture(plantilla), kv::FromNativePath(salida.string()), FALSE));
    // Emptied so that the text a test reads afterwards belongs to this build alone; the currency
    // test builds twice on one project.
    proyecto->m_strTextoListado.Empty();
    proyecto->EscribirDatosPresupuesto();
    EXPECT_TRUE(proyecto->GenerarPresupuesto());
    EXPECT_TRUE(documentos.BuildDocument());
    // The documents are closed before the output file is read back.
    documentos.CloseDocuments(FALSE);
    documentos.RemoveAll();
    return Lineas(Lee(salida).c_str());
  }

  CDocumentosReales m_documentos;
  const fs::path m_carpeta = fs::temp_directory_path() / "Presupuesto";
};

}  // namespace

TEST_F(Presupuesto, PricesComeFromTheFileWithThePriceListOverItAndTheNptCodesWithTheNptCatalogue) {
  EXPECT_EQ(proyecto->m_mapPrecios.at("KVT20"), 10.5);
  EXPECT_EQ(proyecto->DameResumenPrecio("KVL1"), "Articulo del fichero");
  EXPECT_EQ(proyecto->m_mapPrecios.count("KVS"), 0u);  // no price: not a price of the base
  EXPECT_EQ(proyecto->DameResumenPrecio("nada"), "");

  std::vector<std::unique_ptr<kelvora::CCSVRecord>> lista;
  auto articulo = std::make_unique<kelvora::CCSVRecord>();
  // The record carries a code and a price for each catalogue: KVL1 with 7,25 for catalogue 0,
  // KVL1N with 8 for catalogue 1. The two descriptions are the Spanish and the English one.
  ASSERT_TRUE(articulo->Leer("KVL1;KVL1N;Articulo de la lista;Price list item;;;;;7,25;8;;"));
  lista.push_back(std::move(articulo));
  aplicacion.m_pListaPrecios = &lista;
  for (int catalogo : {0, 1}) {
    SCOPED_TRACE(catalogo);
    CProntuario leido;
    // Set before the load, because the load files each price under the code of the chosen
    // catalogue. KVT20, which the list does not hold, keeps the file's 10.5 in both passes.
    leido.m_nCatalogo = catalogo;
    ASSERT_TRUE(leido.CargarBasePrecios(Fixture("Presupuesto.bc3")));
    const char* codigo = catalogo ? "KVL1N" : "KVL1";
    EXPECT_EQ(leido.m_mapPrecios.at(codigo), catalogo ? 8.0 : 7.25);
    EXPECT_EQ(leido.DameResumenPrecio(codigo), "Articulo de la lista");
    EXPECT_EQ(leido.m_mapPrecios.at("KVT20"), 10.5);
  }
  aplicacion.m_strIdioma = "ENG";
  CProntuario ingles;
  ASSERT_TRUE(ingles.CargarBasePrecios(Fixture("Presupuesto.bc3")));
  EXPECT_EQ(ingles.DameResumenPrecio("KVL1"), "Price list item");
  // The list is a local of this test, so the pointer is cleared before the list goes away. The
  // failing load below thus runs without a price list.
  aplicacion.m_pListaPrecios = nullptr;

  CProntuario roto;
  // One price is put in beforehand so that a failed load that emptied the map would show: the size
  // must still be 1.
  roto.m_mapPrecios["X"] = 1;
  kv::MessageBoxScript cajas;
  cajas.Answer(IDOK);
  EXPECT_FALSE(roto.CargarBasePrecios(Fixture("no-existe.bc3")));
  EXPECT_EQ(roto.m_mapPrecios.size(), 1u);
  ASSERT_EQ(cajas.Texts().size(), 1u);  // the price library tells which file
  EXPECT_NE(cajas.Texts()[0].Find("no-existe.bc3"), -1);
}

TEST_F(Presupuesto, UserPricesComeFromTheNamedBaseAndBoxSizesFromTheFirstCatalogueThatKnowsTheCode) {
  // The wanted base is added second, and the first holds the same code at 99, so a lookup that
  // ignored the base's name would return the wrong price.
  for (const char* nombre : {"Otra", "Mia"}) {
    auto* base = new CItemBasePreciosUser;
    base->m_strReferencia = nombre;
    auto* precio = new CItemBPUser;
    precio->AsignaCodigo("KVM20");
    precio->AsignaPrecio(CString(nombre) == "Mia" ? 1.75 : 99);
    base->m_lstItems.AddTail(precio);
    aplicacion.m_lstBasesPreciosUser.AddTail(base);
  }
  proyecto->m_strBasePreciosUsuario = "Mia";
  double precio = 0;
  EXPECT_TRUE(proyecto->DamePrecioUsuario("KVM20", precio));
  EXPECT_EQ(precio, 1.75);
  EXPECT_FALSE(proyecto->DamePrecioUsuario("KVT20", precio));
  proyecto->m_strBasePreciosUsuario = "Ninguna";
  EXPECT_FALSE(proyecto->DamePrecioUsuario("KVM20", precio));

  // An unknown code and an empty one both give 0, the same answer as KVC00, so a caller cannot
  // tell them apart by the result.
  const struct {
    const char* codigo;
    double unidades;
  } casos[] = {{"KVC10", 10}, {"KVB34", 8}, {"KVC00", 0}, {"nada", 0}, {"", 0}};
  for (const auto& caso : casos) EXPECT_EQ(DameUnidadesCaja(caso.codigo), caso.unidades) << caso.codigo;

  // The budget then prices by the user's base, 0 where it has no price.
  proyecto->m_strBasePreciosUsuario = "Mia";
  proyecto->m_bBasePreciosUsuario = 1;
  Concepto("A", "KVM20", 2, "Manguito");
  Concepto("T", "KVT20", 1, "Tubo");
  const std::vector<CString> lineas = Construye("Lineas.htm");
  ASSERT_GE(lineas.size(), 3u);
  // 2 x 1.75 = 3.50. The price file has KVM20 at 2.50 and KVT20 at 10.50, but neither is used: a
  // code missing from the user's base costs 0 and does not fall back to the file. The descriptions
  // still come from the file.
  EXPECT_EQ(lineas[0], "L|KVM20|Manguito de prueba|2|" + N("1.75") + "|" + N("1.75") + "|" + N("3.50"));
  EXPECT_EQ(lineas[1], "L|KVT20|Tubo de prueba |1|" + N("0.00") + "|" + N("0.00") + "|" + N("0.00"));
}

TEST_F(Presupuesto, PricedLinesByValue) {
  proyecto->m_dDescuento = 10;
  proyecto->m_strReferencia = "Obra <&>";
  // The base's description takes the size between the "##" marks, giving "Tubo de prueba 22 mm".
  // Without marks, as in the test above, the text ends after "prueba " with its trailing space.
  Concepto("T", "KVT20", 12.3, "Tubo ##22##");
  Concepto("A", "KVM20", 2.4, "Manguito");
  Concepto("O", "0.0.0.1", 2, "Montaje", 15.5, true);
  Concepto("A", "KVS", 1, "Sin precio");
  Concepto("O", "", 1, "Sin codigo");  // no "~": no line
  Concepto("A", "KVM20", 1, "Otro manguito");
  Concepto("X", "KVM20", 1, "Desconocido");  // stops the extra concepts
  Concepto("A", "KVM20", 5, "Tras el desconocido");

  const std::vector<CString> lineas = Construye("Lineas.htm");
  // Rows come out ordered by code, and two concepts with one code stay two rows. Pipe length
  // rounds up to whole units, pieces do not: 12.3 becomes 13, and 13 x 9.45 = 122.85, while 2.4 x
  // 2.25 = 5.40. The total is 31.00 + 5.40 + 2.25 + 0 + 122.85 = 161.50.
  const std::vector<CString> esperadas = {
      "L|0.0.0.1|Montaje|2|" + N("15.50") + "|" + N("15.50") + "|" + N("31.00"),
      "L|KVM20|Manguito de prueba|" + N("2.40") + "|" + N("2.50") + "|" + N("2.25") + "|" + N("5.40"),
      "L|KVM20|Manguito de prueba|1|" + N("2.50") + "|" + N("2.25") + "|" + N("2.25"),
      "L|KVS|Sin precio~KVS|1|" + N("0.00") + "|" + N("0.00") + "|" + N("0.00"),
      "L|KVT20|Tubo de prueba 22 mm|13|" + N("10.50") + "|" + N("9.45") + "|" + N("122.85"),
      "T|" + N("161.50") + "|&#8364;|EUR|Obra &lt;&amp;&gt;|" + N("10.00"),
  };
  EXPECT_EQ(lineas, esperadas);

  const std::vector<CString> texto = Lineas(proyecto->m_strTextoListado);
  ASSERT_EQ(texto.size(), 16u) << proyecto->m_strTextoListado;
  // The same reference is escaped in the HTML row above but stays as typed here, inside quotes.
  EXPECT_EQ(texto[0], "\"Referencia:\";\"Obra <&>\"");
  EXPECT_EQ(texto[3], "\"Descuento:\";" + N("10.00"));
  EXPECT_EQ(texto[4], "");
  EXPECT_EQ(texto[5], "");
  EXPECT_EQ(texto[6], ";;;;;");
  EXPECT_EQ(texto[8], "\"0.0.0.1\";\"Montaje\";2;" + N("15.50") + ";=D9;=C9*E9");  // no discount
  // Row 13 recomputes the document's row: 10.50 x (1 - 10/100) = 9.45, times 13 = 122.85.
  EXPECT_EQ(texto[12], "\"KVT20\";\"Tubo de prueba 22 mm\";13;" + N("10.50") + ";=D13*(1-B4/100);=C13*E13");
  EXPECT_EQ(texto[13], "");
  EXPECT_EQ(texto[14], "");
  EXPECT_EQ(texto[15], ";;;;\"TOTALES:\";=SUMA(F9:F13)");
}

TEST_F(Presupuesto, TextsThatLookLikeFormulasOrHoldSeparatorsStayText) {
  Concepto("O", "0.0.0.1", 1, "=1+1", 1);
  Concepto("O", "0.0.0.1", 1, "a;\"b\"\r\nc", 1);
  Construye("Lineas.htm");
  const std::vector<CString> texto = Lineas(proyecto->m_strTextoListado);
  ASSERT_GE(texto.size(), 10u);
  // An apostrophe in front keeps the text from being taken as a formula. The discount is 0 here,
  // yet the price formula still refers to B4, since only the concept's own flag leaves it out.
  EXPECT_EQ(texto[8], "\"0.0.0.1\";\"'=1+1\";1;" + N("1.00") + ";=D9*(1-B4/100);=C9*E9");
  // Quotes are doubled and the line break stays inside the quoted cell, so splitting by lines cuts
  // the cell in two and the rest of it falls on the next line.
  EXPECT_EQ(texto[9], "\"0.0.0.1\";\"a;\"\"b\"\"\r");
  for (const CString& linea : texto)
    if (linea.Find("=") == 0) ADD_FAILURE() << "a cell starts a line with a formula: " << linea;
}

TEST_F(Presupuesto, ALongDescriptionIsReadWholeSoItsCodeStillPrices) {
  const std::string largo(300, 'x');
  Concepto("A", "KVM20", 1, largo.c_str());
  const std::vector<CString> lineas = Construye("Lineas.htm");
  ASSERT_EQ(lineas.size(), 2u);
  // The row prints the base's description in place of the 300 characters; what matters is that the
  // code and the amounts after it are still found.
  EXPECT_EQ(lineas[0], "L|KVM20|Manguito de prueba|1|" + N("2.50") + "|" + N("2.50") + "|" + N("2.50"));
}

TEST_F(Presupuesto, TheCurrencyFactorAppliesUnlessAtParity) {
  Concepto("A", "KVM20", 1, "Manguito");
  proyecto->m_nTipoMoneda = 2;
  proyecto->m_dTipoCambio = 2;
  // Both passes build from the same stored concept, so a build must not use the concepts up. With
  // factor 2 the price goes from 2.50 to 5.00; at parity it stays 2.50, while the currency shown
  // is USD both times.
  for (int paridad : {0, 1}) {
    SCOPED_TRACE(paridad);
    proyecto->m_bParidadEuro = paridad;
    const std::vector<CString> lineas = Construye("Lineas.htm");
    ASSERT_EQ(lineas.size(), 2u);
    const CString precio = N(paridad ? "2.50" : "5.00");
    EXPECT_EQ(lineas[0], "L|KVM20|Manguito de prueba|1|" + precio + "|" + precio + "|" + precio);
    EXPECT_EQ(lineas[1], "T|" + precio + "|&#0036;|USD||" + N("0.00"));
  }
}

TEST_F(Presupuesto, TheDocumentsTotalIsTheSpreadsheetsFromThePriceAsItsCellShowsIt) {
  Concepto("T", "KVT20", 12.3, "Tubo");
  proyecto->m_bParidadEuro = 0;
  proyecto->m_dTipoCambio = 1.0523;  // 10.5 gives 11.04915, shown 11.05
  const std::vector<CString> lineas = Construye("Lineas.htm");
  ASSERT_EQ(lineas.size(), 2u);
  // The rounded price is what gets multiplied: 13 x 11.05 = 143.65. From the unrounded 11.04915 it
  // would be 143.64, and the document would differ from the spreadsheet.
  EXPECT_EQ(lineas[0], "L|KVT20|Tubo de prueba |13|" + N("11.05") + "|" + N("11.05") + "|" + N("143.65"));
  EXPECT_EQ(lineas[1].Find("T|" + N("143.65") + "|"), 0) << lineas[1];
}

// The spreadsheet computes from its cells as they show: a discount and a piece count of more than two
// decimals price as shown, and a line free of discount is not discounted by cell B4 either.
TEST_F(Presupuesto, TheSpreadsheetsTotalsAreTheDocuments) {
  proyecto->m_dDescuento = 12.346;  // shown 12.35
  Concepto("O", "0.0.0.1", 2, "Montaje", 15.5, true);
  // Composed by hand rather than through Concepto, which does its own formatting of the quantity
  // from a number.
  const CString textos[6] = {"A", "KVM20", N("2.346"), "Manguito", N("0"), "0"};
  CString linea;
  ComponerLineaPresupuesto(1, textos, linea);
  proyecto->m_arrLineasPresupuesto.AddTail(linea);
  const std::vector<CString> lineas = Construye("Lineas.htm");
  // The figures tell the two ways of computing apart: with nothing rounded, 2.346 x 2.50 x (1 -
  // 0.12346) is 5.14, not 5.15. The total adds the amounts as shown, 31.00 + 5.15 = 36.15.
  const std::vector<CString> esperadas = {
      "L|0.0.0.1|Montaje|2|" + N("15.50") + "|" + N("15.50") + "|" + N("31.00"),
      // 2.35 x 2.50 x (1 - 12.35 / 100) = 5.149...
      "L|KVM20|Manguito de prueba|" + N("2.35") + "|" + N("2.50") + "|" + N("2.19") + "|" + N("5.15"),
      "T|" + N("36.15") + "|&#8364;|EUR||" + N("12.35"),
  };
  EXPECT_EQ(lineas, esperadas);
  const std::vector<CString> texto = Lineas(proyecto->m_strTextoListado);
  ASSERT_EQ(texto.size(), 13u) << proyecto->m_strTextoListado;
  EXPECT_EQ(texto[3], "\"Descuento:\";" + N("12.35"));
  EXPECT_EQ(texto[8], "\"0.0.0.1\";\"Montaje\";2;" + N("15.50") + ";=D9;=C9*E9");
  EXPECT_EQ(texto[9], "\"KVM20\";\"Manguito de prueba\";" + N("2.35") + ";" + N("2.50") + ";=D10*(1-B4/100);=C10*E10");
}

TEST_F(Presupuesto, BoxesRoundUpAndTellTheUnitsOver) {
  proyecto->m_nNumCajas = 1;
  Concepto("A", "KVC10", 25, "Veinticinco");
  Concepto("A", "KVC10", 30, "Treinta");
  Concepto("A", "KVC00", 5, "Sin caja");
  Concepto("A", "KVM20", 5, "Sin catalogo");
  const std::vector<CString> lineas = Construye("LineasNbox.htm");
  // 25 units in boxes of 10 need 3 boxes and leave 30 - 25 = 5 over; 30 fill 3 exactly, so no
  // remainder is written. The quantity itself stays 25. A box size of 0, known or not, leaves the
  // column empty.
  const std::vector<CString> esperadas = {"L|KVC00|5|", "L|KVC10|25|3b - 5u", "L|KVC10|30|3b", "L|KVM20|5|",
                                          "T|" + N("67.50")};
  EXPECT_EQ(lineas, esperadas);
}

TEST_F(Presupuesto, ElementsOffTheBudgetWriteTheirIncidencesAndEquipmentIsListedApart) {
  ASSERT_TRUE(proyecto->CrearCapasCalculo());
  // The layers must exist before one can be made current, and the elements are created after that.
  sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Esquema"));
  auto* compresor = Nuevo<CElmCompresor>("KVRF_COMPRESOR", 0, 0, 0, "CMP01");
  compresor->m_bValoresManuales = 1;
  compresor->m_dCaudalAportado = 1000;
  auto* fuera = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP02");
  // Taken off the budget, this element gives no equipment row of its own, but its incidence is
  // still written. The three lines are the compressor, the incidence and the total.
  fuera->m_bPresupuestar = 0;
  fuera->m_arrIncidencias.Add("AVISO 12 sin modelo");
  const std::vector<CString> lineas = Construye("Lineas.htm");
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[0].Find("E|ud|"), 0) << lineas[0];
  EXPECT_EQ(lineas[0].Right(2), "|1");
  EXPECT_EQ(lineas[1], "I|CMP02|AVISO 12 sin modelo");
}

TEST_F(Presupuesto, TheDocumentTakesItsTemplateByStateKindAndLanguageAndWritesBesideTheProject) {
  aplicacion.m_strArchivo = kv::FromNativePath((m_carpeta / "Obra.kvr").string());
  // The uncalculated state decides first: the second case asks for another document and for boxes,
  // and still gets NoCalculado.htm. Boxes choose the Nbox template only once the project is
  // calculated. An unknown document number fails without a box, a missing template with one.
  const struct {
    int calculado, documento, cajas;
    const char* idioma;
    const char* salida;  // null: no document
    const char* titulo;
  } casos[] = {
      {0, 32651, 0, "ESN", "NoCalculado.htm", "<title>Proyecto no calculado</title>"},
      {0, 32652, 1, "ENG", "NoCalculado.htm", "<title>Project not calculated</title>"},
      {1, 32651, 0, "ESN", "Presupuesto.htm", "<title>Presupuesto</title>"},
      {1, 32651, 1, "ENG", "PresupuestoNbox.htm", "<title>Budget</title>"},
      {1, 32651, 0, "XYZ", nullptr, nullptr},  // a language without its template
      {1, 5, 0, "ESN", nullptr, nullptr},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.idioma) + " " + std::to_string(caso.documento));
    // Removed before each case, so a document left by the previous one cannot satisfy the checks.
    fs::remove_all(m_carpeta / "Obra");
    proyecto->m_bCalculado = caso.calculado;
    proyecto->m_nDocumentoListado = caso.documento;
    proyecto->m_nNumCajas = caso.cajas;
    aplicacion.m_strIdioma = caso.idioma;
    // Stale text, to show that the uncalculated document clears the listing instead of leaving the
    // previous one.
    proyecto->m_strTextoListado = "del anterior";
    kv::MessageBoxScript cajas;
    cajas.Answer(IDOK);
    CString salida;
    EXPECT_EQ(proyecto->GenerarDocumento(salida), caso.salida != nullptr);
    // The document manager names a template it does not find.
    EXPECT_EQ(cajas.Texts().size(), std::string(caso.idioma) == "XYZ" ? 1u : 0u);
    if (caso.calculado == 0) {
      EXPECT_EQ(proyecto->m_strTextoListado, "");
    }
    if (!caso.salida) continue;
    EXPECT_EQ(fs::path(kv::NativePath(salida)), m_carpeta / "Obra" / caso.salida);
    const std::string documento = Lee(m_carpeta / "Obra" / caso.salida);
    EXPECT_NE(documento.find(caso.titulo), std::string::npos);
    EXPECT_NE(documento.find("Plantillas/Estilos/Segoe - Office.css"), std::string::npos);
  }

  // Without a file, into the private folder of the run.
  aplicacion.m_strArchivo.Empty();
  aplicacion.m_strIdioma = "ESN";
  proyecto->m_bCalculado = 0;
  CString salida;
  ASSERT_TRUE(proyecto->GenerarDocumento(salida));
  EXPECT_TRUE(fs::is_regular_file(kv::NativePath(salida)));
  EXPECT_EQ(fs::path(kv::NativePath(salida)).filename(), "NoCalculado.htm");
  // With no project path the document must land in a folder below or apart from the shared
  // temporary one, never directly in it.
  EXPECT_NE(fs::path(kv::NativePath(salida)).parent_path(), fs::temp_directory_path());
}

TEST_F(Presupuesto, AReportWithoutRowsSwitchesItsTablesOffAndHeadsItsTextWithTheUnits) {
  const fs::path salida = m_carpeta / "memoria.txt";
  for (int calculado : {1, 0}) {
    SCOPED_TRACE(calculado);
    proyecto->m_bCalculado = calculado;
    // Emptied in each pass because GenerarMemoria is called directly here; the comparison at the
    // end then covers this pass's heading alone.
    proyecto->m_strTextoListado.Empty();
    COstrelaDoc& documentos = DameControlDocumentos();
    ASSERT_TRUE(documentos.OpenDocuments(Fixture("Memoria.txt"), kv::FromNativePath(salida.string()), FALSE));
    EXPECT_TRUE(proyecto->GenerarMemoria());
    EXPECT_TRUE(documentos.BuildDocument());
    documentos.CloseDocuments(FALSE);
    documentos.RemoveAll();
    const std::vector<CString> lineas = Lineas(Lee(salida).c_str());
    // Only the C line follows m_bCalculado. The three tables report n=0 and "no" in both passes,
    // as there are no elements to list even when the project counts as calculated.
    const std::vector<CString> esperadas = {CString("C=") + (calculado ? "1" : "0"),
                                            "T1=mm,m,l/min,m/s,mbar,mbar n=0 no", "T2=m,mm,l/min,bar,bar n=0 no",
                                            "T3=l/min,bar,bar n=0 no"};
    EXPECT_EQ(lineas, esperadas);
    EXPECT_EQ(proyecto->m_strTextoListado,
              "Referencia;Dnom;Dint(mm);L(m);Qmax(l/min);Kv;V(m/s);JElm(mbar);JAcum(mbar);\n");
  }
}
