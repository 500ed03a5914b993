// Another block of the same category for the selected block references, doors and windows. A
// reference tied to a node at a connection point stays tied to it: when none of the new block's
// connection points lands on a node, the nearest one is brought onto the old point.
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr char kChangeBlockLabel[] = "Cambiar bloque asociado";
constexpr char kOtherCategory[] = "Debe seleccionar un bloque perteneciente a la misma categoría que el original";
constexpr char kNotForOpenings[] =
    "Debe seleccionar un bloque paramétrico válido para asociar a un hueco de cerramiento";
constexpr char kAdopted[] = "%d referencia%s de bloque ha%s adoptado la nueva referencia";
// Block references, doors and windows.
constexpr DWORD kAssociatedKinds = 0xC00800;
constexpr double kNodeTolerance = 0.001, kDistanceTolerance = 1e-8;

// The block the entity shows: a reference's own, an opening's through its filling.
const CBlock* BlockOf(const CEntity& entity) {
  if (const auto* reference = dynamic_cast<const CBlockRef*>(&entity)) return reference->GetBlock();
  if (const auto* opening = dynamic_cast<const CWallOpening*>(&entity))
    if (const auto* filling = dynamic_cast<const CBlockRef*>(opening->GetBlockRef())) return filling->GetBlock();
  return nullptr;
}

// 0 stands for an entity that shows no block, which is why ChangeAssociatedBlock looks for a
// category above 0.
int CategoryOf(const CEntity& entity) {
  const CBlock* block = BlockOf(entity);
  return block ? block->GetCategory() : 0;
}

// A block fills openings when its parameters give the opening's width and height.
bool FillsOpenings(const CBlock& block) {
  return block.GetParamTable().FindParam("Ha") && block.GetParamTable().FindParam("Hh");
}

// The number of points found so far is the next index to ask for, and the first refusal ends the
// list.
std::vector<CVector> ConnectionPoints(const CBlockRef& reference) {
  std::vector<CVector> points;
  int key = 0;
  for (CVector point; reference.GetConnectionPoint(int(points.size()), point, key);) points.push_back(point);
  return points;
}

}  // namespace

// Always returns true, which the caller adds to its count as 1.
bool CIGDoc::MoveReferenceToNewBlock(CBlockRef& reference, CBlock& block) {
  // Recorded before anything changes, so that undo has the old state.
  AddObjectToUndoAction(&reference);
  // Points into the vector declared next, which therefore must not change while this pointer is in
  // use. The first connection point lying on a node wins.
  const CVector* tied = nullptr;
  const std::vector<CVector> before = ConnectionPoints(reference);
  for (const CVector& point : before)
    if (!tied && m_layers.FindNodeAtPoint(point, kNodeTolerance)) tied = &point;
  // The new block's parameter table replaces the reference's, so values set for the old block are
  // not carried over.
  reference.GetParams() = block.GetParamTable();
  reference.ChangeBlock(&block);
  if (tied) {
    const std::vector<CVector> after = ConnectionPoints(reference);
    // A new point already on some node keeps the tie, even if it is another node, and the
    // reference is then not moved.
    const bool onNode = std::any_of(after.begin(), after.end(), [&](const CVector& point) {
      return m_layers.FindNodeAtPoint(point, kNodeTolerance) != nullptr;
    });
    const CVector* nearest = nullptr;
    // A later point must be closer by more than the tolerance, so among equal distances the first
    // is kept.
    for (const CVector& point : after)
      if (!nearest || point.Distance(*tied) < nearest->Distance(*tied) - kDistanceTolerance) nearest = &point;
    if (!onNode && nearest && !nearest->IsEqual(*tied, kDistanceTolerance)) {
      CMat4x4 shift;
      // With the old point at (5, 0, 0) and the nearest new one at (4.8, 0, 0), the reference
      // moves 0.2 along x.
      const CVector d = *tied - *nearest;
      shift.m[3][0] = d.x, shift.m[3][1] = d.y, shift.m[3][2] = d.z;
      reference.Transform(shift);
    }
  }
  reference.Regenerate();
  reference.UpdateDisplayList();
  return true;
}

// Every check that can refuse the change comes before the first entity is touched. False covers an
// unsuitable selection, a cancelled dialog and a change that affected nothing.
bool CIGDoc::ChangeAssociatedBlock(CWnd* parent) {
  std::vector<CEntity*> entities = SelectedEntitiesWhere([](const CEntity& entity) {
    const DWORD kinds = kAssociatedKinds;
    return entity.IsKindInMask(&kinds);
  });
  // The first entity that shows a categorised block sets the category for the whole command, and
  // entities of another category are left alone.
  const auto first = std::find_if(entities.begin(), entities.end(), [](const CEntity* e) { return CategoryOf(*e) > 0; });
  if (first == entities.end()) return false;
  const int category = CategoryOf(**first);
  int handle = 0;
  if (!m_blocks.ChooseBlockDialog(parent, category, handle, this)) return false;
  CBlock* block = m_blocks.FindBlock(handle);
  if (!block) return false;
  if (block->GetCategory() != category) {
    AfxMessageBox(kOtherCategory, MB_OK);
    return false;
  }
  if ((*first)->IsWallOpening() && !FillsOpenings(*block)) {
    AfxMessageBox(kNotForOpenings, MB_OK);
    return false;
  }
  CString previousName;
  CTool* moveTool = AnnounceOperation(kChangeBlockLabel, previousName);
  if (!moveTool) return false;
  int count = 0;
  for (CEntity* entity : entities) {
    const CBlock* current = BlockOf(*entity);
    // Entities already showing the chosen block are neither recorded for undo nor counted.
    if (current == block) continue;
    if (auto* reference = dynamic_cast<CBlockRef*>(entity)) {
      if (CategoryOf(*entity) == category) count += MoveReferenceToNewBlock(*reference, *block);
    } else if (auto* opening = dynamic_cast<CWallOpening*>(entity)) {
      // An opening that shows no block yet has no category to clash with, so it is given the new
      // one.
      if (CategoryOf(*entity) != category && current) continue;
      AddObjectToUndoAction(opening);
      opening->ReplaceBlock(block, this);
      opening->UpdateDisplayList();
      // The host wall's display list is refreshed along with the opening's.
      if (CWall* wall = opening->GetHostWall()) wall->UpdateDisplayList();
      ++count;
    }
  }
  // The tool's name was only borrowed for the announcement, so it goes back before either outcome
  // is reported.
  moveTool->SetName(previousName);
  if (count == 0) {
    NotifyOperationFailed(tool_ids::kMove);
    return false;
  }
  SetModifiedFlag();
  ViewListsDirty() |= redraw::kOutlineChange;
  UpdateAllViews(nullptr);
  ReportToolDone(tool_ids::kMove);
  CString message;
  // The two inserts make noun and verb agree: 1 gives "1 referencia de bloque ha adoptado", 3
  // gives "3 referencias de bloque han adoptado".
  message.Format(kAdopted, count, count == 1 ? "" : "s", count == 1 ? "" : "n");
  message += " \"" + block->GetName() + "\"";
  AfxMessageBox(message, MB_OK);
  return true;
}
