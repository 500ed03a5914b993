#pragma once
// CParamPrism: "Prisma paramétrico", a prism whose base polygon comes from a table of parametric
// points (x', y' in the base plane) and whose extrusion direction, origin of the base plane,
// height and rotation of x', y' about the normal (degrees) come from expressions.
#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Entities/Parametric.h"
#include "OstrelaBIM/Entities/Prism.h"

class CParamPrism : public TParametric<CPrism> {
  DECLARE_SERIAL(CParamPrism)

 public:
  // Files before this document version hold one text in place of the origin, repetitions and
  // rotation texts, and neither copies nor an edit matrix.
  static constexpr int kPlacementVersion = 7;

  CParamPrism() = default;
  // The prism's geometry and the table key, with texts that reproduce it.
  CParamPrism(const CPrism& prism, int tableKey);

  int EvaluateInto(CPrism& target, const CParamTable* table) const override;
  void SetExpressionsFromGeometry() override;
  const CString& GetRepetitionsText() const override { return repetitions; }
  std::vector<CString*> GetExpressionTexts() override;
  // The page with the texts and a copy of the point table; the document evaluates them after OK.
  std::unique_ptr<CPropertyPage> MakeGeometryPage(EntitySheet& sheet) override;
  bool TakeGeometryPage(CPropertyPage& page) override;
  int ApplyParamRenames(const CParamTable& table) override;
  // A base or top vertex dragged: the displacement goes into its point's texts and, for a change
  // of level, into the origin or height texts; then the prism is evaluated again. 0 when no vertex
  // is at the point.
  int MovePoint(const CVector& point, const CVector& target) override;
  // The prism's vertex edits, the point table following them so the next evaluation keeps them.
  int RemoveVertex(const CVector& point) override;
  int InsertVertex(const CVector& point) override;
  const CParamPointTable& GetPointTable() const { return m_pointTable; }
  CParamPointTable& GetPointTable() { return m_pointTable; }

  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x1000; }
  int GetImageIndex() const override { return 110; }
  CString GetTypeName() const override { return "Prisma paramétrico"; }

  CString directionX, directionY, directionZ;
  CString originX, originY, originZ;
  CString height;
  CString repetitions;
  CString rotation;

 private:
  void AssignKindData(const TParametric& other) override {
    m_pointTable = static_cast<const CParamPrism&>(other).m_pointTable;
  }

  CParamPointTable m_pointTable;
};
