#pragma once
// CLoad: "Carga", a load on a linear element: the element's end points, where along it the load
// starts and over what length it acts, and a force and a moment (in variable mode the load at the
// start and at the end of that length). It keeps and stores them as display vectors between 0.25
// and 1.5 units long and draws them as a row of arrows ending on the element, moments as arcs.
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CLoad : public CEntity {
  DECLARE_SERIAL(CLoad)

 public:
  // The entity flag of variable mode.
  static constexpr DWORD kVariable = 0x400000;
  // No load draws more arrows than this, whatever its length.
  static constexpr int kMaxArrows = 4000;
  static constexpr int kCirclePoints = 20;

  struct Arrows {
    std::vector<CVector> bases, tails, momentTails;
  };

  CLoad() = default;
  // Scales the values to display vectors and sets the box; non-finite values leave a load of none.
  CLoad(const CVector& p1, const CVector& p2, const CVector& force, const CVector& moment, DWORD flags,
        double startOffset, double loadLength);

  // ---- The load's own operations
  // Replaces the geometry and the values; 0, with the load unchanged, for a non-finite value.
  int SetLoadGeometry(const CVector& p1, const CVector& p2, double startOffset, double loadLength,
                      const CVector& force, const CVector& moment, DWORD flags);
  bool SetSectionRenderInfo(double angle);
  bool SetSectionOffsets(double x, double y);
  double GetSectionAngle() const { return m_sectionAngle; }
  double GetSectionOffsetX() const { return m_sectionOffsetX; }
  double GetSectionOffsetY() const { return m_sectionOffsetY; }
  bool IsVariable() const { return TestFlags(kVariable); }
  const CVector& GetForce() const { return m_force; }
  const CVector& GetMoment() const { return m_moment; }
  void ScaleDisplayVectors();
  void GetArrowLayout(int& count, double& step) const;
  // From a to b: the arrows' bases on the element, their tails and the moments' tails.
  Arrows ComputeArrowPoints(const CVector& a, const CVector& b, int count, double step) const;
  // count points on the circle around the centre through a, in the plane normal to a - centre.
  static std::vector<CVector> ComputeCirclePoints(const CVector& a, const CVector& centre, int count);
  int BuildRenderPoints(const CMat4x4* m);
  void DrawLoad(DWORD flags, const CMat4x4* m, bool solid, bool lines);
  void DrawMoment(const CVector& momentTail, const CVector& base, bool solid, bool lines) const;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  DWORD GetEntityType() const override { return 0x80; }
  CString GetTypeName() const override;
  int GetPointCount() const override { return 2; }
  bool IsLoad() const override { return true; }
  bool IsExportable() const override { return false; }
  bool IsCalculationEntity() const override { return true; }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  void Draw(DWORD viewOptions, const CMat4x4* m) override { DrawLoad(viewOptions, m, true, true); }
  void DrawEdges(DWORD viewOptions) const override;
  void DrawShaded(DWORD viewOptions) override { DrawLoad(viewOptions, nullptr, true, false); }
  void DrawWireframe(DWORD viewOptions) override { DrawLoad(viewOptions, nullptr, false, true); }
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // Drawn solid or in lines as the remembered solid state says.
  void BuildDisplayList() override;
  // A pass whose solid state differs from the remembered one records the list again.
  void CallDisplayList(DWORD viewOptions, const int* context) override;
  int ChangeLoad(int element, const CVector* points, double first, double second, int option) override;

 private:
  void CopyValues(const CLoad& other);
  bool HasFiniteValues() const;
  void ExtentPoints(const CMat4x4& m, std::vector<CVector>& out) const;

  CVector m_p1, m_p2, m_force, m_moment;
  double m_startOffset = 0, m_loadLength = 0;
  double m_sectionOffsetX = 0, m_sectionOffsetY = 0, m_sectionAngle = 0;
  CVector m_renderP1, m_renderP2;
};
