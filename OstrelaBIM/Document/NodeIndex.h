#pragma once
// CNodeIndex: the nodes of a set ordered by x once, so that many look-ups of a node at a point
// cost a search each instead of a walk of every node.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class CEntity;
class CEntitySet;
class CHandleSet;

class CNodeIndex {
 public:
  explicit CNodeIndex(const CEntitySet* nodes);
  explicit CNodeIndex(const std::vector<CEntity*>& nodes);
  // A node other than skip at the point within the tolerance (the node's own test decides).
  CEntity* FindAt(const CVector& point, double tolerance, const CEntity* skip = nullptr) const;
  // The handles of the nodes among the candidates that lie on another node, in no set order: the
  // neighbours of each are next to it in x order, so no search is made.
  std::vector<int> FindNodesOnOthers(const CHandleSet& candidates, double tolerance) const;

 private:
  struct Entry {
    CVector at;
    int handle;
    CEntity* node;
  };
  void Add(CEntity& entity);
  void Sort();
  bool HasOtherNodeAt(std::size_t index, double tolerance) const;
  std::vector<Entry> m_entries;
};
