// The flat interface as a host uses it: the load loop, absent values, setters, the measured
// list, images, the price-code file, the log and Tarvix.
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "OstrelaFIE/App/OstrelaFIEApp.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaFIE/res/Cadenas.h"
#include "OstrelaFIE/tests/Ayuda.h"
#include "Platform/Core/Registry.h"

using namespace fie;
using namespace fie::test;

namespace {

// Settings and the user's data folder live in the test's own folder.
class Entorno : public ::testing::Environment {
 public:
  // The settings folder is only set when the environment has none (setenv with 0), while the data
  // folder is always replaced (1).
  void SetUp() override {
    std::string home = Carpeta() + "home";
    std::filesystem::create_directories(home);
    ::setenv("OSTRELA_CONFIG_HOME", home.c_str(), 0);
    ::setenv("XDG_DATA_HOME", (Carpeta() + "datos").c_str(), 1);
  }
};
// Initialised before main, so the environment is registered by the time the tests run. GoogleTest
// takes ownership of the object and deletes it.
const auto* const kEntorno = ::testing::AddGlobalTestEnvironment(new Entorno);

// Plays the user in the dialogs the application opens. It registers itself for its lifetime and
// leaves no dialogs registered afterwards, so it should not be nested. The fields hold the
// answers: a test fills them before the call that asks.
class Dialogos : public IDialogos {
 public:
  Dialogos() { COstrelaFIEApp::Get().AsignaDialogos(this); }
  ~Dialogos() override { COstrelaFIEApp::Get().AsignaDialogos(nullptr); }
  // An empty list stands for a cancelled dialog; so does an empty path in GuardarFichero.
  bool AbrirFicheros(const char*, const char*, bool, std::vector<CString>& paths) override {
    paths = abrir;
    return !abrir.empty();
  }
  bool GuardarFichero(const char*, const char*, CString& path) override {
    path = guardar;
    return !guardar.IsEmpty();
  }
  bool TipoPrograma(int& destinoElegido, CString& formato) override {
    // formato carries the offered value in and the chosen one out, so it is noted before it is
    // overwritten. The choice is written even when aceptar is false, which lets a test check that
    // the caller ignores it.
    formatoOfrecido = formato;
    destinoElegido = destino;
    formato = formatoElegido;
    return aceptar;
  }
  std::vector<CString> abrir;
  CString guardar;
  bool aceptar = true;
  int destino = 0;
  CString formatoElegido = "FIEBDC-3/2020";
  CString formatoOfrecido;
};

// Closes the database when a test ends, also when an ASSERT leaves it early. The database belongs
// to the application and would otherwise reach the next test. Declared first in each test, it is
// destroyed last, after the dialogs and recorded messages.
struct Cierre {
  ~Cierre() { FIEBDC_Cerrar(); }
};

}  // namespace

TEST(LoadLoop, ThreeRecordsGiveVCCThenZero) {
  Cierre cierre;
  std::string path = Escribe("tres.bc3", "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|A|u|Uno|10.5\\20\\||0|\r\n~C|B|u|Dos|3||0|");
  ASSERT_EQ(FIEBDC_CargarFichero(path.c_str()), 1);
  std::string letters;
  std::vector<std::string> codes;
  char letter = 0;
  // Each call gives 1 and the letter of the record read, and 0 once there are none left.
  while (FIEBDC_ImportarSiguienteRegistro(&letter) == 1) {
    letters += letter;
    if (letter == 'C') {
      std::string code = FIEBDC_Dame_C_Codigo();
      codes.push_back(code);
      EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 1);  // only the record in hand
      if (code == "A") {
        EXPECT_EQ(FIEBDC_Dame_C_Cuantos_Precios("A"), 2);
        EXPECT_EQ(FIEBDC_Dame_C_Precio("A", 1), 10.5);
        EXPECT_EQ(FIEBDC_Dame_C_Precio("A", 2), 20.0);
        // Prices are numbered from 1, so 0 is as far outside as 3 or -1, and all three read as
        // 0.0.
        for (int outside : {0, 3, -1}) EXPECT_EQ(FIEBDC_Dame_C_Precio("A", outside), 0.0);
        EXPECT_STREQ(FIEBDC_Dame_C_Resumen("A"), "Uno");
        // Codes are matched with their case: a does not find A.
        EXPECT_STREQ(FIEBDC_Dame_C_Resumen("a"), "");
      }
    }
    // The end is already known when the third record is handed over, before the call that returns
    // 0.
    if (letters.size() == 3) {
      EXPECT_EQ(FIEBDC_UltimoRegistro(), 1);
    }
  }
  EXPECT_EQ(letters, "VCC");
  EXPECT_EQ(codes, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(FIEBDC_ImportarSiguienteRegistro(&letter), 0);
}

TEST(LoadLoop, InMemoryKeepsEveryRecord) {
  Cierre cierre;
  std::string path = Escribe("tres2.bc3", "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|A|u|Uno|1||0|\r\n~C|B|u|Dos|3||0|\r\n"
                                          "~M|01#\\P1|1\\2\\|7.5|1\\Planta\\2\\3.75\\\\\\|");
  ASSERT_EQ(FIEBDC_CargarFichero(path.c_str(), 0), 1);
  char letter = 0;
  // Unlike the loop above, this variant keeps the records, so both concepts can be counted once
  // the file is read.
  while (FIEBDC_ImportarSiguienteRegistroEnMemoria(&letter) == 1) {
  }
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 2);
  // A measurement read from the file is found by its position field.
  EXPECT_EQ(FIEBDC_Dame_M_Existe("1\\2\\"), 1);
  // The parent was written as 01#: the mark is taken off the code and answered as category 1.
  EXPECT_STREQ(FIEBDC_Dame_M_Codigo_Padre("1\\2\\"), "01");
  EXPECT_EQ(FIEBDC_Dame_M_Categoria("1\\2\\"), 1);
  EXPECT_EQ(FIEBDC_Dame_M_Total("1\\2\\"), 7.5);
  EXPECT_STREQ(FIEBDC_Dame_M_Longitud("1\\2\\", 1), "3.75");
  EXPECT_EQ(FIEBDC_Dame_M_Existe("1\\"), 0);
  std::string log = Lee(COstrelaFIEApp::Get().RutaLog().GetString());
  // rfind with 0 as its start can only match at the beginning, so this checks how the log opens.
  EXPECT_EQ(log.rfind("Lista de chequeo del proceso de importación:\n\nLectura del fichero ", 0), 0u);
}

// Odd files in the host's load loop: a file of only a header, an empty file (one empty text,
// given with a zero letter) and a last record ended by a DOS end-of-file mark instead of a bar.
TEST(LoadLoop, HeaderOnlyEmptyAndEndOfFileMark) {
  Cierre cierre;
  AvisosGrabados avisos;
  struct Case {
    const char* name;
    std::string bytes;
    std::string letters;
    const char* juego;
  } cases[] = {
      {"solov.bc3", "~V|A|FIEBDC-3/2020|P||850|\r\n", "V", "850"},
      {"vacio.bc3", "", std::string(1, '\0'), "ANSI"},
      {"finmsdos.bc3", "~V|A|FIEBDC-3/2020|P||ANSI\r\n~C|A|u|Uno|10||3\r\n\x1A", "VC", "ANSI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(FIEBDC_CargarFichero(Escribe(c.name, c.bytes).c_str()), 1);
    std::string letters;
    // Starts as x, so the zero letter of the empty file can only come from the call.
    char letter = 'x';
    while (letters.size() < 10 && FIEBDC_ImportarSiguienteRegistroEnMemoria(&letter) == 1) letters += letter;
    // The loop above stops at ten letters, so a reader that never reported the end would fail here
    // instead of hanging.
    EXPECT_EQ(letters, c.letters);
    EXPECT_EQ(FIEBDC_UltimoRegistro(), 1);
    EXPECT_STREQ(FIEBDC_Dame_V_Juego(), c.juego);
  }
  // The database of the last case is still open. Its final field is 3 followed by a line end and
  // the end-of-file mark, and neither becomes part of the type.
  EXPECT_STREQ(FIEBDC_Dame_C_Tipo("A"), "3");
  EXPECT_EQ(FIEBDC_Dame_C_Precio("A", 1), 10.0);
}

// A folder named as the file to read opens on this platform but cannot be read: refused with the
// cannot-open message, as a locked file is, and nothing escapes the call.
TEST(LoadLoop, AFolderIsRefused) {
  Cierre cierre;
  AvisosGrabados avisos;
  std::string folder = Carpeta() + "carpeta.bc3";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(FIEBDC_CargarFichero(folder.c_str()), 0);
  EXPECT_EQ(avisos.mensajes, (std::vector<CString>{DameCadena(kNoSePuedeAbrir, folder.c_str())}));
  char letter = 0;
  // The refused load leaves nothing to read, so a host that ignores the 0 still leaves its loop at
  // once.
  EXPECT_EQ(FIEBDC_ImportarSiguienteRegistro(&letter), 0);
}

// Real files repeat a position, the empty one above all, under other chapters: each measurement
// is keyed by its parent, child and position, and its key reaches it alone whenever it is asked.
TEST(LoadLoop, MeasurementsByTheirOwnKeys) {
  Cierre cierre;
  std::string path = Escribe("mediciones.bc3", kCabeceraAnsi + "~M|01#\\P1|1\\|2|\r\n~M|02#\\P1|1\\|3|\r\n"
                                                                 "~N|03#\\P2||4|1\\Muro norte#3F2a\\2\\\\\\\\|\r\n");
  using Medida = std::tuple<std::string, std::string, double, int>;
  // Sets make the comparison independent of the order in which records are read or walked. Each
  // entry holds the key, the parent, the total and the insertion type.
  std::set<Medida> read, walked;
  ASSERT_EQ(FIEBDC_CargarFichero(path.c_str()), 1);
  char letter = 0;
  while (FIEBDC_ImportarSiguienteRegistro(&letter) == 1) {
    // An empty key means the current record, here the one just read, and Clave gives the key by
    // which it can be asked for later.
    if (letter == 'M' || letter == 'N')
      read.emplace(FIEBDC_Dame_M_Clave(), FIEBDC_Dame_M_Codigo_Padre(""), FIEBDC_Dame_M_Total(""), FIEBDC_Dame_M_TipoInsertar(""));
    if (letter == 'N') {
      // The line's comment is Muro norte#3F2a: the part before the mark is the comment, and the
      // identifier keeps its #.
      EXPECT_STREQ(FIEBDC_Dame_M_Comentario("", 1), "Muro norte");
      EXPECT_STREQ(FIEBDC_Dame_M_ID_BIM("", 1), "#3F2a");
    }
  }
  const std::set<Medida> expected = {
      {"01\\P1\\1\\", "01", 2.0, 0}, {"02\\P1\\1\\", "02", 3.0, 0}, {"03\\P2\\", "03", 4.0, 1}};
  EXPECT_EQ(read, expected);

  // Loading the same file again starts from an empty database; this time the records are kept, to
  // be walked afterwards.
  ASSERT_EQ(FIEBDC_CargarFichero(path.c_str()), 1);
  while (FIEBDC_ImportarSiguienteRegistroEnMemoria(&letter) == 1) {
  }
  for (const char* key = FIEBDC_Dame_M_Inicial(); key; key = FIEBDC_Dame_M_Siguiente()) {
    // Looking up the key just reached must not disturb the walk, since Siguiente goes on from
    // there in the next turn.
    EXPECT_EQ(FIEBDC_Dame_M_Existe(key), 1);
    walked.emplace(key, FIEBDC_Dame_M_Codigo_Padre(key), FIEBDC_Dame_M_Total(key), FIEBDC_Dame_M_TipoInsertar(key));
  }
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(FIEBDC_Dame_M_Siguiente(), nullptr);
  // Asked later, out of the walk, each key still answers its own record.
  for (const Medida& medida : expected) {
    const char* key = std::get<0>(medida).c_str();
    EXPECT_STREQ(FIEBDC_Dame_M_Codigo_Padre(key), std::get<1>(medida).c_str()) << key;
    EXPECT_EQ(FIEBDC_Dame_M_Total(key), std::get<2>(medida)) << key;
    // Reading by key makes that measurement the current one, so Clave answers the key just asked
    // for.
    EXPECT_STREQ(FIEBDC_Dame_M_Clave(), key);
  }
}

// One child measured without a position under two parents: both are held and each key reaches
// its own, the first as well as the second.
TEST(LoadLoop, OneChildWithoutPositionUnderTwoParents) {
  Cierre cierre;
  std::string path = Escribe("dospadres.bc3", kCabeceraAnsi + "~M|P1#\\A||5|\r\n~M|P2#\\A||7|\r\n");
  ASSERT_EQ(FIEBDC_CargarFichero(path.c_str()), 1);
  char letter = 0;
  while (FIEBDC_ImportarSiguienteRegistroEnMemoria(&letter) == 1) {
  }
  // The keys are copied to strings because the walk ends before they are used again.
  std::vector<std::string> keys;
  for (const char* key = FIEBDC_Dame_M_Inicial(); key; key = FIEBDC_Dame_M_Siguiente()) keys.emplace_back(key);
  // An empty position adds nothing to the key, so only the parent tells these two apart.
  ASSERT_EQ(keys, (std::vector<std::string>{"P1\\A\\", "P2\\A\\"}));
  EXPECT_STREQ(FIEBDC_Dame_M_Codigo_Padre(keys[0].c_str()), "P1");
  EXPECT_EQ(FIEBDC_Dame_M_Total(keys[0].c_str()), 5.0);
  EXPECT_STREQ(FIEBDC_Dame_M_Codigo_Padre(keys[1].c_str()), "P2");
  EXPECT_EQ(FIEBDC_Dame_M_Total(keys[1].c_str()), 7.0);
  // Existe also moves the current record. The last keyed reading was of P2, so the empty keys
  // below answer P1 only because of this call.
  EXPECT_EQ(FIEBDC_Dame_M_Existe(keys[0].c_str()), 1);
  EXPECT_STREQ(FIEBDC_Dame_M_Clave(), keys[0].c_str());
  EXPECT_STREQ(FIEBDC_Dame_M_Codigo_Hijo(""), "A");
  EXPECT_STREQ(FIEBDC_Dame_M_Codigo_Padre(""), "P1");
}

TEST(AbsentValues, WithoutDatabase) {
  // An earlier test may have left a database, so the state is made certain first. Closing is
  // allowed when there is nothing open.
  FIEBDC_Cerrar();
  // -1 tells a host that there is no database; an empty one counts 0, as the next test checks.
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), -1);
  EXPECT_EQ(FIEBDC_Dame_C_Precio("X", 0), 0.0);
  EXPECT_STREQ(FIEBDC_Dame_C_Codigo(), "");
  EXPECT_EQ(FIEBDC_Dame_C_Categoria("X"), -1);
  // The absent text depends on the function: this one gives null where the concept code above
  // gives an empty string. A host must check for null before using it.
  EXPECT_EQ(FIEBDC_Dame_V_Propiedad(), nullptr);
  EXPECT_EQ(FIEBDC_Dame_V_Fecha_Certificacion().GetStatus(), COleDateTime::null);
  EXPECT_STREQ(FIEBDC_Dame_K_DN(0), "");
  EXPECT_EQ(FIEBDC_Dame_W_Abreviatura(1), nullptr);
  EXPECT_EQ(FIEBDC_Dame_C_Inicial(), nullptr);
  // Answers 1 without a database, so a loop that waits for the last record ends.
  EXPECT_EQ(FIEBDC_UltimoRegistro(), 1);
  EXPECT_EQ(FIEBDC_C(0, "A", "u", "r", 1, nullptr, nullptr, 2, 1), 0);
  // This setter answers 1 even here, unlike FIEBDC_C, so its result does not show whether a
  // database is open.
  EXPECT_EQ(FIEBDC_K2002(nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(FIEBDC_Archivar(), 0);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("V"), 0);
  // Without a database the buffer is not touched. With an empty database, in the next test, it is
  // filled with zeros, although both calls return 0.
  char buffer[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(FIEBDC_DameCapituloRaiz(buffer, 4), 0);
  EXPECT_EQ(buffer[0], 'x');
}

TEST(AbsentValues, EmptyDatabaseAndLookups) {
  Cierre cierre;
  FIEBDC_Iniciar();
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 0);
  EXPECT_EQ(FIEBDC_Dame_C_Inicial(), nullptr);
  ASSERT_EQ(FIEBDC_C(0, "A", "u", "r", 1, "01012020", "0", 2, 1), 1);
  ASSERT_EQ(FIEBDC_C(0, "B", "u", "r", 1, nullptr, "0", 2, 1), 1);
  // Apart from its code this call differs from the one for B only in the last argument, 0 instead
  // of 1, which leaves the price empty.
  ASSERT_EQ(FIEBDC_C(0, "C", "u", "r", 1, nullptr, "0", 2, 0), 1);
  // A setter makes the concept it wrote the current one.
  EXPECT_STREQ(FIEBDC_Dame_C_Codigo(), "C");
  EXPECT_STREQ(FIEBDC_Dame_C_Unidad("nada"), "");
  EXPECT_STREQ(FIEBDC_Dame_C_Codigo(), "C");  // an unknown code leaves the current concept
  EXPECT_EQ(FIEBDC_Dame_C_Existe("A"), 1);
  // Existe found A and made it current, replacing C.
  EXPECT_STREQ(FIEBDC_Dame_C_Codigo(), "A");
  EXPECT_TRUE(FIEBDC_Dame_C_Fecha("A", 1).GetStatus() == COleDateTime::valid);
  EXPECT_EQ(FIEBDC_Dame_C_Fecha("A", 1).GetYear(), 2020);
  EXPECT_EQ(FIEBDC_Dame_C_Precio("C", 1), 0.0);  // an empty price entry
  std::set<std::string> walked;
  for (const char* code = FIEBDC_Dame_C_Inicial(); code; code = FIEBDC_Dame_C_Siguiente()) walked.insert(code);
  EXPECT_EQ(walked, (std::set<std::string>{"A", "B", "C"}));
  EXPECT_EQ(FIEBDC_Dame_C_Siguiente(), nullptr);
  // A walked code is the concept's own text: it outlives other concepts coming and going.
  const char* first = FIEBDC_Dame_C_Inicial();
  for (int i = 0; i < 1000; ++i) FIEBDC_C(0, ("N" + std::to_string(i)).c_str(), "u", "r", 1, nullptr, "0", 2, 1);
  EXPECT_STREQ(first, "A");
  EXPECT_EQ(FIEBDC_Dame_V_Rotulo(0), nullptr);
  FIEBDC_W("CAT", "Cataluña");
  // The index makes no difference to the count: 0 and 99 give the same number.
  EXPECT_EQ(FIEBDC_Dame_W_Cuantos_Ambitos(0), FIEBDC_Dame_W_Cuantos_Ambitos(99));
  // One byte longer than the size passed, so the last x shows that nothing is written past the
  // size.
  char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(FIEBDC_DameCapituloRaiz(buffer, 4), 0);
  EXPECT_EQ(std::string(buffer, 5), std::string("\0\0\0\0x", 5));
  // Gives the database its root chapter, which FIEBDC_DameCapituloRaiz then finds and answers with
  // 1.
  ASSERT_EQ(FIEBDC_MeteExpediente("OBRA01", "Obra", 0), 1);
  EXPECT_EQ(FIEBDC_DameCapituloRaiz(buffer, 4), 1);
  EXPECT_EQ(std::string(buffer, 5), std::string("OBRAx", 5));  // cut, without a terminator
}

TEST(Setters, PricesCoefficientsAndHeader) {
  Cierre cierre;
  FIEBDC_Iniciar();
  FIEBDC_C(0, "A", "u", "r", 2.675, "01012020", "0", 2, 1);
  // A second call with the same code adds a price to the concept instead of replacing it. The null
  // texts stand for values not given.
  FIEBDC_C(0, "A", nullptr, nullptr, 3, nullptr, nullptr, 2, 1);
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos_Precios("A"), 2);
  // The last argument is the price's number, from 1 to 2 here; 0 and 3 are refused and change
  // nothing.
  EXPECT_EQ(FIEBDC_C_Precio("A", 1.005, 2, 0), 0);
  EXPECT_EQ(FIEBDC_C_Precio("A", 1.005, 2, 3), 0);
  EXPECT_EQ(FIEBDC_C_Precio("A", 1.005, 2, 2), 1);
  // 2.675 and 1.005 have no exact binary form and are stored slightly below their value, yet they
  // must round up to 2.68 and 1.01, as a person would round them.
  EXPECT_EQ(FIEBDC_Dame_C_Precio("A", 1), 2.68);
  EXPECT_EQ(FIEBDC_Dame_C_Precio("A", 2), 1.01);
  EXPECT_EQ(FIEBDC_C_Precio("NADA", 1, 2, 1), 0);
  // A price set on an unknown code leaves no concept current, whereas reading an unknown code
  // keeps the one there was.
  EXPECT_STREQ(FIEBDC_Dame_C_Codigo(), "");

  // There are no scopes for decimals yet, so even index 0 is refused. After setting the number to
  // 1, index 0 is accepted and 1 is outside.
  EXPECT_EQ(FIEBDC_K_DN(0, 2), 0);
  FIEBDC_K_AmbitosParaDecimales(1);
  EXPECT_EQ(FIEBDC_K_DN(0, 2), 1);
  EXPECT_EQ(FIEBDC_K_DN(1, 2), 0);
  EXPECT_STREQ(FIEBDC_Dame_K_DN(0), "2");
  // The extreme values catch index arithmetic that would overflow before the range check.
  for (int outside : {-1, INT_MAX, INT_MIN}) EXPECT_STREQ(FIEBDC_Dame_K_DN(outside), "") << outside;
  EXPECT_EQ(FIEBDC_K_DIVISA(0, "EUR"), 1);
  FIEBDC_K_AmbitosParaDecimales(2);
  // Changing the number of scopes empties them: the 2 stored at index 0 is gone.
  EXPECT_STREQ(FIEBDC_Dame_K_DN(0), "");
  EXPECT_EQ(FIEBDC_Dame_K_CuantosAmbitosParaDecimales(), 2);

  COleDateTime date(2021, 3, 5, 0, 0, 0);
  EXPECT_EQ(FIEBDC_V_Fecha_Certificacion(date), 1);
  // The date is stored as day, month and year, two, two and four digits: 5 March 2021 gives
  // 05032021.
  EXPECT_EQ(COstrelaFIEApp::Get().base->version.fechaCertificacion, "05032021");
  COleDateTime bad;
  bad.SetStatus(COleDateTime::invalid);
  EXPECT_EQ(FIEBDC_V_Fecha_Certificacion(bad), 0);
  // The refused date did not replace the one set before.
  EXPECT_EQ(FIEBDC_Dame_V_Fecha_Certificacion().GetDay(), 5);
}

// Budgets leave the factor empty: factor x yield x price must not be 0 for them.
TEST(Queries, AnEmptyFactorIsOne) {
  Cierre cierre;
  FIEBDC_Iniciar();
  // The fifth and sixth arguments are the factor and the yield. Each has its own number of
  // decimals followed by a flag that says whether it is given. A has factor 0 with flag 0, so it
  // stays empty; B has the same 0 with flag 1, so it is a real zero.
  ASSERT_EQ(FIEBDC_D("P", 0, "A", 0, 0, 2, 3, 0, 3, 1, nullptr), 1);
  ASSERT_EQ(FIEBDC_D("P", 0, "B", 0, 0, 2, 3, 1, 3, 1, nullptr), 1);
  ASSERT_EQ(FIEBDC_D("P", 0, "C", 0, 2.5, 2, 3, 1, 3, 1, nullptr), 1);
  struct Case {
    int child;
    double factor;
  } cases[] = {{1, 1.0}, {2, 0.0}, {3, 2.5}, {0, 0.0}, {4, 0.0}};
  // Children are numbered from 1. Positions 0 and 4 have no child and give 0.0, not the 1.0 of an
  // empty factor.
  for (const Case& c : cases) EXPECT_EQ(FIEBDC_Dame_D_Factor("P", c.child), c.factor) << c.child;
  EXPECT_EQ(FIEBDC_Dame_D_Rendimiento("P", 1), 2.0);
}

TEST(Setters, CommentAloneStopsTheHeaderDefaults) {
  Cierre cierre;
  FIEBDC_Iniciar();
  FIEBDC_V_Comentario("solo");
  // The format and date stay empty, while the character set is still written as ANSI.
  EXPECT_EQ(COstrelaFIEApp::Get().base->version.Texto(), "~V||\\||\\|ANSI|\r\n");
}

TEST(Setters, MeasurementLinesMerge) {
  Cierre cierre;
  FIEBDC_Iniciar();
  // With no line texts and no dimensions the call creates the measurement without any line. The
  // empty key below then answers it, as it is the current one.
  EXPECT_EQ(FIEBDC_M("01", 1, "P1", "01\\1", 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, 1, 1, 1, 2, 6, 2), 1);
  EXPECT_EQ(FIEBDC_Dame_M_Lineas(""), 0);
  // Set directly in the database; from here on, a line equal to an earlier one is added to it.
  COstrelaFIEApp::Get().base->fusionarLineas = 1;
  // Four dimensions are followed by four marks, which in these calls are 0 for a dimension given
  // and 1 for one left out. Only units are given here, so the two lines merge by adding them: 2 +
  // 3 = 5.
  FIEBDC_M("01", 1, "P1", "01\\1", 0, "", "Muro", "", 2, 0, 0, 0, 0, 1, 1, 1, 2, 6, 2);
  FIEBDC_M("01", 1, "P1", "01\\1", 0, "", "Muro", "", 3, 0, 0, 0, 0, 1, 1, 1, 2, 6, 2);
  EXPECT_EQ(FIEBDC_Dame_M_Lineas("01\\1"), 1);
  EXPECT_STREQ(FIEBDC_Dame_M_Unidades("01\\1", 1), "5.00");
  // With a length as well, the merged line becomes one unit with the summed product: 1 x 1.5 + 2 x
  // 2.0 = 5.5. The line Otro has another comment and stays apart, which makes two lines.
  FIEBDC_M("01", 1, "P2", "01\\2", 0, "", "Tabique", "ABC", 1, 1.5, 0, 0, 0, 0, 1, 1, 2, 2, 2);
  FIEBDC_M("01", 1, "P2", "01\\2", 0, "", "Tabique", "", 2, 2.0, 0, 0, 0, 0, 1, 1, 2, 2, 2);
  FIEBDC_M("01", 1, "P2", "01\\2", 0, "", "Otro", nullptr, 1, 1.0, 0, 0, 0, 0, 1, 1, 2, 2, 2);
  EXPECT_EQ(FIEBDC_Dame_M_Lineas("01\\2"), 2);
  EXPECT_STREQ(FIEBDC_Dame_M_Unidades("01\\2", 1), "1.00");
  EXPECT_STREQ(FIEBDC_Dame_M_Longitud("01\\2", 1), "5.50");
  // The second line came without an identifier; it still merged and the first one's ABC was kept,
  // given with # in front.
  EXPECT_STREQ(FIEBDC_Dame_M_ID_BIM("01\\2", 1), "#ABC");
  // A second merge keeps what the first measured: 1 x 5.5 + 2 x 1 = 7.5.
  FIEBDC_M("01", 1, "P2", "01\\2", 0, "", "Tabique", "", 2, 1.0, 0, 0, 0, 0, 1, 1, 2, 2, 2);
  EXPECT_STREQ(FIEBDC_Dame_M_Longitud("01\\2", 1), "7.50");
  // Called with a total and no line, it sets the total of the measurement that already exists.
  EXPECT_EQ(FIEBDC_M("01", 1, "P2", "01\\2", 12.5, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, 1, 1, 1, 2, 6, 2), 1);
  EXPECT_EQ(FIEBDC_Dame_M_Total(""), 12.5);
}

TEST(RecordByRecord, WritesWhatTheSettersSet) {
  Cierre cierre;
  FIEBDC_Iniciar();
  std::string path = Carpeta() + "porregistro.bc3";
  ASSERT_EQ(FIEBDC_Crear_Fichero2(2, path.c_str()), 1);
  EXPECT_STREQ(FIEBDC_Dame_Fichero_extension(), "bc3");
  // The last argument chooses code page 850 for the file, so the í of Raíz must come out as the
  // byte 0xA1.
  FIEBDC_V("YO", "FIEBDC-3/2020", "01012024", "PROG", "CAB", nullptr, "850");
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("V"), 1);
  FIEBDC_C(2, "R", "", "Raíz", 10, "01012024", "0", 2, 1);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("C"), 1);
  // The first call wrote the concept and dropped it. This one has nothing to write but still
  // answers 1, and the file below has a single ~C.
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("C"), 1);
  // The factor 1 comes with flag 0, so its field is written empty; the yield 2.5 has three
  // decimals and flag 1 and becomes 2.500.
  FIEBDC_D("R", 2, "A", 0, 1, 2.5, 0, 0, 3, 1, nullptr);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("D"), 1);
  FIEBDC_M("R", 2, "A", "R\\1", 2.5, nullptr, nullptr, nullptr, 0, 0, 0, 0, 1, 1, 1, 1, 2, 6, 2);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("M"), 1);
  EXPECT_EQ(FIEBDC_Dame_M_Existe("R\\1"), 0);  // written, then dropped
  FIEBDC_Cerrar();
  // Category 2 is written as ## after the code in ~C and ~D, but ~M carries the plain parent code.
  // The database is closed first, so the file is complete when it is read.
  EXPECT_EQ(Lee(path), "~V|YO|FIEBDC-3/2020\\01012024|PROG|CAB\\|850||2||||\r\n~C|R##||Ra\xA1z|10.00\\|01012024\\|0|\r\n"
                       "~D|R##|A\\\\2.500\\|\r\n~M|R\\A|R\\1|2.50|||\r\n");
}

// The conditions texts (pliegos), scopes and parametric records as a host sets, reads and writes them.
TEST(RecordByRecord, ConditionsTextsScopesAndParametrics) {
  Cierre cierre;
  FIEBDC_Iniciar();
  std::string path = Carpeta() + "pliegos.bc3";
  ASSERT_EQ(FIEBDC_Crear_Fichero2(6, path.c_str()), 1);
  FIEBDC_V("YO", "FIEBDC-3/2020", "01012024", "PROG", "CAB", nullptr, "ANSI");
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("V"), 1);

  ASSERT_EQ(FIEBDC_W("CAT", "Catalunya"), 1);
  // A missing text reads back as null here, while the section without text added below reads back
  // as an empty string.
  ASSERT_EQ(FIEBDC_W("MAD", nullptr), 1);  // an abbreviation without its text
  // The argument has no effect on the answer: there is one scope although 7 is asked for.
  EXPECT_EQ(FIEBDC_Dame_W_Cuantos_Ambitos(7), 1);
  EXPECT_STREQ(FIEBDC_Dame_W_Abreviatura(2), "MAD");
  EXPECT_EQ(FIEBDC_Dame_W_Ambito(2), nullptr);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("W"), 1);

  ASSERT_EQ(FIEBDC_L("01", 1, "A", "Cimentacion"), 1);
  ASSERT_EQ(FIEBDC_L("01", 1, "B", nullptr), 1);
  EXPECT_STREQ(FIEBDC_Dame_L_Codigo(), "01");
  EXPECT_EQ(FIEBDC_Dame_L_Categoria("01"), 1);
  EXPECT_EQ(FIEBDC_Dame_L_Cuantas_Secciones("01"), 2);
  EXPECT_STREQ(FIEBDC_Dame_L_Seccion("01", 2), "B");
  EXPECT_STREQ(FIEBDC_Dame_L_Texto("01", 2), "");
  // Outside the range the two functions differ: the section gives null and its text an empty
  // string.
  for (int outside : {0, 3, INT_MIN, INT_MAX}) {
    EXPECT_EQ(FIEBDC_Dame_L_Seccion("01", outside), nullptr) << outside;
    EXPECT_STREQ(FIEBDC_Dame_L_Texto("01", outside), "") << outside;
  }
  // Look-ups take the code without its mark. The record is kept under 01 with category 1, and 01#
  // finds nothing.
  EXPECT_EQ(FIEBDC_Dame_L_Cuantas_Secciones("01#"), 0);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("L"), 1);

  ASSERT_EQ(FIEBDC_Q("X", 0, "S1", "P1", "CAT"), 1);
  ASSERT_EQ(FIEBDC_Q("X", 0, "S2", nullptr, nullptr), 1);
  EXPECT_EQ(FIEBDC_Dame_Q_Cuantas_Secciones("X"), 2);
  EXPECT_STREQ(FIEBDC_Dame_Q_Abreviatura("X", 1), "CAT");
  EXPECT_STREQ(FIEBDC_Dame_Q_Parrafo("X", 2), "");
  // Past the end this one gives an empty string, unlike the section of an ~L record.
  EXPECT_STREQ(FIEBDC_Dame_Q_Seccion("X", 3), "");
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("Q"), 1);

  ASSERT_EQ(FIEBDC_J("P1", "texto", nullptr), 1);
  EXPECT_STREQ(FIEBDC_Dame_J_Inicial(), "P1");
  EXPECT_EQ(FIEBDC_Dame_J_Siguiente(), nullptr);
  EXPECT_STREQ(FIEBDC_Dame_J_Texto_RTF("P1", 0), "");
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("J"), 1);

  // An empty code addresses the one global description, which has its own reading functions and is
  // written as ~P with an empty first field.
  ASSERT_EQ(FIEBDC_P("", 0, "X=1\r\n", "lib"), 1);  // the global description
  EXPECT_STREQ(FIEBDC_Dame_P_Global_Descripcion(), "X=1\r\n");
  EXPECT_STREQ(FIEBDC_Dame_P_Global_DLL(), "lib");
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("P"), 1);
  EXPECT_EQ(FIEBDC_Dame_P_Global_Descripcion(), nullptr);  // written, then dropped
  // The category can be read back but is not written: the file has ~P|A|, while ~L keeps its mark
  // in 01#.
  ASSERT_EQ(FIEBDC_P("A", 1, "Y=2\r\n", nullptr), 1);
  EXPECT_EQ(FIEBDC_Dame_P_Categoria("A"), 1);
  EXPECT_EQ(FIEBDC_ExportarSiguienteRegistro("P"), 1);
  FIEBDC_Cerrar();

  std::string written = Lee(path);
  // Removes everything up to the first line end, which leaves the records that this test is about.
  written.erase(0, written.find("\r\n") + 2);  // the header line
  EXPECT_EQ(written, "~W|CAT\\Catalunya\\MAD\\\\|\r\n"
                     "~L|01#|\r\nA\r\n\\Cimentacion\r\n\\B\r\n\\\r\n\\|\r\n"
                     "~Q|X|\r\nS1\\P1\\CAT\\S2\\\\\\|\r\n"
                     "~J|P1|texto||\r\n"
                     "~P||X=1\r\n|lib|\r\n"
                     "~P|A|Y=2\r\n|\r\n");
}

TEST(Asigna, FileAndExtension) {
  Cierre cierre;
  EXPECT_EQ(FIEBDC_Asigna_Fichero("x.bc3"), 0);
  FIEBDC_Iniciar();
  EXPECT_EQ(FIEBDC_Asigna_Fichero("/obras/Obra.BC3"), 1);
  // The extension is given as written, in capitals here and without the dot.
  EXPECT_STREQ(FIEBDC_Dame_Fichero_extension(), "BC3");
  FIEBDC_Asigna_Fichero("/obras/sinpunto");
  EXPECT_STREQ(FIEBDC_Dame_Fichero_extension(), "");
}

TEST(MeasuredList, SumsEqualElementsAndWalks) {
  // The measured list needs no database, so nothing is opened here. It outlives a test, so it is
  // emptied before and after use.
  FIEBDC_InicializaLista();
  EXPECT_EQ(FIEBDC_PrimerElemento(), 0);
  // The second argument holds the group and, after the first bar, the category. The next entry
  // differs only in category and is added to this one, which keeps PVC: 2.5 + 1.5 + 0 = 4.
  FIEBDC_NuevoElemento2("Tubo", "TUBERIA|PVC", 0, 2.5, 17);
  FIEBDC_NuevoElemento2("Tubo", "TUBERIA|COBRE", 0, 1.5, 0);
  FIEBDC_NuevoElemento2("Tubo", "TUBERIA", 0, 0, 23);
  // Another unit makes a separate element, although the description and group are the same.
  FIEBDC_NuevoElemento("Tubo", "TUBERIA", 14, 1);
  // Only the first bar separates: the group is A and the category b|c.
  FIEBDC_NuevoElemento("tubo", "A|b|c", 0, 1);
  ASSERT_EQ(FIEBDC_PrimerElemento(), 1);
  std::vector<int> steps;
  std::vector<std::string> groups, categories;
  std::vector<double> quantities;
  int more = 0;
  // PrimerElemento stands before the first element and ProximoElemento steps onto the next one,
  // answering whether more follow. The last element comes with 0, so each must be read before the
  // answer is tested.
  do {
    more = FIEBDC_ProximoElemento();
    steps.push_back(more);
    char buffer[256];
    FIEBDC_DameGrupo(buffer, 255);
    groups.push_back(buffer);
    FIEBDC_DameCategoria(buffer, 255);
    categories.push_back(buffer);
    double quantity = 0;
    FIEBDC_DameMedicion(&quantity);
    quantities.push_back(quantity);
  } while (more);
  EXPECT_EQ(steps, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(groups, (std::vector<std::string>{"TUBERIA", "TUBERIA", "A"}));
  EXPECT_EQ(categories, (std::vector<std::string>{"PVC", "", "b|c"}));
  EXPECT_EQ(quantities, (std::vector<double>{4.0, 1.0, 1.0}));

  FIEBDC_PrimerElemento();
  FIEBDC_ProximoElemento();
  CDWordArray handles;
  // This entry must be gone afterwards: the array is replaced, not added to. The handle 0 of the
  // second entry is not listed, while 23 is, though its quantity was 0.
  handles.Add(99);
  FIEBDC_DameListaHandle(handles);
  ASSERT_EQ(handles.GetSize(), 2);
  EXPECT_EQ(handles[0], 17u);
  EXPECT_EQ(handles[1], 23u);
  // As strncpy: at most size bytes, no terminator for a text that fills them.
  char small[5] = {'x', 'x', 'x', 'x', 'x'};
  FIEBDC_DameGrupo(small, 4);
  EXPECT_EQ(std::string(small, 5), std::string("TUBEx", 5));
  char padded[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  FIEBDC_DameCategoria(padded, 5);
  EXPECT_EQ(std::string(padded, 6), std::string("PVC\0\0x", 6));
  char unit[8];
  FIEBDC_UdLiteral(18, unit, 8);
  EXPECT_STREQ(unit, "año");
  FIEBDC_UdLiteral(14, unit, 8);
  EXPECT_STREQ(unit, "ud");
  FIEBDC_InicializaLista();
  // There is no element to describe, so the buffer keeps its content and is not even emptied.
  char untouched[8] = "abc";
  FIEBDC_DameDescripcion(untouched, 8);  // no current element after emptying
  EXPECT_STREQ(untouched, "abc");
  EXPECT_EQ(FIEBDC_ProximoElemento(), 0);
}

TEST(Image, ArchivarReplacesOnlyTheExtensionAndReloads) {
  Cierre cierre;
  Dialogos dialogos;
  std::string folder = Carpeta() + "Obras/";
  std::filesystem::create_directories(folder);
  // The extension is in capitals, and the folder and name have capitals too, so a change of case
  // in the image's path would show.
  std::string path = folder + "Reforma.BC3";
  std::filesystem::copy_file(Datos("obra2020_ansi.bc3"), path, std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(FIEBDC_CargarFichero(path.c_str()), 1);
  char letter;
  while (FIEBDC_ImportarSiguienteRegistroEnMemoria(&letter)) {
  }
  FIEBDC_Asigna_Fichero(path.c_str());
  ASSERT_EQ(FIEBDC_Archivar(), 1);
  std::string image = folder + "Reforma.srl";
  ASSERT_TRUE(std::filesystem::exists(image));
  EXPECT_EQ(Lee(path), Lee(Datos("obra2020_ansi.bc3")));  // the text file is untouched

  // FIEBDC_Cargar has no path argument; it asks the dialog, which answers with the image just
  // written.
  dialogos.abrir = {image.c_str()};
  ASSERT_EQ(FIEBDC_Cargar(), 1);
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 10);
  EXPECT_STREQ(FIEBDC_Dame_C_Resumen("OBRA"), "Reforma de vivienda en Añón");
  char root[16];
  // OBRA is shorter than the size of 16, so the zeros that fill the rest also end the text.
  EXPECT_EQ(FIEBDC_DameCapituloRaiz(root, 16), 1);
  EXPECT_STREQ(root, "OBRA");

  dialogos.abrir.clear();
  EXPECT_EQ(FIEBDC_Cargar(), 0);
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 0);  // cancelled: a new empty database
  // The image breaks off after a few bytes. Loading fails with 0 and must not leave a half-read
  // database behind.
  std::string damaged = Escribe("roto.srl", "\x04OBRA\x01V");
  dialogos.abrir = {damaged.c_str()};
  EXPECT_EQ(FIEBDC_Cargar(), 0);
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 0);
}

TEST(PriceCodes, SeedsSavesAndFollowsTheSetting) {
  std::string folder = Carpeta() + "codigos";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveOstrelaFIE, "CodigosPrecios", folder.c_str()));
  // Both settings are present, so the check below proves that the folder for the price codes goes
  // before the common one.
  kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveCarpetas, "Componentes Comunes", "/otra");
  EXPECT_EQ(COstrelaFIEApp::DameFicheroCodigosPrecios(), CString((folder + "/codigosprecios.srl").c_str()));
  // A file left by an earlier run would be loaded instead, and the first contents would not be
  // built.
  std::filesystem::remove(folder + "/codigosprecios.srl");
  COstrelaFIEApp& app = COstrelaFIEApp::Get();
  ASSERT_EQ(app.CargaBaseCodigosPrecios(), 1);
  EXPECT_EQ(app.codigosPrecios->codigoRaiz, "OSTRELA");
  EXPECT_EQ(app.codigosPrecios->conceptos.Cuantos(), 1u);
  EXPECT_EQ(app.codigosPrecios->descomposiciones.Cuantos(), 1u);
  ASSERT_EQ(app.GuardaBaseCodigosPrecios(), 1);
  // Drops the copy in memory, so the second load can only get its concept from the file just
  // saved.
  app.codigosPrecios.reset();
  ASSERT_EQ(app.CargaBaseCodigosPrecios(), 1);
  EXPECT_EQ(app.codigosPrecios->conceptos.Busca("OSTRELA")->resumen, "Conceptos de Ostrela");
  // Both settings are removed, so that the default folder can be checked and later tests are not
  // affected.
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveOstrelaFIE, "CodigosPrecios");
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveCarpetas, "Componentes Comunes");
  // With nothing set up, the user's own data folder.
  EXPECT_EQ(COstrelaFIEApp::DameFicheroCodigosPrecios().Find(CarpetaDatosLocales().GetString()), 0);
}

TEST(Exportar, CancelAndFailureKeepTheDatabase) {
  Cierre cierre;
  Dialogos dialogos;
  AvisosGrabados avisos;
  FIEBDC_Iniciar();
  FIEBDC_C(2, "R", "", "Obra", 1, nullptr, "0", 2, 1);
  // Three failures follow, each at a later step: the format dialog is refused, the save dialog is
  // cancelled and the file cannot be created. The concept must survive all of them.
  dialogos.aceptar = false;
  EXPECT_EQ(FIEBDC_Exportar(), 0);
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 1);
  dialogos.aceptar = true;
  dialogos.formatoElegido = "FIEBDC-3/2007";
  EXPECT_EQ(FIEBDC_Exportar(), 0);  // the save dialog is cancelled
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 1);
  // The first, refused dialog had written a format into its argument; that choice was not
  // remembered.
  EXPECT_EQ(dialogos.formatoOfrecido, "");  // nothing chosen yet: the dialog shows its first entry
  dialogos.guardar = "/no/existe/obra.bc3";
  EXPECT_EQ(FIEBDC_Exportar(), 0);
  EXPECT_EQ(FIEBDC_Dame_C_Cuantos(), 1);
  // An accepted format is remembered even though the save dialog after it was cancelled.
  EXPECT_EQ(dialogos.formatoOfrecido, "FIEBDC-3/2007");
  std::string path = Carpeta() + "exportado.bc3";
  dialogos.guardar = path.c_str();
  EXPECT_EQ(FIEBDC_Exportar(), 1);
  // The start of the file shows the format chosen in the dialog.
  EXPECT_EQ(Lee(path).rfind("~V|OSTRELA|FIEBDC-3/2007\\", 0), 0u);
}

TEST(Tarvix, UnregisteredAndMissingProgram) {
  Cierre cierre;
  Dialogos dialogos;
  AvisosGrabados avisos;
  FIEBDC_Iniciar();
  // Sends the export to Tarvix instead of to a file chosen in the save dialog.
  dialogos.destino = 1;
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveCarpetas, "Tarvix");
  EXPECT_EQ(FIEBDC_Exportar(), 0);
  ASSERT_FALSE(avisos.mensajes.empty());
  EXPECT_EQ(avisos.mensajes.back(), "La aplicación Tarvix: Mediciones y Presupuestos de Ostrela no se encuentra registrada.");

  std::string folder = Carpeta() + "tarvix";
  std::filesystem::create_directories(folder);
  // Two keys can name the folder. The message below shows that the one under kClaveCarpetas is
  // used when both are present.
  kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveCarpetasOrvandel, "Tarvix", "/no/sirve");
  kv::Registry::WriteString(kv::Hive::LocalMachine, kClaveCarpetas, "Tarvix", folder.c_str());
  EXPECT_EQ(FIEBDC_Exportar(), 0);
  EXPECT_EQ(avisos.mensajes.back(), CString(("No ha sido encontrada la aplicación  " + folder + "\\Tarvix.exe").c_str()));
  // The data file is written before the program is looked for, so it is there although the call
  // answers 0.
  EXPECT_TRUE(std::filesystem::exists(folder + "/MedicionOstrela.bc3"));
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveCarpetas, "Tarvix");
  kv::Registry::DeleteValue(kv::Hive::LocalMachine, kClaveCarpetasOrvandel, "Tarvix");
}

TEST(Importar, MissingRootIsLogged) {
  Cierre cierre;
  Dialogos dialogos;
  AvisosGrabados avisos;
  // The application opens the log when there are errors; this viewer ends at once and shows
  // nothing.
  kv::Registry::WriteString(kv::Hive::CurrentUser, kClaveOstrelaFIE, kValorVisorLog, "/bin/true");
  // The only concept has no ##, so the file has no root chapter. The import still answers 1, and
  // the log and the last message tell of the problem.
  dialogos.abrir = {Escribe("sinraiz.bc3", "~V|A|FIEBDC-3/2020|P||ANSI|\r\n~C|A|u|r|1||0|").c_str()};
  EXPECT_EQ(FIEBDC_Importar(), 1);
  std::string log = Lee(COstrelaFIEApp::Get().RutaLog().GetString());
  EXPECT_NE(log.find("No existe capítulo raíz."), std::string::npos);
  ASSERT_FALSE(avisos.mensajes.empty());
  EXPECT_EQ(avisos.mensajes.back(), "Se han detectado algunos errores en la lectura.\nPulse aceptar para consultarlos.");
  // The same record with ## in its code gives the database its root, so nothing is reported this
  // time.
  dialogos.abrir = {Escribe("conraiz.bc3", kCabeceraAnsi + "~C|R##|u|r|1||0|").c_str()};
  EXPECT_EQ(FIEBDC_Importar(), 1);
  log = Lee(COstrelaFIEApp::Get().RutaLog().GetString());
  EXPECT_EQ(log.find("No existe"), std::string::npos);  // the second import empties the log
  EXPECT_NE(log.find("No se han detectado errores.\n\n"), std::string::npos);
  kv::Registry::DeleteValue(kv::Hive::CurrentUser, kClaveOstrelaFIE, kValorVisorLog);
}
