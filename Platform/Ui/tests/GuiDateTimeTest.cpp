// Date and time pickers on the toolkit's pickers: they show the layer's value, and a pick in the
// widget reaches the parent as DTN_DATETIMECHANGE with the new value.
#include <gtest/gtest.h>

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/textctrl.h>

#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/DatePickerShownText.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

class CParent : public CWnd {
 public:
  int changes = 0;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (reinterpret_cast<NMHDR*>(lParam)->code == DTN_DATETIMECHANGE) ++changes;
    return CWnd::OnNotify(wParam, lParam, result);
  }
};

TEST(GuiDateTimeTest, PickersShowTheValueAndReportPicks) {
  CParent frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Sombras", WS_OVERLAPPEDWINDOW, CRect(40, 40, 300, 140), nullptr, 0));
  CStatic dateLabel, timeLabel;
  dateLabel.Create("Fecha:", WS_CHILD | WS_VISIBLE, CRect(8, 12, 90, 30), &frame);
  timeLabel.Create("Hora solar:", WS_CHILD | WS_VISIBLE, CRect(8, 52, 90, 70), &frame);
  CDateTimeCtrl date, time;
  ASSERT_TRUE(date.Create(WS_CHILD | WS_VISIBLE | DTS_RIGHTALIGN, CRect(96, 8, 250, 36), &frame, 737));
  ASSERT_TRUE(time.Create(WS_CHILD | WS_VISIBLE | DTS_TIMEFORMAT, CRect(96, 48, 250, 76), &frame, 739));
  date.SetTime(COleDateTime(2008, 6, 21, 0, 0, 0));
  time.SetTime(COleDateTime(1899, 12, 30, 12, 30, 0));
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  auto* datePicker = dynamic_cast<wxDatePickerCtrl*>(date.GetWidget());
  auto* timeField = dynamic_cast<wxTextCtrl*>(time.GetWidget());
  ASSERT_NE(datePicker, nullptr);
  ASSERT_NE(timeField, nullptr);
  EXPECT_EQ(datePicker->GetValue().GetDay(), 21);
  EXPECT_EQ(datePicker->GetValue().GetMonth(), wxDateTime::Jun);
  EXPECT_EQ(timeField->GetValue(), wxString("12:30:00"));
  // The widget writes the date as the picker's text does (what DDX_Text stores and the listings
  // print): in the user's form, "21/06/2008" in Spain.
  CString text;
  date.GetWindowText(text);
  EXPECT_EQ(kv::test::DatePickerShownText(date), text);
  EXPECT_EQ(text, COleDateTime(2008, 6, 21, 0, 0, 0).Format(kv::ShortDateFormat()));
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("date_time_pickers.png")));

  // As a pick in the calendar does: the widget changes, then tells.
  const wxDateTime picked(21, wxDateTime::Dec, 2008);
  datePicker->SetValue(picked);
  wxDateEvent event(datePicker, picked, wxEVT_DATE_CHANGED);
  datePicker->ProcessWindowEvent(event);
  EXPECT_EQ(frame.changes, 1);
  COleDateTime value;
  ASSERT_TRUE(date.GetTime(value));
  EXPECT_EQ(value.GetMonth(), 12);
  EXPECT_EQ(value.GetDay(), 21);

  timeField->ChangeValue("25:00:00");  // no time: the field shows the value again
  wxCommandEvent enter(wxEVT_TEXT_ENTER, timeField->GetId());
  enter.SetEventObject(timeField);
  timeField->ProcessWindowEvent(enter);
  EXPECT_EQ(timeField->GetValue(), wxString("12:30:00"));
  EXPECT_EQ(frame.changes, 1);
  timeField->ChangeValue("17:05:30");
  timeField->ProcessWindowEvent(enter);
  EXPECT_EQ(frame.changes, 2);
  ASSERT_TRUE(time.GetTime(value));
  EXPECT_EQ(value.GetHour(), 17);
  EXPECT_EQ(value.GetSecond(), 30);
  frame.DestroyWindow();
}

}  // namespace
