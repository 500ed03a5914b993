// The light in GL and as a placed entity: applying it, intensity changes, its grip and box.
#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The shared symbol list the lights show, and its scale.
constexpr int kLightSymbolList = 10;
constexpr double kSymbolScale = 5;

// Equal red, green and blue make the level a grey; alpha is fixed at 1. A GL context must be
// current.
void SetGreyLevel(int light, GLenum parameter, float value) {
  const GLfloat grey[4] = {value, value, value, 1.0f};
  glLightfv(GLenum(light), parameter, grey);
}

}  // namespace

// The intensities stay at their defaults. The position is set directly, so the box has to be
// updated before the light is returned.
CLight CLight::CLightAt(const CVector& point) {
  CLight light;
  light.m_lightId = kSceneLight + 1;
  light.m_position = point.CopyAsPoint();
  light.m_spot = 1;
  light.m_spotExponent = 2.0f;
  // GL measures the cut-off from the cone's axis to its edge.
  light.m_spotCutOff = 30.0f;
  light.m_spotDirection[0] = light.m_spotDirection[1] = 0;
  light.m_spotDirection[2] = -1;
  light.UpdateBoundingCube();
  return light;
}

void CLight::ApplyPosition() const {
  // A fourth component of 0 makes GL read this as the direction towards the light, so its length
  // has no effect: (125, 150, 200) and (250, 300, 400) light the scene alike.
  const GLfloat direction[4] = {float(m_position.x), float(m_position.y), float(m_position.z), 0.0f};
  glPushAttrib(GL_TRANSFORM_BIT);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // GL multiplies a light position by the current modelview matrix; the identity keeps the
  // direction fixed to the camera. The matrix is popped before the attributes, while the modelview
  // stack is still the selected one.
  glLoadIdentity();
  glLightfv(GLenum(m_lightId), GL_POSITION, direction);
  glPopMatrix();
  glPopAttrib();
  glEnable(GLenum(m_lightId));
}

// Turning off touches nothing but the enable switch. Turning on sends all the held values again,
// and the light is enabled inside ApplyPosition.
void CLight::Apply(int enabled) const {
  if (!enabled) {
    glDisable(GLenum(m_lightId));
    return;
  }
  SetGreyLevel(m_lightId, GL_AMBIENT, m_ambient);
  SetGreyLevel(m_lightId, GL_DIFFUSE, m_diffuse);
  SetGreyLevel(m_lightId, GL_SPECULAR, m_specular);
  ApplyPosition();
  if (!m_spot) return;
  glLightfv(GLenum(m_lightId), GL_SPOT_DIRECTION, m_spotDirection);
  glLightf(GLenum(m_lightId), GL_SPOT_EXPONENT, m_spotExponent);
  glLightf(GLenum(m_lightId), GL_SPOT_CUTOFF, m_spotCutOff);
  glLightf(GLenum(m_lightId), GL_CONSTANT_ATTENUATION, 1.0f);
}

// Assumes that GL already has the held value. After LoadSettings or Assign, which change members
// without GL, Apply is needed first, or an equal value would be skipped here and never sent.
void CLight::SetGrey(float& member, float value, unsigned parameter) {
  if (IsWithin(member, value, kEpsilon)) return;
  member = value;
  SetGreyLevel(m_lightId, GLenum(parameter), value);
}

void CLight::SetAmbient(float value) { SetGrey(m_ambient, value, GL_AMBIENT); }
void CLight::SetDiffuse(float value) { SetGrey(m_diffuse, value, GL_DIFFUSE); }
void CLight::SetSpecular(float value) { SetGrey(m_specular, value, GL_SPECULAR); }

void CLight::SetIntensities(float ambient, float diffuse, float specular) {
  SetAmbient(ambient);
  SetDiffuse(diffuse);
  SetSpecular(specular);
}

// ---- As a placed entity

int CLight::IsInPlane(const CPlane& plane) const {
  // The plane's equation at the position: plane (0, 0, 1, -200) and the default position give 200
  // - 200 = 0, so the light lies in it.
  return IsNearZero(plane.a * m_position.x + plane.b * m_position.y + plane.c * m_position.z + plane.d);
}

// The box is built from the position alone and takes no account of the symbol's size, so every
// change of m_position must be followed by this call.
void CLight::UpdateBoundingCube() { m_box.SetFromPoints(&m_position, nullptr, 1); }

bool CLight::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  const CVector p = m_position.CopyAsPoint() * m;
  // Lowest and highest value of each axis in turn, equal because the light counts as a point.
  const double values[6] = {p.x, p.x, p.y, p.y, p.z, p.z};
  std::copy(values, values + 6, extents);
  return true;
}

void CLight::Draw(DWORD, const CMat4x4* m) {
  CVector at = m_position;
  // Only the position goes through m, so the symbol keeps its size and direction under a scaling
  // or rotating matrix.
  if (m) at.Transform(*m);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(at.x, at.y, at.z);
  glScaled(kSymbolScale, kSymbolScale, kSymbolScale);
  CallFixedViewList(kLightSymbolList);
  glPopMatrix();
}

void CLight::DrawForPicking(DWORD viewOptions) {
  // Replaces the top of GL's selection name stack, so the caller must have pushed a name already;
  // hits then report this entity's handle.
  glLoadName(GLuint(m_handle));
  Draw(viewOptions, nullptr);
}

int CLight::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if (kind != 0 && kind != 1) return 0;
  return m_position.DrawBitmap(width, height, originX, originY, bitmap);
}

int CLight::Transform(const CMat4x4& m) {
  m_position.Transform(m);
  UpdateBoundingCube();
  return 1;
}

int CLight::FindPointInRect(CVector& point, const RECT& rect) const { return m_position.IsInScreenRect(point, rect); }

int CLight::MovePoint(const CVector& point, const CVector& target) {
  // The target replaces the position instead of an offset being added, so the light lands exactly
  // on it, without the small difference allowed here.
  if (!m_position.IsEqual(point, kEpsilon)) return 0;
  m_position = target.CopyAsPoint();
  UpdateBoundingCube();
  return 1;
}
