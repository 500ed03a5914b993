#pragma once
// bim::COpenDWG: the drawing writer the model's drawing export hands to every layer and entity.
// The exchange implements it per format; a writer for a format this system cannot write keeps
// these empty bodies and answers false from Save.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"

class CMat4x4;

namespace bim {

class COpenDWG {
 public:
  virtual ~COpenDWG() = default;

  // A layer named by the blocks and entities; the first definition of a name holds. An off layer
  // is not shown, its entities kept.
  virtual void AddLayer(const CString& /*name*/, short /*colour*/, bool /*off*/) {}
  // What is added between the two makes the block's definition, in its own coordinates.
  virtual void BeginBlock(const CString& /*name*/, const CVector& /*base*/) {}
  virtual void EndBlock() {}
  // A flat face of 3 or 4 corners; a polygon of more corners is handed over in triangles.
  virtual void AddFace(const CVector* /*corners*/, int /*count*/, short /*colour*/, const CString& /*layer*/) {}
  virtual void AddLine(const CVector& /*a*/, const CVector& /*b*/, short /*colour*/, const CString& /*layer*/) {}
  // A polyline through the points; flat ones lie in z = 0 of the drawing (their z is not read).
  virtual void AddPolyline(const std::vector<CVector>& /*points*/, bool /*closed*/, bool /*flat*/, short /*colour*/,
                           const CString& /*layer*/) {}
  // A one-line text from its insertion point along the baseline, upright along up, whose length is
  // the text's height.
  virtual void AddText(const CString& /*text*/, const CVector& /*at*/, const CVector& /*baseline*/,
                       const CVector& /*up*/, short /*colour*/, const CString& /*layer*/) {}
  virtual void AddPoint(const CVector& /*at*/, short /*colour*/, const CString& /*layer*/) {}
  // A block placed by the matrix; false, nothing added, when the format cannot express that
  // placement (the caller then adds the placed geometry itself).
  virtual bool AddInsert(const CString& /*block*/, const CMat4x4& /*placement*/, const CString& /*layer*/) {
    return false;
  }
  // The direction the drawing is looked at along (from the viewer into the model).
  virtual void SetViewDirection(const CVector& /*direction*/) {}
  // Writes the file; false when its format is not available or it could not be written.
  virtual bool Save() { return false; }
  // Why the file could not be written, naming it; empty when the writer cannot tell.
  virtual CString Failure() const { return {}; }
};

}  // namespace bim
