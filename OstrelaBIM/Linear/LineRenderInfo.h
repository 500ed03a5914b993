#pragma once
// CLineRenderInfo: how a two-vertex linear element is drawn solid: the section swept along its
// axis, turned about it, moved off it, the axis ends displaced and trimmed, the colour, the circle
// divisions, the marks along the element and the stiffener plates, or a block reference standing
// for the section. Derived data: never stored in the model file. CLineRenderRigidizadores: the
// stiffener plates spread along a structural member.
#include <memory>

#include <cstdint>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Linear/LineSection.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

class CBlock;
class CEntitySet;
class IHiddenLineProjector;

class CLineRenderRigidizadores : public CObject {
 public:
  CLineRenderRigidizadores(const CLineRenderRigidizadores&) = delete;
  CLineRenderRigidizadores(int count, double thickness, double memberLength, double memberOffset, int refNode) {
    Set(count, thickness, memberLength, memberOffset, refNode);
  }
  CLineRenderRigidizadores& operator=(const CLineRenderRigidizadores& other);
  void Set(int count, double thickness, double memberLength, double memberOffset, int refNode);
  int GetMemorySize() const { return 32; }
  bool IsValid() const { return m_count >= 0; }
  // Plate `index` of those on an element of the length that starts at the node: its two 4-vertex
  // rings in the section frame; false past the last plate.
  bool GetPlate(const CLineSection& section, double angle, double offsetX, double offsetY, int startNode,
                const CVector& first, const CVector& second, double length, int index, CVector startRing[4],
                CVector endRing[4]) const;

  int GetCount() const { return m_count; }
  double GetThickness() const { return m_thickness; }
  double GetMemberLength() const { return m_memberLength; }
  double GetMemberOffset() const { return m_memberOffset; }
  int GetRefNode() const { return m_refNode; }

 private:
  int m_count = -1;
  double m_thickness = 0;
  double m_memberLength = 0;
  double m_memberOffset = 0;
  int m_refNode = 0;
};

class CLineRenderInfo : public CObject {
 public:
  enum : DWORD { kModified = 0x1, kStartMark = 0x10, kEndMark = 0x20, kFlexible = 0x40 };
  static constexpr DWORD kMarkOptions = kStartMark | kEndMark | kFlexible;

  CLineRenderInfo() = default;
  // Everything but the block reference; the copy is marked modified.
  CLineRenderInfo(const CLineRenderInfo& other) { *this = other; }
  CLineRenderInfo& operator=(const CLineRenderInfo& other);
  ~CLineRenderInfo() override;

  void Reset();
  void DeleteStiffeners() { m_stiffeners.reset(); }
  void ClearSection() { m_section.Clear(); }
  void DeleteHoles() { m_section.DeleteHoles(); }
  bool SetSection(int outerCount, const double* outer, int innerCount, const double* inner, double angle,
                  short color);
  bool SetEndSection(int outerCount, const double* outer, int innerCount, const double* inner) {
    return m_section.SetEndContours(outerCount, outer, innerCount, inner);
  }
  bool AddHole(int count, const double* points, const double* endPoints) {
    return m_section.AddHole(count, points, endPoints);
  }
  bool SetOnlyHole(int count, const double* points) { return m_section.SetOnlyHole(count, points); }
  bool SetStiffeners(int count, double thickness, double memberLength, double memberOffset, int refNode);
  int GetMemorySize() const;

  const CLineSection& GetSection() const { return m_section; }
  short GetColor() const { return m_color; }
  void SetColor(short color) { m_color = color; }
  short GetCircleDivisions() const { return m_circleDivisions; }
  void SetCircleDivisions(short divisions) { m_circleDivisions = divisions; }
  double GetOffsetX() const { return m_offsetX; }
  double GetOffsetY() const { return m_offsetY; }
  void SetOffsetX(double x) { m_offsetX = x; }
  void SetOffsetY(double y) { m_offsetY = y; }
  double GetStartTrim() const { return m_startTrim; }
  double GetEndTrim() const { return m_endTrim; }
  void SetStartTrim(double trim) { m_startTrim = trim; }
  void SetEndTrim(double trim) { m_endTrim = trim; }
  double GetSectionAngle() const { return m_angle; }
  void SetSectionAngle(double angle) { m_angle = angle; }

  bool IsSectionEmpty() const { return m_section.IsEmpty(); }
  bool IsTapered() const { return m_section.IsTapered(); }
  bool IsCircle() const { return m_section.IsCircle(); }
  bool HasRadius(double radius) const { return m_section.HasRadius(radius); }
  bool HasHoles() const { return m_section.HasHoles(); }
  int GetPointCount() const { return m_section.GetPointCount(); }
  const double* GetStartPoints() const { return m_section.GetStartPoints(); }
  int GetVertexCount() const { return m_section.GetVertexCount(m_circleDivisions); }
  double GetRadius() const { return m_section.GetRadius(); }
  double GetWallThickness() const { return m_section.GetWallThickness(); }
  bool IsSameCircularSection(double outer, double inner) const { return m_section.IsSameCircularSection(outer, inner); }
  bool IsCircularTube() const { return m_section.IsCircularTube(); }
  bool IsSameRectangularSection(double width, double height, double thickness) const {
    return m_section.IsSameRectangularSection(width, height, thickness);
  }
  bool HasStiffeners() const { return m_stiffeners && m_stiffeners->IsValid(); }
  const CLineRenderRigidizadores* GetStiffeners() const { return m_stiffeners.get(); }
  // ---- Block rendering: a block reference placed along the axis stands for the section.
  bool HasBlock() const { return m_block != nullptr; }
  const CEntity* GetBlock() const { return m_block.get(); }
  void DeleteBlock() { m_block.reset(); }
  // A reference of the block in the section frame (turned, not offset) along the axis of the two
  // points, in the owner and document, its "tkLong" the axis length and, when the values give
  // them (non-zero), its "tkAnch" and "tkAlto"; false, with none, without a block.
  bool BuildBlock(CEntitySet* owner, IModelDocument* document, const CBlock* block, const double* values, int count,
                  const CVector& first, const CVector& second);
  // Solid, in its own placement.
  void DrawBlock() const;

  // ---- Axis and frame, given the element's first and second points
  double GetRenderedLength(const CVector& first, const CVector& second) const;
  // The axis drawn: displaced, then trimmed.
  void GetAxisPoints(const CVector& first, const CVector& second, CVector& start, CVector& end) const;
  // Section coordinates (x, y, z along the drawn axis) to world.
  void GetLocalToWorldMatrix(const CVector& first, const CVector& second, CMat4x4& out) const;
  // The element's rings and every hole's; the outer contour's vertex count, 0 when not built.
  int BuildRenderRings(const CVector& first, const CVector& second, CVector* startRing, CVector* endRing, int count,
                       const CMat4x4* m);
  bool GetExtentVectors(bool useStart, const CVector& first, const CVector& second, CVector& x, CVector& y) const {
    return m_section.GetExtentVectors(m_angle, useStart, first, second, x, y);
  }
  bool GetLocalExtents(bool useStart, double& minX, double& maxY, double& maxX, double& minY) const {
    return m_section.GetLocalExtents(useStart, minX, maxY, maxX, minY);
  }
  bool GetStiffener(int startNode, const CVector& first, const CVector& second, double length, int index,
                    CVector startRing[4], CVector endRing[4]) const;

  // ---- Drawing (LineRenderDrawing.cpp), with the lighting, shading and colour the element set
  // Caps (annulus strips for one matching hole, else tessellated) and sides; one division draws
  // a line between the first ring vertices.
  void DrawSolid(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n) const;
  void DrawSides(const CVector* start, const CVector* end, int n) const;
  // Colour A along the edges, B through the middle (RGB words, red in the low byte).
  void DrawGradient(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n, uint32_t first,
                    uint32_t second) const;
  // The outer contour's longitudinal lines only for a polygon; DrawWireframe always has them.
  void DrawOutline(const CVector* start, const CVector* end, int n) const;
  void DrawWireframe(const CVector* start, const CVector* end, int n) const;
  // Rings at the marked ends and, flexible, every mark distance along an element of the length.
  void DrawMarks(const CVector* start, const CVector* end, int n, double length) const;

  // The solid's strips kept while they stand for the element's display list: derived, never copied.
  CTriangleArrays& GetSolidArrays() { return m_solidArrays; }
  const CTriangleArrays& GetSolidArrays() const { return m_solidArrays; }

  // ---- Hidden-line projection (LineRenderProjection.cpp), rings and axis direction in the
  // projection's frame, faces in the render colour. Tessellated caps go through the tessellator,
  // which the caller has bound to the projection.
  bool OutputSolid(IHiddenLineProjector& projector, GLUtesselator* tessellator, int handle, const CVector& axis,
                   const CVector* start, const CVector* end, int n) const;
  // Bands of the mark length at the marked ends, lifted off the surface, and the flexible rings
  // as lines, on an element of the length.
  bool OutputMarks(IHiddenLineProjector& projector, int handle, const CVector& axis, const CVector* start,
                   const CVector* end, int n, double length) const;
  // The one hole's annulus at the end facing the projection's +z; false with another number of
  // holes or another vertex count.
  bool OutputAnnulusCap(IHiddenLineProjector& projector, int handle, const CVector& axis, const CVector* start,
                        const CVector* end, int n) const;

  // ---- CSG solids (LineRenderSolids.cpp), appended to the caller's list
  // The circle's vertices at the divisions' angles, through the matrix.
  CCSGVectorList MakeCircleVertices(double radius, const CMat4x4& m) const;
  static CCSGVectorList OffsetVertices(const CCSGVectorList& vertices, const CVector& offset);
  // A circular bar, or a tube when its wall is thinner than its radius, between the element's
  // points, through the matrix; false when no polygon came out.
  bool BuildTubeSolid(std::vector<CCSGPtr>& solids, const CVector& first, const CVector& second,
                      const CMat4x4* m) const;
  // The solid between the rings with every hole cut through it; nothing for fewer than 3
  // vertices or a solid of fewer than 4 polygons.
  bool BuildPrismSolid(std::vector<CCSGPtr>& solids, const CVector* start, const CVector* end, int n) const;

  // "Representación sólida" with its colour, section, trims and marks; 0 for an empty section.
  InfoTreeItem AddInfo(IInfoTreeSink& tree, InfoTreeItem parent) const;

  // ---- Displacements, options and marks
  bool IsSameAxisDisplacement(const CVector& start, const CVector& end) const;
  bool SetAxisDisplacement(const CVector& start, const CVector& end);
  const CVector& GetStartDisplacement() const { return m_startDisplacement; }
  const CVector& GetEndDisplacement() const { return m_endDisplacement; }
  void SetOption(DWORD mask, bool on) { m_options = on ? m_options | mask : m_options & ~mask; }
  DWORD GetOptions() const { return m_options; }
  bool IsModified() const { return (m_options & kModified) != 0; }
  void SetModified(bool on) { SetOption(kModified, on); }
  bool HasStartMark() const { return (m_options & kStartMark) != 0; }
  void SetStartMark(bool on) { SetOption(kStartMark, on); }
  bool HasEndMark() const { return (m_options & kEndMark) != 0; }
  void SetEndMark(bool on) { SetOption(kEndMark, on); }
  bool IsFlexible() const { return (m_options & kFlexible) != 0; }
  void SetFlexible(bool on) { SetOption(kFlexible, on); }
  bool HasMarks() const { return (m_options & kMarkOptions) != 0; }
  double GetMarksDistance() const { return m_marksDistance; }
  void SetMarksDistance(double distance) { m_marksDistance = distance; }
  // The mark bits 0x10, 0x20 and 0x40 of the options and the distance (1e-8).
  bool IsSameMarks(int options, double distance) const;
  // Marks show on an element of the length: an option is set and the distance is positive and
  // shorter than the element.
  bool ShowsMarks(double length) const;
  // Flexible marks past this many rings would only fill the element with lines.
  static constexpr int kMaxFlexibleRings = 10000;
  // Sets the three marks from those bits.
  void SetMarks(int options, double distance);

 private:
  DWORD m_options = 0;
  CLineSection m_section;
  double m_angle = 0;
  short m_color = 7;
  short m_circleDivisions = 25;
  double m_offsetX = 0, m_offsetY = 0;
  CVector m_startDisplacement, m_endDisplacement;
  double m_startTrim = 0, m_endTrim = 0;
  std::unique_ptr<CLineRenderRigidizadores> m_stiffeners;
  double m_marksDistance = 0;
  std::unique_ptr<CEntity> m_block;
  CTriangleArrays m_solidArrays;
};
