#pragma once
// The view's search for the reference point under the cursor, run over the entities of a pass.
// The entities contribute through CEntity::CollectReferencePoints, given the search.
class CMat4x4;

class IReferencePointSearch {
 public:
  virtual ~IReferencePointSearch() = default;
  // Starts a search of the entities placed by the matrix (null: as they are).
  virtual void Begin(const CMat4x4* matrix) = 0;
  // Hands what was found back to the context the search was started on.
  virtual void End() = 0;
};
