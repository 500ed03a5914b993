/*
 * Draws a map with a cross-hair on the site and turns mouse positions into coordinates. The mouse
 * handlers change fields and invalidate; DrawItem then has PreparePicture keep or rebuild the
 * cached picture and draws the cross over it. requestedKind is the map wanted and shownKind the
 * one in the cache, so a failed download shows the world picture while the online map stays
 * requested. Picking follows shownKind, because the Mercator formulas hold for the world picture
 * alone.
 */
#include "OstrelaBIM/Geo/WorldMapButton.h"

#include <cmath>
#include <cstdlib>

#include "OstrelaBIM/Geo/GeodataClient.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr double kEdgeLatitude = 75;
constexpr int kStreetMapService = 2;
constexpr double kOnlineMapMetres = 5000;

// The Mercator ordinate of the edge latitude, about 2.028; dividing by it scales ordinates to
// -1..1 between the picture's edges.
double MercatorEdge() {
  const double edge = kEdgeLatitude * M_PI / 180;
  return std::log(std::tan(edge) + 1 / std::cos(edge));
}

std::unique_ptr<BTCImageData> LoadWorldPicture() {
  const auto png = kv::FindEmbedded("OstrelaBIMGeo", "res/images/474.png");
  BTCImageObject image;
  if (png.empty() || !image.LoadFromMemory(png.data(), png.size()) || !image.GetObjectDataPtr()) return nullptr;
  return std::make_unique<BTCImageData>(*image.GetObjectDataPtr());
}

}  // namespace

// Latitudes beyond the edges are held at rows 0 and height, which keeps the logarithm away from
// the poles. For latitude 45 and height 200 the ordinate is 0.881, and 100 - 100 * 0.881 / 2.028 =
// 56.5 gives row 56.
int MercatorY(double latitude, int height) {
  const double m = MercatorEdge();
  const double phi = latitude * M_PI / 180;
  const double value = latitude > kEdgeLatitude    ? m
                       : latitude < -kEdgeLatitude ? -m
                                                   : std::log(std::tan(phi) + 1 / std::cos(phi));
  return int(height / 2.0 - (height / 2.0) * value / m);
}

// Inverse of MercatorY apart from its cut to whole rows: row 0 gives 75, the middle row 0. height
// must not be zero, since half divides.
double MercatorLatitude(int y, int height) {
  const double half = height / 2.0;
  return (2 * std::atan(std::exp(-MercatorEdge() * (y - half) / half)) - M_PI / 2) * 180 / M_PI;
}

BEGIN_MESSAGE_MAP(CWorldMapButton, CButton)
  ON_WM_LBUTTONDBLCLK()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CWorldMapButton::CWorldMapButton() = default;
CWorldMapButton::~CWorldMapButton() = default;

void CWorldMapButton::PreparePicture(const CRect& rect, bool disabled) {
  // Sizes may differ by up to two pixels, which the stretching in DrawItem evens out.
  const bool fits = m_cache && m_cache->IsLoaded() && shownKind == requestedKind &&
                    !(requestedKind == kOnlineMap && (downloadFailed || positionChanged)) && shownDisabled == int(disabled) &&
                    std::abs(m_cache->GetHeight() - rect.Height()) <= 2 && std::abs(m_cache->GetWidth() - rect.Width()) < 3;
  if (fits) return;
  m_cache.reset();
  if (requestedKind == kOnlineMap) {
    positionChanged = 0;
    CWaitCursor wait;
    BTCImageObject image;
    CString error;
    downloadFailed = !LoadWmsMapImage(kStreetMapService, latitude, longitude, "EPSG:4326", kOnlineMapMetres,
                                      {rect.Width(), rect.Height()}, -1, image, 0, error) ||
                     !image.GetObjectDataPtr();
    if (!downloadFailed) {
      m_cache = std::make_unique<BTCImageData>(*image.GetObjectDataPtr());
      shownKind = kOnlineMap;
    }
  }
  if (!m_cache) {
    m_cache = LoadWorldPicture();
    if (!m_cache) return;
    m_cache->Resize(rect.Width(), rect.Height());
    shownKind = kWorldPicture;
  }
  // The conversion changes the cached picture itself, so shownDisabled belongs to the test above:
  // enabling the button again needs a fresh picture.
  if (disabled) {
    m_cache->ConvertTo(8);
    m_cache->ConvertTo24BPP();
  }
  shownDisabled = disabled;
}

void CWorldMapButton::DrawItem(DRAWITEMSTRUCT* drawItem) {
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  const CRect rect(drawItem->rcItem);
  const bool disabled = (drawItem->itemState & ODS_DISABLED) != 0;
  PreparePicture(rect, disabled);
  if (m_cache) m_cache->StretchToDC(dc, rect, false);
  int x = rect.CenterPoint().x, y = rect.CenterPoint().y;
  // The online map is asked for around the site, so its cross stays at the centre. On the world
  // picture, longitude -90 at a width of 360 gives x = rect.left + 90.
  if (shownKind == kWorldPicture) {
    x = rect.left + int((longitude + 180) * rect.Width() / 360);
    y = rect.top + MercatorY(latitude, rect.Height());
  }
  CPen pen(PS_SOLID, 1, disabled ? RGB(167, 167, 167) : RGB(255, 255, 0));
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(x, rect.top);
  dc.LineTo(x, rect.bottom);
  dc.MoveTo(rect.left, y);
  dc.LineTo(rect.right, y);
  dc.SelectObject(old);
  // A sunken edge: dark above and to the left, light below and to the right.
  CRect edge(rect);
  dc.Draw3dRect(&edge, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  edge.DeflateRect(1, 1);
  dc.Draw3dRect(&edge, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNFACE));
}

void CWorldMapButton::PickAt(CPoint point) {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  longitude = point.x * 360.0 / client.Width() - 180;
  latitude = MercatorLatitude(point.y, client.Height());
}

void CWorldMapButton::OnLButtonDblClk(UINT flags, CPoint point) {
  if (!(flags & MK_CONTROL)) return CButton::OnLButtonDblClk(flags, point);
  requestedKind = requestedKind == kOnlineMap ? kWorldPicture : kOnlineMap;
  Invalidate();
}

// Presses with Ctrl are left out so that the first press of a Ctrl double-click does not move the
// site.
void CWorldMapButton::OnLButtonDown(UINT flags, CPoint point) {
  if (!(flags & MK_CONTROL) && shownKind == kWorldPicture) {
    PickAt(point);
    Invalidate();
  }
  CButton::OnLButtonDown(flags, point);
}

void CWorldMapButton::OnMouseMove(UINT flags, CPoint point) {
  CRect client;
  GetClientRect(&client);
  if ((flags & MK_LBUTTON) && shownKind == kWorldPicture && client.PtInRect(point)) {
    PickAt(point);
    Invalidate();
    // An ordinary button reports a click on release; posting BN_CLICKED at each move lets the
    // parent follow the drag.
    if (CWnd* parent = GetParent())
      parent->PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), LPARAM(m_hWnd));
  }
  CButton::OnMouseMove(flags, point);
}
