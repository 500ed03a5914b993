#pragma once
// The automatic dimensions of a view pane: four chains of dimension lines with extension lines and
// values that measure the positions of the model's points along X, Y and Z. Only nodes make a
// position significant (the network's junctions and fittings), and significant positions get
// partial dimensions between the total and the minor ones. Nothing of it is stored in the model.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/Object.h"

class CEntity;

// One measured position of a chain.
class CLRAcotado : public CObject {
  DECLARE_DYNCREATE(CLRAcotado)

 public:
  CLRAcotado() = default;
  CLRAcotado(double position, double transverse, bool significant)
      : m_position(position), m_transverseMin(transverse), m_transverseMax(transverse), m_significant(significant) {}
  // Widens the transverse range to the value; a set flag is never cleared.
  void Update(double transverse, bool significant);

  double m_position = 0;
  double m_transverseMin = 0;
  double m_transverseMax = 0;
  bool m_significant = false;
};

// What one drawing of the dimensions draws, in the pane's model coordinates.
struct DimensionLayout {
  struct Segment {
    CVector from, to;
  };
  struct Value {
    double value;
    CVector at;  // where the text starts, before its turn
    int type;
    double height;
    bool main;  // the main colour (total and partial values), else the minor one
  };
  std::vector<Segment> mainLines, baseLines, dashedLines;
  std::vector<Value> values;
};

// One chain: 0 positions along y measured across x (drawn right of the model), 1 along x across
// y (in front), 2 along z across x (vertical), 3 along x across z (above).
class CGLRAcotado : public CObject {
  DECLARE_DYNCREATE(CGLRAcotado)

 public:
  static constexpr double kSamePosition = 1e-8;
  // Spans below this get no value.
  static constexpr double kShortestValue = 0.25;

  CGLRAcotado() = default;

  // 1; a type outside 0..3 only recounts.
  int AddPoint(int type, const CVector& point, bool significant);
  CLRAcotado* FindPosition(double value) const;
  void InsertSorted(std::unique_ptr<CLRAcotado> entry);
  int CountSignificant() const;
  // The entries go; the extents and counts stay until the next point.
  void RemoveEntries() { m_entries.clear(); }
  int GetEntryCount() const { return int(m_entries.size()); }
  const CLRAcotado& GetEntry(int index) const { return *m_entries[std::size_t(index)]; }
  int GetSignificantCount() const { return m_significantCount; }
  double GetLevel() const { return m_level; }
  // Adds this chain's lines and values.
  void Lay(int type, DimensionLayout& layout) const;

  double m_extentMin = 0, m_extentMax = 0;
  double m_maxPosition = 0, m_minPosition = 0;
  double m_minorOffset = 2.0, m_partialOffset = 3.0, m_totalOffset = 4.0;
  double m_gap = 0.05;
  double m_minorTextHeight = 0.2, m_partialTextHeight = 0.3, m_totalTextHeight = 0.4;
  double m_level = 0;
  int m_significantCount = 0;

 private:
  // The world point at a position along the chain's axis and a transverse value, in its level.
  CVector At(int type, double position, double transverse) const;
  // The transverse coordinate of the lines at an offset from the extent.
  double LineSide(int type, double offset) const;
  bool IsMarked(int index) const;
  void Extension(int type, int index, double offset, std::vector<DimensionLayout::Segment>& out) const;
  void DimensionLine(int type, double offset, std::vector<DimensionLayout::Segment>& out) const;
  void AddValue(int type, double a, double b, double height, double offset, bool main, DimensionLayout& out) const;

  std::vector<std::unique_ptr<CLRAcotado>> m_entries;
};

// The four chains of one pane.
class CAcotado : public CObject {
  DECLARE_DYNCREATE(CAcotado)

 public:
  static constexpr int kChains = 4;

  CAcotado() = default;
  // Empties the chains, then adds the points of every entity that is not hidden. Returns 1.
  int Collect(const std::vector<const CEntity*>& entities);
  void AddPoint(const CVector& point, bool significant);
  const CGLRAcotado& GetChain(int type) const { return m_chains[std::size_t(type)]; }
  DimensionLayout Lay() const;
  // In the pane's model-view matrix; the values with the outline font. Returns 1.
  int Draw() const;

 private:
  void AddPointsOf(const CEntity& entity);

  CGLRAcotado m_chains[kChains];
};
