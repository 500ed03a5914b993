#pragma once
// Small surfaces the surface tests share: squares in a plane, and world points of local ones.
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace surface_test {

// A side × side square in the plane through the origin spanned by u and v, counter-clockwise about
// u × v, or the other way round.
inline std::vector<CVector> Square(const CVector& u, const CVector& v, double side, bool clockwise,
                                   const CVector& origin = CVector(0, 0, 0)) {
  std::vector<CVector> points{origin, origin + u * side, origin + u * side + v * side, origin + v * side};
  if (clockwise) std::swap(points[1], points[3]);
  return points;
}

// A local rectangle x0..x1 × y0..y1, counter-clockwise.
inline std::vector<double> Rectangle(double x0, double y0, double x1, double y1) {
  return {x0, y0, x1, y0, x1, y1, x0, y1};
}

// A horizontal surface at the height from a local counter-clockwise outline.
inline CSurface Horizontal(const std::vector<double>& xy, double z = 0) {
  return CSurface(xy.data(), int(xy.size() / 2), CVector(0, 0, 1), z);
}

// A document whose model holds the entities given.
class CModelOf : public CQuietModelDocument {
 public:
  std::vector<CEntity*> entities;
  void CollectModelEntities(CEntsGroup& group, DWORD kindMask) const override {
    for (CEntity* e : entities)
      if (!kindMask || e->IsKindInMask(&kindMask)) group.Add(e);
  }
};

// Entities found by handle, as a layer table finds them.
class CEntityMap : public IEntityFinder {
 public:
  std::map<int, CEntity*> entities;
  CEntity* FindEntity(int handle) const override {
    const auto found = entities.find(handle);
    return found == entities.end() ? nullptr : found->second;
  }
};

// The surface of a record in the tests' data folder (a damaged one the records fuzzer found):
// false when its load ends in the archive's error.
inline bool LoadDataRecord(const char* name, CSurface& surface) {
  std::ifstream file(std::string(KV_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return kv::test::TryLoadBytes(bytes.data(), bytes.size(), [&](CArchive& ar) { surface.Serialize(ar); });
}

}  // namespace surface_test
