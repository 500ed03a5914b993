#pragma once
// The view page of the 3D graphics-tools panel: the first-person walk pads with the pitch and
// camera bars, the sun and site commands, the date and solar time of the sun, the north angle and
// the site's latitude and longitude on bars, and the world map where the site is picked. Every
// change goes to the document at once; the controls follow the active pane's display.
#include <array>

#include "OstrelaBIM/Geo/WorldMapButton.h"
#include "OstrelaBIM/Ui/SunMomentControls.h"
#include "OstrelaBIM/UiKit/MaskedEdit.h"
#include "OstrelaBIM/UiKit/NavigationPads.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

class CIGDoc;
class CIGView;

class CGraphicsToolsPageView : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 128;
  static constexpr UINT kNavigationBarId = 50004, kSunBarId = 50013;
  static constexpr int kNavigationPlaceId = 676, kSunPlaceId = 674, kPitchId = 551, kCameraId = 552, kDateId = 737,
                       kDayId = 719, kTimeId = 739, kSecondsId = 718, kNorthEditId = 1048, kNorthId = 720,
                       kLatitudeEditId = 738, kLatitudeId = 721, kLongitudeEditId = 740, kLongitudeId = 722,
                       kMapId = 677;
  static constexpr UINT kWorldMapCommand = 33007, kWmsMapCommand = 33008;

  CGraphicsToolsPageView();
  ~CGraphicsToolsPageView() override;

  void SetDocument(CIGDoc* document) { m_document = document; }
  void MarkPending() { m_pending = true; }
  // While pending and ready: the controls show the document's site and the active pane's state.
  void Refresh(CIGDoc* document);

  CNavigationPad& Pad(UINT id) { return m_pads[id == kPadR ? 0 : 1]; }
  CSliderCtrl& Pitch() { return m_pitch; }
  CSliderCtrl& Camera() { return m_camera; }
  CSliderCtrl& North() { return m_north; }
  CSliderCtrl& Latitude() { return m_latitude; }
  CSliderCtrl& Longitude() { return m_longitude; }
  CSliderCtrl& DayBar() { return m_day; }
  CSliderCtrl& SecondsBar() { return m_seconds; }
  CDateTimeCtrl& DatePicker() { return m_date; }
  CDateTimeCtrl& TimePicker() { return m_time; }
  CEdit& NorthEdit() { return m_northEdit; }
  CMaskedEdit& LatitudeEdit() { return m_latitudeEdit; }
  CMaskedEdit& LongitudeEdit() { return m_longitudeEdit; }
  CWorldMapButton& Map() { return m_map; }
  CMFCDialogToolBar& SunBar() { return m_sunBar; }
  CMFCDialogToolBar& NavigationBar() { return m_navigationBar; }
  // A click of the pad with the cursor there (page coordinates) walks the active view.
  void PadClicked(UINT id, CPoint cursor);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnSize(UINT type, int cx, int cy);
  void OnPad(UINT id);
  void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  void OnDatePicked(NMHDR*, LRESULT* result);
  void OnTimePicked(NMHDR*, LRESULT* result);
  void OnMapClicked();
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  void OnDocumentCommand(UINT id);
  void OnUpdateDocumentCommand(CCmdUI* ui);
  void OnMapCommand(UINT id);
  void OnUpdateMapCommand(CCmdUI* ui);
  LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM force);
  DECLARE_MESSAGE_MAP()

 private:
  // The active view when it walks in first person; none otherwise.
  CIGView* WalkingView() const;
  void EnableControls();
  // The map follows the site; it marks its position changed when it moves by more than 1e-8 degrees.
  void MoveMapTo(double latitude, double longitude);

  CIGDoc* m_document = nullptr;
  CMFCDialogToolBar m_navigationBar, m_sunBar;
  CImageList m_navigationImages, m_sunImages;
  CStatic m_navigationPlace, m_sunPlace;
  std::array<CNavigationPad, 2> m_pads;
  std::array<CPoint, 2> m_centres;
  CSliderCtrl m_pitch, m_camera;
  CDateTimeCtrl m_date, m_time;
  CSliderCtrl m_day, m_seconds, m_north, m_latitude, m_longitude;
  CEdit m_northEdit;
  CMaskedEdit m_latitudeEdit, m_longitudeEdit;
  CWorldMapButton m_map;
  double m_mapRatio = 0;  // the map's height to its width
  SunMomentControls m_moment{m_date, m_day, m_time, m_seconds};
  bool m_pending = false;
  bool m_ready = false;
};
