#pragma once
// CParamCircle: "Cilindro paramétrico", a circle or cylinder whose direction, origin (world),
// height, radius and divisions come from expressions.
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Parametric.h"

class CParamCircle : public TParametric<CCircle> {
  DECLARE_SERIAL(CParamCircle)

 public:
  CParamCircle() = default;
  // A circle part of the standard divisions with texts that reproduce it.
  CParamCircle(const CVector& centre, const CVector& normal, int tableKey, double radius, double height);

  int EvaluateInto(CCircle& target, const CParamTable* table) const override;
  void SetExpressionsFromGeometry() override;
  const CString& GetRepetitionsText() const override { return repetitions; }
  std::vector<CString*> GetExpressionTexts() override;
  // Without its table the cylinder is left as it is (false).
  bool ComputeFromParams(IModelDocument* document) override;
  // The circle page in its parametric form: the ten texts and the open option.
  std::unique_ptr<CPropertyPage> MakeGeometryPage(EntitySheet& sheet) override;
  bool TakeGeometryPage(CPropertyPage& page) override;

  void Serialize(CArchive& ar) override;
  DWORD GetEntityType() const override { return 0x2000; }
  int GetImageIndex() const override { return 111; }
  CString GetTypeName() const override { return "Cilindro paramétrico"; }

  CString directionX, directionY, directionZ;
  CString originX, originY, originZ;
  CString height;
  CString radius;
  CString repetitions;
  CString divisions;
};
