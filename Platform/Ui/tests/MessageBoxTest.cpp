/*
 * Runs message boxes without a person to answer them. A MessageBoxScript in scope hands its queued
 * answers to the boxes in order, whichever call opens them, and records each box's text, caption,
 * type and owner. When no answer is queued, onUnexpected hears of the box and the default button
 * is returned, which the last lines of the table check separately.
 */
#include <gtest/gtest.h>

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

TEST(MessageBoxTest, ScriptAnswersInOrderAndRecordsTexts) {
  kv::MessageBoxScript script;
  script.Answer(IDNO).Answer(IDCANCEL);
  // AfxMessageBox takes no caption, so its box shows this title; ::MessageBox below brings its
  // own.
  kv::SetMessageBoxTitle("Kelvora");
  EXPECT_EQ(AfxMessageBox("¿Guardar los cambios?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(::MessageBox(nullptr, "Otro", "Título", MB_OKCANCEL), IDCANCEL);
  ASSERT_EQ(script.Boxes().size(), 2u);
  EXPECT_EQ(script.Boxes()[0].caption, "Kelvora");
  EXPECT_EQ(script.Boxes()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(script.Boxes()[1].caption, "Título");
  EXPECT_EQ(script.Texts(), (std::vector<CString>{"¿Guardar los cambios?", "Otro"}));
  EXPECT_EQ(script.PendingAnswers(), 0);
}

TEST(MessageBoxTest, AnUnscriptedBoxIsReportedAndTakesTheDefaultButton) {
  kv::MessageBoxScript script;
  CString unexpected;
  script.onUnexpected = [&](const kv::MessageBoxRequest& box) { unexpected = box.text; };
  // The script holds no answer, so the second button of Yes/No decides: IDNO, where MB_YESNO alone
  // would give IDYES.
  EXPECT_EQ(AfxMessageBox("Sin respuesta", MB_YESNO | MB_DEFBUTTON2), IDNO);
  EXPECT_EQ(unexpected, "Sin respuesta");
}

TEST(MessageBoxTest, DefaultButtons) {
  struct Case {
    UINT type;
    int answer;
  };
  const Case cases[] = {{MB_OK, IDOK},
                        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                        {MB_YESNO, IDYES},
                        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
                        {MB_RETRYCANCEL | MB_DEFBUTTON3, IDRETRY}};  // no third button: the first
  for (const Case& c : cases) EXPECT_EQ(kv::DefaultMessageBoxAnswer(c.type), c.answer) << c.type;
}

TEST(MessageBoxTest, WindowBoxesNameTheirOwner) {
  kv::MessageBoxScript script;
  script.Answer(IDOK);
  CWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "Owner", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  owner.MessageBox("Hola");
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_EQ(script.Boxes()[0].owner, owner.m_hWnd);
}

}  // namespace
