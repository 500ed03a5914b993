// Composite entities replaced by their parts: the parts enter the model on their own layers,
// the exploded entities are handed to the host for removal and the parts become the selection.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

constexpr double kZeroLength = 1e-8;

// A part that would be nothing in the model: a block reference without its block, a linear
// element of no length, or what its own kind calls degenerate.
bool IsDegeneratePart(const CEntity& part) {
  if (part.IsDegenerate()) return true;
  return AsLinearElement(part) && part.GetLength() <= kZeroLength;
}

}  // namespace

int CIGDoc::ParamTableForExplodedReference(const CBlockRef& reference) {
  const CParamTable& own = reference.GetParams();
  if (CParamTable* named = m_paramTables.FindTableByName(own.GetName())) {
    named->AddMissingParams(own);
    return named->GetKey();
  }
  return m_paramTables.AddTableCopy(own);
}

void CIGDoc::MoveOpeningsToWallPieces(CWall& wall, const std::vector<CEntity*>& pieces) {
  std::vector<int> handles;
  for (int i = 0; i < wall.GetOpeningCount(); ++i) handles.push_back(wall.GetOpeningHandle(i));
  // It lets go of them; a host may leave it in the model.
  if (!handles.empty()) AddObjectToUndoAction(&wall);
  for (int handle : handles) {
    auto* opening = dynamic_cast<CWallOpening*>(m_layers.FindEntity(handle));
    if (!opening) continue;
    AddObjectToUndoAction(opening);
    // The pieces come in the order of the wall's panels.
    const auto panel = std::size_t(opening->GetPanelIndex());
    auto* piece = panel < pieces.size() ? dynamic_cast<CWall*>(pieces[panel]) : nullptr;
    if (!piece) continue;
    opening->AttachToWall(piece, 0);
    piece->AddOpening(opening);
    wall.RemoveOpening(handle);
  }
}

void CIGDoc::TakeExplodedBlocks(const CObArray& blocks) {
  for (INT_PTR i = 0; i < blocks.GetSize(); ++i) {
    auto* block = static_cast<CBlock*>(blocks[i]);
    // A definition the table knows by name is the one the parts bind to.
    if (m_blocks.FindBlockByName(block->GetName()) || !m_blocks.AddBlock(block)) delete block;
  }
  if (!blocks.IsEmpty()) m_blocks.UpdateBlocks(this);
}

bool CIGDoc::ExplodeEntities(const std::vector<CEntity*>& entities) {
  std::vector<int> allParts, exploded;
  for (CEntity* entity : entities) {
    if (!entity || entity->IsSynchronised()) continue;
    CObArray blocks, out;
    const bool refused = !entity->ExplodeWithBlocks(blocks, out) || out.GetSize() == 0;
    if (refused) {
      for (INT_PTR i = 0; i < blocks.GetSize(); ++i) delete blocks[i];
      for (INT_PTR i = 0; i < out.GetSize(); ++i) delete out[i];
      continue;
    }
    TakeExplodedBlocks(blocks);
    std::vector<CEntity*> parts;
    for (INT_PTR i = 0; i < out.GetSize(); ++i) {
      auto* part = static_cast<CEntity*>(out[i]);
      if (part->IsBlockRef()) part->ResolveReferences(&m_blocks, 0);
      // A degenerate part is deleted and never selected.
      if (IsDegeneratePart(*part)) {
        delete part;
        continue;
      }
      parts.push_back(part);
    }
    const auto* reference = dynamic_cast<const CBlockRef*>(entity);
    if (reference && reference->GetBlock() && reference->GetBlock()->HasParametricEntities()) {
      const int table = ParamTableForExplodedReference(*reference);
      for (CEntity* part : parts)
        if (part->IsParametricKind()) part->SetParamTableKey(table);
    }
    std::vector<CEntity*> added;
    AddEntities(parts, true, added);
    if (entity->IsBlockRef()) {
      for (CEntity* part : added) {
        AddObjectToUndoAction(part);
        if (part->IsParametricKind()) part->ComputeFromParams(this);
      }
    } else if (auto* wall = dynamic_cast<CWall*>(entity); wall && added.size() == parts.size()) {
      MoveOpeningsToWallPieces(*wall, added);
    }
    for (const CEntity* part : added) allParts.push_back(part->GetHandle());
    exploded.push_back(entity->GetHandle());
  }
  if (!exploded.empty()) RemoveEntityList(exploded.data(), int(exploded.size()));
  // By handle: the host may have removed parts while it heard of the others.
  CEntsGroup selected;
  for (int handle : allParts)
    if (CEntity* part = m_layers.FindEntity(handle)) selected.Add(part);
  const int redraw = 1;
  if (selected.GetSize() > 0) SelectEntities(selected, &redraw);
  return !allParts.empty();
}
