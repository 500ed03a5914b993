/*
 * Drives the dialog exchange exports against a real frame and edit control, using the shipped
 * variables. A CDataExchange made with FALSE fills the control and one made with TRUE reads it
 * back. A refused value shows a prompt and then throws CUserException, which ends the exchange.
 * The message box script answers the prompts and records their texts for the checks.
 */
#include <gtest/gtest.h>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"
#include "Shipped.h"

namespace {

constexpr int kEditId = 1001;

class DialogExchangeTest : public ::testing::Test {
 protected:
  // The shipped files are read once for the program, while the frame and its edit control are made
  // anew for each test.
  void SetUp() override {
    InitShipped();
    ASSERT_TRUE(m_frame.CreateEx(0, "Marco", "marco", WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(m_edit.Create(WS_VISIBLE | WS_BORDER, CRect(10, 10, 100, 30), &m_frame, kEditId));
  }
  void TearDown() override { m_frame.DestroyWindow(); }

  CString EditText() const {
    CString text;
    m_edit.GetWindowText(text);
    return text;
  }

  CWnd m_frame;
  CEdit m_edit;
};

TEST_F(DialogExchangeTest, ValuesGoToTheControlInTheDisplayUnitAndBack) {
  double losses = 12.5;  // mbar, shown with 1 decimal
  CDataExchange load(&m_frame, FALSE);
  // The -1 leaves the number of decimals to the variable, which is 1 for Pérdidas.
  cuDDX_INTL_Text(&load, kEditId, losses, -1, 3, "Pérdidas");
  EXPECT_EQ(EditText(), nuConvertFltToIntlStr(12.5, 1, 3));

  // The decimal separator is asked for instead of written as a point, since the text is parsed in
  // the user's number format.
  m_edit.SetWindowText("7" + nuGetSDecimal() + "26");
  CDataExchange save(&m_frame, TRUE);
  cuDDX_INTL_Text(&save, kEditId, losses, -1, 3, "Pérdidas");
  // 7.26 is rounded to 7.3 before it is stored, so the variable holds what the user would see on
  // the next load.
  EXPECT_DOUBLE_EQ(losses, 7.3) << "rounded to the display decimals";

  float pressure = 0;
  m_edit.SetWindowText("6" + nuGetSDecimal() + "5");
  cuDDX_INTL_Text(&save, kEditId, pressure, -1, 3, "Presión");
  EXPECT_FLOAT_EQ(pressure, 6.5f);
}

TEST_F(DialogExchangeTest, ARefusedValueFailsTheExchange) {
  kv::MessageBoxScript boxes;
  // One answer is for the prompt about text that is no number, the other for the prompt about the
  // range.
  boxes.Answer(IDOK).Answer(IDOK);
  double value = 3;
  m_edit.SetWindowText("tres");
  CDataExchange save(&m_frame, TRUE);
  EXPECT_THROW(cuDDX_INTL_Text(&save, kEditId, value, -1, 3, "Presión"), CUserException);
  // The refused text must leave the variable as it was; the range check below then uses this 3,
  // which lies within 1 to 16.
  EXPECT_DOUBLE_EQ(value, 3);

  double high = 16.1;
  EXPECT_NO_THROW(cuDDV_MinMaxDouble(&save, value, 1, 16, "Presión"));
  EXPECT_THROW(cuDDV_MinMaxDouble(&save, high, 1, 16, "Pérdidas"), CUserException);
  CDataExchange load(&m_frame, FALSE);
  EXPECT_NO_THROW(cuDDV_MinMaxDouble(&load, high, 1, 16, "Pérdidas")) << "only a save is checked";
  float inTolerance = 16.0000005f;
  EXPECT_NO_THROW(cuDDV_MinMaxFloat(&save, inTolerance, 1, 16, "Presión"));

  // Two texts mean that the accepted values and the check during a load showed no prompt.
  ASSERT_EQ(boxes.Texts().size(), 2u);
  EXPECT_EQ(boxes.Texts()[0], "Escriba un número.");
  EXPECT_EQ(boxes.Texts()[1], "Escriba un número entre " + nuConvertFltToIntlStr(1, 1, 3) + " y " +
                                  nuConvertFltToIntlStr(16, 1, 3) + ".")
      << "fixed notation with the display decimals";
}

TEST_F(DialogExchangeTest, TagsAreReplacedInLabelsAndButtonsOnly) {
  CStatic label;
  CButton group, push;
  CEdit entry;
  // The label inside the panel is a grandchild of the frame, so its replacement proves that the
  // walk goes below the direct children.
  CWnd panel;
  CStatic inner;
  ASSERT_TRUE(label.Create("Caudal (~CAUDAL~)", WS_VISIBLE, CRect(0, 40, 100, 60), &m_frame));
  ASSERT_TRUE(group.Create("Presión ~PRES~", WS_VISIBLE | BS_GROUPBOX, CRect(0, 60, 100, 80), &m_frame, 2001));
  ASSERT_TRUE(push.Create("~LONG~", WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 80, 100, 100), &m_frame, 2002));
  ASSERT_TRUE(entry.Create(WS_VISIBLE, CRect(0, 100, 100, 120), &m_frame, 2003));
  entry.SetWindowText("~PRES~");
  ASSERT_TRUE(panel.CreateEx(0, "Panel", "", WS_VISIBLE | WS_CHILD, CRect(0, 120, 100, 200), &m_frame, 2004));
  ASSERT_TRUE(inner.Create("~VEL~", WS_VISIBLE, CRect(0, 0, 50, 20), &panel));

  cuCompletarEtiquetas(m_frame.m_hWnd);
  auto text = [](const CWnd& window) {
    CString value;
    window.GetWindowText(value);
    return value;
  };
  EXPECT_EQ(text(label), "Caudal (l/min)");
  EXPECT_EQ(text(group), "Presión bar");
  EXPECT_EQ(text(push), "m");
  // An edit control holds the user's own text, so a tag in it must stay as typed.
  EXPECT_EQ(text(entry), "~PRES~");
  EXPECT_EQ(text(inner), "m/s");
  // A null window has to be accepted without effect.
  cuCompletarEtiquetas(nullptr);
}

}  // namespace
