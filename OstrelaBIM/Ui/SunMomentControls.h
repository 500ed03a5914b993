#pragma once
// The date and solar time that place the sun, each with a picker and a bar (day of the year
// without 29 February, seconds of the day), as the floating bar's shadows page and the panel's view
// page show them; a change goes to the document unless it names the moment already set (within
// half a second).
#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/ListCtrl.h"

class CIGDoc;
class CWorldLocation;

class SunMomentControls {
 public:
  SunMomentControls(CDateTimeCtrl& date, CSliderCtrl& day, CDateTimeCtrl& time, CSliderCtrl& seconds)
      : m_date(date), m_day(day), m_time(time), m_seconds(seconds) {}

  void Show(const CWorldLocation& site);
  void DatePicked(CIGDoc* document);
  void TimePicked(CIGDoc* document);
  // The day or the seconds bar moved: its picker follows and the document takes the moment; false
  // for any other bar.
  bool BarScrolled(HWND bar, CIGDoc* document);

 private:
  CDateTimeCtrl& m_date;
  CSliderCtrl& m_day;
  CDateTimeCtrl& m_time;
  CSliderCtrl& m_seconds;
};
