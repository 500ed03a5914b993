#pragma once
// The device rectangle an enhanced metafile's drawing records cover, grown record by record as
// the context reports them: the pen's reach around lines and outlines, an arc's sweep, a text's
// cell. It may exceed the painted pixels by one or two, never cut them.
#include <cmath>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/MetaRecorder.h"

namespace kv::gdi {

class MetaBounds {
 public:
  explicit MetaBounds(const CDC& dc) : m_dc(dc) {}
  // Called before the context applies the record, so its mapping and position are the call's.
  void Add(const MetaRecord& record);
  // Right and bottom exclusive; empty when nothing was drawn.
  CRect Rect() const;

 private:
  struct Reach {
    double around;  // beyond each point, in device pixels
    bool mitre;     // sharp corners reach further
  };
  Reach PenReach() const;
  CPoint Device(int x, int y) const;
  void AddBox(double left, double top, double right, double bottom);
  void AddStroke(const std::vector<CPoint>& points, bool closed);
  void AddArc(const std::vector<int>& v, bool centre);
  void AddText(const MetaRecord& record);

  const CDC& m_dc;
  PenData m_pen;
  LONG m_escapement = 0;
  double m_left = HUGE_VAL, m_top = HUGE_VAL, m_right = -HUGE_VAL, m_bottom = -HUGE_VAL;
};

}  // namespace kv::gdi
