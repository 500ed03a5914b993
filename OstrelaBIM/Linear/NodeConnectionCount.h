#pragma once
// What a document answers about how many entities meet at a node: the node's own connections
// plus the block references connected at it. A handle that does not resolve counts 0. Documents
// that keep nodes implement it beside IModelDocument.
class INodeConnectionCount {
 public:
  virtual ~INodeConnectionCount() = default;
  virtual int CountNodeConnections(int nodeHandle) const = 0;
};
