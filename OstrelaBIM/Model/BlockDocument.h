#pragma once
// What blocks, the block table and its exports ask of the model document: host events, layers and
// entity creation, the blocks the model uses. The document implements it beside IModelDocument
// (tests use a recording double), so the block code needs nothing above the model.
#include <vector>

#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

class CBlockTable;
class CColorTable;
class CEntity;
class CEntitySet;
class CLayer;

class IBlockDocument {
 public:
  virtual ~IBlockDocument() = default;

  virtual bool IsMainDocument() const = 0;
  // Event 85: the id of the item of a chapter (zero-based) matching the key's item; 0 for none.
  virtual int AskHostChapterItem(int zeroBasedChapter, int key) = 0;
  // Event 82 for the key's chapter; empty when the chapter is not 1 to 32.
  virtual CString AskHostChapterName(int key) = 0;
  // Event 84 for the key's item id; empty for an invalid key.
  virtual CString AskHostChapterItemText(int key) = 0;
  // Event 84 with a number; false when the host gives no text.
  virtual bool AskHostText(CString& out, short number) = 0;
  // Chapter 1 to 32, an item id, and the document's own chapter or one the host confirms.
  virtual bool IsValidChapterItem(int key) = 0;
  // Events 14 (before the block sheet, answer not used) and 22 (after it), both with code 14.
  virtual void FireBlockSheetStarting() = 0;
  virtual void FireBlockSheetDone() = 0;
  // The layer of that name, created with the colour and state (and reported) when missing.
  virtual CLayer* ProvideLayer(const CString& name, short color, DWORD state) = 0;
  // Takes a new entity onto the layer (the current one when null).
  virtual void AddEntity(CEntity* entity, CLayer* layer) = 0;
  // Registers block references the document already took with the model (their definitions,
  // groups and wall openings).
  virtual void InsertEntitiesFromSet(const std::vector<CEntity*>& references) = 0;
  virtual void ClearSelection() = 0;
  virtual void RedrawViews() = 0;
  // The handles of the blocks that the model's layers use, directly or nested.
  virtual bool GetUsedBlocks(std::vector<int>& handles) const = 0;
  virtual CColorTable* GetColorTable() = 0;
  // Every block reference of the model whose block's handle the table holds takes that block's
  // name and finds its block again by name, without rebuilding its display.
  virtual void RelinkBlockReferences(const CBlockTable& blocks) = 0;
};
