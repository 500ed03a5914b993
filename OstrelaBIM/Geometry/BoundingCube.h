#pragma once
// CBoundingCube: an axis-aligned box of two corners. A box never set is the single point at the
// origin; there is no inverted empty state.
#include <algorithm>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class CBoundingCube : public CObject {
  DECLARE_SERIAL(CBoundingCube)

 public:
  constexpr CBoundingCube() = default;
  constexpr CBoundingCube(const CBoundingCube& other) = default;
  constexpr CBoundingCube& operator=(const CBoundingCube& other) = default;
  // Fewer than two points give the empty box.
  explicit CBoundingCube(const CVectorPtrArray& points);
  // The caller passes count >= 1; second may be null.
  CBoundingCube(const CVector* first, const CVector* second, int count);

  void SetFromPoints(const CVector* first, const CVector* second, int count);
  void SetEmpty();
  void SetFromCorners(const CBoundingCube& other);
  // Inline, as a load's scan adds the box of every entity it read: a box added to one kept apart
  // in a walk stays in registers.
  void Add(const CBoundingCube& other) {
    Grow(other.m_min);
    Grow(other.m_max);
  }

  CVector GetCenter() const;
  // The centre of each face, where the clipping box puts its grips.
  CVector GetBottomCenter() const { return CenterWith(2, m_min.z); }
  CVector GetTopCenter() const { return CenterWith(2, m_max.z); }
  CVector GetFrontCenter() const { return CenterWith(1, m_min.y); }
  CVector GetBackCenter() const { return CenterWith(1, m_max.y); }
  CVector GetRightCenter() const { return CenterWith(0, m_max.x); }
  CVector GetLeftCenter() const { return CenterWith(0, m_min.x); }
  // The eight corners: 0-3 around the bottom from the minimum, 4-7 above them.
  void GetCorners(CVector corners[8]) const;
  CBoundingCube Transformed(const CMat4x4& m) const;
  bool operator==(const CBoundingCube& other) const;
  bool Intersects(const CBoundingCube& other) const { return IntersectsTol(other, kEpsilon); }
  bool IntersectsTol(const CBoundingCube& other, double t) const;
  bool IntersectsXY(const CBoundingCube& other) const;
  bool TouchesFaces(const CBoundingCube& other, double thickness) const;
  bool ContainsPoint(const CVector& p) const;
  // Screen tests use the cached GL projection state.
  bool HitTestScreen(POINT point, int tolerance) const;
  bool ExceedsScreenSize(int pixels) const;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const;

  void Serialize(CArchive& ar) override;
  virtual int GetDataSize() const { return m_min.GetDataSize() + m_max.GetDataSize(); }
  virtual void DrawEdges(const unsigned char color[3], float lineWidth, unsigned short stipple) const;
  virtual void DrawAxesEdges() const;
  // color 0xFFFFFFFF keeps the current colour; flag 0x08 draws translucent lit faces.
  virtual void Draw(COLORREF color, int flags, const CMat4x4* m = nullptr) const;
  virtual void DrawFaces(unsigned char faceFlags, const unsigned char color[3]) const;

  static constexpr int kDrawSolid = 0x08;
  static constexpr COLORREF kCurrentColor = 0xFFFFFFFF;

  CVector m_min;
  CVector m_max;

 private:
  void Grow(const CVector& p) {
    m_min.x = std::min(m_min.x, p.x);
    m_min.y = std::min(m_min.y, p.y);
    m_min.z = std::min(m_min.z, p.z);
    m_max.x = std::max(m_max.x, p.x);
    m_max.y = std::max(m_max.y, p.y);
    m_max.z = std::max(m_max.z, p.z);
  }
  // The centre with the coordinate of one axis (0 x, 1 y, 2 z) replaced.
  CVector CenterWith(int axis, double value) const;
};
