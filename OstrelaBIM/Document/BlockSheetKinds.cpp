/*
 * Makes the entities a block sheet is composed of, each allocated with new and returned as a bare
 * pointer that is not kept here, so releasing it falls to the caller.
 */
#include "OstrelaBIM/Document/BlockSheetKinds.h"

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Point3D.h"

CEntity* CBlockSheetKinds::NewText(const CString& text, const CVector& at, const CVector& direction, double angle,
                                   double further, double height, double width) {
  // The constructor takes height and width before the angle, unlike this method's parameters.
  return new CText(text, at, direction, height, width, angle, further);
}

CEntity* CBlockSheetKinds::NewPoint(const CVector& at, int shape) { return new CPoint3D(at, short(shape)); }

CEntity* CBlockSheetKinds::NewLine(const std::vector<CVector>& points, bool closed) {
  std::vector<double> xyz;
  // Flattened to triples: two points give six doubles and a count of 2.
  for (const CVector& p : points) xyz.insert(xyz.end(), {p.x, p.y, p.z});
  return new CLine(xyz.data(), int(points.size()), closed ? 1 : 0);
}

CEntity* CBlockSheetKinds::NewBlockRef(CBlock& block, const CMat4x4& insertion) {
  return new CBlockRef(block, insertion);
}
