#pragma once
// What the linear element's tests share: elements from point lists, the lines an operation appends
// to an object array (owned until the test ends), and the vertices of an element as a list.
#include <memory>
#include <vector>

#include "OstrelaBIM/Linear/Line.h"

namespace line_test {

inline std::unique_ptr<CLine> Path(const std::vector<CVector>& points, bool closed = false) {
  auto line = std::make_unique<CLine>();
  for (const CVector& point : points) line->AddVertex(point);
  line->SetFlags(entity_flags::kClosed, closed);
  line->RecalcBox();
  return line;
}

inline std::vector<CVector> Vertices(const CLine& line) {
  std::vector<CVector> out;
  for (int i = 0; i < line.CountVertices(); ++i) out.push_back(*line.GetVertexAt(i));
  return out;
}

// An object array whose entities are deleted with it.
struct OwnedArray {
  CObArray array;
  ~OwnedArray() {
    for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array[i];
  }
  CLine& At(INT_PTR i) const { return *static_cast<CLine*>(array[i]); }
};

}  // namespace line_test

// Points print as (x, y, z) in failures and compare within 1e-8.
inline void PrintTo(const CVector& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
