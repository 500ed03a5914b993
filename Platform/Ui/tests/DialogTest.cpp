// Dialogs without a display: the template builds the controls, data goes both ways, and a
// refused value keeps the dialog open with the framework's prompt and the focus on the control.
#include <gtest/gtest.h>

#include "Platform/Ui/tests/UiTestSupport.h"

#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/tests/SampleDialogs.h"

namespace {

using kv::test::ModalHookScope;

using sample::CDlgPoligono;

CString TextOf(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

TEST(DialogTest, TemplateControlsAreLaidOutInDialogUnits) {
  CDlgPoligono dialog;
  ASSERT_TRUE(dialog.CreateIndirect(sample::kPoligonoTemplate));
  // Without a toolkit the base units are the original platform's for the template font (6 x 13).
  CRect client;
  dialog.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 169 * 6 / 4 + 1, 176 * 13 / 8));  // 253.5 rounds up, 286 exact
  for (const kv::DialogItem& item : sample::kPoligonoItems) {
    if (item.id == IDC_STATIC || item.id == sample::IDC_LADOS || item.id == sample::IDC_SPIN) continue;
    CWnd* control = dialog.GetDlgItem(item.id);
    ASSERT_NE(control, nullptr) << item.id;
    CRect rect;
    control->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    EXPECT_EQ(rect, kv::MapDialogUnits({6, 13}, CRect(item.x, item.y, item.x + item.cx, item.y + item.cy))) << item.id;
  }
  // The spin found its buddy (the edit before it), took the buddy's right end as the original
  // control does, and shows its position there.
  EXPECT_EQ(dialog.m_spin.GetBuddy(), dialog.GetDlgItem(sample::IDC_LADOS));
  CRect buddy, spin;
  dialog.GetDlgItem(sample::IDC_LADOS)->GetWindowRect(&buddy);
  dialog.m_spin.GetWindowRect(&spin);
  dialog.ScreenToClient(&buddy);
  dialog.ScreenToClient(&spin);
  EXPECT_EQ(buddy, CRect(105, 41, 173 - 15, 62));  // 70,25 45x13 less the spin's 15 pixels
  EXPECT_EQ(spin, CRect(158, 41, 173, 62));
  EXPECT_EQ(TextOf(dialog, sample::IDC_LADOS), "6");
  dialog.DestroyWindow();
}

TEST(DialogTest, DataGoesIntoTheControlsAndBack) {
  CDlgPoligono dialog;
  dialog.m_entidades = 1;
  dialog.m_extremo = 4;
  ModalHookScope hook([](CWnd& shown) {
    CDlgPoligono& d = static_cast<CDlgPoligono&>(shown);
    EXPECT_EQ(TextOf(d, sample::IDC_NOMBRE), "Hexágono");
    EXPECT_EQ(TextOf(d, sample::IDC_ALTURA), "2.5");
    EXPECT_EQ(d.IsDlgButtonChecked(sample::IDC_RELLENO), BST_CHECKED);
    EXPECT_EQ(d.GetCheckedRadioButton(sample::IDC_TODAS, sample::IDC_SELECCION), sample::IDC_CAPA);
    EXPECT_EQ(TextOf(d, sample::IDC_EXTREMO), "Círculo");

    d.SetDlgItemText(sample::IDC_NOMBRE, "Octógono");
    d.SetDlgItemText(sample::IDC_LADOS, " 8 ");
    d.SetDlgItemText(sample::IDC_ALTURA, "0.125");
    static_cast<CButton*>(d.GetDlgItem(sample::IDC_RELLENO))->Click();
    static_cast<CButton*>(d.GetDlgItem(sample::IDC_SELECCION))->Click();
    static_cast<CComboBox*>(d.GetDlgItem(sample::IDC_EXTREMO))->SetCurSel(0);
    d.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nombre, "Octógono");
  EXPECT_EQ(dialog.m_lados, 8);
  EXPECT_DOUBLE_EQ(dialog.m_altura, 0.125);
  EXPECT_EQ(dialog.m_relleno, 0);
  EXPECT_EQ(dialog.m_entidades, 2);
  EXPECT_EQ(dialog.m_extremo, 0);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(DialogTest, RefusedValuesPromptAndKeepTheDialogOpen) {
  struct Case {
    int id;
    const char* text;
    const char* prompt;
  };
  const Case cases[] = {
      {sample::IDC_LADOS, "101", "Escriba un número entero entre 3 y 100."},
      {sample::IDC_LADOS, "seis", "Escriba un número entero."},
      {sample::IDC_ALTURA, "0", "Escriba un número entre 1e-06 y 1000000."},
      {sample::IDC_ALTURA, "2,5", "Escriba un número."},
      {sample::IDC_NOMBRE, "Un nombre mucho más largo que treinta y un caracteres", "Escriba 31 caracteres como máximo."},
  };
  for (const Case& c : cases) {
    CDlgPoligono dialog;
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    ModalHookScope hook([&](CWnd& w) {
    CDialog& d = static_cast<CDialog&>(w);
      d.SetDlgItemText(c.id, c.text);
      d.SendMessage(WM_COMMAND, IDOK);
      // Still open, the focus on the refused control.
      EXPECT_TRUE(d.IsModal()) << c.text;
      EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.id)) << c.text;
      d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Texts().size(), 1u) << c.text;
    EXPECT_EQ(boxes.Texts()[0], c.prompt);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
  }
}

TEST(DialogTest, AModalDialogNobodyAnswersEndsWithoutHanging) {
  CDlgPoligono dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(DialogTest, AMissingTemplateFailsTheDialog) {
  CDialog dialog(4242);
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
