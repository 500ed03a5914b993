/*
 * Keeps the commands of the block list and the category tree as two constant tables and works out
 * from them whether a command is enabled. A command id is looked up in both tables, and the rule
 * in its row is then tested against the list or category state the caller passes in. Nothing is
 * stored between calls, so the answer is as current as that state.
 */
#include "OstrelaBIM/Model/BlockInsertCommands.h"

#include "OstrelaBIM/Model/Category.h"

namespace block_insert {

namespace {

constexpr CommandRow kBlockList[] = {
    {kModify, "&Modificar...\tAlt+Intro", Rule::kOneSelected, 0, 0},
    {kDelete, "&Eliminar\tSupr", Rule::kAnyDeletable, 0, 0},
    {kRename, "&Cambiar nombre...\tF2", Rule::kDialogs, 0, 0},
    {kSelectAll, "&Seleccionar todo", Rule::kAnyItem, 0, 0},
    {kExportBlocks, "&Exportar SB3...", Rule::kAnySelected, 0, 0},
    {kTurnLeft, "Rotar pto de vista hacia la &izquierda", Rule::kAnyItem, 1, 0},
    {kTurnRight, "Rotar pto de vista hacia la &derecha", Rule::kAnyItem, 2, 0},
    {kTiltUp, "Inclinar pto de vista hacia &arriba", Rule::kAnyItem, 3, 0},
    {kTiltDown, "Inclinar pto de vista hacia a&bajo", Rule::kAnyItem, 4, 0},
    {kRefresh, "Refrescar\tF5", Rule::kAnyItem, 0, 0},
};

constexpr CommandRow kCategory[] = {
    {kNewCategory, "&Nueva...", Rule::kCategoryLacksFlag, 0, category_flags::kNoChildren},
    {kRenameCategory, "&Cambiar nombre...", Rule::kCategoryLacksFlag, 0, category_flags::kNoRename},
    {kDeleteCategory, "&Eliminar", Rule::kCategoryLacksFlag, 0, category_flags::kNoDelete},
    {kCategoryStyles, "Cambiar e&stilos...", Rule::kCategorySelected, 0, 0},
    {kExportCategory, "Exportar SB3...", Rule::kCategoryLacksFlag, 0, category_flags::kNoExport},
};

}  // namespace

std::span<const CommandRow> BlockListCommands() { return kBlockList; }
std::span<const CommandRow> CategoryCommands() { return kCategory; }

const CommandRow* FindCommand(UINT id) {
  // The spans are temporary but view static tables, so the returned row pointer stays valid for
  // the whole run.
  for (const auto table : {BlockListCommands(), CategoryCommands()})
    for (const CommandRow& row : table)
      if (row.id == id) return &row;
  return nullptr;
}

std::optional<bool> IsEnabled(UINT id, const ListState& list, const CategoryState& category) {
  const CommandRow* row = FindCommand(id);
  // No value means that the tables do not decide, which a caller must keep apart from false.
  if (!row) return std::nullopt;
  switch (row->rule) {
    case Rule::kDialogs: return std::nullopt;
    case Rule::kOneSelected: return list.selectedCount == 1;
    case Rule::kAnySelected: return list.selectedCount != 0;
    case Rule::kAnyDeletable: return list.anyDeletable;
    case Rule::kAnyItem: return list.itemCount > 0;
    // Delete, for example, is off without a selected category or when its flags contain kNoDelete.
    case Rule::kCategoryLacksFlag: return category.selected && (category.flags & row->categoryFlag) == 0;
    case Rule::kCategorySelected: return category.selected;
  }
  return std::nullopt;
}

}  // namespace block_insert
