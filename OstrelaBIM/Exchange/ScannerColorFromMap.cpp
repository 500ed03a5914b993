// A scanner cloud coloured from a map service's picture of its extents.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Core/File.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

constexpr double kTolerance = 1e-8;
constexpr int kShortestSide = 256, kLongestShortSide = 1024;

// The bar's step leaves a Cancel pressed meanwhile for the caller to read.
void Step(kv::CProgressDlg* progress) {
  if (progress) progress->StepBar();
}

// The shorter side has the square root of the points, kept within 256 to 1024; the longer one
// grows in proportion.
CImageSize MapImageSize(std::uint64_t points, double width, double height) {
  const int t = int(std::min(std::max(std::sqrt(double(points)), double(kShortestSide)), double(kLongestShortSide)));
  if (std::fabs(width - height) <= kTolerance || height > width) return {t, int(height / width * t)};
  return {int(width / height * t), t};
}

}  // namespace

bool CScannerPointsCloud::ColorFromMap(int service, const CWorldLocation& site, kv::CProgressDlg* progress) {
  Step(progress);
  const CBoundingCube& box = GetBox();
  const double xmin = m_offset[0] + box.m_min.x, ymin = m_offset[1] + box.m_min.y;
  const double xmax = m_offset[0] + box.m_max.x, ymax = m_offset[1] + box.m_max.y;
  const double w = xmax - xmin, h = ymax - ymin;
  if (w <= kTolerance || h <= kTolerance || IsEmpty()) return false;
  const CImageSize size = MapImageSize(m_count, w, h);

  double easting = 0, northing = 0;
  CString zone;
  LatLongToUtm(easting, zone, site.m_latitude, site.m_longitude, northing);
  double south = 0, west = 0, north = 0, east = 0;
  UtmToLatLong(south, west, ymin, xmin, zone);
  UtmToLatLong(north, east, ymax, xmax, zone);
  CString url, error;
  if (!BuildWmsGetMapUrl(service, west, south, east, north, "EPSG:4326", size, "png", 0, url, error)) {
    AfxMessageBox(error, MB_OK | MB_ICONERROR);
    return false;
  }
  const CString file = MakeTempFileName("RIdiz", 0, "png");
  if (file.IsEmpty()) return false;
  if (!DownloadUrlToFile(url, file, error, kGeodataTimeoutMs)) {
    AfxMessageBox(error, MB_OK | MB_ICONERROR);
    return false;
  }
  Step(progress);
  if (!CFile::Exists(file)) return false;

  BTCImageObject image;
  if (image.Load(file) && image.GetObjectDataPtr()) {
    const BTCImageData& picture = *image.GetObjectDataPtr();
    const int columns = picture.GetWidth(), rows = picture.GetHeight();
    ForEachPoint([&](Point& point) {
      const int column = int(columns * (point.x - box.m_min.x) / w);
      const int row = int((1 - (point.y - box.m_min.y) / h) * rows);
      COLORREF colour = 0;
      // The eastern and southern edges fall one past the picture: those points keep their colour.
      if (column < columns && row < rows && picture.GetColorFromPixel(column, row, colour))
        point.colour = float(colour & 0xFFFFFF);
    });
  }
  Step(progress);
  m_colourMode = kColourWord;
  DeleteDisplayList();
  DeleteFileIfExists(file);
  Step(progress);
  return true;
}
