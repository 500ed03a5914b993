#pragma once
// INodeEntity: what the model tables ask of a structural node beyond CEntity. The node kind
// implements it: its number, and its walk over the block references whose connection points lie
// at it.
class CEntity;

class INodeEntity {
 public:
  virtual ~INodeEntity() = default;

  virtual int GetNumber() const = 0;
  virtual void SetNumber(int number) = 0;
  // Restarts the walk: no block reference is linked any more.
  virtual int ClearBlockRefLinks() = 0;
  // Links a block reference when one of its connection points lies at the node.
  virtual bool AddBlockRefLink(const CEntity& blockRef) = 0;
  // The next linked block reference's handle and its connector kind (key may be null); 0 after
  // the last.
  virtual int GetNextBlockRefLink(int* key) = 0;
};
