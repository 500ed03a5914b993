#pragma once
// "Localización": the user places the model on the Earth over a WMS map of the site's
// surroundings with the model's plan, axes and north drawn on it: latitude and longitude typed in
// degrees, minutes and seconds or decimal, or clicked on the map; the north turned by a Shift- or
// Ctrl-click; the time zone and the cadastral reference; the service, its layers and the map's
// scale; the map saved to a picture; and the surroundings brought into the model. The map is
// downloaded on a worker thread, one download at a time.
#include <memory>

#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/LocationImport.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/StatusBar.h"
#include "Platform/Ui/ToolBar.h"

class BTCImageData;

// Side of the shown map in metres, kept for the life of the process, and its steps.
double& LocationMapSize();
double ZoomInMapSize(double size);
double ZoomOutMapSize(double size);
// The north angle (degrees) that makes the model's +Y point at a click dx, dy pixels from the
// map's centre (y down).
double NorthAngleFromClick(double dx, double dy);
// The time zone of a reference longitude: its fifteenths, truncated towards zero.
int TimeZoneHours(double referenceLongitude);
// "GMT+1", "GMT-5", "GMT+0".
CString TimeZoneText(int hours);
// The layer bit of a command of the service's popup; -1 when the command is not the service's.
int LayerBitOfCommand(int service, UINT command);

class CLocationMapDialog : public CDialog {
 public:
  static constexpr int kMapReady = WM_USER + 1, kMapFailed = WM_USER + 2;
  // DoModal's answer when the user asked to bring the surroundings into the model.
  static constexpr INT_PTR kInsertIntoModel = 55110;

  explicit CLocationMapDialog(CWnd* parent = nullptr);
  ~CLocationMapDialog() override;

  virtual void AddLayers(int mask) { layerMask |= mask; }
  virtual void RemoveLayers(int mask) { layerMask &= ~mask; }

  // Starts the download of the map of the current position, unless one is running.
  void RefreshMap();
  // The map, the model's plan, its axes, the north arrow and the site, into the picture.
  void ComposePicture();
  // Moves the site to a click of the picture, or turns the north with Shift or Ctrl held.
  void ClickMap(CPoint point, bool turn);
  // The service's combo chose another service.
  void SelectService(int service);
  void OnLayerCommand(UINT id);
  void OnZoomIn();
  void OnZoomOut();
  void OnSaveMap();
  void OnInsertIntoModel();
  void OnFindReference();
  void OnGetReference();
  // Takes a typed value; true when it started a refresh of the map.
  bool ApplyField(int id);
  bool IsBusy() const { return busy != 0; }
  // The last map downloaded; none before the first arrives.
  const BTCImageData* MapImage() const { return m_mapImage.get(); }
  const CBitmap& Picture() const { return m_picture; }

  ILocationDocument* document = nullptr;
  int layerMask;
  int busy = 0;
  double latitude = 0, longitude = 0;
  int latitudeDegrees = 0, latitudeMinutes = 0;
  double latitudeSeconds = 0;
  int latitudeSouth = 0;
  int longitudeDegrees = 0, longitudeMinutes = 0;
  double longitudeSeconds = 0;
  int longitudeWest = 0;
  double northAngle = 0, referenceLongitude = 15;
  CString cadastralAddress, cadastralReference;
  CStatic m_map;
  CComboBox m_serviceCombo, m_latitudeHemisphere, m_longitudeHemisphere;
  CButton m_findReference, m_getReference;
  CMFCDialogToolBar m_toolBar;
  CStatusBar m_statusBar;
  int initialised = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnDestroy();
  void OnLButtonDown(UINT flags, CPoint point);
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  LRESULT OnKickIdle(WPARAM, LPARAM);
  LRESULT OnMapDone(WPARAM, LPARAM);
  void OnServiceChanged();
  void OnServiceDropDown();
  void OnHemisphereChanged();
  void OnReferenceChanged();
  void OnFieldKillFocus(UINT id);
  void OnUpdateBusyCommand(CCmdUI* ui);
  void OnUpdateZoomIn(CCmdUI* ui);
  void OnUpdateLayer(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  struct CDownloadShare;
  void CreateToolBar();
  void BuildLayerMenu();
  void LayOut();
  void ShowStatus();
  void FillDegreeFields();
  // The position in the decimal edits.
  void ShowPosition();
  // The decimal value of the degree fields of one axis, written to its decimal edit.
  void TakeDegreeFields(bool latitudeAxis);
  CRect PictureRect() const;

  std::shared_ptr<CDownloadShare> m_share;
  std::unique_ptr<BTCImageData> m_mapImage;
  CBitmap m_picture;
  CMenu m_layerMenu;
  CImageList m_toolBarImages, m_icons;
  std::vector<HICON__> m_referenceIcons;  // the buttons show them, so they live as long as the dialog
  struct CPlacedControl {
    int id;
    CRect rect;
  };
  std::vector<CPlacedControl> m_lowerControls;
  CSize m_initialClient;
};

// "Insertar en el modelo 3D": the side of the imported square and the four kinds of the import.
class CLocationImportDialog : public CDialog {
 public:
  explicit CLocationImportDialog(CLocationImportOptions& options, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CLocationImportOptions& m_options;
};
