// Cutting files into records, code pages, the database's filing rules, and whole fixtures.
#include <cmath>
#include <cstdlib>

#include "OstrelaFIE/Fiebdc/NumerosFechas.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "OstrelaFIE/tests/Ayuda.h"
#include "Platform/Core/File.h"

using namespace fie;
using namespace fie::test;

namespace {

// Puts the bytes through a real scratch file, since CLector reads from a CFile. The buffer size is
// a parameter so that the tests can place refills in the middle of a record.
std::vector<std::string> Trocea(const std::string& bytes, std::size_t bufferSize) {
  std::string path = Escribe("trocea.bc3", bytes);
  CFile file(path.c_str(), CFile::modeRead);
  CLector lector(file, bufferSize);
  std::vector<std::string> records;
  std::string record;
  bool more = true;
  while (more) {
    // The record is kept before `more` is looked at: Siguiente hands over the last record in the
    // same call that returns false. Testing first would lose it. For the same reason an empty file
    // yields one empty record, not an empty list.
    more = lector.Siguiente(record);
    records.push_back(record);
  }
  return records;
}

}  // namespace

// A start is a tilde, a letter and a bar. So `~X|` cuts even in the middle of a field, while `~
// dos`, `~x tres` and a file ending in `~` or `~C` do not. Bytes ahead of the first start come out
// as a record of their own, and line ends stay with the record they follow.
TEST(Lector, CutsRecordsWhereverTheyStart) {
  struct Case {
    std::string bytes;
    std::vector<std::string> records;
  } cases[] = {
      {"~C|A|~T|A|texto|", {"~C|A|", "~T|A|texto|"}},
      {"~T|A|uno ~ dos ~x tres|\r\n~C|B|", {"~T|A|uno ~ dos ~x tres|\r\n", "~C|B|"}},
      {"~T|A|con ~X| dentro|", {"~T|A|con ", "~X| dentro|"}},
      {"basura~V|x|", {"basura", "~V|x|"}},
      {"~C|solo", {"~C|solo"}},
      {"", {""}},
      {"~C|A|~", {"~C|A|~"}},
      {"~C|A|~C", {"~C|A|~C"}},
  };
  // The 64 KB buffer holds each case whole, so a failure here is about the cutting rule and not
  // about refills.
  for (const Case& c : cases) EXPECT_EQ(Trocea(c.bytes, 1 << 16), c.records) << c.bytes;
}

// A record start split across the end of the buffer is found whatever the split.
TEST(Lector, FindsStartsAcrossBufferBoundaries) {
  std::string bytes;
  // The run of zero to six tildes before `ab|` makes near misses that end just where a buffer may.
  // The records are 13 to 20 bytes long, so buffers of 1 to 40 bytes run from less than one start
  // to two whole records. With a buffer of 1, each three-byte start is split.
  for (int i = 0; i < 40; ++i) bytes += "~C|C" + std::to_string(i) + "|u|" + std::string(std::size_t(i % 7), '~') + "ab|\r\n";
  std::vector<std::string> whole = Trocea(bytes, 1 << 16);
  // The reference is checked on its own first; otherwise two equally wrong cuts would compare
  // equal below.
  ASSERT_EQ(whole.size(), 40u);
  for (std::size_t size = 1; size <= 40; ++size) EXPECT_EQ(Trocea(bytes, size), whole) << "buffer " << size;
}

TEST(Lector, LinearOnAOneMegabyteText) {
  std::string text(1 << 20, 'a');
  // A tilde at every 97th byte gives over ten thousand false starts inside one record, which also
  // spans some 256 buffers of 4096 bytes. None may cut the text or lose a byte at a refill.
  for (std::size_t i = 0; i < text.size(); i += 97) text[i] = '~';
  std::vector<std::string> records = Trocea("~T|A|" + text + "|~C|A|", 4096);
  ASSERT_EQ(records.size(), 2u);
  // The six extra bytes are `~T|A|` before the text and the closing bar after it.
  EXPECT_EQ(records[0].size(), text.size() + 6);
}

// The same byte, A4, is read under two headers: in code page 850 it is ñ and must be converted,
// while under ANSI it stays as it is.
TEST(Lectura, CharacterSetOfTheHeaderGovernsTheOtherRecords) {
  CFiebdc oem;
  // The literal is broken after \xA4 because a hexadecimal escape takes in every hex digit that
  // follows, and the next letter, `a`, is one.
  CargaTexto(oem, "~V|A|FIEBDC-3/2020|P||850|\r\n~C|X|u|Ca\xA4" "a|1||0|\r\n");
  EXPECT_EQ(oem.conceptos.Busca("X")->resumen, "Caña");
  CFiebdc ansi;
  CargaTexto(ansi, "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|X|u|Ca\xA4" "a|1||0|\r\n");
  EXPECT_EQ(ansi.conceptos.Busca("X")->resumen, "Ca\xA4" "a");
}

// A file that holds no record is no FIEBDC-3 file: it is refused, not read as an empty
// database. Bytes before the first record, an empty file, and records without a ~V header (read
// as ANSI) are let through.
TEST(Lectura, FilesWithoutRecordsAreRefused) {
  // `opened` is the expected return of AbreSiguienteFichero, and a null `summary` means that no
  // concept X may exist afterwards. The random bytes carry an explicit length of 11 because they
  // contain a zero byte, where a plain C string would end. They also hold a tilde and a bar, but
  // no start.
  struct Case {
    const char* name;
    std::string bytes;
    int opened;
    const char* summary;  // of the concept X, once read
  } cases[] = {
      {"random.bc3", std::string("\x8f\x03\xe1~\x7fz\x00\x91|q\xfe", 11), 0, nullptr},
      {"sinregistros.bc3", "texto sin registros\r\n", 0, nullptr},
      {"sincabecera.bc3", "~C|X|u|r|1||0|\r\n~V|A|FIEBDC-3/2020|P||850|\r\n", 1, "r"},
      {"sinv.bc3", "~C|X|u|Ca\xA4" "a|1||0|", 1, "Ca\xA4" "a"},
      {"cabeceratras.bc3", "\xef\xbb\xbf\r\n" + kCabeceraAnsi + "~C|X|u|r|1||0|\r\n", 1, "r"},
      {"vacio.bc3", "", 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh recorder for each case, in place before the file is opened, so that the list
    // compared below holds just this case's messages.
    AvisosGrabados avisos;
    std::string path = Escribe(c.name, c.bytes);
    CFiebdc db;
    db.ficheros.push_back(path.c_str());
    EXPECT_EQ(db.AbreSiguienteFichero(false), c.opened);
    if (c.opened) {
      while (!db.fichero.IsEmpty()) db.PasoLectura(false, false);
      const CConcepto* x = db.conceptos.Busca("X");
      if (c.summary) {
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->resumen, c.summary);
      } else {
        EXPECT_EQ(x, nullptr);
      }
      continue;
    }
    EXPECT_EQ(avisos.mensajes, (std::vector<CString>{DameCadena(kNoSePuedeAbrir, path.c_str())}));
    // The refusal must not depend on the file list: naming the file directly and reading it whole
    // also gives 0 and leaves no records behind.
    db.fichero = path.c_str();
    EXPECT_EQ(db.LeeFicheroCompleto(), 0);
    EXPECT_EQ(db.CuantosRegistros(), 0u);
  }
}

TEST(Lectura, RecordsOnOneLineAndBlanksAroundSeparators) {
  CFiebdc db;
  // No line end parts the two records, and blanks surround the code, the unit and each price. The
  // code must be trimmed before filing, or the search for `A` would miss it.
  CargaTexto(db, kCabeceraAnsi + "~C| A | m |Resumen con espacios| 1.5 \\ 2 |01012020|0|~T|A|texto|");
  CConcepto* a = db.conceptos.Busca("A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->unidad, "m");
  EXPECT_EQ(a->resumen, "Resumen con espacios");
  EXPECT_EQ(a->precios, (Lista{"1.5", "2"}));
  // The record gives one date for two prices, so the date is repeated until each price has its
  // own.
  EXPECT_EQ(a->fechas, (Lista{"01012020", "01012020"}));
  ASSERT_NE(db.textos.Busca("A"), nullptr);
  EXPECT_EQ(db.textos.Busca("A")->texto, "texto");
}

// Files written by other programs: LF or lone CR line ends, records split over lines or run
// together on one, a DOS end-of-file mark, closing bars left out. Each reads as its plain twin,
// the header's character set and every record's last field included.
TEST(Lectura, FilesOfOtherProgramsReadAsTheirPlainTwin) {
  // The reference form: CR LF after each record, closing bars present. The variants below may
  // differ from it in line ends, breaks beside separators, closing bars and the end mark, but not
  // in content.
  const std::string plain =
      "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|A|m|Caña|10\\20\\|01012020\\|0|\r\n~D|A|B\\1\\2\\|\r\n"
      "~C|B#|m|b|2||3|\r\n~T|A|Largo c:\\texto|\r\n~P|MT|X=1|\r\n";
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"lf", "~V|A|FIEBDC-3/2020|P||ANSI|\n~C|A|m|Caña|10\\20\\|01012020\\|0|\n~D|A|B\\1\\2\\|\n"
             "~C|B#|m|b|2||3|\n~T|A|Largo c:\\texto|\n~P|MT|X=1|\n"},
      {"cr", "~V|A|FIEBDC-3/2020|P||ANSI|\r~C|A|m|Caña|10\\20\\|01012020\\|0|\r~D|A|B\\1\\2\\|\r"
             "~C|B#|m|b|2||3|\r~T|A|Largo c:\\texto|\r~P|MT|X=1|\r"},
      {"partidos", "~V|A|\r\nFIEBDC-3/2020|P|\r\n|ANSI|\r\n~C|A|m|\nCaña|10\\\n20\\|\r01012020\\|0|\r\n"
                   "~D|A|\r\nB\\\r\n1\\2\\|~C|B#|m|b|2||3|~T|A|Largo c:\\texto|~P|MT|X=1|"},
      {"finmsdos", plain + "\x1A"},
      {"sinbarras", "~V|A|FIEBDC-3/2020|P||ANSI\r\n~C|A|m|Caña|10\\20\\|01012020\\|0\r\n~D|A|B\\1\\2\\\r\n"
                    "~C|B#|m|b|2||3\n~T|A|Largo c:\\texto\r\n~P|MT|X=1|\r\n\x1A"},
  };
  CFiebdc twin;
  CargaTexto(twin, plain, "gemelo.bc3");
  // The twin is checked for itself before it serves as the reference, since a fault common to both
  // readings would not show in the comparison.
  ASSERT_NE(twin.conceptos.Busca("A"), nullptr);
  EXPECT_EQ(twin.conceptos.Busca("A")->resumen, "Caña");
  ASSERT_NE(twin.textos.Busca("A"), nullptr);
  EXPECT_EQ(twin.textos.Busca("A")->texto, "Largo c:\\texto");  // a backslash in a text is text
  for (const Case& c : cases) {
    CFiebdc db;
    CargaTexto(db, c.bytes, std::string(c.name) + ".bc3");
    // Comparing the whole fingerprint catches a stray line end or end mark left in a last field.
    // In `sinbarras`, for instance, the line end comes straight after `ANSI`, the field that
    // decides how `Caña` is read.
    EXPECT_EQ(Huella(db), Huella(twin)) << c.name;
  }
}

TEST(MeteRegistro, FilingRules) {
  CFiebdc db;
  std::string log;
  // The log has to be in place before loading, because the messages are written while records are
  // being filed.
  db.log = std::make_unique<LogGrabado>(log);
  CargaTexto(db,
             "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~V|B|FIEBDC-3/98|P||850|\r\n"
             "~C|R##|u|primero|1||0|\r\n~C|R##|u|segundo|2||0|\r\n~C|S##|u|otra raiz|1||0|\r\n"
             "~C|T7|u|r|1||7|\r\n~C|TM|u|r|1||-1|\r\n~C|T3|u|r|1||3|\r\n~C|TE|u|r|1|||\r\n"
             "~M|A\\B|k|1|\r\n~M|A\\B|k|2|\r\n~M|A\\C|k|3|\r\n~M|01#\\P||4|\r\n~M|02\\P||5|\r\n~D|A|X\\1\\1\\|\r\n~Y|A|Y\\1\\1\\|\r\n~Z|nada|\r\n");
  // The first header wins: the second ~V changes neither the owner nor, for the texts that follow,
  // the outcome checked here.
  EXPECT_EQ(db.version.propiedad, "A");
  // For concepts the first record of a code is kept, the opposite of measurements, where the later
  // one replaces the earlier.
  EXPECT_EQ(db.conceptos.Busca("R")->resumen, "primero");
  EXPECT_EQ(db.codigoRaiz, "R");
  // A second root is still filed as a concept, yet it is logged and does not take over
  // `codigoRaiz`.
  EXPECT_NE(db.conceptos.Busca("S"), nullptr);
  EXPECT_NE(log.find("Capítulo raíz repetido con el código S, se ignorará. \n\n"), std::string::npos);
  EXPECT_NE(log.find("El tipo 7 del código T7 es desconocido.\n"), std::string::npos);
  EXPECT_NE(log.find("El tipo -1 del código TM es desconocido.\n"), std::string::npos);
  // Type 3 and an empty type are accepted in silence, while 7 and -1 are logged. An unknown type
  // is no reason to drop the concept: T7 is found below.
  EXPECT_EQ(log.find("T3 es"), std::string::npos);
  EXPECT_EQ(log.find("TE es"), std::string::npos);
  EXPECT_EQ(db.hayErrores, 1);
  EXPECT_NE(db.conceptos.Busca("T7"), nullptr);
  // A measurement is known by its codes and position: the later of two equal ones is held, and
  // one position (the empty one too) serves under several parents and children.
  auto total = [&db](const char* key) {
    const CMedicion* measurement = db.mediciones.Busca(key);
    return measurement ? measurement->total : CString("ninguna");
  };
  // Five ~M records leave four measurements, because the two for A, B and k share a key.
  EXPECT_EQ(db.mediciones.Cuantos(), 4u);
  EXPECT_EQ(total("A\\B\\k"), "2");
  EXPECT_EQ(total("A\\C\\k"), "3");
  EXPECT_EQ(total("01\\P\\"), "4");
  EXPECT_EQ(total("02\\P\\"), "5");
  EXPECT_EQ(db.descomposiciones.Busca("A")->hijos, (Lista{"X"}));
  EXPECT_EQ(db.descomposiciones.actual, nullptr);  // the ~Y was discarded

  // Filing a record by hand shows what a rejected duplicate leaves: `actual` is null, so callers
  // must test it before use.
  db.textoRegistro = "~C|R##|u|segundo|2||0|";
  db.MeteRegistro();
  EXPECT_EQ(db.conceptos.actual, nullptr);
  // Emptying drops the concepts but keeps the root code and the header data.
  db.Vaciar();
  EXPECT_EQ(db.conceptos.Cuantos(), 0u);
  EXPECT_EQ(db.codigoRaiz, "R");
  EXPECT_EQ(db.version.propiedad, "A");
}

// With the second argument of PasoLectura set, each step lets go of the records filed before it,
// so a large file can be walked without holding it whole.
TEST(Lectura, DroppingKeepsOnlyTheRecordInHand) {
  CFiebdc db;
  db.ficheros.push_back(Escribe("tres.bc3", "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|A|u|r|1||0|\r\n~C|B|u|r|2||0|\r\n"
                                            "~M|A\\B||1|\r\n~M|C\\B||2|\r\n").c_str());
  ASSERT_EQ(db.AbreSiguienteFichero(false), 1);
  std::vector<CString> letters;
  std::vector<std::size_t> held;
  while (!db.fichero.IsEmpty()) {
    ASSERT_EQ(db.PasoLectura(false, true), 1);
    letters.push_back(db.DameLetra());
    // Concepts and measurements are added together on purpose: a total of 1 after a ~M shows that
    // the concept read before it is gone too. The header counts in neither, hence the leading 0.
    held.push_back(db.conceptos.Cuantos() + db.mediciones.Cuantos());
  }
  EXPECT_EQ(letters, (std::vector<CString>{"V", "C", "C", "M", "M"}));
  EXPECT_EQ(held, (std::vector<std::size_t>{0, 1, 1, 1, 1}));
  // The last record stays in hand after the file is finished, so it can still be used once the
  // loop ends.
  ASSERT_NE(db.mediciones.actual, nullptr);
  EXPECT_EQ(db.mediciones.actual->codigoPadre, "C");
}

// A missing file fails on opening, with its path in the message. An empty one gets a different
// message, raises `hayErrores` and is also logged.
TEST(Lectura, MissingAndEmptyFiles) {
  AvisosGrabados avisos;
  CFiebdc db;
  db.ficheros.push_back("/no/existe/obra.bc3");
  EXPECT_EQ(db.AbreSiguienteFichero(false), 0);
  ASSERT_EQ(avisos.mensajes.size(), 1u);
  EXPECT_EQ(avisos.mensajes[0], "No se encuentra el nombre o la ruta de acceso del archivo /no/existe/obra.bc3");
  // Other programs' empty files may hold a line end or an end-of-file mark: empty all the same.
  for (const std::string bytes : {"", "\r\n", "\x1A", " \n\x1A"}) {
    SCOPED_TRACE(bytes);
    // This recorder is created inside the life of the outer one and must receive the message
    // itself, exactly once for each reading.
    AvisosGrabados empty;
    CFiebdc read;
    std::string log;
    read.log = std::make_unique<LogGrabado>(log);
    CargaTexto(read, bytes, "vacio.bc3");
    EXPECT_EQ(read.hayErrores, 1);
    EXPECT_NE(log.find("está vacío"), std::string::npos);
    ASSERT_EQ(empty.mensajes.size(), 1u);
    EXPECT_NE(empty.mensajes[0].Find("está vacío"), -1);
    EXPECT_EQ(read.CuantosRegistros(), 0u);
  }
}

// Every decomposed concept's price is the sum of factor x yield x child price.
static void CompruebaPrecios(const CFiebdc& db) {
  int checked = 0;
  for (const auto& [code, decomposition] : db.descomposiciones.Registros()) {
    const CConcepto* parent = db.conceptos.Busca(code);
    // Codes without a concept or without a price have nothing to compare and are passed over; the
    // count below makes sure this does not hollow out the check.
    if (!parent || parent->precios.empty()) continue;
    double sum = 0;
    for (std::size_t i = 0; i < decomposition->hijos.size(); ++i) {
      const CConcepto* child = db.conceptos.Busca(decomposition->hijos[i]);
      // A failed ASSERT leaves just this helper, and the calling test goes on.
      ASSERT_NE(child, nullptr) << decomposition->hijos[i];
      // The first price of each concept is used. A child with factor 1, yield 0.5 and price 12
      // adds 6 to the sum.
      sum += decomposition->Factor(i) * std::atof(decomposition->rendimientos[i].GetString()) *
             std::atof(child->precios[0].GetString());
    }
    // The tolerance is half a cent, which absorbs the rounding of a price written with two
    // decimals.
    EXPECT_NEAR(std::atof(parent->precios[0].GetString()), sum, 0.005) << code;
    ++checked;
  }
  // At least two prices must have been compared; otherwise a fixture in which every code was
  // skipped would pass.
  EXPECT_GT(checked, 1);
}

TEST(Fixtures, Obra2020Ansi) {
  CFiebdc db;
  Carga(db, Datos("obra2020_ansi.bc3"));
  EXPECT_EQ(db.version.propiedad, "CONSTRUCTORA ÑANDÚ S.L.");
  EXPECT_EQ(db.version.rotulos, (Lista{"Edificio A", "Fase 2"}));
  EXPECT_EQ(db.version.urlBase, "https://ejemplo.es/base/");
  EXPECT_EQ(db.codigoRaiz, "OBRA");
  EXPECT_EQ(db.conceptos.Cuantos(), 10u);
  EXPECT_EQ(db.coeficiente.DIVISA, (Lista{"EUR"}));
  EXPECT_EQ(db.ambito.ambitos, (Lista{"Cataluña", "Madrid"}));
  EXPECT_EQ(db.conceptos.Busca("MO001")->fechas, (Lista{"01012024", "01062024"}));
  EXPECT_EQ(db.descomposiciones.Busca("01")->codigosPorcentaje.size(), 2u);
  // A lone tilde inside a text is ordinary text and must not start a record.
  EXPECT_EQ(db.textos.Busca("01")->texto, "Capítulo de demoliciones ~ trabajos previos.");
  // A line break in the middle of a text is kept, unlike the breaks beside separators that the
  // reader drops.
  EXPECT_NE(db.textos.Busca("E01")->texto.str().find("mortero\r\nde cemento"), std::string_view::npos);
  CMedicion* m = db.mediciones.Busca("01\\E01\\1\\1\\");
  ASSERT_NE(m, nullptr);
  // The empty second entry matters: it keeps the identifiers in step with the measurement lines.
  EXPECT_EQ(m->idsBIM, (Lista{"#3F2aXk", ""}));
  EXPECT_EQ(m->etiqueta, "Etiqueta A");
  EXPECT_EQ(db.graficas.Busca("E01")->archivos[1], "detalle ñ.png");
  EXPECT_EQ(db.parrafos.Busca("P01")->textoRTF, "{\\rtf1 El ladrillo}");
  EXPECT_EQ(db.parametricos.Busca("MT1")->descripcion, "\\ANCHO\\10\\20\\\r\n$A=\"Ladrillo de %A\"\r\nLONG=1+2\r\n");
  CompruebaPrecios(db);
}

TEST(Fixtures, Base98Oem850) {
  CFiebdc db;
  Carga(db, Datos("base98_oem850.bc3"));
  EXPECT_EQ(db.version.cabecera, "BASE DE PRECIOS ESPAÑA");
  EXPECT_EQ(db.version.rotulos, (Lista{"Albañilería"}));
  EXPECT_EQ(db.conceptos.Busca("CAP1")->resumen, "Fábrica de ladrillo");
  EXPECT_EQ(db.conceptos.Busca("CAP1")->categoria, 1);
  // Prices are held as the text that was read, so the trailing zeros survive and the comparison is
  // between strings.
  EXPECT_EQ(db.conceptos.Busca("U01")->precios, (Lista{"36.00"}));
  EXPECT_EQ(db.conceptos.Busca("O01")->precios, (Lista{"12.00"}));
  EXPECT_EQ(db.conceptos.Busca("M01")->resumen, "Ladrillo macizo 24x11,5x5 (año 1999)");
  EXPECT_EQ(db.descomposiciones.Busca("U01")->hijos, (Lista{"O01", "M01"}));
  EXPECT_EQ(db.textos.Busca("U01")->texto, "Fábrica de ladrillo macizo, 1/2 pie de espesor,\r\nrecibida con mortero. Ñ en mayúscula.");
  EXPECT_EQ(db.coeficiente.DN, (Lista{"2"}));
  CompruebaPrecios(db);
}

TEST(Fixtures, Presupuesto2004Oem437) {
  CFiebdc db;
  Carga(db, Datos("presupuesto2004_oem437.bc3"));
  EXPECT_EQ(db.version.propiedad, "ESTUDIO ÉBANO");
  EXPECT_EQ(db.conceptos.Busca("NAVE")->resumen, "Nave industrial en Écija");
  EXPECT_EQ(db.descomposiciones.Busca("C1")->tipoInsertar, 1);
  CMedicion* n = db.mediciones.Busca("C1\\Z01\\1\\1\\");
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->tipoInsertar, 1);
  EXPECT_EQ(n->comentarios, (Lista{"Zapata tipo ß"}));
  EXPECT_EQ(db.coeficiente.DN, (Lista{"2"}));
  EXPECT_EQ(db.coeficiente.DIVISA, (Lista{"EUR"}));
  CompruebaPrecios(db);
}

// A budget written by another program with LF line ends, each measurement line on a line of its
// own: it reads as its CR LF twin does.
TEST(Fixtures, Vivienda2016LfOem850) {
  CFiebdc lf;
  Carga(lf, Datos("vivienda2016_lf_oem850.bc3"));
  EXPECT_EQ(lf.version.propiedad, "SOFT GESTIÓN S.A.");
  EXPECT_EQ(lf.version.juego, "850");
  EXPECT_EQ(lf.coeficiente.DN, (Lista{"2"}));
  EXPECT_EQ(lf.coeficiente.DIVISA, (Lista{"EUR"}));
  EXPECT_EQ(lf.coeficiente.IVA, "21");
  EXPECT_EQ(lf.conceptos.Busca("MO1")->resumen, "Oficial 1ª construcción");
  EXPECT_EQ(lf.conceptos.Busca("HA25")->tipo, "0");
  double dias = 0;
  ASSERT_TRUE(DiasDeFecha(2013, 7, 26, dias));
  // The date is compared as a day count, which leaves the test independent of how the file spells
  // it.
  EXPECT_EQ(LeeFecha(lf.conceptos.Busca("HA25")->fechas[0].GetString()).dias, dias);
  EXPECT_EQ(lf.textos.Busca("HA25")->texto, "Hormigón HA-25/B/20/IIa fabricado en central, vertido con bomba.");
  // Two measurements without position, of one child under two chapters.
  ASSERT_EQ(lf.mediciones.Cuantos(), 2u);
  // With no position the key ends right after the child, so the chapter code alone tells these two
  // measurements apart.
  const CMedicion* footings = lf.mediciones.Busca("01\\HA25\\");
  const CMedicion* frame = lf.mediciones.Busca("02\\HA25\\");
  ASSERT_NE(footings, nullptr);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(footings->total, "10.5");
  EXPECT_EQ(footings->comentarios, (Lista{"Zapata Z1", "Zapata Z2"}));
  EXPECT_EQ(frame->alturas, (Lista{"3", "0.3"}));
  for (const CMedicion* measurement : {footings, frame}) {
    EXPECT_EQ(measurement->clave, "");
    // Each measurement has two lines, and a line without a type still takes an empty entry, so the
    // lists stay the same length.
    EXPECT_EQ(measurement->tipos, (Lista{"", ""}));
    EXPECT_EQ(measurement->etiqueta, "");
  }
  const CParametrico* parametric = lf.parametricos.Busca("MT1");
  ASSERT_NE(parametric, nullptr);
  // The expected breaks are CR LF although the file has LF alone: line ends inside a field are
  // brought to one form on reading.
  EXPECT_EQ(parametric->descripcion, "\\TIPO\\A\\B\\\r\n$A=\"Hormigón %A\"\r\nPRECIO=120+10\r\n");
  EXPECT_EQ(parametric->dll, "");
  CompruebaPrecios(lf);

  std::string bytes = Lee(Datos("vivienda2016_lf_oem850.bc3"));
  std::string crlf;
  // Each LF becomes CR LF. This relies on the fixture having no CR of its own, since an existing
  // CR LF would turn into CR CR LF.
  for (char c : bytes) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  CFiebdc twin;
  CargaTexto(twin, crlf, "vivienda2016_crlf.bc3");
  EXPECT_EQ(Huella(lf), Huella(twin));
}

// P1 sits between two subchapters of 01. The subchapters keep their order as 01.1 and 01.2, and
// the loose item goes into a new last chapter, 01.3.
TEST(Agrupa, FilesLooseItemsUnderANewChapter) {
  CFiebdc db;
  CargaTexto(db, kCabeceraAnsi +
             "~C|R##||Obra|||0|~C|01#||Cap|||0|~C|01.1#||A|||0|~C|P1|m|Partida|||0|~C|01.2#||B|||0|"
             "~D|R##|01#\\1\\1\\|~D|01#|01.1#\\1\\1\\P1\\2\\3\\01.2#\\1\\1\\|~D|01.2#|X\\1\\1\\|"
             "~M|01\\P1|01\\2|6|~M|01.2\\X|01.2\\1|1|~T|01.2|texto dos|");
  ASSERT_EQ(db.AgrupaPartidasSinClasificar(), 1);
  EXPECT_EQ(db.descomposiciones.Busca("01")->hijos, (Lista{"01.1", "01.2", "01.3"}));
  CConcepto* group = db.conceptos.Busca("01.3");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->resumen, "PARTIDAS SIN CLASIFICAR");
  EXPECT_EQ(group->codigo, "01.3");
  EXPECT_EQ(db.descomposiciones.Busca("01.3")->hijos, (Lista{"P1"}));
  EXPECT_EQ(db.descomposiciones.Busca("01.3")->codigo, "01.3");
  // P1 was the second child of 01 and is now the first of 01.3, so its measurement moves from
  // position `01\2` to `01.3\1` and its parent code changes with it.
  CMedicion* moved = db.mediciones.Busca("01.3\\1");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->codigoPadre, "01.3");
  EXPECT_EQ(db.mediciones.Busca("01\\2"), nullptr);
  // Chapter 01.2 keeps its code, so its measurement stays under the full key of codes and
  // position, and its text is untouched.
  EXPECT_NE(db.mediciones.Busca("01.2\\X\\01.2\\1"), nullptr);
  EXPECT_EQ(db.textos.Busca("01.2")->texto, "texto dos");
}

// Renumbering swaps two codes without losing either record.
TEST(Agrupa, RenumberingNeverOverwritesAHeldCode) {
  CFiebdc db;
  // The children of 01 are listed as 01.2, 01.1, P1, and numbering follows the list: 01.2 becomes
  // 01.1 and 01.1 becomes 01.2. Each new code is still held by the other chapter, so renaming in
  // place, one after the other, would overwrite a record.
  CargaTexto(db, kCabeceraAnsi +
             "~C|R##||Obra|||0|~C|01#||Cap|||0|~C|01.2#||segundo|||0|~C|01.1#||primero|||0|~C|P1|m|Partida|||0|"
             "~D|R##|01#\\1\\1\\|~D|01#|01.2#\\1\\1\\01.1#\\1\\1\\P1\\1\\1\\|~D|01.2#|X\\1\\1\\|~D|01.1#|Y\\1\\1\\|"
             "~T|01.2|texto del segundo|~M|01.2\\X|01.2\\1|7|");
  ASSERT_EQ(db.AgrupaPartidasSinClasificar(), 1);
  EXPECT_EQ(db.descomposiciones.Busca("01")->hijos, (Lista{"01.1", "01.2", "01.3"}));
  EXPECT_EQ(db.conceptos.Busca("01.1")->resumen, "segundo");
  EXPECT_EQ(db.conceptos.Busca("01.2")->resumen, "primero");
  // Decompositions must travel with their chapter: X belonged to the old 01.2 and now hangs from
  // 01.1.
  EXPECT_EQ(db.descomposiciones.Busca("01.1")->hijos, (Lista{"X"}));
  EXPECT_EQ(db.descomposiciones.Busca("01.2")->hijos, (Lista{"Y"}));
  EXPECT_EQ(db.textos.Busca("01.1")->texto, "texto del segundo");
  // The code stored inside the record has to change along with the key it is filed under.
  EXPECT_EQ(db.textos.Busca("01.1")->codigo, "01.1");
  // The old 01.1 had no text, so after the swap nothing may remain under 01.2; a leftover would
  // attach the text to the wrong chapter.
  EXPECT_EQ(db.textos.Busca("01.2"), nullptr);
  const CMedicion* measurement = db.mediciones.Busca("01.1\\1");  // read under codes and position
  ASSERT_NE(measurement, nullptr);
  EXPECT_EQ(measurement->codigoPadre, "01.1");
  EXPECT_EQ(measurement->total, "7");
}

TEST(Agrupa, WithoutRootDecompositionGivesZero) {
  CFiebdc db;
  // With nothing loaded there is no tree to walk, and the result is 0, against 1 when the grouping
  // was done.
  EXPECT_EQ(db.AgrupaPartidasSinClasificar(), 0);
}
