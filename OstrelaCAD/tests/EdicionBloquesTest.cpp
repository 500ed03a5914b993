// Block-definition edit mode: entering with an insertion, leaving with each answer of the
// question, the refusals, and what saving, clearing and importing do while it is on.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"

namespace cadtest {
namespace {

// Answers the task dialogs of a scope in order and records them.
struct Respuestas {
  // The hook captures this, so the object must stay where it is while installed. It is set in the
  // constructor's body, when the members it uses are already initialised, and the hook it replaces
  // is kept for the destructor.
  explicit Respuestas(std::vector<int> r) : respuestas(std::move(r)) {
    anterior = kv::SetTaskDialogHook([this](const kv::TaskDialogRequest& p) {
      preguntas.push_back(p);
      // Questions beyond the script get IDCANCEL: with {IDYES}, the first is answered yes and a
      // second would be cancelled.
      return siguiente < respuestas.size() ? respuestas[siguiente++] : IDCANCEL;
    });
  }
  // Putting the earlier hook back lets one scope follow or enclose another, as the test that
  // cancels and then discards needs.
  ~Respuestas() { kv::SetTaskDialogHook(std::move(anterior)); }
  std::vector<int> respuestas;
  std::size_t siguiente = 0;
  std::vector<kv::TaskDialogRequest> preguntas;
  kv::TaskDialogAnswerer anterior;
};

// Each test starts with one layer, Red, holding one selected insertion of the symbol Valvula,
// which is made of two entities. Activa turns the mode on and off, and the tests compare the
// working copies with the symbol.
class EdicionBloquesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    capa = motor->NuevaCapa("Red", kCFlagActual);
    simbolo = AnadeRectangulo(*motor, "Valvula");
    simbolo->m_entidades[0]->m_props.colorLinea = kPorBloque;
    const double escala[2] = {1, 1};
    bloque = new CBloque(simbolo, &kPropsPrueba, {5, 5, 0, 1}, 0, escala);
    motor->AnadeEntidad(bloque, capa);
    // Entering takes the symbol from the selection; with nothing selected, or with a line, it is
    // refused.
    motor->SeleccionaSoloEntidad(bloque);
    view->Limpia();
  }
  std::vector<BYTE> Guarda() { return kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }); }
  int Activa(int valor) { return sgSetBlockDefEditMode(valor); }
  CCapa* capa = nullptr;
  CSimbolo* simbolo = nullptr;
  CBloque* bloque = nullptr;
};

TEST_F(EdicionBloquesTest, EnteringShowsCopiesOfTheSymbolInAWorkingLayer) {
  ASSERT_EQ(Activa(1), 1);
  EXPECT_EQ(sgIsBlockDefEditMode(), 1);
  ASSERT_EQ(motor->m_capas.size(), 1u);
  CCapa* trabajo = motor->m_capas[0].get();
  EXPECT_EQ(trabajo->m_nombre, "0");
  EXPECT_EQ(trabajo->m_id, 1000u);
  EXPECT_EQ(motor->m_capaActual, trabajo);
  // The insertion itself is not on show: the two entities are copies of the symbol's, and their
  // ids count from 1 in the working layer.
  ASSERT_EQ(trabajo->m_entidades.GetCount(), 2);
  EXPECT_EQ(trabajo->m_entidades.GetHead()->m_id, 1u);
  EXPECT_EQ(trabajo->m_entidades.GetTail()->m_id, 2u);
  EXPECT_TRUE(motor->m_seleccion.empty());
  EXPECT_EQ(view->De(cad::kMsgOperationDone).size(), 1u);
  // Entering again changes nothing and still reports the operation.
  EXPECT_EQ(Activa(1), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).size(), 2u);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).back().wParam, 10201u);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).back().lParam, 1);
}

TEST_F(EdicionBloquesTest, KeepingWithoutChangesGivesTheSameEntitiesWithIdsAndByBlockValues) {
  // The symbol's entities are cloned beforehand because keeping the edit may replace the
  // originals.
  std::vector<std::unique_ptr<CEntidad>> antes;
  for (const auto& e : simbolo->m_entidades) antes.emplace_back(e->Clonar());
  double extension[4];
  std::copy(simbolo->m_extension, simbolo->m_extension + 4, extension);
  ASSERT_EQ(Activa(1), 1);
  // The change is made to the working copy, and reaches the symbol because the question is
  // answered with IDYES.
  motor->m_capas[0]->m_entidades.GetHead()->m_props.estiloLinea = kPorCapa;
  Respuestas r({IDYES});
  ASSERT_EQ(Activa(0), 1);
  ASSERT_EQ(r.preguntas.size(), 1u);
  EXPECT_EQ(r.preguntas[0].title, "Modificar definición de símbolo");
  EXPECT_EQ(r.preguntas[0].mainInstruction, "Finalizar la edición del símbolo “Valvula” y volver al dibujo. ");
  EXPECT_EQ(r.preguntas[0].buttons[1].text, "Descartar los cambios.");
  EXPECT_EQ(sgIsBlockDefEditMode(), 0);
  ASSERT_EQ(simbolo->m_entidades.size(), antes.size());
  for (std::size_t i = 0; i < antes.size(); ++i) {
    EXPECT_EQ(simbolo->m_entidades[i]->m_id, DWORD(i + 1));
    EXPECT_EQ(simbolo->m_entidades[i]->DameTipo(), antes[i]->DameTipo());
  }
  EXPECT_EQ(simbolo->m_entidades[0]->m_props.estiloLinea, kPorBloque);  // by layer turned by block
  // Compared without a tolerance: keeping an edit that moves nothing must give back the very same
  // extension.
  EXPECT_TRUE(std::equal(extension, extension + 4, simbolo->m_extension));
  ASSERT_EQ(motor->m_capas.size(), 1u);
  // The layer returns as the same object, so pointers to it and to the insertion taken before the
  // mode still hold after it.
  EXPECT_EQ(motor->m_capas[0].get(), capa);
  EXPECT_EQ(motor->m_capaActual, capa);
  EXPECT_EQ(motor->m_seleccion, (std::vector<CEntidad*>{bloque}));
  EXPECT_EQ(motor->BuscaEntidad(bloque->m_id), bloque);
}

TEST_F(EdicionBloquesTest, DiscardingLeavesTheSymbolAndCancellingKeepsTheMode) {
  ASSERT_EQ(Activa(1), 1);
  motor->BorraSeleccion();
  CEntidad* primera = motor->m_capas[0]->m_entidades.GetHead();
  // The working layer is now one entity short, so the two still found in the symbol at the end
  // show that the edit was dropped.
  motor->EliminaEntidad(primera, true);
  {
    // Cancelling answers 0 and stays in the mode, which leaves the same edit there for the second
    // answer to discard. The inner scope removes this script before the next one is set.
    Respuestas r({IDCANCEL});
    EXPECT_EQ(Activa(0), 0);
    EXPECT_EQ(sgIsBlockDefEditMode(), 1);
  }
  Respuestas r({IDNO});
  EXPECT_EQ(Activa(0), 1);
  EXPECT_EQ(simbolo->m_entidades.size(), 2u);
  EXPECT_EQ(motor->m_capas[0].get(), capa);
}

TEST_F(EdicionBloquesTest, IdsNameTheEntitiesOnShowAsTheModeChanges) {
  unsigned tipo = 0;
  ASSERT_EQ(sgDameTipo(bloque->m_id, &tipo), 1);  // the insertion is the working entity
  EXPECT_EQ(tipo, unsigned(kTipoSimbolo));
  ASSERT_EQ(Activa(1), 1);
  // The working copies take ids from 1, the insertion's among them: the id names the copy now.
  const CEntidad* copia = motor->m_capas[0]->m_entidades.GetHead();
  ASSERT_EQ(copia->m_id, bloque->m_id);
  ASSERT_EQ(sgDameTipo(copia->m_id, &tipo), 1);
  EXPECT_EQ(tipo, unsigned(copia->DameTipo()));
  // The drawing holds just the insertion, whose id the first copy shares, so the second copy's id
  // exists only while the mode is on.
  const DWORD soloCopia = motor->m_capas[0]->m_entidades.GetTail()->m_id;
  ASSERT_EQ(sgExisteEntidad(soloCopia), 1);
  // Discarded, the copies are gone and their ids name what the drawing holds again.
  Respuestas r({IDNO});
  ASSERT_EQ(Activa(0), 1);
  EXPECT_EQ(sgExisteEntidad(soloCopia), 0);
  ASSERT_EQ(sgDameTipo(bloque->m_id, &tipo), 1);
  EXPECT_EQ(tipo, unsigned(kTipoSimbolo));
}

TEST_F(EdicionBloquesTest, KeepingAnInsertionOfTheEditedSymbolIsRefusedAndTheModeStays) {
  ASSERT_EQ(Activa(1), 1);
  const double escala[2] = {1, 1};
  // Kept, this would make the symbol contain itself, and drawing it would have no end.
  motor->AnadeEntidad(new CBloque(simbolo, &kPropsPrueba, {0, 0, 0, 1}, 0, escala), motor->m_capas[0].get());
  Respuestas r({IDYES});
  // The yes goes to the question, and the refusal then shows a message box of its own, which this
  // script answers.
  kv::MessageBoxScript aviso;
  aviso.Answer(IDOK);
  EXPECT_EQ(Activa(0), 0);
  EXPECT_EQ(aviso.Boxes().size(), 1u);
  EXPECT_EQ(sgIsBlockDefEditMode(), 1);
  // The working layer holds three entities by now; two here means that nothing was copied back
  // before the refusal.
  EXPECT_EQ(simbolo->m_entidades.size(), 2u);
}

TEST_F(EdicionBloquesTest, RefusedEntriesChangeNothingAndSendNothing) {
  motor->VaciaSeleccion();
  view->Limpia();
  EXPECT_EQ(Activa(1), 0);
  auto* linea = new CLinea(CLinea::Rectangulo{0, 1, 1, 0}, &kPropsPrueba);
  motor->AnadeEntidad(linea, capa);
  motor->SeleccionaSoloEntidad(linea);
  // Cleared again so that adding and selecting the line cannot be mistaken for a message from the
  // refused entry.
  view->Limpia();
  EXPECT_EQ(Activa(1), 0);
  EXPECT_EQ(sgIsBlockDefEditMode(), 0);
  EXPECT_TRUE(view->De(cad::kMsgOperationDone).empty());
  // Leaving while off only reports.
  EXPECT_EQ(Activa(0), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).size(), 1u);
}

TEST_F(EdicionBloquesTest, SavingInTheModeStoresTheDrawingAndClearingLeavesIt) {
  ASSERT_EQ(Activa(1), 1);
  // Marks the copy with a bit that the symbol's own entity lacks, so the loaded symbol shows which
  // of the two was stored.
  motor->m_capas[0]->m_entidades.GetHead()->m_flags |= 0x2;  // an edit not yet kept
  const std::vector<BYTE> guardado = Guarda();
  // Storing must leave the mode as it found it, with the working layer still in place.
  EXPECT_EQ(motor->m_capas.size(), 1u);  // still editing
  EXPECT_EQ(motor->m_capas[0]->m_id, 1000u);
  // What was stored is the drawing with its own layer and the symbol as it was.
  motor->BorraContenido();
  EXPECT_EQ(sgIsBlockDefEditMode(), 0);
  EXPECT_TRUE(motor->m_capasApartadas.empty());
  kv::test::LoadBytes(guardado, [&](CArchive& ar) { motor->Serialize(ar); });
  ASSERT_NE(motor->BuscaCapaPorNombre("Red"), nullptr);
  // One entity, the insertion; the working layer would have given two.
  EXPECT_EQ(motor->BuscaCapaPorNombre("Red")->m_entidades.GetCount(), 1);
  const CSimbolo* leido = motor->BuscarSimbolo("Valvula");
  ASSERT_NE(leido, nullptr);
  EXPECT_EQ(leido->m_entidades[0]->m_flags & 0x2, 0u);
}

}  // namespace
}  // namespace cadtest
