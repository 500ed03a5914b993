// The exchange entry points: the import dialog's filters and dispatch, the export dispatcher, the
// converter walk with a recording converter, layered exports that give every layer its flags
// back, the own drawing found inside another file and loaded or merged, the tokenizer and dates.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "OstrelaCAD/Engine/BuscarDibujo.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/FechaFichero.h"
#include "OstrelaCAD/Engine/Intercambio.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Engine/Tokenizador.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Core/File.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace cadtest {
namespace {

// Drives the import and export entry points without a user: hooks answer the file dialogs and
// message boxes, and the fixture keeps what they showed for the tests to check. Files are written
// to a test folder, read back through the engine and, where a drawing must stay untouched, saved
// before and after and compared as the bytes this function returns. A recording converter notes
// the order of the export walk. Tests on hand-made buffers and values cover the search for an
// embedded drawing, the alpha check, the tokenizer and the date text.
std::string Bytes(const std::filesystem::path& ruta) {
  std::ifstream archivo(ruta, std::ios::binary);
  std::ostringstream texto;
  texto << archivo.rdbuf();
  return texto.str();
}

// Each test starts with layer "0" as the current one. Hooks may be changed within a test, since
// setting a new one replaces the answer given to the next dialog.
class IntercambioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    capa = motor->NuevaCapa("0", kCFlagActual);
    carpeta = CarpetaPrueba("IntercambioTest");
    // Keeps the text of each box and answers with respuestaMensaje, read when the box appears, so
    // a test can change the answer after SetUp.
    kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
      mensajes.push_back(caja.text);
      return respuestaMensaje;
    });
  }
  void TearDown() override {
    // Both hooks hold a pointer to this fixture, so they are cleared before it goes; a later
    // dialog would otherwise call into a destroyed object.
    kv::SetMessageBoxHook({});
    kv::SetFileDialogHook({});
    EngineTest::TearDown();
  }
  // With no layer given the line goes to the current one, which the tests rely on when they look
  // for it in layer "0".
  CLinea* Linea(double x1, double y1, double x2, double y2, CCapa* en = nullptr) {
    auto* linea = new CLinea(CLinea::Rectangulo{x1, y1, x2, y2}, nullptr);
    motor->AnadeEntidad(linea, en);
    return linea;
  }
  CString Ruta(const char* nombre) const { return CString((carpeta / nombre).string().c_str()); }
  // The file dialogs answer with a path (or are cancelled with an empty one) and are remembered.
  void Elige(const CString& ruta, DWORD filtro = 1) {
    // The path and filter are captured by value because the hook runs long after Elige has
    // returned. Each dialog replaces the lists recorded by the one before.
    kv::SetFileDialogHook([this, ruta, filtro](CFileDialog& d) {
      filtros.clear();
      for (const auto& f : d.Filters()) filtros.push_back(f.description);
      titulo = d.m_ofn.lpstrTitle ? d.m_ofn.lpstrTitle : "";
      // The layer flags are copied while the dialog is open, the moment at which a layered export
      // has changed them and not yet put them back.
      flagsCapas.clear();
      for (const auto& c : motor->m_capas) flagsCapas.push_back(c->m_flags);
      if (ruta.IsEmpty()) return INT_PTR(IDCANCEL);
      // Filter rows count from 1, as in the Windows file dialogs.
      d.m_ofn.nFilterIndex = filtro;
      d.SetChosenPaths({ruta});
      return INT_PTR(IDOK);
    });
  }

  CCapa* capa = nullptr;
  std::filesystem::path carpeta;
  std::vector<CString> mensajes, filtros;
  std::vector<DWORD> flagsCapas;
  CString titulo;
  int respuestaMensaje = IDOK;
  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(IntercambioTest, TheImportDialogOffersTheRowsOfItsSwitches) {
  Elige("");
  EXPECT_EQ(sgImportaFichero(), 0);
  EXPECT_EQ(filtros, (std::vector<CString>{"Dibujo de AutoCAD (*.dxf;*.dwg)", "Librería de símbolos (*.sbl)",
                                           "Estilos de acotación (*.eac)"}));
  EXPECT_EQ(titulo, "Importar");
  // An empty list is a real answer: had no dialog opened, the three rows recorded above would
  // still be there.
  EXPECT_EQ(sgImportaFichero(2), 0);
  EXPECT_TRUE(filtros.empty());
}

TEST_F(IntercambioTest, AnUnknownExtensionGives10231AndZeroAndACapitalDwgGoesToTheDrawingImport) {
  std::ofstream(carpeta / "notas.txt") << "x";
  // This file and the DWG below are both chosen with filter row 1 but end differently, so the
  // extension decides the import, not the row.
  Elige(Ruta("notas.txt"));
  EXPECT_EQ(sgImportaFichero(), 0);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], "Formato no válido, o no implementado.");
  // No library reads DWG: the converter says so, naming DXF, and the import answers as the
  // entry point does.
  Elige(Ruta("PLANO.DWG"));
  mensajes.clear();
  EXPECT_EQ(sgImportaFichero(), 1);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_NE(mensajes[0].Find("DXF"), -1);
  // The folder is remembered for the next time.
  EXPECT_EQ(cad::CadProfile().GetProfileString("Settings\\File", "ImpDir"), kv::PathFolder(Ruta("x")));
  // An export type that is not known answers 0.
  EXPECT_EQ(motor->ExportarComoTipo(99, Ruta("x.abc"), false), 0);
}

TEST_F(IntercambioTest, DimensionStylesImportThroughTheDialogAndRebindTheDimensions) {
  ASSERT_EQ(motor->m_estilosAcotacion.ExportarEAC(Ruta("estilos.eac")), 1);
  Elige(Ruta("estilos.EAC"));
  // Elige has only stored the path, so renaming now is still in time for the import. The capital
  // extension must lead to the style import just as the small one would.
  std::filesystem::rename(carpeta / "estilos.eac", carpeta / "estilos.EAC");
  EXPECT_EQ(sgImportaFichero(8), 1);
  EXPECT_TRUE(mensajes.empty());
}

// Records what the walk hands over and where its progress stands at each step.
class ConversorGrabador : public COpenDWG {
 public:
  explicit ConversorGrabador(CDatosGraficos& motor) : m_motor(motor) {}
  void ExportarCapa(const CCapa& capa) override { Anota("capa " + capa.m_nombre); }
  void ExportarSimbolo(const CSimbolo& simbolo) override { Anota("símbolo " + simbolo.m_nombre); }
  std::vector<CString> pasos;

 private:
  // Writes one step as "what @position phase", for example "capa 0 @0 Preparando tabla de
  // capas...". The progress dialog is taken from the engine, not from the test, which shows that
  // the walk has installed it; without one the position is -1.
  void Anota(const CString& que) {
    CString fase;
    if (m_motor.m_dialogoProgreso) m_motor.m_dialogoProgreso->GetWindowText(fase);
    CString paso;
    paso.Format("%s @%d %s", que.GetString(), m_motor.m_dialogoProgreso ? m_motor.m_dialogoProgreso->GetPos() : -1,
                fase.GetString());
    pasos.push_back(paso);
  }
  CDatosGraficos& m_motor;
};

TEST_F(IntercambioTest, TheConverterWalkGoesThroughLayersBlocksAndEntitiesWithItsProgress) {
  CCapa* sinNombre = motor->NuevaCapa("", 0);
  // The excluded layer is expected nowhere in the recorded steps.
  motor->NuevaCapa("Fuera", kCFlagExcluida);
  CSimbolo* s = AnadeRectangulo(*motor, "S");
  const double escala[2] = {1, 1};
  motor->AnadeEntidad(new CBloque(s, &kPropsPrueba, {1, 1, 0, 1}, 0, escala), sinNombre);
  Linea(0, 0, 1, 1);
  ConversorGrabador conversor(*motor);
  kv::CProgressDlg progreso;
  const bool seleccion = false;
  ASSERT_EQ(motor->ExportarAConversor(conversor, &progreso, false, &seleccion), 1);
  CString nombre;
  nombre.Format("$OstrelaCAD(%d)$", int(sinNombre->m_id));
  // The walk gives the nameless layer a name built from its id, and the layer keeps it afterwards.
  EXPECT_EQ(sinNombre->m_nombre, nombre);
  EXPECT_EQ(conversor.pasos, (std::vector<CString>{"capa 0 @0 Preparando tabla de capas...",
                                                   "capa " + nombre + " @5 Preparando tabla de capas...",
                                                   "símbolo S @5 Preparando tabla de bloques..."}));
  EXPECT_EQ(progreso.GetPos(), 75);
  // The dialog belongs to the test, so the engine must not keep a pointer to it after the walk.
  EXPECT_EQ(motor->m_dialogoProgreso, nullptr);

  // Only the selection, when the user says so: the bar ends at 100.
  sgSeleccionaEntidad(capa->m_entidades.GetHead()->m_id, 1, 0);
  respuestaMensaje = IDYES;
  const bool soloSeleccion = true;
  ConversorGrabador otro(*motor);
  kv::CProgressDlg segundo;
  ASSERT_EQ(motor->ExportarAConversor(otro, &segundo, false, &soloSeleccion), 1);
  EXPECT_EQ(mensajes.back(), "¿ Desea exportar sólo las entidades seleccionadas ?");
  EXPECT_EQ(segundo.GetPos(), 100);
  // The selected line is on layer "0" and the block on the other layer, so symbol S is not handed
  // over, while the two layers still are.
  EXPECT_EQ(otro.pasos.size(), 2u);  // the layer table, with no symbol in the selection
}

TEST_F(IntercambioTest, LayeredExportsGiveEveryLayerItsFlagsBackOnEveryPath) {
  CCapa* a = motor->NuevaCapa("A", kCFlagOculta);
  CCapa* b = motor->NuevaCapa("B", kCFlagBloqueada);
  Linea(0, 0, 10, 5, a);
  // One layer is current, one hidden and one locked, so giving back a common default instead of
  // each layer's own flags would show.
  const std::vector<DWORD> antes{capa->m_flags, a->m_flags, b->m_flags};
  auto flags = [&] { return std::vector<DWORD>{capa->m_flags, a->m_flags, b->m_flags}; };

  Elige(Ruta("capas.svg"), 20);  // the SVG row of 0x7F
  ASSERT_EQ(sgExportaFicheroCapas({a->m_id}, Ruta("capas.svg"), 0x7F, 0, 0), 1);
  // Seen from inside the dialog: the exported layer has lost its hidden flag, and the two others
  // have gained 0x1002 on top of what they had.
  EXPECT_EQ(flagsCapas, (std::vector<DWORD>{antes[0] | 0x1002, 0u, antes[2] | 0x1002}));
  EXPECT_EQ(flags(), antes);
  EXPECT_TRUE(std::filesystem::exists(carpeta / "capas.svg"));

  // This path fails without a converter, the next by cancelling the dialog and the last by a file
  // that cannot be created; the flags are compared after each one.
  EXPECT_EQ(sgExportaFicheroCapas({}, Ruta("capas.dwg"), 0x7F, 0, 0), 0);  // no converter here
  EXPECT_EQ(flags(), antes);
  Elige("");
  EXPECT_EQ(sgExportaFicheroCapas({b->m_id}, Ruta("capas.pdf"), 0x7F, 0, 0), 0);
  EXPECT_EQ(flags(), antes);
  // A file that cannot be written answers 0 and still gives the flags back.
  Elige("/proc/no/puede.svg", 20);
  EXPECT_EQ(sgExportaFicheroCapas({a->m_id}, Ruta("x.svg"), 0x7F, 0, 0), 0);
  EXPECT_EQ(flags(), antes);
}

TEST_F(IntercambioTest, ADrawingInsideAHostFileIsFoundAfterTheHostsOwnBytes) {
  Linea(0, 0, 10, 5);
  GuardaDibujo(*motor, Ruta("dibujo.dib"));
  const std::string dibujo = Bytes(carpeta / "dibujo.dib");
  {
    std::ofstream anfitrion(carpeta / "proyecto.kvr", std::ios::binary);
    // The drawing begins at byte 1000, and the search must leave the file positioned there, ready
    // for reading. A file that is nothing but a drawing gives position 0.
    anfitrion << std::string(1000, '\x07') << dibujo;
  }
  CFile archivo(Ruta("proyecto.kvr"), CFile::modeRead);
  ASSERT_EQ(cad::BuscarDibujoEnArchivo(archivo), 1);
  EXPECT_EQ(archivo.GetPosition(), 1000u);
  CFile propio(Ruta("dibujo.dib"), CFile::modeRead);
  ASSERT_EQ(cad::BuscarDibujoEnArchivo(propio), 1);
  EXPECT_EQ(propio.GetPosition(), 0u);

  sgDeleteContents();
  // With 0 as the second argument the import answers 0 and the engine stays without layers; the
  // same file loads with 1. The layer is then looked up by name, as `capa` was set before the
  // contents were deleted.
  EXPECT_EQ(sgImportaFicheroOstrela(Ruta("proyecto.kvr"), 0), 0);
  EXPECT_EQ(motor->m_capas.size(), 0u);
  EXPECT_EQ(sgImportaFicheroOstrela(Ruta("proyecto.kvr"), 1), 1);
  ASSERT_NE(motor->BuscarCapaPorNombre("0"), nullptr);
  EXPECT_EQ(motor->BuscarCapaPorNombre("0")->m_entidades.GetCount(), 1);
}

// Host bytes with colour tables placed by hand: the six entries of a layout at a stride.
struct TablaColores {
  // Distance in bytes from the start of one entry to the start of the next.
  std::size_t paso;
  std::uint32_t valores[6];
};
// The layouts differ in stride and in their first entry. Here the entries start at 0, 14, 28, 42,
// 56 and 70, so the table spans 74 bytes; the older one packs its six into 24.
constexpr TablaColores kTablaActual{14, {0x00FFFFFF, 0x000000FF, 0x0000FFFF, 0x0000FF00, 0x00FFFF00, 0x00FF0000}};
constexpr TablaColores kTablaAntigua{4, {0x00000000, 0x000000FF, 0x0000FFFF, 0x0000FF00, 0x00FFFF00, 0x00FF0000}};

// Entries that would pass the end are left out.
void PonTabla(std::vector<BYTE>& bytes, std::size_t en, const TablaColores& tabla) {
  // Checks the whole 4-byte entry, not just its start. A table of stride 4 placed at 978 in 1000
  // bytes gets five entries, the last ending at 998; the sixth would end at 1002 and is dropped.
  for (std::size_t k = 0; k < 6 && en + k * tabla.paso + 4 <= bytes.size(); ++k)
    std::memcpy(bytes.data() + en + k * tabla.paso, &tabla.valores[k], 4);
}

// The drawing starts at the table's position less 136: 500 gives 364 and 136 gives 0, while 20 or
// 110 would give a start before the file and so no result. A current table at 600 wins over an
// older one at 200, giving 464, so the first match in the file is not simply taken.
TEST(BuscarDibujo, EitherColourTableLayoutMarksTheDrawing136BytesBeforeIt) {
  const struct {
    const char* caso;
    std::vector<std::pair<std::size_t, const TablaColores*>> tablas;
    std::optional<std::size_t> dibujo;
  } casos[] = {
      {"current layout", {{500, &kTablaActual}}, 364},
      {"older layout (RGB only)", {{300, &kTablaAntigua}}, 164},
      {"current wins over an earlier older one", {{200, &kTablaAntigua}, {600, &kTablaActual}}, 464},
      {"a table at 136 starts the file", {{136, &kTablaAntigua}}, 0},
      {"a table before byte 136 is no drawing", {{20, &kTablaActual}, {110, &kTablaAntigua}}, std::nullopt},
      {"a table cut by the end is no drawing", {{1000 - 22, &kTablaAntigua}}, std::nullopt},
      {"no table", {}, std::nullopt},
  };
  for (const auto& caso : casos) {
    // A fresh buffer for each case keeps tables of earlier cases out, and its filler bytes match
    // no table entry.
    std::vector<BYTE> bytes(1000, 0x07);
    for (const auto& [en, tabla] : caso.tablas) PonTabla(bytes, en, *tabla);
    EXPECT_EQ(cad::PosicionDibujo(bytes.data(), bytes.size()), caso.dibujo) << caso.caso;
  }
}

TEST_F(IntercambioTest, ATruncatedDrawingLeavesTheCurrentOneByteForByte) {
  Linea(0, 0, 10, 5);
  AnadeRectangulo(*motor, "S");
  GuardaDibujo(*motor, Ruta("otro.dib"));
  const std::string otro = Bytes(carpeta / "otro.dib");
  std::ofstream(carpeta / "truncado.dib", std::ios::binary) << otro.substr(0, otro.size() * 2 / 3);
  // Added after the source was saved, so the current drawing differs from the file and a partial
  // load could not pass for the old contents.
  Linea(5, 5, 6, 6);
  GuardaDibujo(*motor, Ruta("antes.dib"));
  EXPECT_EQ(sgImportaFicheroOstrela(Ruta("truncado.dib"), 1), 0);
  DWORD capaId = capa->m_id, nada = 0;
  // Loading and merging are both tried on the cut file before saving again, so the one comparison
  // at the end covers the two of them.
  EXPECT_EQ(sgImportaFicheroOstrelaEnCapa(Ruta("truncado.dib"), capaId, nada), 0);
  GuardaDibujo(*motor, Ruta("despues.dib"));
  EXPECT_EQ(Bytes(carpeta / "despues.dib"), Bytes(carpeta / "antes.dib"));
}

TEST_F(IntercambioTest, ADrawingMergedIntoALayerLeavesHiddenLayersAndKnownSymbolsBehind) {
  CCapa* oculta = motor->NuevaCapa("Oculta", kCFlagOculta);
  Linea(0, 0, 1, 1, oculta);
  CSimbolo* fuente = AnadeRectangulo(*motor, "S");
  const double escala[2] = {1, 1};
  motor->AnadeEntidad(new CBloque(fuente, &kPropsPrueba, {1, 1, 0, 1}, 0, escala));
  Linea(0, 0, 2, 2);
  GuardaDibujo(*motor, Ruta("fuente.dib"));

  sgDeleteContents();
  capa = motor->NuevaCapa("0", kCFlagActual);
  CCapa* destino = motor->NuevaCapa("Destino", 0);
  // The target already has its own S, with other contents. The merge must keep this one and tie
  // the incoming block to it instead of adding a second S.
  CSimbolo* propio = AnadeAnidadoPorNombre(*motor, "S", "nada");
  DWORD id = destino->m_id, nada = 0, falta = 999;
  EXPECT_EQ(sgImportaFicheroOstrelaEnCapa(Ruta("fuente.dib"), falta, nada), 0);
  ASSERT_EQ(sgImportaFicheroOstrelaEnCapa(Ruta("fuente.dib"), id, nada), 1);
  // The block and the line from the visible layer arrive; the line on the hidden layer does not.
  // The block was added first, so it is at the head of the list.
  EXPECT_EQ(destino->m_entidades.GetCount(), 2);
  EXPECT_EQ(motor->m_simbolos.size(), 1u);
  auto* bloque = dynamic_cast<CBloque*>(destino->m_entidades.GetHead());
  ASSERT_NE(bloque, nullptr);
  EXPECT_EQ(bloque->m_simbolo, propio);
  EXPECT_EQ(motor->BuscarCapaPorNombre("Oculta"), nullptr);
}

TEST_F(IntercambioTest, APumpDeliversWhatWasPostedForTheWindows) {
  constexpr UINT kAviso = WM_USER + 77;
  view->PostMessage(kAviso, 3, 4);
  // Posting only queues the message: the count stays at 0 until the pump runs, and the parameters
  // must arrive unchanged.
  EXPECT_EQ(view->Cuenta(kAviso), 0);
  cad::BombearMensajes(view.get());
  ASSERT_EQ(view->Cuenta(kAviso), 1);
  EXPECT_EQ(view->De(kAviso)[0].lParam, 4);
}

TEST(ImagenTieneAlfa, OnlyA32BitPictureWithAPixelBelowOpaqueHasAlpha) {
  const struct {
    int bits;
    BYTE ultimoAlfa;
    int tiene;
  } casos[] = {{32, 255, 0}, {32, 254, 1}, {32, 0, 1}, {24, 0, 0}};
  for (const auto& caso : casos) {
    BTCImageData imagen;
    ASSERT_TRUE(imagen.Create(3, 2, caso.bits));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) imagen.SetPixel(x, y, RGB(10, 20, 30), 255);
    // Changes the very last pixel of the 3 by 2 picture, so a scan that stopped early would miss
    // it. An alpha of 254 is already enough at 32 bits, while at 24 bits even 0 does not count.
    imagen.SetPixel(2, 1, RGB(10, 20, 30), caso.ultimoAlfa);
    EXPECT_EQ(cad::ImagenTieneAlfa(imagen), caso.tiene) << caso.bits << " bits, alpha " << int(caso.ultimoAlfa);
  }
}

TEST(Tokenizador, SplitsAtAnyDelimiterAndKeepsAccentedLettersApart) {
  cad::Tokenizador t;
  CString token;
  // Delimiters at the start, at the end and in a row give no empty tokens: the text yields "a" and
  // "b", then false with the token cleared.
  t.IniciarTokens(",,a,,b,", ",");
  EXPECT_TRUE(t.SiguienteToken(token));
  EXPECT_EQ(token, "a");
  EXPECT_TRUE(t.SiguienteToken(token));
  EXPECT_EQ(token, "b");
  EXPECT_FALSE(t.SiguienteToken(token));
  EXPECT_EQ(token, "");
  // The same object is started again after running out, and an empty text gives false at once.
  t.IniciarTokens("", ",");
  EXPECT_FALSE(t.SiguienteToken(token));
  t.IniciarTokens("canción", "a");  // á is not a
  std::vector<CString> tokens;
  while (t.SiguienteToken(token)) tokens.push_back(token);
  // Splitting "canción" at "a" leaves "c" and "nción"; the accented letter passes through whole.
  EXPECT_EQ(tokens, (std::vector<CString>{"c", "nción"}));
}

TEST(FechaFichero, DatesAreWrittenWithTwoDigitFieldsAndFilesGiveTheirLocalTime) {
  SYSTEMTIME fecha;
  // One-digit fields show the padding: month 3 becomes "03" and second 9 becomes "09".
  fecha.wYear = 2024, fecha.wMonth = 3, fecha.wDay = 2, fecha.wHour = 7, fecha.wMinute = 5, fecha.wSecond = 9;
  EXPECT_EQ(cad::FechaFicheroATexto(fecha), "2024-03-02 07:05:09");
  const std::filesystem::path ruta = CarpetaPrueba("FechaFichero") / "f.txt";
  std::ofstream(ruta) << "x";
  SYSTEMTIME leida;
  ASSERT_TRUE(cad::FechaHoraATexto(CString(ruta.string().c_str()), leida));
  EXPECT_GE(leida.wYear, 2024);
  // A file that does not exist is reported by the return value.
  EXPECT_FALSE(cad::FechaHoraATexto("/no/existe/f.txt", leida));
}

}  // namespace
}  // namespace cadtest
