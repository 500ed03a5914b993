// Host notifications: numbers, targets, silencing by global flag 0x20, and the host's answers.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using HostMessagesTest = EngineTest;

// Looks up each expected row by number. As the sizes match and the offsets are all different,
// finding every row also proves that the table holds no entry beyond these.
TEST(HostMessageTable, NumbersTargetsAndSilencing) {
  struct Row {
    int offset;
    cad::HostTarget target;
    // True when the message is dropped while the silent flag is set; the rows with false still go
    // out then.
    bool suppressible;
  };
  const Row rows[] = {
      {10, cad::HostTarget::View, false},    {11, cad::HostTarget::View, false},
      {20, cad::HostTarget::Measure, true},  {21, cad::HostTarget::Measure, true},
      {22, cad::HostTarget::Frame, false},   {23, cad::HostTarget::View, true},
      {24, cad::HostTarget::Measure, true},  {25, cad::HostTarget::Measure, true},
      {30, cad::HostTarget::View, true},     {31, cad::HostTarget::View, true},
      {32, cad::HostTarget::View, true},     {33, cad::HostTarget::View, true},
      {34, cad::HostTarget::View, true},     {35, cad::HostTarget::View, true},
      {36, cad::HostTarget::View, true},     {37, cad::HostTarget::View, true},
      {38, cad::HostTarget::View, true},     {39, cad::HostTarget::View, true},
      {40, cad::HostTarget::View, true},     {41, cad::HostTarget::View, true},
      {42, cad::HostTarget::View, true},     {43, cad::HostTarget::View, true},
      {44, cad::HostTarget::View, true},     {50, cad::HostTarget::View, false},
      {51, cad::HostTarget::View, true},     {60, cad::HostTarget::View, true},
      {61, cad::HostTarget::View, true},
  };
  ASSERT_EQ(cad::HostMessageTable().size(), std::size(rows));
  for (const Row& row : rows) {
    const cad::HostMessageInfo* info = cad::FindHostMessage(WM_USER + row.offset);
    // Has to be an ASSERT, since the next lines dereference the entry; the streamed offset tells
    // which row failed.
    ASSERT_NE(info, nullptr) << row.offset;
    EXPECT_EQ(info->target, row.target) << row.offset;
    EXPECT_EQ(info->suppressible, row.suppressible) << row.offset;
  }
  // WM_USER is 0x400, so 0x422 is the row with offset 34.
  EXPECT_EQ(cad::kMsgDrawingModified, 0x422u);
  // 12 falls in the gap between 11 and 20: an unlisted number gives null, not a neighbouring
  // entry.
  EXPECT_EQ(cad::FindHostMessage(WM_USER + 12), nullptr);
}

TEST_F(HostMessagesTest, SilencedMessagesAreDroppedAndRequestsStillArrive) {
  CTestHost measure;
  // The measuring window is this test's own local host, so it has to be hooked to the engine by
  // hand.
  motor->m_hWndMedida = measure.GetSafeHwnd();
  motor->ModificaGFlag(cad::kGFlagSilent, 1);
  for (const cad::HostMessageInfo& info : cad::HostMessageTable()) motor->EnviaMensajeHost(info.message, 1, 2);
  std::vector<UINT> arrived;
  // The numbers are gathered host by host, not in sending order: the view's 10, 11 and 50 come
  // first, then the frame's 22. The measure host adds none, as its messages can all be silenced.
  for (CTestHost* host : {view.get(), frame.get(), &measure})
    for (const Recibido& r : host->Privados()) arrived.push_back(r.message);
  EXPECT_EQ(arrived, (std::vector<UINT>{cad::kMsgScrollSizes, cad::kMsgPrepareDC, cad::kMsgHoverEntity,
                                        cad::kMsgStatusPrompt}));

  motor->ModificaGFlag(cad::kGFlagSilent, 0);
  // Clears the view alone, so the counts of the other two hosts below run over both passes.
  view->Limpia();
  for (const cad::HostMessageInfo& info : cad::HostMessageTable()) motor->EnviaMensajeHost(info.message, 1, 2);
  EXPECT_EQ(measure.Cuenta(cad::kMsgDistanceMeasured), 1);
  // One from each pass: the prompt cannot be silenced and the frame was not cleared.
  EXPECT_EQ(frame->Cuenta(cad::kMsgStatusPrompt), 2);
  EXPECT_EQ(view->Cuenta(cad::kMsgStatusPrompt), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityAdded), 1);
  EXPECT_EQ(view->Cuenta(cad::kMsgDistanceMeasured), 0);
  // The engine outlives the local host, so the handle is taken back before that window goes.
  motor->m_hWndMedida = nullptr;
}

TEST_F(HostMessagesTest, AnswersComeBackAndMissingWindowsAnswerZero) {
  // Answers with the operation number plus one, so the expected value can only come from this
  // handler having received that number in wParam.
  view->m_manejador = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
    return message == cad::kMsgOperationStarts ? LRESULT(wParam) + 1 : 0;
  };
  EXPECT_EQ(motor->NotificaInicioOperacion(cad::kOpCut, 5), LRESULT(cad::kOpCut) + 1);
  motor->ModificaGFlag(cad::kGFlagSilent, 1);
  // Silenced, the same call gives 0 in place of the handler's answer.
  EXPECT_EQ(motor->NotificaInicioOperacion(cad::kOpCut, 5), 0);
  motor->ModificaGFlag(cad::kGFlagSilent, 0);
  EXPECT_EQ(motor->EnviaMensajeHost(cad::kMsgDistanceMeasured, 0, 0), 0);  // no measure window
  motor->m_hWndVista = nullptr;
  EXPECT_EQ(motor->EnviaMensajeVista(cad::kMsgDrawingModified, 0, 0), 0);
}

TEST_F(HostMessagesTest, ToolChangeReportsNewAndOldNumbers) {
  motor->SeleccionaHerramienta(3, 1, 1);
  view->Limpia();
  motor->SeleccionaHerramienta(6, 1, 1);
  const auto changes = view->De(cad::kMsgToolChanged);
  ASSERT_EQ(changes.size(), 1u);
  // The new tool is in the high word and the old one in the low word: 6 and 3 give 0x00060003.
  EXPECT_EQ(changes[0].lParam, 0x00060003);
  // The old tool ends (+44) before the new one starts (+42).
  const auto all = view->Privados();
  // The third message is the tool change already checked above.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].message, cad::kMsgOperationCancelled);
  EXPECT_EQ(all[0].wParam, 3u);
  EXPECT_EQ(all[1].message, cad::kMsgOperationStarts);
  EXPECT_EQ(all[1].wParam, 6u);
  EXPECT_EQ(motor->m_idUltimaHerr, 6);
}

TEST_F(HostMessagesTest, HostRefusingAToolGetsThePointerBack) {
  // An answer of -1 to the start message refuses the tool. Only tool 2 is refused, so the
  // pointer's own start goes through.
  view->m_manejador = [](UINT message, WPARAM wParam, LPARAM) -> LRESULT {
    return message == cad::kMsgOperationStarts && wParam == 2 ? -1 : 0;
  };
  motor->SeleccionaHerramienta(2, 1, 1);
  EXPECT_EQ(motor->m_idHerrActual, kHerrVertices);
  EXPECT_EQ(motor->HerramientaActual()->id, kHerrVertices);
}

TEST_F(HostMessagesTest, HostRefusingThePointerToolDoesNotLoop) {
  // Refuses every start, the fallback's included. The pointer must still become current, with at
  // most two starts sent: one for tool 5 and one for the pointer.
  view->m_manejador = [](UINT message, WPARAM, LPARAM) -> LRESULT {
    return message == cad::kMsgOperationStarts ? -1 : 0;
  };
  motor->SeleccionaHerramienta(5, 1, 1);
  EXPECT_EQ(motor->HerramientaActual()->id, kHerrVertices);
  EXPECT_LE(view->Cuenta(cad::kMsgOperationStarts), 2);
}

TEST_F(HostMessagesTest, PointerToolFollowsFlag0x100) {
  // Cleared first so that setting it further down is a real change.
  motor->ModificaGFlag(cad::kGFlagVertexPointer, 0);
  motor->SeleccionaHerramienta(kHerrSeleccion, 1, 1);
  EXPECT_EQ(motor->HerramientaActual()->id, kHerrSeleccion);
  view->Limpia();
  sgModificaGFlag(cad::kGFlagVertexPointer, 1);  // the pointer tool becomes the vertex tool
  EXPECT_EQ(motor->HerramientaActual()->id, kHerrVertices);
  ASSERT_EQ(view->Cuenta(cad::kMsgToolChanged), 1);
  // Packed as new and old again: 1 in the high word, 0 in the low word.
  EXPECT_EQ(view->De(cad::kMsgToolChanged)[0].lParam, 0x00010000);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);

  view->Limpia();
  sgModificaGFlag(cad::kGFlagVertexPointer, 1);  // already set: nothing happens
  EXPECT_TRUE(view->Privados().empty());
}

}  // namespace
}  // namespace cadtest
