#pragma once
// A small building in the calculation layer for the analyses of spaces: rooms A (x 0..4) and
// B (x 4..8, both y 0..4) side by side under a slab at 3 over both, a room C over A, a façade
// wall along y = 0 two storeys high with a door into A and a window into B, the party wall
// between A and B, a roof over B rising at 30 degrees from the slab's level, a flat roof over C
// at 6, the ground slab under A and B at 0 and a west wall along x = 0.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

class CModelBuilding {
 public:
  static constexpr double kStorey = 3;

  CModelBuilding(CIGDoc& document, CLayer* layer) : doc(document), calculation(layer) {}

  int AddRoom(double x0, double x1, double elevation, double height = kStorey) {
    const double base[8] = {x0, 0, x1, 0, x1, 4, x0, 4};
    return doc.AddEntity(new CPrism(base, 4, elevation, height), false, calculation, 0);
  }
  int AddWall(std::vector<CVector> points, double height, double thickness = 0.2) {
    return doc.AddEntity(new CWall(std::move(points), 0, CVector(0, 0, 1), height, thickness, 0), false, calculation,
                         0);
  }
  int AddSurface(std::vector<CVector> points) {
    return doc.AddEntity(new CSurface(std::move(points)), false, calculation, 0);
  }
  template <typename Kind>
  int AddOpening(int wallHandle, const CVector& at) {
    auto* wall = dynamic_cast<CWall*>(doc.m_layers.FindEntity(wallHandle));
    auto* opening = new Kind;
    opening->PlaceOnWall(wall, 0, at);
    opening->AttachToWall(wall, 0);
    return doc.AddEntity(opening, false, calculation, 0);
  }
  void Build() {
    roomA = AddRoom(0, 4, 0);
    roomB = AddRoom(4, 8, 0);
    roomC = AddRoom(0, 4, kStorey);
    facade = AddWall({CVector(0, 0, 0), CVector(8, 0, 0)}, 2 * kStorey);
    party = AddWall({CVector(4, 0, 0), CVector(4, 4, 0)}, kStorey);
    west = AddWall({CVector(0, 0, 0), CVector(0, 4, 0)}, 2 * kStorey);
    door = AddOpening<CWallOpeningDoor>(facade, CVector(2, 0, 0));
    window = AddOpening<CWallOpeningWindow>(facade, CVector(6, 0, 0));
    slab = AddSurface({CVector(0, 0, kStorey), CVector(8, 0, kStorey), CVector(8, 4, kStorey), CVector(0, 4, kStorey)});
    ground = AddSurface({CVector(0, 0, 0), CVector(8, 0, 0), CVector(8, 4, 0), CVector(0, 4, 0)});
    top = AddSurface({CVector(0, 0, 2 * kStorey), CVector(4, 0, 2 * kStorey), CVector(4, 4, 2 * kStorey),
                      CVector(0, 4, 2 * kStorey)});
    const double rise = 4 * std::tan(30 * kPi / 180);
    roof = AddSurface({CVector(4, 0, kStorey), CVector(8, 0, kStorey), CVector(8, 4, kStorey + rise),
                       CVector(4, 4, kStorey + rise)});
  }
  template <typename Kind>
  Kind& Get(int handle) {
    return *dynamic_cast<Kind*>(doc.m_layers.FindEntity(handle));
  }

  CIGDoc& doc;
  CLayer* calculation;
  int roomA = 0, roomB = 0, roomC = 0, facade = 0, party = 0, west = 0, door = 0, window = 0;
  int ground = 0, slab = 0, top = 0, roof = 0;
};

class BuildingTest : public DocumentTest, public CModelBuilding {
 protected:
  BuildingTest() : CModelBuilding(DocumentTest::doc, DocumentTest::calculation) {}
  using CModelBuilding::calculation;
  using CModelBuilding::doc;
};
