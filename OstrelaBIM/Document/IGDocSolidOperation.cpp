// The boolean operations between the solids of the two selected entities, chosen in a dialog:
// either one taken away from the other, or their common part. The result enters the model as 3D
// faces, which become the selection; the two entities stay as they were.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Geometry/CSGTriangles.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr char kSolidOperationLabel[] = "Operación con sólidos";
constexpr char kNotSolids[] =
    "Las dos entidades seleccionadas deben ser sólidos: prismas, elementos lineales con sección, forjados o muros.";
constexpr char kNothingLeft[] = "La operación no deja ningún sólido.";

// The closed solids the entity is made of; none for the kinds that have no solid.
std::vector<CCSGPtr> SolidsOf(CEntity& entity) {
  std::vector<CCSGPtr> solids;
  if (const auto* prism = dynamic_cast<const CPrism*>(&entity))
    prism->AddToCSG(solids, nullptr, nullptr);
  else if (const auto* line = dynamic_cast<const CLine*>(&entity))
    line->BuildSolid(solids, nullptr, nullptr);
  else if (auto* surface = dynamic_cast<CSurface*>(&entity))
    surface->AddCSGSolid(solids, nullptr, nullptr);
  else if (auto* wall = dynamic_cast<CWall*>(&entity)) {
    CCSGPtr solid;
    if (wall->GetSectionSolid(solid, nullptr) && solid) solids.push_back(solid);
  }
  std::erase_if(solids, [](const CCSGPtr& solid) { return !solid || solid->m_polygons.empty(); });
  return solids;
}

// Each solid of a with every solid of b taken away in turn.
std::vector<CCSGPtr> Subtract(const std::vector<CCSGPtr>& a, const std::vector<CCSGPtr>& b) {
  std::vector<CCSGPtr> left;
  for (CCSGPtr solid : a) {
    for (auto other = b.begin(); solid && other != b.end(); ++other) solid = solid->Subtract(**other);
    if (solid) left.push_back(solid);
  }
  return left;
}

std::vector<CCSGPtr> Intersect(const std::vector<CCSGPtr>& a, const std::vector<CCSGPtr>& b) {
  std::vector<CCSGPtr> common;
  for (const CCSGPtr& solid : a)
    for (const CCSGPtr& other : b)
      if (CCSGPtr part = solid->Intersect(*other)) common.push_back(part);
  return common;
}

// The face of a triangle, its edges inside the polygon it was cut from hidden. The face may turn
// its corners round to face up, so each hidden edge is found again by its two corners.
CFace3D* FaceOf(const CCSGTriangle& triangle) {
  const CVector* c = triangle.corners;
  auto* face = new CFace3D(c[0], c[1], c[2], c[2], 0);
  for (int i = 0; i < 3; ++i) {
    if (triangle.outline[i]) continue;
    const int from = face->FindCorner(c[i]), to = face->FindCorner(c[(i + 1) % 3]);
    if (from < 0 || to < 0) continue;
    face->SetEdgeVisible((to == (from + 1) % 3) ? from : to, 0);
  }
  return face;
}

CString Describe(const CEntity& entity) {
  CString text;
  text.Format("%s (%d)", static_cast<const char*>(entity.GetTypeName()), entity.GetHandle());
  return text;
}

}  // namespace

bool CIGDoc::SolidOperationOnSelection() {
  const std::vector<int>& order = m_selection.GetSelectionOrder();
  if (order.size() != 2) return false;
  CEntity* first = m_layers.FindEntity(order[0]);
  CEntity* second = m_layers.FindEntity(order[1]);
  if (!first || !second || !GetTool(tool_ids::kMove)) return false;
  const std::vector<CCSGPtr> firstSolids = SolidsOf(*first), secondSolids = SolidsOf(*second);
  if (firstSolids.empty() || secondSolids.empty()) {
    AfxMessageBox(kNotSolids, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  IDocumentDialogs* dialogs = DocumentDialogs();
  SolidOperation operation = SolidOperation::kFirstLessSecond;
  if (!dialogs || !dialogs->ChooseSolidOperation(GetView(), Describe(*first), Describe(*second), operation))
    return false;

  std::vector<CCSGPtr> result;
  {
    CWaitCursor wait;
    result = operation == SolidOperation::kSecondLessFirst ? Subtract(secondSolids, firstSolids)
             : operation == SolidOperation::kCommonPart      ? Intersect(firstSolids, secondSolids)
                                                             : Subtract(firstSolids, secondSolids);
  }
  std::vector<CEntity*> faces;
  for (const CCSGPtr& solid : result)
    for (const CCSGTriangle& triangle : TriangulateSolid(*solid)) {
      CFace3D* face = FaceOf(triangle);
      if (face->IsDegenerate()) {
        delete face;
        continue;
      }
      ApplyCurrentProperties(face);
      face->SetColor(first->GetColor());
      faces.push_back(face);
    }
  if (faces.empty()) {
    AfxMessageBox(kNothingLeft, MB_OK | MB_ICONINFORMATION);
    return false;
  }
  CString previousName;
  CTool* moveTool = AnnounceOperation(kSolidOperationLabel, previousName);
  std::vector<CEntity*> added;
  AddEntities(faces, true, added);
  ClearSelection(0);
  for (CEntity* face : added) SelectEntity(face);
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  EndOperation(moveTool, previousName, !added.empty());
  return !added.empty();
}
