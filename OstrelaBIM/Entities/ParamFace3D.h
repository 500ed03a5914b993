#pragma once
// CParamFace3D: "Cara 3D paramétrica", a 3D face whose four corners come from a table of
// parametric points (X, Y, Z of each corner in world coordinates, in corner order).
#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Entities/Parametric.h"
#include "OstrelaBIM/Model/Face3D.h"

class CParamFace3D : public TParametric<CFace3D> {
  DECLARE_SERIAL(CParamFace3D)

 public:
  static constexpr int kCorners = 4;

  CParamFace3D() = default;
  // The face of the four corners and the table key, with a point table that reproduces it.
  CParamFace3D(const CVector corners[kCorners], int tableKey);

  // A table of fewer than four points leaves the missing corners at the origin.
  int EvaluateInto(CFace3D& target, const CParamTable* table) const override;
  void SetExpressionsFromGeometry() override;
  const CString& GetRepetitionsText() const override { return repetitions; }
  std::vector<CString*> GetExpressionTexts() override { return {&repetitions}; }
  // The page with the texts and a copy of the point table; the document evaluates them after OK.
  std::unique_ptr<CPropertyPage> MakeGeometryPage(EntitySheet& sheet) override;
  bool TakeGeometryPage(CPropertyPage& page) override;
  int ApplyParamRenames(const CParamTable& table) override;
  // Every corner at the point moves to the target, the displacement going into its point's texts;
  // then the face is evaluated again. 0 when no corner is at the point.
  int MovePoint(const CVector& point, const CVector& target) override;
  const CParamPointTable& GetPointTable() const { return m_pointTable; }
  CParamPointTable& GetPointTable() { return m_pointTable; }

  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x8000000; }
  int GetImageIndex() const override { return 109; }
  CString GetTypeName() const override { return "Cara 3D paramétrica"; }

  CString repetitions;

 private:
  void AssignKindData(const TParametric& other) override {
    m_pointTable = static_cast<const CParamFace3D&>(other).m_pointTable;
  }

  CParamPointTable m_pointTable;
};
