// The text edit exports by id and the find and replace over the drawing's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/MensajesCapturados.h"

namespace cadtest {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGrado = kPi / 180;
// The tests create, end and remove their action under this one number, and Modificadas counts the
// copies filed in it.
constexpr DWORD kAccion = 9;

}  // namespace

class TextoEdicionExports : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  // Gives null when the entity is not a text. The tests dereference the result unchecked, so pass
  // only the id of a text that is still in the drawing.
  CTexto* Texto(DWORD id) { return dynamic_cast<CTexto*>(motor->BuscaEntidad(id)); }
  // Dereferences the action it looks up, so call it after sgCreateAction(kAccion) and before
  // sgRemoveAction. It still works once sgEndAction has run.
  int Modificadas() { return motor->m_acciones.BuscaAccion(kAccion)->NumeroCopias(CAction::kModificada); }
  // Find and replace with the dialog's switches.
  int Cambia(const char* buscar, const char* por, bool siguiente, bool informar, bool completa, bool mayusculas) {
    // The export takes one switch more than this helper: the fourth argument stays false in all
    // the tests here.
    return motor->CambiaTextoEntidades(buscar, por, siguiente, false, informar, completa, mayusculas);
  }

  MensajesCapturados cuadros;
  // Has to be declared after cuadros, because members are initialised in order of declaration and
  // this reference binds into it.
  std::vector<CString>& mensajes = cuadros.textos;
  kv::ModuleScope modulo{cad::CadModule()};  // the engine's string table, as an export would have it
};

// A text is turned by 180 degrees or left alone: 271 becomes 451, which is 91 after a whole turn,
// while 273 already reads upright and returns 0.
TEST_F(TextoEdicionExports, UpsideDownTextsTurnAboutTheirCentre) {
  struct Caso {
    double grados;
    int resultado;
    double despues;
  } const casos[] = {{180, 1, 0}, {271, 1, 91}, {273, 0, 273}, {90, 0, 90}};
  for (const Caso& c : casos) {
    const DWORD id = sgTexto(0, 0, "abc", 1, c.grados * kGrado);
    EXPECT_EQ(sgEnsureTextReading(id), c.resultado) << c.grados;
    // The remainder drops whole turns, so a stored angle of 451 degrees matches the expected 91.
    // Comparing the raw angles would fail by 2 * pi.
    EXPECT_NEAR(std::remainder(Texto(id)->m_angulo - c.despues * kGrado, 2 * kPi), 0, 1e-9) << c.grados;
  }
  EXPECT_EQ(sgEnsureTextReading(sgCirculo(0, 0, 1)), 0);
}

// Setting the value a text already has returns 0 from the string, face and height exports but 1
// from justification and effects. In neither case is a copy filed or the host told.
TEST_F(TextoEdicionExports, UnchangedValuesFileNothing) {
  const DWORD id = sgTexto(0, 0, "abc", 1, 0);
  const DWORD circulo = sgCirculo(0, 0, 1);
  // sgTexto takes no face, so the test reads back the one the text was given and passes that same
  // name to the edits.
  const CString cara = Texto(id)->m_fuente.lfFaceName;
  sgCreateAction(kAccion);
  // Drops the messages sent while the entities were created, so that the count below covers the
  // edits alone.
  view->Limpia();
  EXPECT_EQ(sgCambiaTexto(id, "abc"), 0);
  // 0xFFFFFFFF stands in the place of the justification and changes nothing there, unlike the 2
  // passed by the last row of the next test.
  EXPECT_EQ(sgCambiaTexto(id, "abc", 1.0, cara, 0xFFFFFFFF, nullptr, 0, 0), 0);
  EXPECT_EQ(sgCambiaFuente(id, cara), 0);
  EXPECT_EQ(sgCambiaAlturaTexto(id, 1.0), 0);
  EXPECT_EQ(sgCambiaJustificacion(id, 0), 1);
  EXPECT_EQ(sgCambiaEfectos(id, 0, 0, 0, 0), 1);
  EXPECT_EQ(Modificadas(), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 0);
  EXPECT_EQ(sgCambiaTexto(circulo, "x"), 0);  // filed, but a circle takes no text
  EXPECT_EQ(Modificadas(), 1);
  sgEndAction(kAccion);
}

TEST_F(TextoEdicionExports, EachEditChangesFilesAndTellsTheHost) {
  const DWORD id = sgTexto(0, 0, "abc", 1, 0);
  struct Fila {
    const char* nombre;
    std::function<int()> editar;
    std::function<bool(const CTexto&)> hecho;
  } const filas[] = {
      {"text", [&] { return sgCambiaTexto(id, "xyz"); }, [](const CTexto& t) { return t.m_texto == "xyz"; }},
      {"a shorter face", [&] { return sgCambiaFuente(id, "Ari"); },
       [](const CTexto& t) { return CString(t.m_fuente.lfFaceName) == "Ari"; }},
      {"negative height", [&] { return sgCambiaAlturaTexto(id, -2); }, [](const CTexto& t) { return t.m_altura == -2; }},
      {"justification", [&] { return sgCambiaJustificacion(id, 6); },
       [](const CTexto& t) { return t.DameJustificacion() == 6; }},
      {"bold", [&] { return sgCambiaEfectos(id, 1, 0, 0, 0); },
       [](const CTexto& t) { return t.m_fuente.lfWeight == 700; }},
      {"everything at once",
       [&] { return sgCambiaTexto(id, "q", 2.0, "Courier", 2, nullptr, 0x10, 0); },
       [](const CTexto& t) { return t.m_texto == "q" && t.m_altura == 2 && t.DameJustificacion() == 2 && (t.m_flags & 0x10); }},
  };
  // The rows run in order on the same text, so each starts from what the row before left: the last
  // one, for instance, finds the height at -2 and the justification at 6.
  for (const Fila& fila : filas) {
    SCOPED_TRACE(fila.nombre);
    sgCreateAction(kAccion);
    view->Limpia();
    EXPECT_EQ(fila.editar(), 1);
    sgEndAction(kAccion);
    EXPECT_TRUE(fila.hecho(*Texto(id)));
    EXPECT_EQ(Modificadas(), 1);
    EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
    EXPECT_GE(view->Cuenta(cad::kMsgPrepareDC), 2);  // the old area and the new at least
    // Removing the action lets the next row create it again under the same number with no copies
    // in it. Otherwise the count of 1 expected for each row would not hold.
    sgRemoveAction(kAccion);
  }
  EXPECT_EQ(sgCambiaEfectos(id, 1, 0, 0, 0), 1);  // a second call changes nothing
}

TEST_F(TextoEdicionExports, DimensionStylesOfPointers) {
  const DWORD puntero = sgPuntero(0, 0, 1, 1, "p", 0);
  const DWORD estilo = sgNuevoEstiloAcotacion(0);
  // An id that names no style is refused, whereas assigning the style the pointer already has,
  // further down, still returns 1.
  EXPECT_EQ(sgCambiaEstiloAcotacion(puntero, 12345), 0);
  EXPECT_EQ(sgCambiaEstiloAcotacion(puntero, estilo), 1);
  EXPECT_EQ(sgDameEstiloAcotacion(puntero), estilo);
  EXPECT_EQ(sgCambiaEstiloAcotacion(puntero, estilo), 1);
  EXPECT_EQ(sgDameEstiloAcotacion(sgCirculo(0, 0, 1)), 0u);
}

TEST_F(TextoEdicionExports, ReplaceAllFoldsCaseOrMatchesIt) {
  struct Caso {
    bool mayusculas;
    const char* despues;
  } const casos[] = {{false, "x-x-x"}, {true, "AB-x-Ab"}};
  // Folding case, all three parts of "AB-ab-Ab" match and give "x-x-x". Matching case, only the
  // middle one does, giving "AB-x-Ab".
  for (const Caso& c : casos) {
    const DWORD id = sgTexto(0, 0, "AB-ab-Ab", 1, 0);
    mensajes.clear();
    view->Limpia();
    EXPECT_EQ(Cambia("ab", "x", false, true, false, c.mayusculas), 1);
    EXPECT_EQ(Texto(id)->m_texto, c.despues);
    ASSERT_EQ(mensajes.size(), 1u);
    // The message counts changed texts, not replacements: three matches in one string still make 1
    // entity.
    EXPECT_EQ(mensajes[0], "Se ha modificado el texto de 1 entidad.");
    const auto hechos = view->De(cad::kMsgOperationDone);
    ASSERT_EQ(hechos.size(), 1u);
    EXPECT_EQ(hechos[0].lParam, 1);
    sgBorrar(id);
  }
}

TEST_F(TextoEdicionExports, WholeWordAccentsAndEmptySearches) {
  const DWORD abc = sgTexto(0, 0, "abc", 1, 0);
  // As a whole word "ab" does not match inside "abc". The message appears although informar is
  // false, and the return value is 1 just as after a replacement.
  EXPECT_EQ(Cambia("ab", "x", false, false, true, false), 1);  // no candidate: reported, not failed
  EXPECT_EQ(Texto(abc)->m_texto, "abc");
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], "No se ha encontrado ninguna coincidencia");

  const DWORD arbol = sgTexto(0, 2, "ÁRBOL grande", 1, 0);
  // Case folding has to cover accented letters too, so that the lower case search finds the
  // capital Á.
  EXPECT_EQ(Cambia("árbol", "pino", false, false, false, false), 1);
  EXPECT_EQ(Texto(arbol)->m_texto, "pino grande");

  mensajes.clear();
  view->Limpia();
  // An empty search is answered with one message and returns 1, but no operation is started.
  EXPECT_EQ(Cambia("", "x", false, false, false, false), 1);
  EXPECT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationStarts), 0);

  const DWORD bloqueada = DWORD(sgNuevaCapa("Bloqueada", kCFlagBloqueada, nullptr));
  // With the locked layer current, the next text is created on it. The replacement then skips that
  // text and still changes the one created earlier.
  sgAsignaCapaActual(bloqueada);
  const DWORD fija = sgTexto(0, 4, "grande", 1, 0);
  EXPECT_EQ(Cambia("grande", "chico", false, false, false, false), 1);
  EXPECT_EQ(Texto(fija)->m_texto, "grande");
  EXPECT_EQ(Texto(arbol)->m_texto, "pino chico");
}

TEST_F(TextoEdicionExports, FindNextCyclesThroughTheMatches) {
  const DWORD ids[] = {sgTexto(0, 0, "uno", 1, 0), sgTexto(0, 2, "otro uno", 1, 0), sgTexto(0, 4, "UNO", 1, 0)};
  sgTexto(0, 6, "dos", 1, 0);
  for (int vuelta = 0; vuelta < 4; ++vuelta) {
    // With siguiente set the match is selected and not replaced. The fourth pass finds the first
    // text again, which it could not do if the empty replacement had been applied.
    EXPECT_EQ(Cambia("uno", "", true, false, false, false), 1);
    ASSERT_EQ(motor->m_seleccion.size(), 1u);
    EXPECT_EQ(motor->m_seleccion[0]->m_id, ids[vuelta % 3]) << vuelta;
  }
}

}  // namespace cadtest
