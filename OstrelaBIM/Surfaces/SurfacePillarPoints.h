#pragma once
// Where pillars (linear elements that are not horizontal) meet a slab: the plan point, the node on
// the slab's side and the elements that meet there. The slab refills it with its supports; drop
// panels find their pillars in it.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "Platform/Core/Object.h"

class CEntity;
class CSurface;

class CSurfacePillarPoint : public CObject {
 public:
  CSurfacePillarPoint(double px, double py, int node) : x(px), y(py), nodeId(node) {}
  virtual int GetMemorySize() const { return 20 + 4 * int(elementHandles.size()); }
  double x, y;
  int nodeId;
  std::vector<int> elementHandles;
};

class CSurfacePillarPointsTable : public CObject {
 public:
  virtual int GetMemorySize() const;
  // Within the tolerance on both axes; none when no point is.
  CSurfacePillarPoint* FindNear(double x, double y, double tolerance) const;
  // A point within 0.001 takes the element's handle; otherwise a new point.
  int AddPillar(double x, double y, int nodeId, int elementHandle);
  // The end of a non-horizontal element that lies on the slab, at its displaced axis; 0 when
  // the element adds nothing.
  int AddPillarFromElement(const CSurface& surface, const CEntity& element);
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const;
  void RemoveAll() { m_points.clear(); }
  int GetCount() const { return int(m_points.size()); }
  const CSurfacePillarPoint& GetAt(int index) const { return *m_points.at(std::size_t(index)); }

 private:
  std::vector<std::unique_ptr<CSurfacePillarPoint>> m_points;
};
