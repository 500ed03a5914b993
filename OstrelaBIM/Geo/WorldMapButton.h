#pragma once
// CWorldMapButton: an owner-drawn button showing the built-in world picture (Mercator) or an
// online map around the site, with a cross-hair on the site; on the world picture the user picks
// a latitude and longitude with the mouse. Ctrl and a double-click switch between the two.
#include <memory>

#include "Platform/Ui/Controls.h"

class BTCImageData;

// Row of a latitude on a Mercator picture h rows high whose edges stand at 75 degrees (whole part).
int MercatorY(double latitude, int height);
// The latitude of a row of that picture.
double MercatorLatitude(int y, int height);

class CWorldMapButton : public CButton {
 public:
  static constexpr int kOnlineMap = 0, kWorldPicture = 474;

  CWorldMapButton();
  ~CWorldMapButton() override;

  void DrawItem(DRAWITEMSTRUCT* drawItem) override;

  double latitude = 0, longitude = 0;
  int shownKind = kOnlineMap;
  int requestedKind = kWorldPicture;
  int shownDisabled = 0;
  int downloadFailed = 0;
  // The owner moved the site: an online map is fetched again at the next drawing.
  int positionChanged = 0;

 protected:
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // The picture for the rectangle: the cached one when it still fits, else a new one.
  void PreparePicture(const CRect& rect, bool disabled);
  // On the world picture, the point of the client area as latitude and longitude.
  void PickAt(CPoint point);

  std::unique_ptr<BTCImageData> m_cache;
};
