// A block's entities drawn under a reference's matrix and parameters, and the picking of its
// connection points on screen.
#include <GL/gl.h>

#include "OstrelaBIM/Model/Block.h"

namespace {

constexpr DWORD kMarkBit30 = 0x40000000;
constexpr DWORD kMark2048 = 2048;
constexpr int kNoDisplayListFlag = 0x100;

// Pushes and multiplies the matrix unless it is null or the identity; a mirroring matrix also turns
// the front faces clockwise. Undone on leaving.
class CGLTransformGuard {
 public:
  explicit CGLTransformGuard(const CMat4x4* matrix) {
    if (!matrix || matrix->IsIdentity()) return;
    glPushMatrix();
    glMultMatrixd(&matrix->m[0][0]);
    m_pushed = true;
    if (matrix->Determinant() < 0) {
      glPushAttrib(GL_POLYGON_BIT);
      glFrontFace(GL_CW);
      m_mirrored = true;
    }
  }
  ~CGLTransformGuard() {
    if (m_mirrored) glPopAttrib();
    if (m_pushed) glPopMatrix();
  }
  CGLTransformGuard(const CGLTransformGuard&) = delete;
  CGLTransformGuard& operator=(const CGLTransformGuard&) = delete;

 private:
  bool m_pushed = false;
  bool m_mirrored = false;
};

}  // namespace

void CBlock::Draw(int flags, const CMat4x4* matrix, const short& colour, const CParamTable* params,
                  const int& applyParams, const int& selected, const int& mark40000000, const int& mark2048) {
  const bool isSelected = selected != 0 && (flags & 0x40) != 0;
  const CGLTransformGuard transform(matrix);
  VisitEntities([&](CEntity* entity) {
    const short own = entity->GetColor();
    if (own == kColorByBlock || own == kColorByLayer) entity->SetColor(colour);
    entity->SetFlags(kMarkBit30, mark40000000 != 0);
    entity->SetFlags(entity_flags::kSelected, isSelected);
    entity->SetFlags(kMark2048, mark2048 != 0);
    if (applyParams) entity->ApplyParamTable(params ? params : &m_params);
    if (entity->GetInstanceCount() > 0) entity->Draw(DWORD(flags & ~kNoDisplayListFlag), nullptr);
    entity->SetColor(own);
    return true;
  });
}

int CBlock::PickSnapPoint(CVector& out, const RECT& rect, const CMat4x4* matrix, const std::vector<CEntity*>& given) const {
  for (const auto& point : m_connectionPoints) {
    CVector p(point->x, point->y, point->z);
    if (matrix) p.TransformPoint(*matrix);
    if (p.IsInScreenRect(out, rect)) return 1;
  }
  std::vector<CEntity*> connectors;
  CollectConnectors(connectors, given);
  for (const CEntity* entity : connectors) {
    CVector p;
    if (!entity->GetPoint(0, p)) continue;
    if (matrix && given.empty()) p.TransformPoint(*matrix);
    if (p.IsInScreenRect(out, rect)) return 1;
  }
  return 0;
}
