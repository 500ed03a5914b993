#pragma once
// A thermal bridge: a stretch of an edge of a space facing the outside where the same walls and
// surfaces meet, with its kind, and the elements that meet there (each with the direction along
// which it leaves the edge).
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Object.h"

class CIGDoc;
class IEntityFinder;

class CThermalBridgeEC : public CObject {
 public:
  CThermalBridgeEC(int handle, int panel, const CVector& direction)
      : m_handle(handle), m_panel(panel), m_direction(direction) {}
  // The arrow at the point against the element's direction, colour 7; its handle.
  int Draw(CIGDoc& doc, const CVector& at) const;

  int m_handle;
  int m_panel;
  CVector m_direction;
};

class CThermalBridge : public CObject {
 public:
  using Elements = std::vector<std::unique_ptr<CThermalBridgeEC>>;
  static constexpr int kRecordSize = 15, kElementRecordSize = 6;

  CThermalBridge(int first, int second, const CVector& direction, const CVector& point, Elements elements);

  // The same count, and in order the same handles, panels and directions (0.001 a component).
  bool HasSameElements(const Elements& elements) const;
  void Extend(const CVector& point);
  // Its kind by the rules of the vertical and the other elements; 0 when none applies. Elements
  // whose entity is gone count as horizontal.
  void Classify(const IEntityFinder& finder);
  double GetLength() const { return m_start.Distance(m_end); }
  // The kind's text and pipe colour index ("Desconocido" and 253 for any other).
  static const char* KindText(int kind);
  static short KindColour(int kind);
  // The pipe along the stretch in the kind's colour, an arrow per element at its middle.
  void Draw(CIGDoc& doc);
  // "%02d: %s %sm (%d->%d, %d pts)" and each element's own branch under it.
  void AddToTree(CIGDoc& doc, IInfoTreeSink& tree, InfoTreeItem parent, int number) const;
  // The 15 values and the element records that fit, from the write index, which it advances.
  void WriteToBuffer(int index, double* buffer, int capacity, int& write) const;

  int m_kind = 0;
  int m_first, m_second;
  CVector m_direction;
  CVector m_start, m_end;
  int m_pointCount = 1;
  Elements m_elements;
  int m_lineHandle = 0;
};
