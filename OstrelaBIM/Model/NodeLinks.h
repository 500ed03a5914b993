#pragma once
// The links between linear elements and structural nodes that a move of entities rewrites: an
// element keeps the handle of the node at each end (CEntity::LineQuery15), a node the handles of
// its elements (CEntity::NodeQuery8 and NodeQuery9). The linear kinds implement IElementEnds, the
// node kind INodeElements.
class IElementEnds {
 public:
  virtual ~IElementEnds() = default;
  // The node at end 0 or 1 becomes the handle (0: none).
  virtual void SetEndNode(int end, int nodeHandle) = 0;
};

class INodeElements {
 public:
  virtual ~INodeElements() = default;
  // False when the node does not list the element.
  virtual bool RemoveElement(int elementHandle) = 0;
  // False when the node lists the element already.
  virtual bool AddElement(int elementHandle) = 0;
};
