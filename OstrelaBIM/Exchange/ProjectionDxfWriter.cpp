/*
 * Passes blocks and polylines straight on to a CDxfWriter while noting the name and base point of
 * each block. Save closes the last block, places each noted block at its base point and writes the
 * file. Calls must therefore run as BeginBlock, the polylines of that block, then the next block,
 * with Save once at the end.
 */
#include "OstrelaBIM/Exchange/ProjectionDxfWriter.h"

#include <utility>
#include <vector>

#include "OstrelaBIM/Exchange/DxfWriter.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace {

class CProjectionDxfWriter : public IProjectionDrawingWriter {
 public:
  explicit CProjectionDxfWriter(const CProjectionDrawingFile& file) : m_writer(file.path), m_layer(file.layer) {
    m_writer.AddLayer(file.layer, short(file.color));
  }
  void BeginBlock(const CString& name, double baseX, double baseY) override {
    m_writer.BeginBlock(name, CVector(baseX, baseY, 0));
    m_inserts.emplace_back(name, CVector(baseX, baseY, 0));
  }
  void AddPolyline(const std::vector<CProjectionPoint2D>& points, bool closed, short color,
                   const CString& layer) override {
    std::vector<CVector> flat;
    flat.reserve(points.size());
    for (const CProjectionPoint2D& point : points) flat.emplace_back(point.x, point.y, 0);
    m_writer.AddPolyline(flat, closed, true, color, layer);
  }
  bool Save() override {
    // Inserts are added outside the blocks, so the last block is closed first. The list is not
    // emptied, so a second Save would insert the blocks again.
    m_writer.EndBlock();
    for (const auto& [name, base] : m_inserts) {
      CMat4x4 placement;
      placement.m[3][0] = base.x;
      placement.m[3][1] = base.y;
      m_writer.AddInsert(name, placement, m_layer);
    }
    return m_writer.Save();
  }

 private:
  CDxfWriter m_writer;
  CString m_layer;
  std::vector<std::pair<CString, CVector>> m_inserts;
};

}  // namespace

std::unique_ptr<IProjectionDrawingWriter> CreateProjectionDxfWriter(const CProjectionDrawingFile& file) {
  if (file.dwg) return nullptr;
  return std::make_unique<CProjectionDxfWriter>(file);
}
