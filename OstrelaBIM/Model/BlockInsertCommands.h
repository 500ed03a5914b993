#pragma once
// The commands of the block insertion dialog's block list and category tree: their numbers, menu
// texts, the preview turn each gives, and the rule that enables each one from what the list or
// the tree holds. The dialog's update handlers ask these rules; the renaming of a block (32246)
// follows the dialog's own rule and is not here.
#include <optional>
#include <span>

#include "Platform/Core/Types.h"

namespace block_insert {

inline constexpr UINT kModify = 32252, kDelete = 32253, kRename = 32246, kSelectAll = 32255, kExportBlocks = 32254,
                      kTurnLeft = 32247, kTurnRight = 32258, kTiltUp = 32259, kTiltDown = 32250, kRefresh = 32251;
inline constexpr UINT kNewCategory = 32241, kRenameCategory = 32242, kDeleteCategory = 32243,
                      kCategoryStyles = 32245, kExportCategory = 32244;
// Every command of both tables lies between these.
inline constexpr UINT kFirstCommand = 32241, kLastCommand = 32259;

enum class Rule {
  kDialogs,            // the dialog's own rule
  kOneSelected,        // exactly one item selected
  kAnySelected,        // at least one item selected
  kAnyDeletable,       // a selected block the model does not use
  kAnyItem,            // the list has an item
  kCategoryLacksFlag,  // a category selected that lacks the row's flag
  kCategorySelected,   // a category selected, whatever its flags
};

struct CommandRow {
  UINT id;
  const char* menuText;
  Rule rule;
  int turnCode;      // the preview turn (1 left, 2 right, 3 up, 4 down) or 0
  int categoryFlag;  // for kCategoryLacksFlag
};

// In menu order.
std::span<const CommandRow> BlockListCommands();
std::span<const CommandRow> CategoryCommands();
const CommandRow* FindCommand(UINT id);

// What the rules look at.
struct ListState {
  int itemCount = 0;
  int selectedCount = 0;
  bool anyDeletable = false;  // CBlockTable::CollectDeletableBlocks answered true
};
struct CategoryState {
  bool selected = false;  // a tree item whose data is a category
  int flags = 0;
};

// The enabled state of a command of either table; none for the dialog's own rule and unknown ids.
std::optional<bool> IsEnabled(UINT id, const ListState& list, const CategoryState& category);

}  // namespace block_insert
