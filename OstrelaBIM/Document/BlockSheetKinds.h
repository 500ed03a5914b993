#pragma once
// The model's own kinds for the sheet of every block drawn into the model: texts, points, linear
// elements and block references.
#include "OstrelaBIM/Model/BlockTable.h"

class CBlockSheetKinds : public IBlockSheetFactory {
 public:
  CEntity* NewText(const CString& text, const CVector& at, const CVector& direction, double angle, double further,
                   double height, double width) override;
  CEntity* NewPoint(const CVector& at, int shape) override;
  CEntity* NewLine(const std::vector<CVector>& points, bool closed) override;
  CEntity* NewBlockRef(CBlock& block, const CMat4x4& insertion) override;
};
