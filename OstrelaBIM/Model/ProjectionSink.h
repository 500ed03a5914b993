/*
 * Passes each triangle it receives to the hidden-line projector as a three-point polygon with its
 * face normal. Colour and flag are fixed at construction, so triangles of another colour need
 * another sink. The projector is held by reference and must outlive the sink.
 */
#pragma once
// The hidden-line projection's polygons for the triangles the collecting tessellator hands out.
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

class CProjectionSink : public ITriangleSink {
 public:
  CProjectionSink(IHiddenLineProjector& projector, short colour, int flag)
      : m_projector(projector), m_colour(colour), m_flag(flag) {}
  void AddTriangle(int handle, bool, const CVector& a, const CVector& b, const CVector& c, const bool[3],
                   const void*) override {
    const CVector triangle[] = {a, b, c};
    m_projector.AddPolygon(handle, triangle, 3, FaceNormal(a, b, c), m_colour, m_flag);
  }

 private:
  IHiddenLineProjector& m_projector;
  short m_colour;
  int m_flag;
};
