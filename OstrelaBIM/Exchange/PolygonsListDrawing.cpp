// The projection written as two drawing files, one of visible and one of hidden outlines: per
// entity a block whose polylines come colour by colour, in ascending order.
#include <algorithm>
#include <ctime>

#include "OstrelaBIM/Exchange/DrawingWriters.h"
#include "OstrelaBIM/Exchange/PolygonsList.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Path.h"

namespace {

// The empty flag makes the first point set all four limits; otherwise the initial zeros would pull
// the origin into the box.
struct Box2D {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool empty = true;
  void Add(double x, double y) {
    if (empty) {
      xMin = xMax = x, yMin = yMax = y, empty = false;
      return;
    }
    xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y), yMax = std::max(yMax, y);
  }
};

// The title and the time in seconds can be the same for all blocks of one file, so the key is what
// tells them apart.
CString BlockName(const CString& path, long key) {
  CString name;
  name.Format("*%s_%d_%ld", kv::PathFileTitle(path).GetString(), int(key), long(std::time(nullptr)));
  return name;
}

}  // namespace

void CPolygonsList::SetDrawingWriterFactory(ProjectionDrawingWriterFactory factory) {
  m_drawingWriters = std::move(factory);
}

// The colour and style pointers are read only for a file whose path is not empty. Both files are
// attempted even if the first fails. If Calculate fails, the captured polygons are kept, because
// Clear is not reached.
int CPolygonsList::WriteDrawingFiles(const CString& visibleFile, const int* visibleColor, const int* visibleStyle,
                                     const CString& hiddenFile, const int* hiddenColor, const int* hiddenStyle,
                                     const int* option, const BOOL* dwg, const int* version) {
  if (!Calculate()) return 0;
  const int visible = WriteDrawingFile(1, visibleFile, "Visible", visibleColor, visibleStyle, option, dwg, version);
  const int hidden = WriteDrawingFile(0, hiddenFile, "Hidden", hiddenColor, hiddenStyle, option, dwg, version);
  // Comes after both files, since each is built from the same captured polygons.
  Clear();
  // A file that was asked for and not written is a failure, not a success.
  return (visible || visibleFile.IsEmpty()) && (hidden || hiddenFile.IsEmpty()) ? 1 : 0;
}

// A factory that has been set decides alone, for DWG as well. Without one, a DWG request is
// reported to the user and gives null, which WriteDrawingFile turns into 0.
std::unique_ptr<bim::COpenDWG> CPolygonsList::MakeDrawingWriter(const CProjectionDrawingFile& file) const {
  if (m_drawingWriters) return m_drawingWriters(file);
  if (!file.dwg) return CreateDrawingWriter(file.path, kFirstDxfType);
  SayDwgNotWritten();
  return nullptr;
}

// Selector 1 writes the visible pieces and 0 the hidden ones. An empty path returns before any
// pointer is read.
int CPolygonsList::WriteDrawingFile(int selector, const CString& path, const CString& layer, const int* color,
                                    const int* style, const int* option, const BOOL* dwg, const int* version) {
  if (path.IsEmpty()) return 0;
  const CProjectionDrawingFile file{path, layer, *color, *style, *option, *dwg, *version};
  std::unique_ptr<bim::COpenDWG> writer = MakeDrawingWriter(file);
  if (!writer) return 0;
  writer->AddLayer(layer, short(file.color), false);
  for (const auto& [key, polygons] : m_byKey) {
    CPolygonColorSets sets;
    for (const CPolygon* p : polygons) p->AddToColorSets(sets, selector);
    Box2D box;
    // A first pass joins the segments and measures the box, because the block's base point must be
    // known before its polylines are written. The second pass skips the same short polylines, so
    // that the box fits what is written.
    for (auto& [color, set] : sets) {
      set->JoinAll();
      for (const C2DPolylinePtr& polyline : set->polylines)
        if (polyline->points.size() >= 2)
          for (const C2DPointPtr& point : polyline->points) box.Add(point->x, point->y);
    }
    const CString name = BlockName(path, key);
    // The centre of the box: x from 0 to 10 and y from 2 to 6 give (5, 4). An entity with no
    // outlines of this kind still gets a block, based at the origin.
    const CVector base((box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2, 0);
    writer->BeginBlock(name, base);
    for (const auto& [color, set] : sets) {
      for (const C2DPolylinePtr& polyline : set->polylines) {
        if (polyline->points.size() < 2) continue;
        std::vector<CVector> points;
        for (const C2DPointPtr& point : polyline->points) points.emplace_back(point->x, point->y, 0);
        writer->AddPolyline(points, polyline->closed != 0, true, color, layer);
      }
    }
    writer->EndBlock();
    // Each block placed where its outlines stand, so the drawing shows the projection.
    CMat4x4 placement;
    placement.m[3][0] = base.x, placement.m[3][1] = base.y;
    writer->AddInsert(name, placement, layer);
  }
  return writer->Save() ? 1 : 0;
}
