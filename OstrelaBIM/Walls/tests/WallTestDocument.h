#pragma once
// A document for the walls' tests: it finds its walls and openings by handle and tells a wall
// which of its walls meet its ends.
#include <vector>

#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"
#include "OstrelaBIM/Model/WallAdjacency.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

class CWallTestDocument : public CQuietModelDocument, public IWallConnections, public IEntityFinder {
 public:
  void FindWallConnections(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const override {
    const auto& own = static_cast<const CWall&>(wall);
    for (CEntity* entity : entities) {
      auto* other = dynamic_cast<CWall*>(entity);
      if (!other || other == &wall || other->IsClosed()) continue;
      if (own.SharesEndPoint(*other, 0)) atStart.Add(other);
      if (own.SharesEndPoint(*other, own.GetBasePointCount() - 1)) atEnd.Add(other);
    }
  }
  void CollectWallsAndSurfaces(CEntsGroup& out) const override {
    for (CEntity* entity : entities)
      if (entity->IsWall() || entity->IsSurface()) out.Add(entity);
  }
  CEntity* FindEntity(int handle) const override {
    for (CEntity* entity : entities)
      if (entity->GetHandle() == handle) return entity;
    return nullptr;
  }
  // Gives the entity the next handle and this document.
  template <typename T>
  T& Add(T& entity) {
    entity.SetHandle(++lastHandle);
    entity.SetDocument(this);
    entities.push_back(&entity);
    return entity;
  }

  // A new opening of the kind centred at x on the wall's first panel, hosted by it.
  template <typename T>
  T& PlaceOpening(CWall& wall, double x) {
    T& opening = Add(*new T);
    opening.PlaceOnWall(&wall, 0, CVector(x, 0, 0));
    opening.AttachToWall(&wall, 0);
    wall.AddOpening(&opening);
    return opening;
  }

  std::vector<CEntity*> entities;
  int lastHandle = 100;
};
