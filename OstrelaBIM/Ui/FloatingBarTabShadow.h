#pragma once
// The shadows page of the floating tool bar: the date and solar time that place the sun, each with
// a picker and a bar (day of the year, seconds of the day), the site's latitude and longitude shown
// only, and the sun and location commands; every change goes at once to the bar's document.
#include "OstrelaBIM/Ui/SunMomentControls.h"
#include "OstrelaBIM/UiKit/MaskedEdit.h"
#include "Platform/Ui/DateTimeCtrl.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ToolBar.h"

class CIGDoc;

class CFloatingBarTabShadow : public CDialog {
 public:
  static constexpr UINT kTemplateId = 120;
  static constexpr UINT kToolBarId = 50012;
  static constexpr int kDateId = 737, kDayId = 719, kTimeId = 739, kSecondsId = 718, kLatitudeId = 738,
                       kLongitudeId = 740, kHiddenId = 741;
  static constexpr const char* kLatitudeMask = "##° ##' ##''>";
  static constexpr const char* kLongitudeMask = "###° ##' ##''>";

  explicit CFloatingBarTabShadow(CIGDoc* document);
  ~CFloatingBarTabShadow() override;

  // The pickers, bars and site texts from the document's site.
  void UpdateFromDocument();
  bool IsReady() const { return m_ready; }

  CDateTimeCtrl& DatePicker() { return m_date; }
  CDateTimeCtrl& TimePicker() { return m_time; }
  CSliderCtrl& DayBar() { return m_day; }
  CSliderCtrl& SecondsBar() { return m_seconds; }
  CMaskedEdit& LatitudeEdit() { return m_latitude; }
  CMaskedEdit& LongitudeEdit() { return m_longitude; }
  CMFCDialogToolBar& Bar() { return m_bar; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnDatePicked(NMHDR*, LRESULT* result);
  void OnTimePicked(NMHDR*, LRESULT* result);
  void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  void OnSunCommand(UINT id);
  void OnUpdateSunCommand(CCmdUI* ui);
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force);
  DECLARE_MESSAGE_MAP()

 private:
  CIGDoc* m_document;
  CDateTimeCtrl m_date, m_time;
  CSliderCtrl m_day, m_seconds;
  SunMomentControls m_moment{m_date, m_day, m_time, m_seconds};
  CMaskedEdit m_latitude, m_longitude;
  CMFCDialogToolBar m_bar;
  CImageList m_images;
  bool m_ready = false;
};

// The site's latitude and longitude into their masked edits, unless each already shows its value
// (read back within 1e-8 degrees).
void ShowSiteCoordinates(CMaskedEdit& latitude, CMaskedEdit& longitude, double latitudeDegrees, double longitudeDegrees);
