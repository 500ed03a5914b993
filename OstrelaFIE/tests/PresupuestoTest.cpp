// Building a budget through the flat interface, and the price codes its work items and
// components get from the price-code database.
#include <cstring>

#include "OstrelaFIE/App/OstrelaFIEApp.h"
#include "OstrelaFIE/Fiebdc/ResolutorPrecios.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaFIE/tests/Ayuda.h"
#include "Platform/Core/Registry.h"

using namespace fie;
using namespace fie::test;

namespace {

// Unit numbers as the interface takes them. The tests see 1 stored as "m2", 2 as "m3" and 14 as
// "ud".
constexpr unsigned kM2 = 1;
constexpr unsigned kM3 = 2;
constexpr unsigned kUd = 14;

// A price-code database as a first run seeds it.
std::unique_ptr<CFiebdc> CodigosSembrados() {
  // The root is the one concept held at the start, so the first numeric code given out is
  // 0000000002. Tests that expect fixed codes depend on this.
  auto database = std::make_unique<CFiebdc>();
  database->codigoRaiz = "OSTRELA";
  auto root = std::make_unique<CConcepto>();
  root->codigo = "OSTRELA";
  root->resumen = "Conceptos de Ostrela";
  root->categoria = 2;
  database->conceptos.Anade("OSTRELA", std::move(root));
  // New codes are filed in this child list. Tests read it to see that a rejected text added
  // nothing and that a renamed code took the place of the old one.
  auto children = std::make_unique<CDescomposicion>();
  children->codigo = "OSTRELA";
  database->descomposiciones.Anade("OSTRELA", std::move(children));
  return database;
}

// Sets just the code and the summary. The concept is not entered among the root's children, so a
// test that checks that list sees what the resolver put there and not what the test prepared.
void AnadeConcepto(CFiebdc& database, const char* code, const char* summary) {
  auto concepto = std::make_unique<CConcepto>();
  concepto->codigo = code;
  concepto->resumen = summary;
  database.conceptos.Anade(code, std::move(concepto));
}

// A fresh current database and a seeded price-code database, as FIEBDC_Abrir leaves them.
struct Presupuesto {
  // The application object is shared by the whole process, so the constructor gives it a new state
  // and the destructor takes it away again. The member avisos is built before this body runs and
  // destroyed after the destructor's body, so it exists during both.
  Presupuesto() {
    FIEBDC_Iniciar();
    COstrelaFIEApp::Get().ReemplazaCodigosPrecios(CodigosSembrados());
  }
  ~Presupuesto() {
    FIEBDC_Cerrar();
    COstrelaFIEApp::Get().ReemplazaCodigosPrecios(nullptr);
  }
  // Both accessors follow the application's pointers at the moment of the call. They need a
  // database to be in place, and a reference taken from them lasts no longer than that database.
  CFiebdc& base() { return *COstrelaFIEApp::Get().base; }
  CFiebdc& codigos() { return *COstrelaFIEApp::Get().codigosPrecios; }
  AvisosGrabados avisos;
};

std::string Capitulo(const char* name, const char* parent, int expected = 1) {
  char buffer[11];
  // Filling the buffer with x shows what the call itself wrote. For the code "1" the check of the
  // last byte, well past the end of the text, passes only if the call also writes there. Ten
  // characters and the terminator are the most that fit.
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(FIEBDC_Capitulo(name, parent, buffer, 0), expected) << name;
  EXPECT_EQ(buffer[10], '\0');
  return buffer;
}

}  // namespace

TEST(Presupuesto, WithoutADatabaseEveryFunctionGivesZero) {
  // Closing first makes the result independent of what an earlier test left in the shared
  // application object.
  FIEBDC_Cerrar();
  char buffer[11] = {};
  int position = -1;
  EXPECT_EQ(FIEBDC_MeteExpediente("OBRA", "Obra", 0), 0);
  EXPECT_EQ(FIEBDC_Capitulo("Uno", "OBRA", buffer, 0), 0);
  EXPECT_EQ(FIEBDC_Partida("Muro", kM2, 1, "1", &position), 0);
  EXPECT_EQ(FIEBDC_Descomposicion("1", 1, "Ladrillo", kUd, 3, 1), 0);
  EXPECT_EQ(FIEBDC_Medicion("1", 1, "", "a", 1, 1, 1, 1), 0);
}

TEST(Presupuesto, ProjectCodesAreCleaned) {
  struct Caso {
    const char* code;
    const char* root;
    int result;
  };
  // The marked form is 16 characters long, with $$ at both ends, and loses its marks. In other
  // codes blanks and the slash become underscores, trailing blanks are dropped, and the length is
  // cut to 20: of the 25 letters A to Y, A to T remain. A code of blanks leaves nothing and is
  // refused with one message.
  const Caso kCasos[] = {
      {"$$OBRA00000001$$", "OBRA00000001", 1},
      {"Obra 1/2023", "Obra_1_2023", 1},
      {"Año-5.$#%&_ñ", "Año-5.$#%&_ñ", 1},
      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST", 1},
      {"Obra \t ", "Obra", 1},
      {"$$OBRA0000001$$", "$$OBRA0000001$$", 1},  // 15 characters: not the marked form
      {"   ", "", 0},
  };
  for (const Caso& caso : kCasos) {
    // A budget keeps the first project it is given, so every case needs a database of its own.
    Presupuesto presupuesto;
    EXPECT_EQ(FIEBDC_MeteExpediente(caso.code, "Obra de prueba", 0), caso.result) << caso.code;
    EXPECT_EQ(presupuesto.base().codigoRaiz, caso.root) << caso.code;
    if (caso.result) {
      EXPECT_EQ(presupuesto.base().conceptos.Busca(caso.root)->categoria, 2);
      EXPECT_EQ(presupuesto.base().conceptos.Busca(caso.root)->resumen, "Obra de prueba");
      EXPECT_TRUE(presupuesto.base().descomposiciones.Busca(caso.root)->hijos.empty());
    } else {
      ASSERT_EQ(presupuesto.avisos.mensajes.size(), 1u);
      EXPECT_EQ(presupuesto.avisos.mensajes[0], "Para exportar mediciones es necesario definir antes un expediente");
    }
  }
}

TEST(Presupuesto, BuildsChaptersItemsComponentsAndLines) {
  Presupuesto presupuesto;
  CFiebdc& base = presupuesto.base();
  ASSERT_EQ(FIEBDC_MeteExpediente("OBRA", "Obra", 0), 1);
  // A second project keeps the first one.
  EXPECT_EQ(FIEBDC_MeteExpediente("OTRA", "Otra", 0), 1);
  EXPECT_EQ(base.codigoRaiz, "OBRA");
  EXPECT_FALSE(base.conceptos.Busca("OTRA"));

  struct CasoCapitulo {
    const char* name;
    const char* parent;
    const char* code;
  };
  // The rows run in order on one budget and depend on each other. "Pilares" needs chapter 2 from
  // the second row, and "Estructura" asked under chapter 3 returns 2 because its summary is looked
  // up before a new code is made. Moving a row changes the codes expected after it.
  const CasoCapitulo kCapitulos[] = {
      {"Cimentación|Zapatas y losas", "OBRA", "1"},
      {"Estructura", "OBRA", "2"},
      {"Cubiertas", "no existe", "3"},  // an unknown parent is the project
      {"Pilares", "2", "2.1"},
      {"Forjados", "2", "2.2"},
      {"Estructura", "3", "2"},  // a summary already held gives its chapter
      // The host's product name in place of the placeholder, in any letter case, long text and all.
      {"nombreCAPITULO", "OBRA", "4"},
      {"Capítulo de NombreCapítulo|Texto", "OBRA", "4"},
  };
  for (const CasoCapitulo& caso : kCapitulos) EXPECT_EQ(Capitulo(caso.name, caso.parent), caso.code) << caso.name;
  EXPECT_EQ(base.conceptos.Busca("1")->resumen, "Cimentación");
  EXPECT_EQ(base.textos.Busca("1")->texto, "Zapatas y losas");
  EXPECT_EQ(base.textos.Busca("2")->texto, "");
  EXPECT_EQ(base.conceptos.Busca("2.2")->codigoPadre, "2");
  // With an empty product name the next comparison would also pass for a chapter without a
  // summary.
  ASSERT_FALSE(COstrelaFIEApp::DameNombreProducto().IsEmpty());
  // Both placeholder rows lead to this one chapter. Neither the words before the placeholder nor
  // the text after the bar are kept.
  EXPECT_EQ(base.conceptos.Busca("4")->resumen, COstrelaFIEApp::DameNombreProducto());
  EXPECT_EQ(base.textos.Busca("4")->texto, "");
  EXPECT_EQ(base.descomposiciones.Busca("OBRA")->hijos, (Lista{"1", "2", "3", "4"}));
  EXPECT_EQ(base.descomposiciones.Busca("OBRA")->categoria, 2);
  EXPECT_EQ(base.descomposiciones.Busca("2")->factores, (Lista{"1", "1"}));

  int first = 0, second = 0;
  // Work items take their parts in the opposite order to chapters. In a chapter the summary comes
  // first and the long text after the bar; here the long text comes first and the last part is the
  // summary.
  ASSERT_EQ(FIEBDC_Partida("Hormigón en zapatas|Hormigón armado en zapatas", kM3, 12.5, "1", &first), 1);
  ASSERT_EQ(FIEBDC_Partida("Encofrado de zapatas", kM2, 3, "1", &second), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  const CDescomposicion& chapter = *base.descomposiciones.Busca("1");
  ASSERT_EQ(chapter.hijos.size(), 2u);
  // The amount 12.5 is kept twice, here as the yield of the chapter's line and below as the total
  // of the measurement. Both are written with six decimals.
  EXPECT_EQ(chapter.rendimientos[0], "12.500000");
  EXPECT_EQ(chapter.factores[0], "");
  const CString item = chapter.hijos[0];
  EXPECT_EQ(item, "0000000002");
  EXPECT_EQ(base.conceptos.Busca(item)->resumen, "Hormigón armado en zapatas");
  EXPECT_EQ(base.conceptos.Busca(item)->unidad, "m3");
  EXPECT_EQ(base.textos.Busca(item)->texto, "Hormigón en zapatas");
  // While a budget is being built, a measurement is filed under the chapter code, a backslash and
  // the position of the item, which counts from 1. The pointer is read again after a line has been
  // added below, so additions must leave the record where it is.
  const CMedicion* measurement = base.mediciones.Busca("1\\1");
  ASSERT_TRUE(measurement);
  EXPECT_EQ(measurement->total, "12.500000");
  EXPECT_EQ(measurement->codigoHijo, item);
  EXPECT_TRUE(base.mediciones.Busca("1\\2"));
  // A chapter that is not there: position 0, nothing added.
  int none = -1;
  // The result is still 1 although no item was added, so a caller has to look at the position to
  // notice the miss.
  EXPECT_EQ(FIEBDC_Partida("Otra cosa", kM2, 1, "9", &none), 1);
  EXPECT_EQ(none, 0);

  // The same component twice: one line with the summed yield in both databases.
  ASSERT_EQ(FIEBDC_Descomposicion("1", 1, "Hormigón HA-25", kM3, 3, 1.1), 1);
  ASSERT_EQ(FIEBDC_Descomposicion("1", 1, "Hormigón HA-25", kM3, 3, 0.4), 1);
  ASSERT_EQ(FIEBDC_Descomposicion("1", 1, "Acero B500S", 3, 3, 40), 1);
  const CDescomposicion& inPrices = *presupuesto.codigos().descomposiciones.Busca(item);
  ASSERT_EQ(inPrices.hijos.size(), 2u);
  EXPECT_EQ(inPrices.rendimientos[0], "1.500000");
  const CDescomposicion& inBudget = *base.descomposiciones.Busca(item);
  ASSERT_EQ(inBudget.hijos.size(), 2u);
  EXPECT_EQ(inBudget.hijos[0], inPrices.hijos[0]);
  // Compared as a number, so the check does not depend on how many decimals the summed line is
  // written with. The steel line, added once, shows three in the budget, while the price-code
  // database writes six.
  EXPECT_DOUBLE_EQ(std::atof(inBudget.rendimientos[0].GetString()), 1.5);
  EXPECT_EQ(inBudget.factores[0], "1.000");
  EXPECT_EQ(inBudget.rendimientos[1], "40.000");
  EXPECT_EQ(base.conceptos.Busca(inPrices.hijos[0])->tipo, "3");
  // A bare description becomes the component's text in the budget, although the resolver files no
  // text record for it in the price-code database, as the first of its cases below shows.
  EXPECT_EQ(base.textos.Busca(inPrices.hijos[0])->texto, "Hormigón HA-25");
  // A position that does not exist adds nothing.
  std::size_t concepts = base.conceptos.Cuantos();
  EXPECT_EQ(FIEBDC_Descomposicion("1", 7, "Madera", kM3, 3, 1), 1);
  EXPECT_EQ(base.conceptos.Cuantos(), concepts);

  // A line without width and height leaves them empty and gives ~K its defaults.
  ASSERT_EQ(FIEBDC_Medicion("1", 1, "", "Zapata Z1", 2, 1.5, 0, 0), 1);
  ASSERT_EQ(measurement->Lineas(), 1u);
  EXPECT_EQ(measurement->unidades[0], "2.00");
  EXPECT_EQ(measurement->longitudes[0], "1.500000");
  EXPECT_EQ(measurement->latitudes[0], "");
  EXPECT_EQ(measurement->alturas[0], "");
  // The line alone amounts to 2 x 1.5 = 3, yet the total remains the 12.5 given with the work
  // item. Adding lines does not recompute it.
  EXPECT_EQ(measurement->total, "12.500000");
  EXPECT_EQ(base.coeficiente.letra, "K");
  EXPECT_EQ(base.coeficiente.DIVISA, Lista{"EUR"});
  EXPECT_EQ(base.coeficiente.DS, Lista{"2"});
  EXPECT_EQ(base.coeficiente.DSP, Lista{"6"});
  EXPECT_EQ(base.coeficiente.DN, Lista{"2"});
  EXPECT_EQ(base.coeficiente.DD, Lista{"6"});
  EXPECT_EQ(base.fusionarLineas, 1);
  // A position that does not exist adds no line with an empty child code.
  std::size_t keys = base.mediciones.Cuantos();
  EXPECT_EQ(FIEBDC_Medicion("1", 5, "", "Fuera", 1, 1, 1, 1), 1);
  EXPECT_EQ(FIEBDC_Medicion("9", 1, "", "Fuera", 1, 1, 1, 1), 1);
  EXPECT_EQ(base.mediciones.Cuantos(), keys);
  EXPECT_TRUE(presupuesto.avisos.mensajes.empty());
}

// Each use of a component copies its concept into the budget: the copy keeps the one price entry
// of its first use, not one more per work item (a stored ~C would carry as many empty prices), and
// a price the host gave it stays alone.
TEST(Presupuesto, AComponentOfManyWorkItemsKeepsOnePrice) {
  Presupuesto presupuesto;
  CFiebdc& base = presupuesto.base();
  ASSERT_EQ(FIEBDC_MeteExpediente("OBRA", "Obra", 0), 1);
  const std::string walls = Capitulo("Fábricas", "OBRA");
  int wall = 0, partition = 0;
  ASSERT_EQ(FIEBDC_Partida("Muro de ladrillo", kM2, 10, walls.c_str(), &wall), 1);
  ASSERT_EQ(FIEBDC_Partida("Tabique de ladrillo", kM2, 5, walls.c_str(), &partition), 1);
  // Three uses in two work items: the second repeats the component within one item, the third
  // brings it to another item. Both ways of meeting a concept that is already there are covered.
  for (int item : {wall, wall, partition})
    ASSERT_EQ(FIEBDC_Descomposicion(walls.c_str(), item, "Ladrillo perforado", kUd, 3, 20), 1);
  const CString item = base.descomposiciones.Busca(walls.c_str())->hijos[0];
  const CString brick = base.descomposiciones.Busca(item)->hijos[0];
  // This reference stays in use across the calls below, so they have to update the concept in
  // place. Putting a new object in the container would leave it dangling.
  const CConcepto& copy = *base.conceptos.Busca(brick);
  EXPECT_EQ(copy.precios, Lista{""});
  // The single empty price is written as one lone backslash. With an entry for each of the three
  // uses there would be three of them in that field.
  EXPECT_EQ(copy.Texto(), "~C|" + brick + "|ud|Ladrillo perforado|\\||3|\r\n");

  ASSERT_EQ(FIEBDC_C_Precio(brick, 0.35, 2, 1), 1);
  // A fourth use, now that a price is set: it must neither append an empty entry nor overwrite
  // 0.35.
  ASSERT_EQ(FIEBDC_Descomposicion(walls.c_str(), partition, "Ladrillo perforado", kUd, 3, 4), 1);
  EXPECT_EQ(copy.precios, Lista{"0.35"});
}

TEST(Presupuesto, ChapterCodesThatCannotBeGiven) {
  {
    Presupuesto presupuesto;
    // The first chapter under the project would get the code 1, which is the project's own.
    // Concepts are filed by code, so the two could not exist side by side, and the chapter is
    // refused with a message.
    ASSERT_EQ(FIEBDC_MeteExpediente("1", "Obra", 0), 1);
    EXPECT_EQ(Capitulo("Uno", "1", 0), "");
    ASSERT_EQ(presupuesto.avisos.mensajes.size(), 1u);
    EXPECT_EQ(presupuesto.avisos.mensajes[0],
              "El expediente no puede coincidir con el código del capítulo 1.\nCambie el código del expediente.");
    EXPECT_TRUE(presupuesto.base().descomposiciones.Busca("1")->hijos.empty());
  }
  {
    // Eleven characters do not fit the caller's buffer: nothing added, nothing written past it.
    Presupuesto presupuesto;
    ASSERT_EQ(FIEBDC_MeteExpediente("OBRA", "Obra", 0), 1);
    std::string parent = Capitulo("A", "OBRA");
    // Each level adds two characters: 1, 1.1, 1.1.1 and so on. After four steps the code has nine,
    // which still fits, and the next level would need eleven.
    for (int depth = 0; depth < 4; ++depth) parent = Capitulo(("Nivel " + std::to_string(depth)).c_str(), parent.c_str());
    EXPECT_EQ(parent, "1.1.1.1.1");
    // Allocated on the heap at its exact size, so that a memory checker can catch a write past the
    // end.
    auto buffer = std::make_unique<char[]>(11);
    EXPECT_EQ(FIEBDC_Capitulo("Hondo", "1.1.1.1.1", buffer.get(), 0), 0);
    EXPECT_EQ(std::string(buffer.get()), "");
    EXPECT_FALSE(presupuesto.base().conceptos.Busca("1.1.1.1.1.1"));
    EXPECT_TRUE(presupuesto.base().descomposiciones.Busca("1.1.1.1.1")->hijos.empty());
  }
  {
    Presupuesto presupuesto;  // no project, no parent
    // An unknown parent normally stands for the project. Without a project there is nothing to
    // fall back on, so the call gives 0 and an empty code, this time with no message.
    EXPECT_EQ(Capitulo("Uno", "X", 0), "");
    EXPECT_TRUE(presupuesto.avisos.mensajes.empty());
  }
}

TEST(Presupuesto, RejectedTextsAndAMissingPriceBase) {
  Presupuesto presupuesto;
  ASSERT_EQ(FIEBDC_MeteExpediente("OBRA", "Obra", 0), 1);
  ASSERT_EQ(Capitulo("Uno", "OBRA"), "1");
  int position = -1;
  // Neither part after the first has a space, so none can serve as the summary. The text is
  // refused before anything is added to the chapter.
  EXPECT_EQ(FIEBDC_Partida("Muro|M01|M02", kM2, 1, "1", &position), 0);
  EXPECT_EQ(presupuesto.avisos.mensajes.size(), 1u);
  EXPECT_TRUE(presupuesto.base().descomposiciones.Busca("1")->hijos.empty());
  // From here on codigos() must not be called, as it would follow a null pointer. The chapter
  // still exists, so the zeros below come from the absent price-code database. The fixture's
  // destructor sets null again, which changes nothing.
  COstrelaFIEApp::Get().ReemplazaCodigosPrecios(nullptr);
  EXPECT_EQ(FIEBDC_Partida("Muro", kM2, 1, "1", &position), 0);
  EXPECT_EQ(FIEBDC_Descomposicion("1", 1, "Ladrillo", kUd, 3, 1), 0);
}

// Price-code resolution ---------------------------------------------------------------------------

TEST(ResuelveCodigoPrecio, Cases) {
  const CString kUnaPalabra = "El resumen de la partida no puede tener una sola palabra:\r\n\r\n";
  const CString kEspacios = "El código de precio de la partida no puede tener espacios en blanco:\r\n\r\n";
  // The field message also decides which kind of case this is. Null means the text must resolve;
  // "una sola palabra" selects the first of the two sentences above, and other values select the
  // second.
  struct Caso {
    const char* name;
    void (*prepare)(CFiebdc& codes);
    const char* text;
    unsigned unit;
    int result;
    const char* code;
    const char* summary;         // returned
    const char* storedSummary;   // of the concept afterwards
    const char* storedText;      // null: no text record
    const char* message;         // prefix of the message shown
  };
  auto none = [](CFiebdc&) {};
  auto taken = [](CFiebdc& codes) { AnadeConcepto(codes, "M01", "Otro muro"); };
  // M01 belongs to another concept, while M01_02 has the wanted summary, unit and text. The
  // resolver has to find M01_02, although M01_01 is free and would be the next code to give out.
  auto variantFiled = [](CFiebdc& codes) {
    AnadeConcepto(codes, "M01", "Otro muro");
    AnadeConcepto(codes, "M01_02", "Muro de fábrica de ladrillo");
    codes.conceptos.Busca("M01_02")->unidad = "m2";
    codes.conceptos.Busca("M01_02")->tipo = "0";
    auto text = std::make_unique<CTexto>();
    text->codigo = "M01_02";
    text->texto = "Muro de ladrillo";
    codes.textos.Anade("M01_02", std::move(text));
  };
  // This concept is filed without a unit or type. The case expects the existing code back, with
  // the unit "m2" and the type "0" filled in.
  auto foundBySummary = [](CFiebdc& codes) { AnadeConcepto(codes, "0000000009", "Muro de ladrillo"); };
  // The first part is the description. Of the parts after it, one without spaces is the wished
  // code and one with spaces is the summary, in either order. Two parts without spaces leave no
  // summary, and two with spaces leave no code, so both are refused. Outer blanks are trimmed, and
  // only a space separates words, so M, tab, 01 passes as a code.
  const Caso kCasos[] = {
      {"bare description", none, "  Muro de ladrillo ", kM2, 1, "0000000002", "", "Muro de ladrillo", nullptr, nullptr},
      {"code then summary", none, "Muro de ladrillo|M01|Muro de fábrica de ladrillo", kM2, 1, "M01",
       "Muro de fábrica de ladrillo", "Muro de fábrica de ladrillo", "Muro de ladrillo", nullptr},
      {"summary then code", none, "Muro de ladrillo| Muro de fábrica de ladrillo |M01", kM2, 1, "M01",
       "Muro de fábrica de ladrillo", "Muro de fábrica de ladrillo", "Muro de ladrillo", nullptr},
      {"a tab is no word break", none, "Muro|M\t01|", kM2, 1, "M\t01", "", "Muro", nullptr, nullptr},
      {"two single words", none, "Muro|M01|Muro", kM2, 0, "", "", nullptr, nullptr, "una sola palabra"},
      {"two summaries", none, "Muro|M 01|Muro de ladrillo", kM2, 0, "", "", nullptr, nullptr, "espacios en blanco"},
      {"taken code", taken, "Muro de ladrillo|M01|Muro de fábrica", kM2, 1, "M01_01", "Muro de fábrica",
       "Muro de fábrica", "Muro de ladrillo", nullptr},
      {"filed as a variant", variantFiled, "Muro de ladrillo|M01|Muro de fábrica de ladrillo", kM2, 1, "M01_02",
       "Muro de fábrica de ladrillo", "Muro de fábrica de ladrillo", "Muro de ladrillo", nullptr},
      {"found by summary", foundBySummary, "Muro de ladrillo", kM2, 1, "0000000009", "", "Muro de ladrillo", nullptr,
       nullptr},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.name);
    AvisosGrabados avisos;
    std::unique_ptr<CFiebdc> codes = CodigosSembrados();
    caso.prepare(*codes);
    // Counted after prepare, so the concepts a case files itself do not count as additions.
    std::size_t before = codes->conceptos.Cuantos();
    CResolutorPrecios resolutor(*codes);
    PrecioResuelto price;
    ASSERT_EQ(resolutor.ResuelveCodigoPrecio(caso.text, caso.unit, 0, price), caso.result);
    if (caso.message) {
      ASSERT_EQ(avisos.mensajes.size(), 1u);
      EXPECT_EQ(avisos.mensajes[0], (caso.result == 0 && CString(caso.message) == "una sola palabra" ? kUnaPalabra : kEspacios) +
                                        "\"" + caso.text + "\"");
      // A refusal must come before the first change: no concept added and nothing entered under
      // the root.
      EXPECT_EQ(codes->conceptos.Cuantos(), before);
      EXPECT_TRUE(codes->descomposiciones.Busca("OSTRELA")->hijos.empty());
      continue;
    }
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(price.codigo, caso.code);
    // The returned summary is what the text itself supplied. For a bare description it is empty,
    // even though the concept is filed with the description as its summary.
    EXPECT_EQ(price.resumen, caso.summary);
    const CConcepto* concepto = codes->conceptos.Busca(caso.code);
    ASSERT_TRUE(concepto);
    EXPECT_EQ(concepto->resumen, caso.storedSummary);
    EXPECT_EQ(concepto->unidad, "m2");
    EXPECT_EQ(concepto->tipo, "0");
    const CTexto* text = codes->textos.Busca(caso.code);
    EXPECT_EQ(text != nullptr, caso.storedText != nullptr);
    // The check above does not stop the test when it fails, so both pointers are tested again
    // before use.
    if (text && caso.storedText) {
      EXPECT_EQ(text->texto, caso.storedText);
    }
    // Asked again, the same code, and nothing new.
    std::size_t after = codes->conceptos.Cuantos();
    PrecioResuelto again;
    // For the taken code this means getting M01_01 back, not moving on to M01_02.
    ASSERT_EQ(resolutor.ResuelveCodigoPrecio(caso.text, caso.unit, 0, again), 1);
    EXPECT_EQ(again.codigo, caso.code);
    EXPECT_EQ(codes->conceptos.Cuantos(), after);
  }
}

TEST(ResuelveCodigoPrecio, AnotherUnitRefilesTheConcept) {
  std::unique_ptr<CFiebdc> codes = CodigosSembrados();
  CResolutorPrecios resolutor(*codes);
  PrecioResuelto price;
  // The second part has spaces, so it is the summary and no code is wished for. The description
  // goes to a text record, which the later steps need in order to find this concept again.
  ASSERT_EQ(resolutor.ResuelveCodigoPrecio("Muro de ladrillo|Muro de fábrica", kM2, 0, price), 1);
  ASSERT_EQ(price.codigo, "0000000002");
  // The resolver did not make this record. It is added by hand so that the change of code below
  // has a decomposition to carry along.
  auto components = std::make_unique<CDescomposicion>();
  components->codigo = price.codigo;
  codes->descomposiciones.Anade(price.codigo, std::move(components));
  // Occupies P01, so the wish for it below has to end in a variant.
  AnadeConcepto(*codes, "P01", "Otro");

  // Another unit without a wished code keeps the numeric code.
  ASSERT_EQ(resolutor.ResuelveCodigoPrecio("Muro de ladrillo|Muro de fábrica", kM3, 0, price), 1);
  EXPECT_EQ(price.codigo, "0000000002");
  EXPECT_EQ(codes->conceptos.Busca("0000000002")->unidad, "m3");

  // With a wished code that is taken: re-filed under its first free variant, text and
  // decomposition with it, and renamed among the root's children.
  ASSERT_EQ(resolutor.ResuelveCodigoPrecio("Muro de ladrillo|P01|Muro de fábrica", kM2, 4, price), 1);
  EXPECT_EQ(price.codigo, "P01_01");
  EXPECT_FALSE(codes->conceptos.Busca("0000000002"));
  EXPECT_FALSE(codes->textos.Busca("0000000002"));
  EXPECT_FALSE(codes->descomposiciones.Busca("0000000002"));
  const CConcepto* concepto = codes->conceptos.Busca("P01_01");
  ASSERT_TRUE(concepto);
  // The code is held both as the key and inside the record. Both have to change together, here and
  // in the text and the decomposition.
  EXPECT_EQ(concepto->codigo, "P01_01");
  EXPECT_EQ(concepto->unidad, "m2");
  EXPECT_EQ(concepto->tipo, "4");
  EXPECT_EQ(codes->textos.Busca("P01_01")->codigo, "P01_01");
  EXPECT_EQ(codes->descomposiciones.Busca("P01_01")->codigo, "P01_01");
  EXPECT_EQ(codes->descomposiciones.Busca("OSTRELA")->hijos, Lista{"P01_01"});

  // Found again through its text under the new code; dropping the summary drops the text.
  ASSERT_EQ(resolutor.ResuelveCodigoPrecio("Muro de ladrillo|P01", kM2, 4, price), 1);
  EXPECT_EQ(price.codigo, "P01_01");
  EXPECT_FALSE(codes->textos.Busca("P01_01"));
  EXPECT_EQ(codes->conceptos.Busca("P01_01")->resumen, "Muro de ladrillo");
  // A code without digits only, asked without a wished code, gets a numeric one.
  ASSERT_EQ(resolutor.ResuelveCodigoPrecio("Muro de ladrillo", kM2, 4, price), 1);
  EXPECT_TRUE(SoloDigitos(price.codigo));
  EXPECT_EQ(price.codigo.GetLength(), 10);
}

TEST(ResuelveCodigoPrecio, CodeHelpers) {
  std::unique_ptr<CFiebdc> codes = CodigosSembrados();
  CResolutorPrecios resolutor(*codes);
  EXPECT_EQ(resolutor.NuevoCodigoNumerico(), "0000000002");
  AnadeConcepto(*codes, "0000000002", "x");
  EXPECT_EQ(resolutor.NuevoCodigoNumerico(), "0000000003");
  EXPECT_EQ(resolutor.CodigoUnico("M01"), "M01");
  AnadeConcepto(*codes, "M01", "x");
  CString expected[] = {"M01_01", "M01_02"};
  // CodigoUnico proposes a code without reserving it. The same variant would come back until it is
  // filed, hence the addition inside the loop.
  for (const CString& variant : expected) {
    EXPECT_EQ(resolutor.CodigoUnico("M01"), variant);
    AnadeConcepto(*codes, variant, "x");
  }
  // Uses up the rest of the two-digit variants. The number is padded to two digits but not limited
  // to them, so M01_100 follows M01_99.
  for (int i = 3; i <= 99; ++i) {
    CString variant;
    variant.Format("M01_%02i", i);
    AnadeConcepto(*codes, variant, "x");
  }
  EXPECT_EQ(resolutor.CodigoUnico("M01"), "M01_100");
  // The code given may be the key of the very entry that moves.
  EXPECT_EQ(resolutor.CambiaCodigo(codes->conceptos.Registros().begin()->first, "Z9"), "Z9");
  EXPECT_EQ(codes->conceptos.Busca("Z9")->codigo, "Z9");
  EXPECT_FALSE(codes->conceptos.Busca("0000000002"));

  struct Variante {
    const char* code;
    const char* base;
    bool result;
  };
  // A variant is the base itself, or the base followed by an underscore and nothing but digits.
  // M01_ passes with no digits at all, M01_0a fails on its letter, and an empty base matches
  // nothing, not even an empty code.
  const Variante kVariantes[] = {
      {"M01", "M01", true},   {"M01_02", "M01", true}, {"M01_", "M01", true}, {"M01_0a", "M01", false},
      {"M01X02", "M01", false}, {"M0", "M01", false},  {"M01", "", false},     {"", "", false},
  };
  for (const Variante& v : kVariantes) EXPECT_EQ(EsVarianteDeCodigo(v.code, v.base), v.result) << v.code << " " << v.base;
  // No characters means none that is not a digit. This agrees with M01_ being accepted as a
  // variant above.
  EXPECT_TRUE(SoloDigitos(""));
  EXPECT_TRUE(SoloDigitos("0123456789"));
  EXPECT_FALSE(SoloDigitos("12a"));
  EXPECT_FALSE(SoloDigitos("-1"));
}

// Round trip ---------------------------------------------------------------------------------------

namespace {

// Answers the application's dialogs without a user, so the export can run in a test. It registers
// itself on construction and withdraws on destruction; the application is handed a plain pointer,
// so the object has to outlive every call that may open a dialog.
class DestinoFichero : public IDialogos {
 public:
  explicit DestinoFichero(const std::string& path) : m_path(path.c_str()) { COstrelaFIEApp::Get().AsignaDialogos(this); }
  ~DestinoFichero() override { COstrelaFIEApp::Get().AsignaDialogos(nullptr); }
  bool AbrirFicheros(const char*, const char*, bool, std::vector<CString>&) override { return false; }
  bool GuardarFichero(const char*, const char*, CString& path) override {
    path = m_path;
    return true;
  }
  bool TipoPrograma(int& destino, CString& formato) override {
    destino = 0;
    formato = "FIEBDC-3/2020";
    return true;
  }

 private:
  CString m_path;
};

// Builds the same small budget each time; gives the codes its work items and components got.
std::vector<CString> ConstruyePresupuesto() {
  // Uses FIEBDC_Abrir and not the fixture above, because the round trip depends on the price-code
  // database that is kept in a file between two openings.
  EXPECT_EQ(FIEBDC_Abrir(), 1);
  EXPECT_EQ(FIEBDC_MeteExpediente("$$OBRA00000001$$", "Nave industrial", 0), 1);
  std::string foundations = Capitulo("Cimentación|Zapatas y vigas de atado", "OBRA00000001");
  std::string walls = Capitulo("Fábricas", "OBRA00000001");
  std::string inner = Capitulo("Tabiques", walls.c_str());
  int concrete = 0, brick = 0, partition = 0;
  EXPECT_EQ(FIEBDC_Partida("Hormigón en zapatas|HZ01|Hormigón armado HA-25 en zapatas", kM3, 12.5, foundations.c_str(),
                           &concrete), 1);
  EXPECT_EQ(FIEBDC_Descomposicion(foundations.c_str(), concrete, "Hormigón HA-25|Hormigón HA-25/B/20/IIa", kM3, 3, 1.05), 1);
  EXPECT_EQ(FIEBDC_Descomposicion(foundations.c_str(), concrete, "Acero B500S", 3, 3, 40), 1);
  // Same component again, so its line becomes 40 + 5 = 45 and no further code is given out.
  EXPECT_EQ(FIEBDC_Descomposicion(foundations.c_str(), concrete, "Acero B500S", 3, 3, 5), 1);
  EXPECT_EQ(FIEBDC_Medicion(foundations.c_str(), concrete, "", "Zapata Z1", 4, 2, 2, 0.8), 1);
  EXPECT_EQ(FIEBDC_Medicion(foundations.c_str(), concrete, "", "Zapata Z2", 2, 1.5, 1.5, 0), 1);
  EXPECT_EQ(FIEBDC_Partida("Muro de ladrillo|Muro de fábrica de ladrillo perforado", kM2, 80, walls.c_str(), &brick), 1);
  EXPECT_EQ(FIEBDC_Descomposicion(walls.c_str(), brick, "Ladrillo perforado", kUd, 3, 55), 1);
  EXPECT_EQ(FIEBDC_Medicion(walls.c_str(), brick, "", "Fachada norte", 1, 20, 0, 4), 1);
  EXPECT_EQ(FIEBDC_Partida("Tabique de placa de yeso", kM2, 35, inner.c_str(), &partition), 1);
  std::vector<CString> codes;
  const CFiebdc& base = *COstrelaFIEApp::Get().base;
  for (const std::string& chapter : {foundations, walls, inner}) {
    const CDescomposicion& children = *base.descomposiciones.Busca(chapter.c_str());
    for (std::size_t i = 0; i < children.hijos.size(); ++i) {
      // The walls chapter lists the inner chapter beside its work item. A nonzero category marks
      // such a chapter; it is skipped here and its own items are collected when its turn comes in
      // the outer loop.
      if (children.categoriasHijos[i] != 0) continue;
      codes.push_back(children.hijos[i]);
      if (const CDescomposicion* components = base.descomposiciones.Busca(children.hijos[i]))
        codes.insert(codes.end(), components->hijos.begin(), components->hijos.end());
    }
  }
  return codes;
}

}  // namespace

TEST(Presupuesto, ExportsReadsBackAndKeepsItsCodes) {
  // A file left by an earlier run would already hold codes, and the fixed list below expects
  // numbering from a newly seeded database.
  std::filesystem::remove(COstrelaFIEApp::DameFicheroCodigosPrecios().GetString());
  AvisosGrabados avisos;
  std::string path = Carpeta() + "presupuesto.bc3";
  DestinoFichero destino(path);
  std::vector<CString> codes = ConstruyePresupuesto();
  // HZ01 comes second after the root, so numbering goes on at 3: the concrete and steel components
  // take 3 and 4, the wall 5, its brick 6 and the partition 7. Steel used twice takes one number.
  EXPECT_EQ(codes, (std::vector<CString>{"HZ01", "0000000003", "0000000004", "0000000005", "0000000006", "0000000007"}));
  ASSERT_EQ(FIEBDC_Exportar(), 1);
  // Refers to the current database, which the second build opens anew. The comparisons with it
  // must therefore stay ahead of that call.
  const CFiebdc& built = *COstrelaFIEApp::Get().base;

  CFiebdc read;
  Carga(read, path);
  EXPECT_EQ(read.codigoRaiz, "OBRA00000001");
  ASSERT_EQ(read.conceptos.Cuantos(), built.conceptos.Cuantos());
  for (const auto& [code, concepto] : built.conceptos.Registros()) {
    SCOPED_TRACE(code.GetString());
    const CConcepto* back = read.conceptos.Busca(code);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->resumen, concepto->resumen);
    EXPECT_EQ(back->unidad, concepto->unidad);
    EXPECT_EQ(back->tipo, concepto->tipo);
    const CTexto* text = built.textos.Busca(code);
    const CTexto* textBack = read.textos.Busca(code);
    // A missing text record counts as an empty one. A chapter without long text has an empty
    // record in the built budget, which need not exist after reading.
    EXPECT_EQ(textBack ? textBack->texto : Campo(), text ? text->texto : Campo());
  }
  ASSERT_EQ(read.descomposiciones.Cuantos(), built.descomposiciones.Cuantos());
  for (const auto& [code, children] : built.descomposiciones.Registros()) {
    SCOPED_TRACE(code.GetString());
    const CDescomposicion* back = read.descomposiciones.Busca(code);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hijos, children->hijos);
    ASSERT_EQ(back->rendimientos.size(), children->rendimientos.size());
    // Compared as numbers, since the budget and the file may write different counts of decimals
    // for the same yield.
    for (std::size_t i = 0; i < children->rendimientos.size(); ++i)
      EXPECT_DOUBLE_EQ(std::atof(back->rendimientos[i].GetString()), std::atof(children->rendimientos[i].GetString()));
  }
  ASSERT_TRUE(read.descomposiciones.Busca("HZ01"));
  EXPECT_EQ(read.descomposiciones.Busca("HZ01")->rendimientos[1], "45.000000");
  ASSERT_EQ(read.mediciones.Cuantos(), built.mediciones.Cuantos());
  for (const auto& [key, measurement] : built.mediciones.Registros()) {
    SCOPED_TRACE(key.GetString());
    // The built budget files measurements by chapter and position, so its own key would not find
    // them in the database that was read.
    const CMedicion* back = read.mediciones.Busca(measurement->ClaveDeLectura());  // filed as read
    ASSERT_TRUE(back);
    EXPECT_EQ(back->codigoHijo, measurement->codigoHijo);
    EXPECT_EQ(back->total, measurement->total);
    EXPECT_EQ(back->comentarios, measurement->comentarios);
    EXPECT_EQ(back->unidades, measurement->unidades);
    EXPECT_EQ(back->longitudes, measurement->longitudes);
    EXPECT_EQ(back->latitudes, measurement->latitudes);
    EXPECT_EQ(back->alturas, measurement->alturas);
  }
  EXPECT_EQ(read.coeficiente.DIVISA, Lista{"EUR"});

  // The price-code file written by the export gives the same codes to the same budget.
  EXPECT_EQ(ConstruyePresupuesto(), codes);
  EXPECT_TRUE(avisos.mensajes.empty());
  FIEBDC_Cerrar();
}
