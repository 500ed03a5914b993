#pragma once
// The block dialogs of the user interface (the block-definition dialog, the symbol library and
// the category styles) as the block code needs them. The interface sets the one implementation at
// start; tests set a recording double. Without one, every dialog answers Cancel.
#include <vector>

#include "Platform/Core/String.h"

class CBlock;
class CBlockTable;
class CWnd;

// What the block-definition dialog shows and edits.
struct BlockDefinitionFields {
  CString name;
  CString description;
  int category = 0;
  int version = 0;
};

// What the symbol library dialog is given before it shows and leaves after OK.
struct BlockLibraryRequest {
  static constexpr int kChoose = 0;
  static constexpr int kManage = 1;
  int mode = kManage;
  // In: the category to show first (0: the dialog's own); out: the category shown last.
  int category = 0;
  CBlockTable* owner = nullptr;
  std::vector<int> inUse;
  // The header copy the user edits.
  CBlockTable* headers = nullptr;
  // Out, in choice mode: the chosen block's name.
  CString chosenName;
};

class IBlockDialogs {
 public:
  virtual ~IBlockDialogs() = default;
  // The block-definition dialog on the shown block (its preview turns the block's picture for the
  // moment), its categories from the table; true on OK.
  virtual bool EditDefinition(CWnd* parent, CBlockTable* categories, CBlock& shown,
                              BlockDefinitionFields& fields) = 0;
  // The symbol library dialog, modal; true on OK.
  virtual bool ShowLibrary(CWnd* parent, BlockLibraryRequest& request) = 0;
};

// The process's block dialogs; null until the user interface sets them.
IBlockDialogs*& BlockDialogs();
