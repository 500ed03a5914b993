// The date and time picker without a display: its value, its text form (what DDX_Text exchanges)
// and the parent's notification of a pick.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/DateTimeCtrl.h"

namespace {

class CParent : public CWnd {
 public:
  std::vector<DWORD> changes;  // dwFlags of each DTN_DATETIMECHANGE

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == DTN_DATETIMECHANGE) changes.push_back(reinterpret_cast<NMDATETIMECHANGE*>(lParam)->dwFlags);
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

class DateTimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0)); }
  CParent parent;
};

// The text is the user's short date, its year in four digits; a date stored in the earlier
// day-month-year form still reads where the user's form cannot read it.
TEST_F(DateTimeTest, ANewPickerShowsTodayAndTakesADateAsTextInTheUsersForm) {
  const std::string antes = std::setlocale(LC_TIME, nullptr);
  const struct {
    const char* locale;
    const char* mostrado;  // 3 May 2024
    const char* guardado;  // 28 February 2025, in the user's form
  } casos[] = {
      {"es_ES.UTF-8", "03/05/2024", "28/02/2025"},
      {"C", "05/03/2024", "02/28/2025"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.locale);
    ASSERT_NE(std::setlocale(LC_TIME, caso.locale), nullptr);
    CDateTimeCtrl date;
    ASSERT_TRUE(date.Create(WS_CHILD | DTS_RIGHTALIGN, CRect(0, 0, 100, 20), &parent, 1106));
    COleDateTime shown;
    ASSERT_TRUE(date.GetTime(shown));
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_LT(std::abs(double(now) - double(shown)), 1.0 / 24);

    ASSERT_TRUE(date.SetTime(COleDateTime(2024, 5, 3, 10, 30, 0)));
    CString text;
    date.GetWindowText(text);
    EXPECT_EQ(text, caso.mostrado);

    // The project's date travels as text: loading shows it, saving reads what is shown.
    for (const char* stored : {caso.guardado, "28/02/2025"}) {
      CString valor = stored;
      CDataExchange load(&parent, FALSE);
      DDX_Text(&load, 1106, valor);
      ASSERT_TRUE(date.GetTime(shown));
      EXPECT_EQ(shown.GetDay(), 28) << stored;
      EXPECT_EQ(shown.GetMonth(), 2) << stored;
      EXPECT_EQ(shown.GetYear(), 2025) << stored;
      EXPECT_EQ(shown.GetHour(), 10);  // the time part stays
    }
    CString saved;
    CDataExchange save(&parent, TRUE);
    DDX_Text(&save, 1106, saved);
    EXPECT_EQ(saved, caso.guardado);

    date.SetWindowText("31/02/2025");  // no such day in either form: the picker keeps its value
    date.GetWindowText(text);
    EXPECT_EQ(text, caso.guardado);
    date.DestroyWindow();
  }
  std::setlocale(LC_TIME, antes.c_str());
}

TEST_F(DateTimeTest, OnlyAPickerWithANoneBoxHoldsNoValue) {
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  CDateTimeCtrl plain;
  ASSERT_TRUE(plain.Create(WS_CHILD, CRect(0, 0, 100, 20), &parent, 737));
  EXPECT_FALSE(plain.SetTime(none));
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  EXPECT_FALSE(plain.SetTime(invalid));
  COleDateTime shown;
  EXPECT_TRUE(plain.GetTime(shown));

  CDateTimeCtrl optional;
  ASSERT_TRUE(optional.Create(WS_CHILD | DTS_SHOWNONE, CRect(0, 0, 100, 20), &parent, 738));
  EXPECT_TRUE(optional.SetTime(none));
  EXPECT_FALSE(optional.GetTime(shown));
  EXPECT_EQ(shown.GetStatus(), COleDateTime::null);
  CString text;
  optional.GetWindowText(text);
  EXPECT_EQ(text, "");
}

TEST_F(DateTimeTest, ATimePickerShowsTheTimeOfDayAndPicksReachTheParent) {
  CDateTimeCtrl time;
  ASSERT_TRUE(time.Create(WS_CHILD | DTS_TIMEFORMAT, CRect(0, 0, 100, 20), &parent, 739));
  ASSERT_TRUE(time.SetTime(COleDateTime(1899, 12, 30, 13, 45, 10)));
  CString text;
  time.GetWindowText(text);
  EXPECT_EQ(text, "13:45:10");
  time.SetWindowText("07:05:00");
  COleDateTime shown;
  ASSERT_TRUE(time.GetTime(shown));
  EXPECT_EQ(shown.GetHour(), 7);
  EXPECT_EQ(shown.GetMinute(), 5);
  EXPECT_EQ(shown.GetYear(), 1899);
  EXPECT_TRUE(parent.changes.empty());  // the program's own changes are not announced

  kv::PickDateTime(time.m_hWnd, COleDateTime(1899, 12, 30, 8, 0, 0));
  EXPECT_EQ(parent.changes, std::vector<DWORD>{GDT_VALID});
  EXPECT_EQ(time.GetMonthCalStyle(), 0u);
  time.SetMonthCalStyle(MCS_NOTODAY);
  EXPECT_EQ(time.GetMonthCalStyle(), MCS_NOTODAY);
}

}  // namespace
