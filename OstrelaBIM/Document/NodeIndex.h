#pragma once
// CNodeIndex: the nodes of a set ordered by x once, so that many look-ups of a node at a point
// cost a search each instead of a walk of every node.
#include <vector>

class CEntity;
class CEntitySet;
class CVector;

class CNodeIndex {
 public:
  explicit CNodeIndex(const CEntitySet* nodes);
  // A node other than skip at the point within the tolerance (the node's own test decides).
  CEntity* FindAt(const CVector& point, double tolerance, const CEntity* skip = nullptr) const;

 private:
  struct Entry {
    double x;
    CEntity* node;
  };
  std::vector<Entry> m_entries;
};
