// Dimension styles in the drawing archive, in new and older drawings, and in style files (.eac).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/tests/BytesPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

// Stores style tables and whole drawings as bytes, loads them back and compares records, names and
// ids. Registro gives the table alone and Guarda the whole drawing, so a test can find the table
// inside the drawing by its bytes, then cut it out, cut it short or change the version before it.
// This offset is where PonVersion writes that version, and it must agree with the drawing's
// layout. Style files carry the same table record, but importing one merges it into the drawing's
// table by style name.
constexpr std::size_t kPosicionVersion = 8;

// The table is not const because the one Serialize function serves for both storing and loading.
std::vector<BYTE> Registro(CTablaEstilosAcotacion& tabla) {
  return kv::test::StoreBytes([&](CArchive& ar) { tabla.Serialize(ar); });
}

std::vector<BYTE> Guarda(CDatosGraficos& motor) {
  return kv::test::StoreBytes([&](CArchive& ar) { motor.Serialize(ar); });
}

// Loads into the engine as it stands. Clearing it first is left to the caller, as the test with
// the broken table needs its styles still there.
void Carga(CDatosGraficos& motor, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor.Serialize(ar); });
}

// Replaces four bytes in the machine's own order, so the buffer must hold at least 12: the 8
// before the version and the version itself.
void PonVersion(std::vector<BYTE>& bytes, DWORD version) {
  std::copy_n(reinterpret_cast<const BYTE*>(&version), sizeof version, bytes.begin() + kPosicionVersion);
}

std::vector<CString> Nombres(const CTablaEstilosAcotacion& tabla) {
  std::vector<CString> nombres;
  for (const auto& estilo : tabla.aEstilos) nombres.push_back(estilo->strNombre);
  return nombres;
}

// A style record written out by hand, every field a value of its own so that a field read at the
// wrong place shows.
void RegistroEstilo(BytesPrueba& b, const std::string& nombre, DWORD id, double altura, const std::string& sufijo) {
  // The order of these calls is the record's layout, so it has to stay in step with what the style
  // reads.
  b.I(7).Cadena(nombre).D(id).D(0x5).I(2).I(3).F(0.25).F(0.5);
  b.Valor(short(1)).Valor(short(2)).Valor(short(3)).Valor(short(4));  // terminators' draw properties
  b.I(1).I(0).Valor(short(11)).Valor(short(12));                      // dimension lines
  b.I(0).I(1).F(0.125).F(0.0625).Valor(short(13)).Valor(short(14));   // extension lines
  b.I(-12).I(0).I(0).I(0).I(700);                                     // the font
  b.Valor(BYTE(1)).Valor(BYTE(0)).Valor(BYTE(0)).Valor(BYTE(0)).Valor(BYTE(3)).Valor(BYTE(2)).Valor(BYTE(1)).Valor(BYTE(34));
  // The initializer fills the rest of the array with zeros and all 32 bytes are written, so the
  // record's length does not depend on the face name.
  char cara[32] = "Arial";
  b.Crudo(cara, sizeof cara);
  b.F(altura).I(2).F(100).Valor(short(15)).I(0).D(1).Cadena(sufijo);
}

class EstiloAcotacionArchivoTest : public EngineTest {
 protected:
  // A drawing without layers (their records depend on the version) and with three styles, the
  // second one current.
  void LlenaEstilos() {
    CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
    // NuevoEstilo returns an id, which is looked up to get the style. An argument of 0 copies no
    // other style; an existing id, as in the last call below, makes a copy of that one.
    CEstiloAcotacion* tuberias = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
    tuberias->strNombre = "Tuberías";
    tuberias->dAlturaTexto = 0.3;
    tuberias->strSufijo = " mm";
    tabla.pEstiloActual = tuberias;
    // Made after the fields are set, so the copy's name comes from the new one: "Copia de
    // Tuberías". With the standard style at 100, the two added here get 101 and 102.
    tabla.NuevoEstilo(tuberias->nId);
  }

  std::filesystem::path Ruta(const char* nombre) const {
    // The name is fixed for each label in the shared temp folder, so tests need labels of their
    // own, and those that write a file remove it at the end.
    return std::filesystem::temp_directory_path() / (std::string("kv-cota-") + nombre + ".eac");
  }
};

TEST_F(EstiloAcotacionArchivoTest, ANewDrawingGetsTheStandardStyleCurrentAndDeletingTheContentsEmptiesTheTable) {
  sgDeleteContents();
  sgOnNewDocument();
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  EXPECT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar"}));
  EXPECT_EQ(tabla.DameIdActual(), 100u);
  sgOnNewDocument();  // again: the standard style is not made twice
  EXPECT_EQ(tabla.aEstilos.size(), 1u);

  tabla.NuevoEstilo(0);
  // Clearing also sets the next id back to 100, which is why the standard style made afterwards
  // gets 100 again and not a higher number.
  sgDeleteContents();
  EXPECT_TRUE(tabla.aEstilos.empty());
  EXPECT_EQ(tabla.nSiguienteId, 100);
  EXPECT_EQ(tabla.pEstiloActual, nullptr);
  sgOnNewDocument();
  EXPECT_EQ(tabla.DameIdActual(), 100u);
}

TEST_F(EstiloAcotacionArchivoTest, TheDrawingStoresTheTableAndLoadsItBackByteForByte) {
  LlenaEstilos();
  motor->NuevaCapa("0", 0x30);  // a load makes it when missing
  const std::vector<BYTE> tabla = Registro(motor->m_estilosAcotacion);
  const std::vector<BYTE> dibujo = Guarda(*motor);
  // The table's record must appear inside the drawing unchanged; the tests that cut the drawing up
  // find it the same way.
  EXPECT_NE(std::search(dibujo.begin(), dibujo.end(), tabla.begin(), tabla.end()), dibujo.end());

  // Emptied first, so the styles found after the load can only have come from the bytes.
  sgDeleteContents();
  Carga(*motor, dibujo);
  EXPECT_EQ(Nombres(motor->m_estilosAcotacion), (std::vector<CString>{"Estándar", "Tuberías", "Copia de Tuberías"}));
  // 101 is "Tuberías", the first style added after the standard one, so the choice of current
  // style is stored along with the styles.
  EXPECT_EQ(motor->m_estilosAcotacion.DameIdActual(), 101u);
  EXPECT_EQ(Registro(motor->m_estilosAcotacion), tabla);
  // Storing again gives the same drawing, so the load neither adds nor drops anything in the rest
  // of the record either.
  EXPECT_EQ(Guarda(*motor), dibujo);
}

TEST_F(EstiloAcotacionArchivoTest, DrawingsOlderThan03000500HaveNoTableAndGetTheStandardStyle) {
  LlenaEstilos();
  const std::vector<BYTE> tabla = Registro(motor->m_estilosAcotacion);
  std::vector<BYTE> dibujo = Guarda(*motor);
  const auto inicio = std::search(dibujo.begin(), dibujo.end(), tabla.begin(), tabla.end());
  ASSERT_NE(inicio, dibujo.end());

  // Two drawings are made from one. This one keeps its table and takes 0x03000500, the first
  // version that has it; the other loses the table and takes 0x030004FF, the version just below.
  // Together they pin both sides of the limit.
  std::vector<BYTE> primeraConTabla = dibujo;
  PonVersion(primeraConTabla, 0x03000500);
  std::vector<BYTE> antigua(dibujo.begin(), inicio);
  // Exactly the table's bytes are left out, so what came after it now follows directly on what
  // came before.
  antigua.insert(antigua.end(), inicio + std::ptrdiff_t(tabla.size()), dibujo.end());
  PonVersion(antigua, 0x030004FF);

  sgDeleteContents();
  Carga(*motor, primeraConTabla);
  EXPECT_EQ(Registro(motor->m_estilosAcotacion), tabla);

  sgDeleteContents();
  Carga(*motor, antigua);
  const CTablaEstilosAcotacion& cargada = motor->m_estilosAcotacion;
  EXPECT_EQ(Nombres(cargada), (std::vector<CString>{"Estándar"}));
  EXPECT_EQ(cargada.DameIdActual(), 100u);
  // Only the standard style was made, with id 100, so the next one is 101.
  EXPECT_EQ(cargada.nSiguienteId, 101);
  // The version read from the old drawing must not stay in force: after the load the current one
  // applies again.
  EXPECT_EQ(cad::VersionArchivoDibujo(), cad::kVersionDibujo);
}

TEST_F(EstiloAcotacionArchivoTest, ADrawingWithABrokenTableKeepsTheEnginesStyles) {
  LlenaEstilos();
  std::vector<BYTE> dibujo = Guarda(*motor);
  const std::vector<BYTE> tabla = Registro(motor->m_estilosAcotacion);
  const auto inicio = std::search(dibujo.begin(), dibujo.end(), tabla.begin(), tabla.end());
  dibujo.erase(inicio + 40, dibujo.end());  // cut inside the first style
  sgDeleteContents();
  // The same steps on a cleared table give the same ids and names, so the engine again holds a
  // table equal to the one recorded above. The failing load then has something to damage.
  sgOnNewDocument();
  LlenaEstilos();
  EXPECT_THROW(Carga(*motor, dibujo), CArchiveException);
  // The exception alone is not enough: styles read before the cut must not have reached the
  // engine's table.
  EXPECT_EQ(Registro(motor->m_estilosAcotacion), tabla);
}

TEST_F(EstiloAcotacionArchivoTest, AStyleFileHoldsTheTableRecordAlone) {
  LlenaEstilos();
  const auto ruta = Ruta("exporta");
  EXPECT_EQ(motor->m_estilosAcotacion.ExportarEAC(ruta.c_str()), 1);
  std::ifstream fichero(ruta, std::ios::binary);
  const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(fichero), std::istreambuf_iterator<char>()};
  // The comparison covers the whole file, so nothing may come before or after the table's record.
  EXPECT_EQ(bytes, Registro(motor->m_estilosAcotacion));
  std::filesystem::remove(ruta);
}

// A style file as another program writes it: version, next id, current id, then the styles, the
// first with its class name and the second by the class's index.
TEST_F(EstiloAcotacionArchivoTest, AStyleFileWrittenByHandLoadsAndMerges) {
  BytesPrueba b;
  // The next id, 110, is more than one above the highest style, 107. A reader that worked it out
  // from the styles would arrive at 108.
  b.I(1).I(110).I(107).W(2).ClaseNueva("CEstiloAcotacion");
  RegistroEstilo(b, "Estándar", 100, 0.9, " m");
  b.ClaseConocida(1);
  RegistroEstilo(b, "Tubos", 107, 0.4, "");

  // The bytes are first loaded into an empty table, which takes ids, next id and current style as
  // written. The import further down merges the same bytes, and there the drawing's own numbering
  // wins.
  CTablaEstilosAcotacion leida;
  kv::test::LoadBytes(b.b, [&](CArchive& ar) { leida.Serialize(ar); });
  EXPECT_EQ(Nombres(leida), (std::vector<CString>{"Estándar", "Tubos"}));
  EXPECT_EQ(leida.nSiguienteId, 110);
  EXPECT_EQ(leida.DameIdActual(), 107u);

  const auto ruta = Ruta("a-mano");
  std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(b.b.data()), std::streamsize(b.b.size()));
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  // The fixture's table already has the standard style as 100, so this one gets 101.
  CEstiloAcotacion* propio = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
  tabla.pEstiloActual = propio;
  EXPECT_EQ(tabla.ImportarEAC(ruta.c_str()), 1);
  std::filesystem::remove(ruta);
  // "Estándar" is overwritten in its place, the drawing's own style stays where it was, and
  // "Tubos", which had no match, goes to the end.
  ASSERT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar", propio->strNombre, "Tubos"}));
  // The file names 107 as current, but an import leaves the drawing's choice alone.
  EXPECT_EQ(tabla.pEstiloActual, propio);
  // The overwritten standard style is compared field by field with the values RegistroEstilo
  // wrote, which catches a field read in the wrong order or with the wrong size.
  const CEstiloAcotacion& e = *tabla.aEstilos[0];
  EXPECT_EQ(e.nId, 100u);
  EXPECT_EQ(e.nFlagsEA, 0x5u);
  EXPECT_EQ(e.nExtremo1, 2);
  EXPECT_EQ(e.nExtremo2, 3);
  EXPECT_EQ(e.dTamanoExtremo, 0.25);
  EXPECT_EQ(e.dAnguloExtremo, 0.5);
  EXPECT_EQ(e.propExtremos, (tagLOGDRAWPROP{1, 2, 3, 4}));
  EXPECT_EQ(e.bSuprimirLineaCota1, 1);
  EXPECT_EQ(e.bSuprimirLineaCota2, 0);
  EXPECT_EQ(e.nColorLineaCota, 11);
  EXPECT_EQ(e.nEstiloLineaCota, 12);
  EXPECT_EQ(e.bSuprimirReferencia1, 0);
  EXPECT_EQ(e.bSuprimirReferencia2, 1);
  EXPECT_EQ(e.dExtension, 0.125);
  EXPECT_EQ(e.dDesfaseOrigen, 0.0625);
  EXPECT_EQ(e.nColorReferencia, 13);
  EXPECT_EQ(e.nEstiloReferencia, 14);
  EXPECT_EQ(e.lfFuente.lfHeight, -12);
  EXPECT_EQ(e.lfFuente.lfWeight, 700);
  EXPECT_EQ(e.lfFuente.lfItalic, 1);
  EXPECT_EQ(e.lfFuente.lfPitchAndFamily, 34);
  EXPECT_STREQ(e.lfFuente.lfFaceName, "Arial");
  EXPECT_EQ(e.dAlturaTexto, 0.9);
  EXPECT_EQ(e.nDecimales, 2);
  EXPECT_EQ(e.dMultiplicador, 100);
  EXPECT_EQ(e.nColorTexto, 15);
  EXPECT_EQ(e.bSuprimirTexto, 0);
  EXPECT_EQ(e.nPosicionTexto, 1u);
  EXPECT_EQ(e.strSufijo, " m");
  // The style the drawing lacked takes the drawing's next id, not the file's.
  EXPECT_EQ(tabla.aEstilos[2]->nId, propio->nId + 1);
  EXPECT_EQ(tabla.aEstilos[2]->dAlturaTexto, 0.4);
  // With the drawing's own style at 101, "Tubos" becomes 102 and the next id 103; the file's 107
  // and 110 play no part.
  EXPECT_EQ(tabla.nSiguienteId, int(propio->nId) + 2);
}

TEST_F(EstiloAcotacionArchivoTest, ImportingOverwritesStylesOfTheSameNameAndAppendsTheOthers) {
  // The file: the standard style changed and a style "A".
  CTablaEstilosAcotacion origen;
  CEstiloAcotacion* estandar = origen.NuevoEstiloEstandar();
  estandar->dAlturaTexto = 0.9;
  origen.pEstiloActual = estandar;
  // "A" has id 101 in the file, the same as "Nuevo 101" in the drawing. Styles are matched by
  // name, so the two must not be confused.
  origen.BuscarEstilo(origen.NuevoEstilo(0))->strNombre = "A";
  const auto ruta = Ruta("importa");
  origen.ExportarEAC(ruta.c_str());

  // The drawing: the standard style and a style "B", B current.
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  // These two take ids 101 and 102 and B takes 103, which leaves 104 for the imported "A" and 105
  // as the next id.
  tabla.NuevoEstilo(0);
  tabla.NuevoEstilo(0);
  CEstiloAcotacion* b = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
  b->strNombre = "B";
  tabla.pEstiloActual = b;
  // Drops the messages recorded so far, so the single modification counted at the end belongs to
  // the import.
  view->Limpia();

  EXPECT_EQ(tabla.ImportarEAC(ruta.c_str()), 1);
  EXPECT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar", "Nuevo 101", "Nuevo 102", "B", "A"}));
  EXPECT_EQ(tabla.aEstilos[0]->nId, 100u);
  EXPECT_DOUBLE_EQ(tabla.aEstilos[0]->dAlturaTexto, 0.9);
  EXPECT_EQ(tabla.aEstilos[4]->nId, 104u);
  EXPECT_EQ(tabla.nSiguienteId, 105);
  // The same pointer is still current, so the import changes the table without rebuilding the
  // styles it already had.
  EXPECT_EQ(tabla.pEstiloActual, b);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, ImportingAFileWithNoStylesResetsTheStandardStyle) {
  CTablaEstilosAcotacion vacia;
  const auto ruta = Ruta("vacia");
  vacia.ExportarEAC(ruta.c_str());
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  // Set away from its default, so the 3 found after the import shows that the style was reset. It
  // keeps its id, 100.
  tabla.pEstiloActual->nDecimales = 0;
  tabla.ImportarEAC(ruta.c_str());
  ASSERT_EQ(tabla.aEstilos.size(), 1u);
  EXPECT_EQ(tabla.aEstilos[0]->nDecimales, 3);
  EXPECT_EQ(tabla.aEstilos[0]->nId, 100u);
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, AMissingOrTruncatedFileRaisesTheErrorAndChangesNothing) {
  LlenaEstilos();
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  const std::vector<BYTE> antes = Registro(tabla);
  // A missing file is a file error, while a file that ends too soon is an archive error; callers
  // have to expect both.
  EXPECT_THROW(tabla.ImportarEAC(Ruta("no-existe").c_str()), CFileException);

  const auto ruta = Ruta("corta");
  tabla.ExportarEAC(ruta.c_str());
  // Only the last five bytes are missing, so the failure comes after nearly all of the file was
  // read. An import that merged styles while reading would already have changed the table.
  std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) - 5);
  EXPECT_THROW(tabla.ImportarEAC(ruta.c_str()), CArchiveException);
  EXPECT_EQ(Registro(tabla), antes);
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, AFileThatCannotBeWrittenRaisesTheFileError) {
  LlenaEstilos();
  const auto fichero = Ruta("no-es-carpeta");
  // An ordinary file takes the place of a folder in the path, so creating the style file fails for
  // any user, which a read-only folder would not ensure for root.
  std::ofstream(fichero) << "x";
  EXPECT_THROW(motor->m_estilosAcotacion.ExportarEAC((fichero / "estilos.eac").c_str()), CFileException);
  std::filesystem::remove(fichero);
}

}  // namespace
}  // namespace cadtest
