// The shipped document templates and style sheets: every document in the six languages, only the
// value ids the program sets for that document, IF and FOR blocks closed in order, and a build with
// every value set ends without a report. The budget, the report and the detail sheet are then made
// into PDFs with two style sheets, and their text read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OstrelaDoc/OstrelaDocCtrl.h"
#include "OstrelaDoc/tests/DocTestSupport.h"
#include "Platform/Core/Shell.h"

using docfixture::ReadFile;

namespace {

// Checks the templates in two ways: as plain text, against a table of the ids set for each
// document, and by building them through the control. The table drives both: the text test scans
// the commands with Ordenes and keeps open blocks on a stack, while Construir walks the same ids
// to set values. The later tests set realistic values by hand, then convert the page and read the
// PDF with command-line tools. The control is used in one order: open, set values, build, close,
// and after that convert.
const std::string kPlantillas = KV_BINARY_DIR "/Plantillas/";
constexpr const char* kIdiomas[] = {"ESN", "ENG", "FRA", "ITA", "DEU", "PTB"};

// Both ends are included, and mas comes in by value, so nested calls pile up ids without changing
// the caller's set: Rango(530, 530, presupuesto) is a copy with one id more.
std::set<int> Rango(int desde, int hasta, std::set<int> mas = {}) {
  for (int id = desde; id <= hasta; ++id) mas.insert(id);
  return mas;
}

// The values the program sets for each document; ids used as a count (FOR) or a condition (IF).
struct Documento {
  const char* nombre;
  std::set<int> ids;
  // Both must be subsets of ids: Construir walks ids alone, so a count or condition left out of it
  // would get no value, and the text test would reject its IF or FOR.
  std::set<int> cuentas, condiciones;
};

const std::vector<Documento>& TablaDocumentos() {
  static const std::set<int> presupuesto = [] {
    std::set<int> ids = Rango(500, 507, {20, 40, 27, 5215, 5216, 5218, 5220, 510, 520, 700, 702, 703, 704});
    return Rango(800, 803, ids);
  }();
  static const std::vector<Documento> documentos = {
      {"NoCalculado", {20, 40}, {}, {}},
      {"Presupuesto", presupuesto, {500, 700, 800}, {801}},
      {"PresupuestoNbox", Rango(530, 530, presupuesto), {500, 700, 800}, {801}},
      {"Memoria",
       Rango(2300, 2305, Rango(1300, 1308, Rango(300, 308, Rango(4101, 4110, Rango(101, 106, Rango(1101, 1105,
             Rango(2100, 2102, {20, 40, 4000, 4112, 1, 3, 1000, 1003, 2000, 2003}))))))),
       {3, 1003, 2003}, {4000, 1, 1000, 2000}},
  };
  return documentos;
}

std::string Fichero(const char* documento, const char* idioma) {
  // The Spanish file has no suffix: Memoria.htm against Memoria-ENG.htm.
  return kPlantillas + documento + (std::string(idioma) == "ESN" ? "" : std::string("-") + idioma) + ".htm";
}

struct Orden {
  std::string nombre;
  int id;
};

// The commands of a template, read as the engine reads them; false when a "~" is left open.
bool Ordenes(const std::string& texto, std::vector<Orden>& ordenes) {
  std::size_t i = 0;
  while ((i = texto.find('~', i)) != std::string::npos) {
    const std::size_t nombre = texto.find('~', i + 1);
    // npos is passed on as it is, because npos + 1 wraps to 0 and the search would start again at
    // the top of the text and find an earlier "~".
    const std::size_t argumento = nombre == std::string::npos ? nombre : texto.find('~', nombre + 1);
    if (argumento == std::string::npos) return false;
    // "~FOR~500~" gives {FOR, 500}. atoi turns an argument that is no number into 0, an id that no
    // document in the table has.
    ordenes.push_back({texto.substr(i + 1, nombre - i - 1), std::atoi(texto.substr(nombre + 1, argumento - nombre - 1).c_str())});
    // Continues after the third "~", so a command does not share its closing mark with the next
    // one.
    i = argumento + 1;
  }
  return true;
}

}  // namespace

TEST(Plantillas, EveryDocumentUsesOnlyItsValuesAndClosesItsBlocksInEveryLanguage) {
  for (const Documento& documento : TablaDocumentos())
    for (const char* idioma : kIdiomas) {
      const std::string ruta = Fichero(documento.nombre, idioma);
      SCOPED_TRACE(ruta);
      ASSERT_TRUE(std::filesystem::exists(ruta));  // a missing translation
      const std::string texto = ReadFile(ruta);
      EXPECT_NE(texto.find("charset=windows-1252"), std::string::npos);
      // 0xC3 is the first of the two UTF-8 bytes of letters such as á and é. In windows-1252 it is
      // the capital Ã, so a template cannot hold that letter either.
      EXPECT_EQ(texto.find("\xC3"), std::string::npos);  // no UTF-8 accents
      std::vector<Orden> ordenes;
      ASSERT_TRUE(Ordenes(texto, ordenes));
      std::vector<Orden> abiertas;
      for (const Orden& o : ordenes) {
        SCOPED_TRACE(o.nombre + " " + std::to_string(o.id));
        if (o.nombre == "R" || o.nombre == "IF" || o.nombre == "FOR") {
          EXPECT_TRUE(documento.ids.count(o.id));
          if (o.nombre == "IF") {
            EXPECT_TRUE(documento.condiciones.count(o.id));
          }
          if (o.nombre == "FOR") {
            EXPECT_TRUE(documento.cuentas.count(o.id));
          }
          if (o.nombre != "R") abiertas.push_back(o);
        } else if (o.nombre == "ELSE" || o.nombre == "ENDIF" || o.nombre == "ENDFOR") {
          // An ELSE or an end must match the block opened last and repeat its id, so blocks nest
          // without crossing. This check is fatal because back() on an empty vector is undefined.
          ASSERT_FALSE(abiertas.empty());
          EXPECT_EQ(abiertas.back().nombre, o.nombre == "ENDFOR" ? "FOR" : "IF");
          EXPECT_EQ(abiertas.back().id, o.id);
          // ELSE leaves its IF on the stack for the ENDIF to close.
          if (o.nombre != "ELSE") abiertas.pop_back();
        } else {
          ADD_FAILURE() << "command not used by the program's templates";  // PROGBAR among them
        }
      }
      EXPECT_TRUE(abiertas.empty());
    }
}

class Documentos : public testing::Test {
 protected:
  // The template built with two rows of every list and every value set: the output's text.
  std::string Construir(const Documento& documento, const std::string& plantilla, const std::string& salida) {
    // EXPECT and not ASSERT, which gtest allows only in functions that return void; a failure is
    // recorded and the build goes on.
    EXPECT_TRUE(control.OpenDocuments(plantilla.c_str(), salida.c_str(), FALSE));
    for (int id : documento.ids) {
      // The kind of value follows the command that uses the id: a number for FOR, a flag for IF,
      // text for the rest. The text is the id after a v, such as v502, set once although the lists
      // have two rows.
      if (documento.cuentas.count(id)) control.SetLong(id, 2);
      else if (documento.condiciones.count(id)) control.SetControl(id, TRUE);
      else control.SetString(id, ("v" + std::to_string(id)).c_str());
    }
    EXPECT_TRUE(control.BuildDocument());
    EXPECT_EQ(control.GetErrorString(), "");
    control.CloseDocuments(FALSE);
    control.RemoveAll();
    return ReadFile(salida);
  }

  // Members are destroyed in reverse order, so the folder and the ui outlive the control.
  docfixture::TempFolder carpeta;
  docfixture::RecordingUi ui;
  COstrelaDocCtrl control;
};

TEST_F(Documentos, EveryTemplateBuildsWithoutAReport) {
  for (const Documento& documento : TablaDocumentos())
    for (const char* idioma : kIdiomas) {
      const std::string ruta = Fichero(documento.nombre, idioma);
      SCOPED_TRACE(ruta);
      const std::string salida = Construir(documento, ruta, carpeta / "salida.htm");
      // No value set by Construir holds a "~", so one found in the output is a command the build
      // did not consume.
      EXPECT_EQ(salida.find('~'), std::string::npos);
      // Nothing here clears the messages between passes: after one message the later templates
      // fail too, and the first failure is the one to look at.
      EXPECT_TRUE(ui.messages.empty());
    }
}

namespace {

std::string Herramienta(const std::vector<CString>& argv, const std::string& salida) {
  // The exit status is not looked at; callers judge by the text the tool wrote.
  kv::RunProcess(argv, true, salida.c_str());
  return ReadFile(salida);
}

struct Linea {
  const char *codigo, *texto, *cantidad, *precio, *neto, *total;
};
// The figures agree with the 10 given to id 5220 and the 43,57 given to id 507: 13,17 less 10 % is
// 11,85, times 3 is 35,55, and 35,55 + 3,60 + 4,42 = 43,57. They are set as text, so a changed
// line needs a new total by hand.
constexpr Linea kLineas[] = {
    {"KT00001", "Tubo de aluminio azul 20 (barra de 5,8 m)", "3", "13,17", "11,85", "35,55"},
    {"KA00001", "Manguito 20", "4", "1,00", "0,90", "3,60"},
    {"KV00003", "Válvula de bola 1/2\"", "2", "2,46", "2,21", "4,42"},
};
// The currency symbols as the program gives them, and as a PDF reader shows them.
constexpr std::pair<const char*, const char*> kMonedas[] = {
    {"&#8364;", "\xE2\x82\xAC"}, {"C&#0036;", "C$"}, {"&#0036;", "$"}, {"&#0163;", "\xC2\xA3"}, {"&#8377;", "\xE2\x82\xB9"}};

}  // namespace

TEST_F(Documentos, BudgetsAndReportsBecomeA4PdfsWithTheirCodesSymbolsAndTotals) {
  const char* hojas[] = {"Segoe - Office", "Times - Clasico"};
  int caso = 0;
  for (const char* idioma : {"ESN", "ENG"})
    for (const char* hoja : hojas)
      for (const char* nombre : {"Presupuesto", "PresupuestoNbox", "Memoria"}) {
        // The 12 cases cycle through 5 currencies, and the Memoria ones use up a turn without
        // checking the symbol. The budgets still meet all five, but "$" just once, in case index 7
        // (7 % 5 = 2), so reordering the loops can lose a symbol. The increment also makes each
        // file name unique, as the style sheet is not part of it.
        const auto [moneda, simbolo] = kMonedas[caso++ % std::size(kMonedas)];
        const std::string html = carpeta / (std::string(nombre) + "-" + idioma + "-" + std::to_string(caso) + ".htm");
        SCOPED_TRACE(html);
        ASSERT_TRUE(control.OpenDocuments(Fichero(nombre, idioma).c_str(), html.c_str(), FALSE));
        control.SetString(20, (kPlantillas + "Estilos/" + hoja + ".css").c_str());
        control.SetString(40, "");
        std::vector<const char*> esperados;
        if (std::string(nombre) == "Memoria") {
          control.SetControl(4000, TRUE);
          // Odd ids take a label and even ids its value: five pairs.
          for (int id = 4101; id <= 4110; ++id) control.SetString(id, id % 2 ? "Caudal aportado" : "1.200,00 l/min");
          control.SetString(4112, "7,00 bar");
          const char* unidades[] = {"mm", "m", "l/min", "m/s", "mbar", "mbar"};
          for (int i = 0; i < 6; ++i) control.SetString(101 + i, unidades[i]);
          // List values are set again for each row, in row order, so the count of 2 goes with two
          // rounds of ids 300 to 308.
          control.SetLong(3, 2);
          control.SetControl(1, TRUE);
          for (const char* fila : {"TUB01", "TUB02"})
            for (int id = 300; id <= 308; ++id) control.SetString(id, id == 300 ? fila : "22,5");
          for (int id = 1101; id <= 1105; ++id) control.SetString(id, "bar");
          // An empty list with its condition off: ids 1300 to 1308 get no value in this test, and
          // the build must still succeed.
          control.SetLong(1003, 0);
          control.SetControl(1000, FALSE);
          for (int id = 2100; id <= 2102; ++id) control.SetString(id, "bar");
          control.SetLong(2003, 1);
          control.SetControl(2000, TRUE);
          for (int id = 2300; id <= 2305; ++id) control.SetString(id, id == 2300 ? "Toma rápida 01" : "6,5");
          esperados = {"TUB01", "TUB02", "Toma r\xC3\xA1pida 01", "7,00 bar"};
        } else {
          control.SetString(27, kPlantillas.c_str());
          control.SetString(5215, "Nave 3");
          control.SetString(5216, "Ampliación de la red de aire");
          control.SetString(5218, "15/12/2026");
          control.SetDoubleFix(5220, 2, 10);
          control.SetLong(500, LONG(std::size(kLineas)));
          for (const Linea& l : kLineas) {
            control.SetString(501, l.codigo);
            control.SetString(502, l.texto);
            control.SetString(503, l.cantidad);
            // Set for both budgets, though the table gives 530 to PresupuestoNbox alone; the plain
            // one must build with the value unused.
            control.SetString(530, "1b - 2u");
            control.SetString(504, l.precio);
            control.SetString(505, l.neto);
            control.SetString(506, l.total);
            esperados.push_back(l.codigo);
          }
          control.SetLong(700, 1);
          control.SetString(702, "ud");
          control.SetString(703, "Compresor de tornillo");
          control.SetString(704, "1");
          control.SetLong(800, 0);
          control.SetControl(801, FALSE);
          control.SetString(507, "43,57");
          control.SetString(510, moneda);
          control.SetString(520, "EUR");
          // pdftotext writes UTF-8, so accents are expected as those bytes, and the currency as
          // the symbol a reader sees, not the entity put in the page.
          esperados.insert(esperados.end(), {"43,57", simbolo, "V\xC3\xA1lvula de bola", "Ampliaci\xC3\xB3n"});
        }
        ASSERT_TRUE(control.BuildDocument()) << control.GetErrorString();
        control.CloseDocuments(FALSE);
        control.RemoveAll();

        control.HTMLToPDFPageSize("A4");
        control.HTMLToPDFMargins("1.5cm", "1.5cm", "3.0cm", "3.0cm");
        ASSERT_TRUE(control.HTMLToPDFConvert(html.c_str(), "", FALSE));
        // The PDF is looked for beside the page, with the four characters of ".htm" replaced.
        const std::string pdf = html.substr(0, html.size() - 4) + ".pdf";
        // 210 x 297 mm at 72 points to the inch is 595 x 842 when rounded; the match is on the
        // printed text, so a size printed with decimals fails.
        EXPECT_NE(Herramienta({"pdfinfo", pdf.c_str()}, carpeta / "info.txt").find("595 x 842 pts (A4)"), std::string::npos);
        const std::string texto = Herramienta({"pdftotext", "-layout", pdf.c_str(), "-"}, carpeta / "texto.txt");
        for (const char* esperado : esperados) EXPECT_NE(texto.find(esperado), std::string::npos) << esperado << "\n" << texto;
        // The pages, for a person to look at, beside the test's working folder.
        const std::string png = std::string("plantilla-") + nombre + "-" + idioma + "-" + std::to_string(caso);
        // A failure here does not fail the test. The relative name puts the picture of the first
        // page in the working directory.
        kv::RunProcess({"pdftoppm", "-r", "50", "-png", "-f", "1", "-l", "1", "-singlefile", pdf.c_str(), png.c_str()}, true,
                       (carpeta / "ppm.txt").c_str());
      }
}

TEST_F(Documentos, TheDetailSheetIsOneFullPage) {
  const std::string html = carpeta / "Detalle.htm";
  ASSERT_TRUE(control.OpenDocuments((kPlantillas + "Detalle.htm").c_str(), html.c_str(), FALSE));
  control.SetString(10, "15/12/2026 10:00:00");
  // The program writes the sheet's picture beside the page and names it alone.
  std::filesystem::copy_file(KV_TEST_DATA_DIR "/hoja.png", carpeta / "hoja.png");
  // A bare name is resolved from the page's own folder, so the copy has to be there before the
  // conversion.
  control.SetString(100, "hoja.png");
  ASSERT_TRUE(control.BuildDocument()) << control.GetErrorString();
  control.CloseDocuments(FALSE);
  control.HTMLToPDFPageSize("A3");
  control.HTMLToPDFOrientation("Landscape");
  control.HTMLToPDFMargins("0mm", "0mm", "0mm", "0mm");
  control.HTMLToPDFPageWidth("420mm");
  control.HTMLToPDFPageHeight("297mm");
  ASSERT_TRUE(control.HTMLToPDFConvert(html.c_str(), "", FALSE)) << (ui.messages.empty() ? "" : ui.messages.back());
  const std::string info = Herramienta({"pdfinfo", (carpeta / "Detalle.pdf").c_str()}, carpeta / "info.txt");
  // The newline keeps 10 or 12 pages from matching; the spaces are pdfinfo's own column layout.
  EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
  kv::RunProcess({"pdftoppm", "-r", "30", "-png", "-singlefile", (carpeta / "Detalle.pdf").c_str(), "plantilla-detalle"}, true,
                 (carpeta / "ppm.txt").c_str());
}
