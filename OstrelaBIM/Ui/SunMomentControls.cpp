/*
 * Carries a date and a solar time between the controls and the document. Show fills pickers and
 * bars from the site; the handlers send a picked or scrolled moment back through ApplyDate and
 * ApplyTime, which do nothing for a null document or a moment already set.
 */
#include "OstrelaBIM/Ui/SunMomentControls.h"

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geo/WorldLocation.h"

namespace {

void ApplyDate(CIGDoc* document, const COleDateTime& date) {
  if (document && !CWorldLocation::IsSameMoment(document->GetWorldLocation().m_siteDate, date)) document->SetDate(date);
}

void ApplyTime(CIGDoc* document, const COleDateTime& time) {
  if (document && !CWorldLocation::IsSameMoment(document->GetWorldLocation().m_solarTime, time)) document->SetHour(time);
}

}  // namespace

void SunMomentControls::Show(const CWorldLocation& site) {
  m_date.SetTime(site.m_siteDate);
  m_day.SetPos(CWorldLocation::GetDayOfYear(site.m_siteDate));
  m_time.SetTime(site.m_solarTime);
  m_seconds.SetPos(CWorldLocation::GetSecondsOfDay(site.m_solarTime));
}

// The day bar stays where it is here; Show is what sets it from the site.
void SunMomentControls::DatePicked(CIGDoc* document) {
  COleDateTime picked;
  m_date.GetTime(picked);
  ApplyDate(document, picked);
}

void SunMomentControls::TimePicked(CIGDoc* document) {
  COleDateTime picked;
  m_time.GetTime(picked);
  ApplyTime(document, picked);
}

// A day of the year in the picker's year, or the seconds of the day.
bool SunMomentControls::BarScrolled(HWND bar, CIGDoc* document) {
  if (bar == m_seconds.m_hWnd) {
    const COleDateTime time = CWorldLocation::TimeOfSeconds(m_seconds.GetPos());
    m_time.SetTime(time);
    ApplyTime(document, time);
    return true;
  }
  if (bar != m_day.m_hWnd) return false;
  COleDateTime present;
  // A day number needs a year to become a date, so the picker lends its own; -1 is passed on when
  // it yields none.
  const int year = m_date.GetTime(present) ? present.GetYear() : -1;
  const COleDateTime date = CWorldLocation::DateOfDayOfYear(year, m_day.GetPos());
  m_date.SetTime(date);
  ApplyDate(document, date);
  return true;
}
