/*
 * Reads the cadastre's GML replies into buildings, parts and polygon rings, and makes model
 * entities or obstacle surfaces from them. ReadBuildings must run before ReadBuildingParts, which
 * attaches each part to a building already read whose id occurs in the part's id. Both need the
 * same origin, as it is subtracted from the vertices and later geometry is relative to it.
 * ComputeCentroid works from the parts, and the centroid's z then serves as the base elevation of
 * what is created. New entities are appended to the output list as raw pointers.
 */
#include "OstrelaBIM/Geo/GmlBuildings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geo/XmlNodes.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/DecimalText.h"

namespace {

constexpr double kStoreyHeight = 3.0;
constexpr double kTolerance = 1e-8;
constexpr int kStoreySpace = 500010, kLowestSlab = 500022, kIntermediateSlab = 500020, kTopSlab = 500021;
const CVector kUp(0, 0, 1);
// What a reply can mean of a building part. A corner far off (a digit too many) makes walls of
// hundreds of kilometres, which the overlap test of the obstacles samples about every metre.
constexpr double kWidestPart = 5000;  // m, across in either direction
constexpr int kMostStoreys = 250;     // above and below ground together
// The walls' area, each counted a metre longer and higher, as an edge or a height of none is
// still a row of samples: some 280,000 samples, several times the walls of the largest buildings.
constexpr double kMostWallArea = 250000;  // m2

// visit(child) for each child of node of exactly that name, in order; node 0 stands for the
// document, whose only child is the root element. The names are ASCII: compared as the document
// holds them, with no copy of any.
template <typename Visit>
void ForEachChildNamed(DWORD node, std::string_view name, const Visit& visit) {
  // A path from node 0 must therefore start with the root's name. Prefixes are part of the
  // comparison, so an element under another prefix is not found.
  if (node == 0) {
    const DWORD root = xmlGetFirstChildNode(0);
    if (root && xmlGetNodeNameView(root) == name) visit(root);
    return;
  }
  for (DWORD child = xmlGetFirstChildNode(node); child; child = xmlGetNextSiblingNode(child))
    if (xmlGetNodeNameView(child) == name) visit(child);
}

// The first child of that name, 0 without one.
DWORD FirstChild(DWORD node, const char* name) {
  // A 0 returned here and passed on as a node means the document, not an empty node, so chained
  // calls need a check of the earlier results.
  DWORD first = 0;
  ForEachChildNamed(node, name, [&](DWORD child) {
    if (!first) first = child;
  });
  return first;
}

int IntChild(DWORD node, const char* name) { return std::atoi(NodeText(FirstChild(node, name)).GetString()); }

// visit(node) for every node at the end of the path of names below node, in document order.
template <typename Visit>
void ForEachAlong(DWORD node, const char* const* path, const char* const* pathEnd, const Visit& visit) {
  // Goes depth first: each match is followed to the end of the path before its next sibling. A
  // visitor cannot stop the walk, which is why callers use flags such as good and refused to
  // ignore the rest.
  if (path == pathEnd) return visit(node);
  ForEachChildNamed(node, *path, [&](DWORD child) { ForEachAlong(child, path + 1, pathEnd, visit); });
}

template <typename Visit>
void ForEachAlong(DWORD node, std::initializer_list<const char*> path, const Visit& visit) {
  ForEachAlong(node, path.begin(), path.end(), visit);
}

// Each point weighs the same. An empty list gives the default vector instead of a division by
// zero.
CVector Mean(const std::vector<CVector>& points) {
  if (points.empty()) return CVector();
  CVector sum;
  for (const CVector& p : points) sum = sum + p;
  return sum * (1.0 / double(points.size()));
}

bool IsSamePoint(const CGMLVertex& a, const CGMLVertex& b) {
  return std::fabs(a.x - b.x) <= kTolerance && std::fabs(a.y - b.y) <= kTolerance;
}

// A ring of fewer than three distinct points encloses nothing: no storey, slab or roof can stand on it.
bool HasThreeDistinctPoints(const std::vector<CGMLVertex>& ring) {
  // Positions count, not entries: A B A B fails, while three points on one line pass. An empty
  // ring skips the loop, so front() is not called on it.
  const CGMLVertex* second = nullptr;
  for (const CGMLVertex& v : ring) {
    if (IsSamePoint(v, ring.front())) continue;
    if (!second) second = &v;
    else if (!IsSamePoint(v, *second)) return true;
  }
  return false;
}

std::vector<double> FlatXY(const CGMLPolygon& polygon) {
  std::vector<double> xy;
  for (const auto& v : polygon.vertices) xy.insert(xy.end(), {v.x, v.y});
  return xy;
}

std::vector<CVector> AtHeight(const CGMLPolygon& polygon, double z) {
  std::vector<CVector> points;
  for (const auto& v : polygon.vertices) points.emplace_back(v.x, v.y, z);
  return points;
}

// A horizontal slab through the exterior at height z with the patch's holes.
CSurface* HorizontalSurface(const CGMLPolygonPatche& patch, double z) {
  // Callers must have checked that the exterior is there, and they own the surface until it is in
  // an output list.
  const std::vector<double> xy = FlatXY(*patch.exterior);
  auto* surface = new CSurface(xy.data(), int(patch.exterior->vertices.size()), kUp, z);
  for (const auto& hole : patch.interiors) surface->AddShaft(AtHeight(*hole, z));
  return surface;
}

// The wall goes in unless a coplanar surface already made overlaps it and is at least as large;
// a smaller one it replaces.
void AddWallKeepingTheLarger(CEntityOutput& out, CSurface* wall) {
  // Takes over the wall, which ends up either in the list or deleted. The scan covers what other
  // buildings added too, so a wall two buildings share is kept once; of two equal ones the first
  // stays. As made refers to the list's slot, a larger wall takes the smaller one's place. The
  // search ends at the first overlap.
  for (CEntity*& made : out) {
    auto* surface = dynamic_cast<CSurface*>(made);
    if (!surface || !wall->OverlapsCoplanarSurface(*surface, nullptr)) continue;
    if (wall->GetArea() <= surface->GetArea() + kTolerance) {
      delete wall;
    } else {
      delete made;
      made = wall;
    }
    return;
  }
  out.push_back(wall);
}

}  // namespace

std::vector<DWORD> FindChildNodesByName(DWORD node, const char* name) {
  std::vector<DWORD> found;
  ForEachChildNamed(node, name, [&](DWORD child) { found.push_back(child); });
  return found;
}

bool IsExceptionReport(CString& error) {
  const DWORD report = FirstChild(0, "ExceptionReport");
  const DWORD text = FirstChild(FirstChild(report, "Exception"), "ExceptionText");
  // The test of report is needed although text was found through it: with report 0 the lookups
  // start again at the document, and a root named Exception could still yield a text.
  if (!report || !text) return false;
  error = NodeText(text);
  return true;
}

// ---- Rings, patches and features

bool CGMLPolygon::Read(DWORD ring, const CVector& origin) {
  DWORD list = 0;
  int lists = 0;
  ForEachChildNamed(ring, "gml:posList", [&](DWORD child) {
    list = child;
    ++lists;
  });
  // With no list or several the ring is refused before any vertex is added.
  if (lists != 1) return false;
  // Digits and spaces, read where the document holds them.
  const std::string_view text = xmlGetNodeTextView(list);
  // Numbers apart by any XML white space, taken in pairs; a token that is no number counts as 0.
  const char* p = text.data();
  const char* const end = p + text.size();
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  double pair[2];
  // Counts the numbers waiting in pair. An odd last number is dropped: with a zero origin, "10 20
  // 30" gives the single vertex (10, 20).
  int taken = 0;
  while (p < end) {
    while (p < end && isSpace(*p)) ++p;
    if (p == end) break;
    // Cleared for each token, so that no value of the pair before remains.
    pair[taken] = 0;
    // Whatever follows the number inside its token is passed over.
    p = kv::ParseDecimal(p + (*p == '+'), end, pair[taken]);
    while (p < end && !isSpace(*p)) ++p;
    if (++taken == 2) {
      AddVertex(pair[0] - origin.x, pair[1] - origin.y);
      taken = 0;
    }
  }
  // GML rings repeat their first point at the end. The loops over edges wrap round by themselves,
  // so the repeat would add an edge of no length and count twice in the centroid.
  if (vertices.size() >= 3 && IsSamePoint(vertices.back(), vertices.front())) vertices.pop_back();
  return HasThreeDistinctPoints(vertices);
}

void CGMLPolygon::AddVertex(double x, double y) { vertices.push_back({x, y}); }

void CGMLPolygon::SetOrientation(bool counterClockwise) {
  const std::size_t n = vertices.size();
  if (n < 3) return;
  // Becomes twice the signed area, positive for a counter-clockwise ring: a unit square run that
  // way gives 2. With an area near zero there is no direction to go by, and the order stays.
  double s = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const CGMLVertex& a = vertices[i];
    const CGMLVertex& b = vertices[(i + 1) % n];
    s += (b.y + a.y) * (a.x - b.x);
  }
  if (std::fabs(s) <= kTolerance) return;
  if (counterClockwise ? s < 0 : s > 0) std::reverse(vertices.begin(), vertices.end());
}

// The average of the vertices, not the centre of the area: a side drawn with many points pulls it
// towards itself.
CVector CGMLPolygon::GetCentroid() const {
  std::vector<CVector> points;
  for (const auto& v : vertices) points.emplace_back(v.x, v.y, 0);
  return Mean(points);
}

bool CGMLPolygonPatche::Read(DWORD patch, const CVector& origin) {
  // Once an exterior is bad, later ones are passed over and the patch fails. Of several good ones
  // the last is kept.
  bool good = true;
  ForEachAlong(patch, {"gml:exterior", "gml:LinearRing"}, [&](DWORD ring) {
    if (!good) return;
    exterior = std::make_shared<CGMLPolygon>();
    good = exterior->Read(ring, origin);
    if (good) exterior->SetOrientation(true);
  });
  // A patch stands on its exterior: one without is left out, as one whose exterior is bad.
  if (!good || !exterior) return false;
  // Holes run clockwise, against the exterior. A bad hole is skipped and the patch stays, closed
  // at that place.
  ForEachAlong(patch, {"gml:interior", "gml:LinearRing"}, [&](DWORD ring) {
    auto hole = std::make_shared<CGMLPolygon>();
    if (!hole->Read(ring, origin)) return;
    hole->SetOrientation(false);
    interiors.push_back(std::move(hole));
  });
  return true;
}

CVector CGMLPolygonPatche::GetCentroid() const { return exterior ? exterior->GetCentroid() : CVector(); }

// Returns true even when no patch was usable; such a feature is kept with an empty list, which the
// creating methods pass over.
bool CGMLFeatureMember::Read(DWORD feature, const CVector& origin) {
  ForEachAlong(feature,
               {"bu-ext2d:geometry", "bu-core2d:BuildingGeometry", "bu-core2d:geometry", "gml:Surface", "gml:patches",
                "gml:PolygonPatch"},
               [&](DWORD node) {
                 auto patch = std::make_shared<CGMLPolygonPatche>();
                 if (patch->Read(node, origin)) patches.push_back(std::move(patch));
               });
  return true;
}

CVector CGMLFeatureMember::GetCentroid() const {
  std::vector<CVector> centres;
  for (const auto& patch : patches) centres.push_back(patch->GetCentroid());
  return Mean(centres);
}

// ---- Parts and buildings

bool CGMLBuildingPart::CreateEntities(CEntityOutput& out, double baseElevation) const {
  for (const auto& patch : patches) {
    if (!patch->exterior || patch->exterior->vertices.size() < 3) continue;
    const std::vector<double> xy = FlatXY(*patch->exterior);
    const int count = int(patch->exterior->vertices.size());
    // The loop includes its upper end because n storeys have n + 1 slabs. With 1 floor below, 2
    // above and a base of 100, i runs from -1 to 2: storeys start at 97, 100 and 103, and slabs
    // lie at 97, 100, 103 and 106.
    for (int i = -numberOfFloorsBelowGround; i <= numberOfFloorsAboveGround; ++i) {
      const double z = kStoreyHeight * i + baseElevation;
      if (i < numberOfFloorsAboveGround) {
        auto* storey = new CPrism(xy.data(), count, z, kStoreyHeight);
        storey->SetElementCode(kStoreySpace);
        out.push_back(storey);
      }
      CSurface* slab = HorizontalSurface(*patch, z);
      // The lowest slab is tested first, so a part without storeys, where i is just 0, gets one
      // slab with the lowest code.
      slab->SetElementCode(i == -numberOfFloorsBelowGround ? kLowestSlab
                           : i == numberOfFloorsAboveGround ? kTopSlab
                                                            : kIntermediateSlab);
      out.push_back(slab);
    }
  }
  return true;
}

bool CGMLBuildingPart::CreateObstacleSurfaces(CEntityOutput& out, double halfSize, double baseElevation) const {
  // The walls reach down through the floors below ground: a base of 100 with 1 floor below and 2
  // above gives 97 to 106.
  const double z0 = baseElevation - kStoreyHeight * numberOfFloorsBelowGround;
  const double z1 = z0 + kStoreyHeight * (numberOfFloorsAboveGround + numberOfFloorsBelowGround);
  for (const auto& patch : patches) {
    if (!patch->exterior) continue;
    const auto& ring = patch->exterior->vertices;
    // One vertex strictly inside the square around the origin is enough, and the patch is then
    // built whole, not clipped.
    const bool reaches = std::any_of(ring.begin(), ring.end(), [halfSize](const auto& v) {
      return -halfSize < v.x && v.x < halfSize && -halfSize < v.y && v.y < halfSize;
    });
    if (!reaches || ring.size() < 3) continue;
    out.push_back(HorizontalSurface(*patch, z1));
    // Only the exterior's edges get walls; the holes appear as shafts in the roof. Each wall is
    // tested against what the list already holds, so the cost grows faster than the number of
    // walls.
    for (std::size_t j = 0; j < ring.size(); ++j) {
      const CGMLVertex& a = ring[j];
      const CGMLVertex& b = ring[(j + 1) % ring.size()];
      AddWallKeepingTheLarger(out, new CSurface(std::vector<CVector>{CVector(a.x, a.y, z0), CVector(b.x, b.y, z0),
                                                                     CVector(b.x, b.y, z1), CVector(a.x, a.y, z1)}));
    }
  }
  return true;
}

// ReadBuildingParts calls this before it keeps a part, so the creating methods can rely on these
// limits. The reason is written only when the result is false.
bool CGMLBuildingPart::IsPlausible(CString& why) const {
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  // Tracked apart from the extents, since std::min and std::max with the arguments in this order
  // pass over a NaN and would hide it.
  bool finite = true;
  const auto extend = [&](const CGMLPolygon* ring) {
    if (!ring) return;
    for (const auto& v : ring->vertices) {
      finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
      minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
  };
  for (const auto& patch : patches) {
    extend(patch->exterior.get());
    for (const auto& hole : patch->interiors) extend(hole.get());
  }
  // Without any ring the extents keep their infinite start values; the difference is then minus
  // infinity and the part passes.
  const bool narrow = finite && maxX - minX <= kWidestPart && maxY - minY <= kWidestPart;
  // The signs are tested first, and the limit is then compared by subtraction, because the sum of
  // two huge counts from a reply could overflow an int.
  const bool storeys = numberOfFloorsAboveGround >= 0 && numberOfFloorsBelowGround >= 0 &&
                       numberOfFloorsAboveGround <= kMostStoreys - numberOfFloorsBelowGround;
  double wallArea = 0;
  // Runs only after the other checks hold, which limits the height to 750 m. A 10 m edge of 3
  // storeys counts as (10 + 1) * (9 + 1) = 110 m2 instead of 90.
  if (narrow && storeys) {
    const double height = kStoreyHeight * (numberOfFloorsAboveGround + numberOfFloorsBelowGround);
    for (const auto& patch : patches) {
      if (!patch->exterior) continue;
      const auto& ring = patch->exterior->vertices;
      for (std::size_t j = 0; j < ring.size(); ++j) {
        const CGMLVertex& a = ring[j];
        const CGMLVertex& b = ring[(j + 1) % ring.size()];
        wallArea += (std::hypot(b.x - a.x, b.y - a.y) + 1) * (height + 1);
      }
    }
  }
  const char* const reason = !narrow                     ? "mide más de 5 km"
                             : !storeys                  ? "tiene un número de plantas imposible"
                             : wallArea > kMostWallArea ? "tiene más de 250.000 m2 de muros"
                                                         : nullptr;
  if (reason) why.Format("Respuesta no válida: la parte de edificio %s %s", id.GetString(), reason);
  return !reason;
}

CString CGMLBuilding::GetReference() const {
  CString reference = id;
  reference.Replace("ES.SDGC.BU.", "");
  return reference;
}

// An empty text matches no building, so an exclusion without a text leaves none out.
bool CGMLBuilding::ContainsText(const CString& text) const { return !text.IsEmpty() && id.Find(text) >= 0; }

bool CGMLBuilding::CreateEntities(CEntityOutput& out) const {
  for (const auto& part : parts) part->CreateEntities(out, centroid.z);
  return true;
}

bool CGMLBuilding::CreateObstacleSurfaces(CEntityOutput& out, double halfSize) const {
  for (const auto& part : parts) part->CreateObstacleSurfaces(out, halfSize, centroid.z);
  return true;
}

// Replaces the whole centroid, and z becomes 0 because ring points are averaged at height 0. A
// base elevation must therefore be set after this call and before entities are created. A building
// without parts gets the default vector.
bool CGMLBuilding::ComputeCentroid() {
  std::vector<CVector> centres;
  for (const auto& part : parts) centres.push_back(part->GetCentroid());
  centroid = Mean(centres);
  return true;
}

// ---- The collection

bool CGMLBuildingCollection::ReadBuildings(const CString& path, const CVector& origin, CString& error) {
  // Only an exception report puts a text in error here; when the document does not open, this
  // method itself adds none.
  if (!xmlOpenDocument(path, 1) || IsExceptionReport(error)) return false;
  ForEachAlong(0, {"gml:FeatureCollection", "gml:featureMember", "bu-ext2d:Building"}, [&](DWORD node) {
    auto building = std::make_shared<CGMLBuilding>();
    xmlGetTextAttribute(node, "gml:id", building->id);
    building->currentUse = NodeText(FirstChild(node, "bu-ext2d:currentUse"));
    building->numberOfBuildingUnits = IntChild(node, "bu-ext2d:numberOfBuildingUnits");
    building->numberOfDwellings = IntChild(node, "bu-ext2d:numberOfDwellings");
    if (building->Read(node, origin)) buildings.push_back(std::move(building));
  });
  return true;
}

bool CGMLBuildingCollection::ReadBuildingParts(const CString& path, const CVector& origin, CString& error) {
  if (!xmlOpenDocument(path, 1) || IsExceptionReport(error)) return false;
  bool refused = false;
  // The first implausible part makes the result false and the rest are ignored. Parts attached
  // before it stay on their buildings, so the collection is then incomplete.
  ForEachAlong(0, {"gml:FeatureCollection", "gml:featureMember", "bu-ext2d:BuildingPart"}, [&](DWORD node) {
    if (refused) return;
    CString partId;
    xmlGetTextAttribute(node, "gml:id", partId);
    // A part whose building was not read is dropped without an error.
    const std::shared_ptr<CGMLBuilding> building = FindBuildingForPart(partId);
    if (!building) return;
    auto part = std::make_shared<CGMLBuildingPart>();
    part->id = partId;
    part->numberOfFloorsAboveGround = IntChild(node, "bu-ext2d:numberOfFloorsAboveGround");
    part->heightBelowGround = IntChild(node, "bu-ext2d:heightBelowGround");
    part->numberOfFloorsBelowGround = IntChild(node, "bu-ext2d:numberOfFloorsBelowGround");
    if (!part->Read(node, origin)) return;
    refused = !part->IsPlausible(error);
    if (!refused) building->parts.push_back(std::move(part));
  });
  return !refused;
}

std::shared_ptr<CGMLBuilding> CGMLBuildingCollection::FindBuildingForPart(const CString& partId) const {
  // A part's id contains its building's, so part "B7_part1" goes to building "B7". Buildings with
  // no id are skipped, as an empty text would be found in any id. The first match in reading order
  // wins.
  for (const auto& building : buildings)
    if (!building->id.IsEmpty() && partId.Find(building->id) >= 0) return building;
  return nullptr;
}

std::shared_ptr<CGMLBuilding> CGMLBuildingCollection::FindBuildingByText(const CString& text) const {
  for (const auto& building : buildings)
    if (building->id.Find(text) >= 0) return building;
  return nullptr;
}

bool CGMLBuildingCollection::CreateObstacleSurfaces(CEntityOutput& out, double halfSize, bool exclude,
                                                    const CString& text) const {
  // One list takes the surfaces of all these buildings, which lets AddWallKeepingTheLarger compare
  // walls across them. An excluded building adds nothing, so it displaces no neighbour's wall.
  for (const auto& building : buildings)
    if (!exclude || !building->ContainsText(text)) building->CreateObstacleSurfaces(out, halfSize);
  return true;
}
