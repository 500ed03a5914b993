#pragma once
// IBlockRefNodes: a block reference's walk over the structural nodes that lie at its connection
// points. The block reference kind implements it.
class CNodeLayer;

class IBlockRefNodes {
 public:
  virtual ~IBlockRefNodes() = default;

  virtual void ClearConnectedNodes() = 0;
  // Appends the node layer's nodes found at the connection points; 1 when it found one.
  virtual int FindConnectedNodes(const CNodeLayer& nodes) = 0;
  // The next connected node's handle and its connection point's kind (key may be null); 0 after
  // the last.
  virtual int GetNextConnectedNode(int* key) = 0;
};
