// The block-definition dialog on a block, through the user interface's block dialogs.
#include "OstrelaBIM/Model/BlockDialogs.h"

#include "OstrelaBIM/Model/Block.h"

IBlockDialogs*& BlockDialogs() {
  static IBlockDialogs* dialogs = nullptr;
  return dialogs;
}

int CBlock::EditDefinition(CBlockTable* categories, CBlock* shown, CWnd* parent) {
  if (!BlockDialogs()) return 0;
  // The dialog edits this copy, so a cancel leaves the block untouched.
  BlockDefinitionFields fields{GetName(), m_description, m_category, GetVersion()};
  // Another block may serve as the preview, but the fields come from this block and return to it.
  if (!BlockDialogs()->EditDefinition(parent, categories, shown ? *shown : *this, fields)) return 0;
  SetName(fields.name);
  m_description = fields.description;
  m_category = fields.category;
  SetVersion(fields.version);
  // Keeps the parameter table's name equal to the block's.
  m_params.SetName(fields.name);
  return 1;
}
