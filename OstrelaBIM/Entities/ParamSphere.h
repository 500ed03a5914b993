#pragma once
// CParamSphere: "Esfera paramétrica", a sphere whose centre and radius come from expressions.
// CParamTorus: "Toro paramétrico", a torus or toroidal sector whose centre, axis, radii, angles
// (degrees in the texts) and rings come from expressions.
#include "OstrelaBIM/Entities/Parametric.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Torus.h"

class CParamSphere : public TParametric<CSphere> {
  DECLARE_SERIAL(CParamSphere)

 public:
  CParamSphere() = default;
  CParamSphere(const CVector& centre, const CVector& radiusPoint, int tableKey);

  int EvaluateInto(CSphere& target, const CParamTable* table) const override;
  void SetExpressionsFromGeometry() override;
  const CString& GetRepetitionsText() const override { return repetitions; }
  std::vector<CString*> GetExpressionTexts() override;
  // The centre moves the origin texts by the drag and the radius point the radius text; then the
  // sphere is evaluated again. 0 for any other point.
  int MovePoint(const CVector& point, const CVector& target) override;

  // The sphere's page with the texts as the geometry page; the document evaluates them after OK.
  std::unique_ptr<CPropertyPage> MakeGeometryPage(EntitySheet& sheet) override;
  bool TakeGeometryPage(CPropertyPage& page) override;

  void Serialize(CArchive& ar) override;
  DWORD GetEntityType() const override { return 0x20000; }
  int GetImageIndex() const override { return 112; }
  CString GetTypeName() const override { return "Esfera paramétrica"; }
  bool IsParamSphere() const override { return true; }

  CString originX, originY, originZ;
  CString radius;
  CString repetitions;
};

class CParamTorus : public TParametric<CTorus> {
  DECLARE_SERIAL(CParamTorus)

 public:
  // Rings and ring divisions are kept within these.
  static constexpr int kMinRings = 1, kMaxRings = 32767;

  CParamTorus() = default;
  CParamTorus(const CTorus& torus, int tableKey);

  int EvaluateInto(CTorus& target, const CParamTable* table) const override;
  void SetExpressionsFromGeometry() override;
  const CString& GetRepetitionsText() const override { return repetitions; }
  std::vector<CString*> GetExpressionTexts() override;
  // Only the centre is a grip: the origin texts move by the drag and the torus is evaluated again.
  int MovePoint(const CVector& point, const CVector& target) override;

  // The torus's page with the texts as the geometry page; the document evaluates them after OK.
  std::unique_ptr<CPropertyPage> MakeGeometryPage(EntitySheet& sheet) override;
  bool TakeGeometryPage(CPropertyPage& page) override;

  void Serialize(CArchive& ar) override;
  // A 64-bit kind of its own; the 32-bit query answers as any entity.
  DWORD GetEntityType() const override { return 1; }
  std::uint64_t GetEntityType64() const override { return 0x100000000ULL; }
  int GetImageIndex() const override { return 113; }
  CString GetTypeName() const override { return "Toro paramétrico"; }

  CString originX, originY, originZ;
  CString directionX, directionY, directionZ;
  CString torusRadius, outerRadius, innerRadius;
  CString startAngle, endAngle;
  CString rings, ringDivisions;
  CString repetitions;
};
