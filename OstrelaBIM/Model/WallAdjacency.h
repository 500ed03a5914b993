#pragma once
// IWallAdjacency: the questions the model tables ask of a wall about the walls around it. The wall
// kind implements it.
class CEntity;
class CEntitySet;

class IWallAdjacency {
 public:
  virtual ~IWallAdjacency() = default;

  // The other wall starts or ends at this wall's plan vertex of that index, on the same base level.
  virtual bool TouchesAtVertex(const CEntity& otherWall, const int* vertex) const = 0;
  // How many walls of the set are adjacent to this one.
  virtual int CountAdjacentWalls(const CEntitySet& walls, int first, int second) const = 0;
};

class CEntsGroup;

// What a wall asks of its document to join its ends: the other open walls of the layers visible in
// the first view that start or end at its first base point (atStart) or its last (atEnd).
class IWallConnections {
 public:
  virtual ~IWallConnections() = default;
  virtual void FindWallConnections(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const = 0;
  // The walls and surfaces of the layers visible in the first view, which divide a wall's panels
  // into its surface models.
  virtual void CollectWallsAndSurfaces(CEntsGroup& out) const = 0;
};
