// Symbol libraries (.sbl): the exact bytes written, libraries of every record version and tag
// form made byte by byte, import rules (names, ids, nesting), and refused libraries that change
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/BytesPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"

namespace cadtest {
namespace {

// A file that cannot be opened gives an empty vector, since an iterator on a failed stream equals
// the end iterator. Binary mode keeps line-end bytes as they are on disk.
std::vector<BYTE> LeeFichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class ArchivoSimbolosTest : public EngineTest {
 protected:
  std::string Ruta(const char* nombre) { return (std::filesystem::path(::testing::TempDir()) / nombre).string(); }
  // The temporary stream is destroyed at the end of its statement, which flushes and closes the
  // file before the path is returned, so a reader can open it at once. An earlier file of that
  // name is replaced.
  std::string Escribe(const char* nombre, const std::vector<BYTE>& bytes) {
    const std::string ruta = Ruta(nombre);
    std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return ruta;
  }
  // Each call overwrites the same file, so a test can import several libraries in turn.
  int Importa(const std::vector<BYTE>& bytes) { return sgImportaSBL(Escribe("prueba.sbl", bytes).c_str()); }
  std::vector<CString> Nombres() const {
    std::vector<CString> nombres;
    for (const auto& s : motor->m_simbolos) nombres.push_back(s->m_nombre);
    return nombres;
  }
};

// The head of a symbol record up to its entity list.
BytesPrueba& CabeceraSimbolo(BytesPrueba& b, WORD version, const std::string& nombre, WORD categoria = 1) {
  // Version, category, a stored id of 77, base point, name, attached data and then the four
  // extents. The caller must add the counted entity list and after it the counted point list, or
  // the record is cut short.
  b.W(version).W(categoria).D(77).F(0).F(0).F(0).Cadena(nombre).Cadena("");
  return b.F(0).F(1).F(2).F(0);
}

// The entity record's base part as each drawing-file version reads it.
void BaseEntidad(BytesPrueba& b, DWORD versionArchivo) {
  // Up to 0x02030000 the four properties take a byte each; later they take a word each and the
  // second and third change places: 3, 5, 1, 0 against 3, 1, 5, 0.
  if (versionArchivo <= 0x02030000) b.Valor(BYTE(3)).Valor(BYTE(5)).Valor(BYTE(1)).Valor(BYTE(0));
  else b.W(3).W(1).W(5).W(0);
  b.D(0).D(40).F(0).F(2).F(1).F(0);
  // Of the versions used below only 0x05000000 has this string; 0x03000500 has the word form
  // without it.
  if (versionArchivo >= 0x03000900) b.Cadena("");
}

TEST_F(ArchivoSimbolosTest, TwoSymbolsExportAsTheGoldenBytes) {
  auto uno = std::make_unique<CSimbolo>("Uno", cad::PuntoMundo{0, 0, 0, 1}, 2, std::vector<const CEntidad*>{});
  auto dos = std::make_unique<CSimbolo>("Dos", cad::PuntoMundo{0, 0, 0, 1}, 1, std::vector<const CEntidad*>{});
  // The key is set to show that it stays out of the file: the expected bytes have no place for it.
  uno->m_clave = "no se escribe";
  motor->AnadeSimbolo(std::move(uno));
  motor->AnadeSimbolo(std::move(dos));
  const std::string ruta = Ruta("dorado.sbl");
  ASSERT_EQ(sgExportaSBL(ruta.c_str()), 1);
  BytesPrueba esperado;
  esperado.W(2).ClaseNueva("CSimbolo");
  esperado.W(3).W(2).D(1).F(0).F(0).F(0).Cadena("Uno").Cadena("").F(0).F(0).F(0).F(0);
  // No entities and one point at the origin: a symbol made without entities still carries a point.
  // The point's class is named in full here because this is its first use in the file.
  esperado.W(0).W(1).ClaseNueva("CPunto").F(0).F(0).F(0);
  // Second symbol: known class 1; its point's class is index 3 (symbol class, symbol, point class).
  esperado.ClaseConocida(1);
  esperado.W(3).W(1).D(2).F(0).F(0).F(0).Cadena("Dos").Cadena("").F(0).F(0).F(0).F(0);
  esperado.W(0).W(1).ClaseConocida(3).F(0).F(0).F(0);
  EXPECT_EQ(LeeFichero(ruta), esperado.b);
  // Literal bytes pin the builder itself, so that a wrong tag form shared by builder and exporter
  // cannot pass: count 2, new-class mark 0xFFFF, schema 0, name length 8, the name, record version
  // 3, low byte first.
  const std::vector<BYTE> inicio{0x02, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00, 'C', 'S', 'i', 'm', 'b', 'o', 'l', 'o', 0x03, 0x00};
  EXPECT_TRUE(std::equal(inicio.begin(), inicio.end(), esperado.b.begin()));
}

TEST_F(ArchivoSimbolosTest, ExportThenImportIntoAClearedDrawingGivesEqualSymbolsWithNewIds) {
  AnadeRectangulo(*motor, "Primero", 4)->m_clave = "clave";
  CSimbolo* interior = AnadeRectangulo(*motor, "Interior", 2);
  interior->m_datosAdjuntos = "datos";
  AnadeAnidado(*motor, "Exterior", interior);
  // Moves the counter ahead so that the last symbol's id no longer matches its position; after the
  // import the ids must run 1, 2, 3, 4 again.
  motor->m_siguienteIdSimbolo = 50;
  AnadeRectangulo(*motor, "Ultimo");
  // The drawing owns its symbols and is about to be cleared, so the comparison needs clones made
  // beforehand.
  std::vector<std::unique_ptr<CSimbolo>> antes;
  for (const auto& s : motor->m_simbolos) antes.push_back(s->Clonar());
  const std::string ruta = Ruta("ida.sbl");
  ASSERT_EQ(sgExportaSBL(ruta.c_str()), 1);
  motor->BorraContenido();
  ASSERT_TRUE(motor->m_simbolos.empty());
  // Forgets the messages sent so far, so that the count below belongs to the import alone: one
  // message for four symbols.
  view->Limpia();
  ASSERT_EQ(sgImportaSBL(ruta.c_str()), 1);
  EXPECT_EQ(view->De(cad::kMsgDrawingModified).size(), 1u);
  ASSERT_EQ(motor->m_simbolos.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    const CSimbolo& a = *antes[i];
    const CSimbolo& b = *motor->m_simbolos[i];
    EXPECT_EQ(b.m_id, DWORD(i + 1));
    EXPECT_TRUE(b.m_clave.IsEmpty());
    EXPECT_EQ(b.m_nombre, a.m_nombre);
    EXPECT_EQ(b.m_categoria, a.m_categoria);
    EXPECT_EQ(b.m_datosAdjuntos, a.m_datosAdjuntos);
    EXPECT_EQ(b.m_base.x, a.m_base.x);
    EXPECT_TRUE(std::equal(a.m_extension, a.m_extension + 4, b.m_extension));
    // The sizes are asserted first because the loops below index both lists by the same position.
    ASSERT_EQ(b.m_entidades.size(), a.m_entidades.size());
    for (std::size_t j = 0; j < a.m_entidades.size(); ++j) EXPECT_TRUE(b.m_entidades[j]->EsIgual(*a.m_entidades[j]));
    ASSERT_EQ(b.m_puntos.size(), a.m_puntos.size());
    for (std::size_t j = 0; j < a.m_puntos.size(); ++j) EXPECT_EQ(b.m_puntos[j]->m_y, a.m_puntos[j]->m_y);
  }
  // The nested block found the symbol that arrived with it.
  EXPECT_EQ(dynamic_cast<CBloque*>(motor->m_simbolos[2]->m_entidades.back().get())->DameSimbolo(),
            motor->m_simbolos[1].get());

  // A second import adds nothing, and still tells the host.
  view->Limpia();
  ASSERT_EQ(sgImportaSBL(ruta.c_str()), 1);
  EXPECT_EQ(motor->m_simbolos.size(), antes.size());
  EXPECT_EQ(view->De(cad::kMsgDrawingModified).size(), 1u);
}

TEST_F(ArchivoSimbolosTest, TheDrawingsDefinitionWinsAndNamesDifferingInCaseAreOthers) {
  CSimbolo* propio = AnadeRectangulo(*motor, "a");
  propio->m_datosAdjuntos = "mío";
  std::vector<std::unique_ptr<CSimbolo>> fuera;
  fuera.push_back(NuevoRectangulo("a"));
  fuera.push_back(NuevoRectangulo("A"));
  fuera[0]->m_datosAdjuntos = "suyo";
  // The list borrows its pointers from fuera, which must outlive the write.
  std::vector<const CSimbolo*> lista{fuera[0].get(), fuera[1].get()};
  const std::string ruta = Ruta("mayusculas.sbl");
  cad::EscribirSBL(ruta.c_str(), lista);
  ASSERT_EQ(sgImportaSBL(ruta.c_str()), 1);
  EXPECT_EQ(Nombres(), (std::vector<CString>{"a", "A"}));
  // Both definitions have the same name, so the attached data is what tells which one stayed.
  EXPECT_EQ(motor->BuscarSimbolo("a")->m_datosAdjuntos, "mío");
}

TEST_F(ArchivoSimbolosTest, AnEmptyLibraryImportsNothingAndNotifies) {
  EXPECT_EQ(Importa(BytesPrueba().W(0).b), 1);
  EXPECT_TRUE(motor->m_simbolos.empty());
  EXPECT_EQ(view->De(cad::kMsgDrawingModified).size(), 1u);
}

// Each record version reads its entities under its own drawing-file version, with a polyline
// in the form of that version (schema 0: a list of points; schema 1: a vertex array).
TEST_F(ArchivoSimbolosTest, RecordsOfEveryVersionAndBothPolylineSchemasRead) {
  struct Caso {
    WORD version;
    DWORD versionArchivo;
    WORD schemaLinea;
  } casos[] = {{0, 0x02030000, 0}, {1, 0x02030000, 1}, {2, 0x03000500, 0}, {3, 0x05000000, 1}};
  for (const Caso& c : casos) {
    // Without this the second case would find "V" already in the drawing and skip the record under
    // test. It also brings the id counter back to 1.
    motor->BorraContenido();
    const DWORD versionAntes = cad::VersionArchivoDibujo();
    BytesPrueba b;
    b.W(1).ClaseNueva("CSimbolo");
    CabeceraSimbolo(b, c.version, "V");
    b.W(1).ClaseNueva("CLinea", c.schemaLinea);  // map: 1 CSimbolo, 2 symbol, 3 CLinea, 4 line
    BaseEntidad(b, c.versionArchivo);
    if (c.schemaLinea == 0) {
      // Schema 0 writes each point as an object with its own tag. The first names CPunto, which
      // takes index 5, and the second point and the symbol's own point refer back to it.
      b.W(2).ClaseNueva("CPunto").F(0).F(0).F(0).ClaseConocida(5).F(2).F(1).F(0);  // 5 CPunto
      b.W(1).ClaseConocida(5).F(0).F(0).F(0);
    } else {
      // Schema 1 writes bare coordinates after the count, without tags. CPunto has therefore not
      // been met yet, and the symbol's point below must name it in full.
      b.I(2).F(0).F(0).F(0).F(2).F(1).F(0);
      b.W(1).ClaseNueva("CPunto").F(0).F(0).F(0);
    }
    ASSERT_EQ(Importa(b.b), 1) << c.version;
    ASSERT_EQ(motor->m_simbolos.size(), 1u) << c.version;
    const CSimbolo& s = *motor->m_simbolos[0];
    ASSERT_EQ(s.m_entidades.size(), 1u) << c.version;
    auto* linea = dynamic_cast<CLinea*>(s.m_entidades[0].get());
    ASSERT_NE(linea, nullptr) << c.version;
    EXPECT_EQ(linea->DameNumeroPuntos(), 2) << c.version;
    EXPECT_EQ(linea->m_id, 1u) << c.version;
    // The colour is the first property in both layouts, so it shows that the right width was read:
    // the bytes 3 and 5 taken as one word would give 0x0503, or 1283.
    EXPECT_EQ(linea->m_props.colorLinea, 3) << c.version;
    EXPECT_EQ(s.m_id, 1u) << c.version;  // from the counter, not the file's 77
    EXPECT_EQ(cad::VersionArchivoDibujo(), versionAntes) << c.version;
  }
}

TEST_F(ArchivoSimbolosTest, LongTagsAndNamesRead) {
  // 255 is the first length that does not fit the one-byte form, where 0xFF announces a longer
  // length field.
  const std::string largo(255, 'x');
  BytesPrueba b;
  b.W(0xFFFF).D(3).ClaseNueva("CSimbolo");  // the count in its long form
  CabeceraSimbolo(b, 3, largo).W(0).W(0);
  b.ClaseConocidaLarga(1);  // the class index in its long form
  // Written out field by field because CabeceraSimbolo takes a narrow name, and this one is stored
  // as wide characters. It must come back equal to the narrow literal below.
  b.W(3).W(1).D(1).F(0).F(0).F(0).CadenaAncha(u"V\u00e1lvula").Cadena("").F(0).F(0).F(0).F(0).W(0).W(0);
  b.ClaseConocida(1);
  CabeceraSimbolo(b, 3, "Corto").W(0).W(0);
  ASSERT_EQ(Importa(b.b), 1);
  EXPECT_EQ(Nombres(), (std::vector<CString>{CString(largo.c_str()), "Válvula", "Corto"}));
}

// Null references, in the library's list and in a symbol's entities, are no objects; of two
// symbols of one name in a library the first is taken.
TEST_F(ArchivoSimbolosTest, NullEntriesAreSkippedAndTheFirstOfTwoNamesakesIsTaken) {
  BytesPrueba b;
  b.W(3).W(0).ClaseNueva("CSimbolo");
  // Two entities, both null, then no points. The null before the symbol filled one of the
  // library's three places but took no object index, so the class is still number 1 for the next
  // record.
  CabeceraSimbolo(b, 3, "Doble", 1).W(2).W(0).W(0).W(0);
  b.ClaseConocida(1);
  CabeceraSimbolo(b, 3, "Doble", 2).W(0).W(0);
  ASSERT_EQ(Importa(b.b), 1);
  ASSERT_EQ(Nombres(), (std::vector<CString>{"Doble"}));
  // The category, 1 against 2, tells which of the namesakes was taken.
  EXPECT_EQ(motor->m_simbolos[0]->m_categoria, 1);
  EXPECT_TRUE(motor->m_simbolos[0]->m_entidades.empty());
  EXPECT_EQ(motor->m_simbolos[0]->m_id, 1u);
}

TEST_F(ArchivoSimbolosTest, TopLevelObjectsOtherThanSymbolsAreDropped) {
  BytesPrueba b;
  // The point has to be read in full although it is dropped, since the symbol's tag starts right
  // after its coordinates.
  b.W(2).ClaseNueva("CPunto").F(1).F(2).F(3).ClaseNueva("CSimbolo");
  CabeceraSimbolo(b, 3, "Solo").W(0).W(0);
  ASSERT_EQ(Importa(b.b), 1);
  EXPECT_EQ(Nombres(), (std::vector<CString>{"Solo"}));
}

// Damaged and hostile libraries: the import answers 0, and the drawing, its symbols and the
// drawing-file version are as before.
TEST_F(ArchivoSimbolosTest, RefusedLibrariesChangeNothing) {
  AnadeRectangulo(*motor, "Existente");
  BytesPrueba valido;
  valido.W(1).ClaseNueva("CSimbolo");
  CabeceraSimbolo(valido, 3, "Nuevo").W(0).W(0);

  BytesPrueba truncado = valido;
  // The record ends in two empty counts of two bytes each, so the cut leaves half of the entity
  // count.
  truncado.b.resize(truncado.b.size() - 3);
  BytesPrueba cuentaEnorme;
  cuentaEnorme.W(0xFFFF).D(0x7FFFFFFF).ClaseNueva("CSimbolo");
  BytesPrueba claseDesconocida;
  claseDesconocida.W(1).ClaseNueva("CNoExiste");
  // The same symbol object twice: two owners.
  BytesPrueba repetido = valido;
  // Raises the low byte of the count from 1 to 2; the second entry is then a bare reference to
  // object 2, the symbol that follows class 1.
  repetido.b[0] = 2;
  repetido.W(2);
  // A point where entities go, and a symbol where points go.
  BytesPrueba puntoComoEntidad;
  puntoComoEntidad.W(1).ClaseNueva("CSimbolo");
  // The stream is well formed to its end, so it is the type of the object that must be refused.
  CabeceraSimbolo(puntoComoEntidad, 3, "Malo").W(1).ClaseNueva("CPunto").F(0).F(0).F(0).W(0);
  BytesPrueba simboloComoPunto;
  simboloComoPunto.W(1).ClaseNueva("CSimbolo");
  CabeceraSimbolo(simboloComoPunto, 3, "Malo").W(0).W(1).ClaseConocida(1);
  CabeceraSimbolo(simboloComoPunto, 3, "Dentro").W(0).W(0);
  // A string longer than the file.
  BytesPrueba cadenaLarga;
  // Announces 65520 characters of name and then ends.
  cadenaLarga.W(1).ClaseNueva("CSimbolo").W(3).W(1).D(1).F(0).F(0).F(0).Valor(BYTE(0xFF)).W(0xFFF0);
  // A stored schema other than the registered one.
  BytesPrueba otroSchema;
  otroSchema.W(1).ClaseNueva("CSimbolo", 4);
  CabeceraSimbolo(otroSchema, 3, "Nuevo").W(0).W(0);

  const std::pair<const char*, const BytesPrueba*> casos[] = {
      {"truncado", &truncado},          {"cuenta enorme", &cuentaEnorme},   {"clase desconocida", &claseDesconocida},
      {"objeto repetido", &repetido},   {"punto como entidad", &puntoComoEntidad},
      {"símbolo como punto", &simboloComoPunto}, {"cadena larga", &cadenaLarga}, {"otro schema", &otroSchema},
  };
  for (const auto& [nombre, bytes] : casos) {
    view->Limpia();
    const DWORD version = cad::VersionArchivoDibujo();
    EXPECT_EQ(Importa(bytes->b), 0) << nombre;
    EXPECT_EQ(Nombres(), (std::vector<CString>{"Existente"})) << nombre;
    EXPECT_EQ(cad::VersionArchivoDibujo(), version) << nombre;
    EXPECT_TRUE(view->De(cad::kMsgDrawingModified).empty()) << nombre;
  }
  EXPECT_EQ(sgImportaSBL(Ruta("no-existe.sbl").c_str()), 0);
  // The base record, unaltered, does import, so the refusals above come from what each case
  // changed.
  EXPECT_EQ(Importa(valido.b), 1);
}

TEST_F(ArchivoSimbolosTest, ALibraryThatWouldLetASymbolPlaceItselfIsRefusedWhole) {
  // "A" places a "B" that the drawing does not have yet, and the library's "B" places "A":
  // together they would close the loop A, B, A. "Inocente" comes first in the file and must still
  // not stay behind.
  AnadeAnidadoPorNombre(*motor, "A", "B");
  std::vector<std::unique_ptr<CSimbolo>> fuera;
  fuera.push_back(NuevoRectangulo("Inocente"));
  fuera.push_back(NuevoAnidadoPorNombre("B", "A"));
  const std::string ruta = Ruta("ciclo.sbl");
  cad::EscribirSBL(ruta.c_str(), {fuera[0].get(), fuera[1].get()});
  EXPECT_EQ(sgImportaSBL(ruta.c_str()), 0);
  EXPECT_EQ(Nombres(), (std::vector<CString>{"A"}));
}

TEST_F(ArchivoSimbolosTest, AFailedExportLeavesTheOldFileWhole) {
  AnadeRectangulo(*motor, "Uno");
  const std::string ruta = Escribe("viejo.sbl", {1, 2, 3});
  // Uses a regular file as if it were a folder, so the path cannot be created.
  const std::string carpeta = ruta + "/dentro-de-un-fichero.sbl";
  EXPECT_EQ(sgExportaSBL(carpeta.c_str()), 0);
  EXPECT_EQ(LeeFichero(ruta), (std::vector<BYTE>{1, 2, 3}));
  // The same drawing exports to a usable path, so the failure above was the path's and not the
  // drawing's.
  EXPECT_EQ(sgExportaSBL(ruta.c_str()), 1);
  EXPECT_GT(LeeFichero(ruta).size(), 3u);
}

}  // namespace
}  // namespace cadtest
