#pragma once
// Stands in for the linear elements' adder of edge lines while it lives, recording each edge and
// the array it was meant for; it adds nothing.
#include <utility>
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Model/EdgeLines.h"

class CRecordingEdgeLines {
 public:
  struct Edge {
    CVector first, second;
    const CObArray* lines;
  };
  CRecordingEdgeLines() : m_previous(std::exchange(TwoPointLineAdder(), &Record)) { Edges().clear(); }
  ~CRecordingEdgeLines() { TwoPointLineAdder() = m_previous; }
  static std::vector<Edge>& Edges() {
    static std::vector<Edge> edges;
    return edges;
  }

 private:
  static int Record(const CVector& first, const CVector& second, CObArray& lines) {
    Edges().push_back({first, second, &lines});
    return 1;
  }
  EdgeLineAdder m_previous;
};
