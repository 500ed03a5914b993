#pragma once
// CSKP: what the model's SketchUp output writes into the model being exported. The SketchUp
// exchange implements it; the kinds and the reinforcement cages only call it.
#include "OstrelaBIM/Geometry/Vector.h"

class CSKP {
 public:
  virtual ~CSKP() = default;
  // The display flags of the pane the entity being written is shown in: each kind reads from
  // them whether it is drawn solid, as the view shows it.
  DWORD ViewOptions() const { return m_viewOptions; }
  void SetViewOptions(DWORD options) { m_viewOptions = options; }
  // One planar face (its outer loop) with front and back material in the RGBA colour.
  virtual void WriteFace(const CVector* points, DWORD rgba, int count, int flag) = 0;
  // One polygon, or with a second ring the closed solid between both rings (bottom, top and side
  // quadrilaterals, the side edges soft when asked).
  virtual void WritePolygonSolid(const CVector* first, const CVector* second, int count, COLORREF colour, int solid,
                                 int softEdges) = 0;
  // The edges between consecutive points, and from the last back to the first when closed, joined
  // into one curve in the RGBA colour.
  virtual void WritePolylineEdges(const CVector* /*points*/, int /*count*/, bool /*closed*/, DWORD /*rgba*/) {}
  // A new group made current, with the material of the RGBA colour when the model has one; false
  // when no group could be made (the faces then go to the current entities).
  virtual bool CreateGroup(DWORD /*rgba*/) { return false; }
  // Back to the entities that were current before the group.
  virtual void LeaveGroup() {}
  // A hole in the face written last.
  virtual void AddInnerLoop(const CVector* /*points*/, int /*count*/) {}
  // The quadrilaterals between two rings of equal count, closing from the last points to the first.
  virtual void WriteStripFaces(const CVector* /*first*/, const CVector* /*second*/, int /*count*/, DWORD /*rgba*/) {}
  // A sphere of the divisions round and along its axis in the RGBA colour; a model that takes no
  // spheres writes none (0).
  virtual int WriteSphere(const CVector& /*centre*/, double /*radius*/, int /*divisions*/, DWORD /*rgba*/) { return 0; }

 private:
  DWORD m_viewOptions = 0;
};
