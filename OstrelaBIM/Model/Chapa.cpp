/*
 * Turns a plate, a 2D section swept along a segment, into a base and a top ring of points and
 * passes both on: to OpenGL, to a ring receiver or to an SKP writer. Draw, OutputRings and
 * WriteSKP get their points from Rings, so the choice between round and polygonal sections is made
 * there. Until Set has stored a section, and again after Clear, there are no rings to pass on.
 */
#include "OstrelaBIM/Model/Chapa.h"

#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Model/Redondo.h"
#include "OstrelaBIM/Model/RingReceiver.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

void CChapa::Set(const CVector& start, const CVector& end, double angle, double offsetX, double offsetY, int count,
                 const double* section) {
  m_start = start;
  m_end = end;
  m_angle = angle;
  m_offsetX = offsetX;
  m_offsetY = offsetY;
  // A count of 4 copies 8 doubles; a negative count leaves the section empty.
  m_section.assign(section, section + 2 * std::max(count, 0));
}

int CChapa::Rings(std::vector<CVector>& base, std::vector<CVector>& top, const CMat4x4* m, int minimum) const {
  if (IsRound()) {
    base.resize(kRoundSides);
    top.resize(kRoundSides);
    ComputeCylinderRings(m_start, m_end, 0, m_offsetX, m_offsetY, m_section[0], base.data(), top.data(), kRoundSides,
                         nullptr, nullptr, m);
    return kRoundSides;
  }
  const int count = GetSectionCount();
  // A single point that is not round gets here with a count of 1: Draw turns it away with a
  // minimum of 2, the two outputs let it through.
  if (count < minimum) return 0;
  base.resize(std::size_t(count));
  top.resize(std::size_t(count));
  ComputeSectionRings(m_start, m_end, m_section.data(), m_angle, m_offsetX, m_offsetY, base.data(), top.data(), count,
                      m);
  return count;
}

void CChapa::Draw() const {
  std::vector<CVector> base, top;
  const int n = Rings(base, top, nullptr, 2);
  if (n == 0) return;
  // The current colour is in neither group, so it is read and set again by hand.
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT);
  glEnable(GL_LIGHTING);
  DrawSweptSection(PrimitiveTessellators().cap3D, base.data(), top.data(), n, 0);
  // The side edges in black, drawn over the faces.
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  glDisable(GL_LIGHTING);
  glColor3ub(0, 0, 0);
  glEnable(GL_POLYGON_OFFSET_LINE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  // The negative offset pulls the lines towards the viewer, otherwise they would compete in depth
  // with the faces they border.
  glPolygonOffset(0, -1.2f);
  DrawQuadStripBetweenRings(base.data(), top.data(), n);
  glColor3fv(colour);
  glPopAttrib();
}

int CChapa::OutputRings(int index, IRingReceiver& receiver, const CMat4x4* m) const {
  std::vector<CVector> base, top;
  const int n = Rings(base, top, m, 1);
  if (IsRound())
    receiver.AddRoundRingPair(index, base.data(), top.data(), n, CRingStyle());
  else if (n > 0)
    receiver.AddSectionRingPair(index, base.data(), top.data(), n, CRingStyle());
  return 1;
}

int CChapa::WriteSKP(CSKP& skp, int drawMode, const CMat4x4* m) const {
  std::vector<CVector> base, top;
  const int n = Rings(base, top, m, 1);
  if (n > 0) skp.WritePolygonSolid(base.data(), top.data(), n, CRedondo::kColor, drawMode & 8, IsRound() ? 1 : 0);
  return 1;
}
