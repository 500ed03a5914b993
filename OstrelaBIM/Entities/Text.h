#pragma once
// CText: "Texto", one line of text in the model: the glyph polygons of the view's outline font
// along a baseline from the insertion point, in the plane of the normal, turned by the angle
// within it, scaled to the height (the font's em is 0.64 of it) and stretched by the width factor.
// A thickness extrudes the text's box.
#include "OstrelaBIM/Model/Entity.h"

class CText : public CEntity {
  DECLARE_SERIAL(CText)

 public:
  // The outline font's glyphs are this high per unit of text height.
  static constexpr double kEmHeight = 0.64;

  CText();
  CText(const CString& text, const CVector& insertion, const CVector& normal, double height, double widthFactor,
        double angle, double thickness);
  // A copy moved by m unless it is the identity.
  CText(const CText& source, const CMat4x4& m);
  ~CText() override;

  // ---- The text's own operations
  // 3 per letter B..Y or b..y, 1 per digit 1..8: texts of words score above codes and numbers.
  int GetLabelScore() const;
  // The glyphs in the caller's colour, placed (and moved by m when given).
  void DrawGlyphs(const CMat4x4* m) const;
  // Local text space to the model: scale, the angle about Z, the plane of the normal, the
  // insertion point; then m when given.
  CMat4x4 GetTextMatrix(const CMat4x4* m) const;
  // The box's base and top corners under m; 4.
  int BuildRenderPoints(const CMat4x4* m);
  const CVector& GetInsertion() const { return m_insertion; }
  const CVector& GetNormalRef() const { return m_normal; }
  double GetAngle() const { return m_angle; }
  double GetWidthFactor() const { return m_widthFactor; }
  double GetThicknessValue() const { return m_thickness; }

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x1000000; }
  int GetImageIndex() const override { return 100; }
  CString GetTypeName() const override { return "Texto"; }
  bool IsText() const override { return true; }
  bool IsExportable() const override { return false; }
  int CanRotateInPlace() const override { return 1; }
  CString GetText() const override { return m_text; }
  bool SetText(const CString& text) override {
    m_text = text;
    return true;
  }
  bool IsDegenerate() const override;
  int GetPointCount() const override { return IsNearZero(m_thickness) ? 4 : 8; }
  // Base corners 0 to 3, top corners 4 to 7 (also without a thickness).
  bool GetPoint(int index, CVector& out) const override;
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }
  int GetReferencePoint(CVector& out) const override;
  int GetNormal(int index, CVector& out) const override;
  double GetHeight() const override { return m_height; }
  int SetHeight(double height) override;
  void UpdateBoundingCube() override;
  // The entity sheet opened on its text page (the text and its height).
  bool EditProperties(int colourArgument) override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawShaded(DWORD /*viewOptions*/) override { DrawGlyphs(nullptr); }
  void DrawEdges(DWORD /*viewOptions*/) const override { DrawGlyphs(nullptr); }
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void BuildDisplayList() override;
  // The outline of the text's box.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // Keeps the width factor and thickness; the height, plane and angle follow the matrix.
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int CollectReferencePoints(void* context) const override;
  // The placement without its scale.
  int GetLocalAxes(CMat4x4& out) const override;

 private:
  void AssignText(const CText& other);
  // The eight corners under m into the caller's arrays of four.
  void ComputeCorners(const CMat4x4* m, CVector* base, CVector* top) const;
  // The angle about Z, the normal's plane and the insertion point.
  CMat4x4 Placement() const;

  int m_reserved1 = 0;
  int m_reserved2 = 0;
  CString m_text;
  double m_height = 1.0;
  double m_widthFactor = 0.7;
  CVector m_insertion;
  CVector m_normal{0, 0, 1};
  double m_angle = 0;
  double m_thickness = 0;
};
