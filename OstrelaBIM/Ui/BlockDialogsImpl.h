#pragma once
// The block dialogs the block code opens (IBlockDialogs), shown by the 3D interface: the
// block-definition dialog and the symbol library on the caller's header copy.
#include "OstrelaBIM/Model/BlockDialogs.h"

class CInterfaceBlockDialogs : public IBlockDialogs {
 public:
  bool EditDefinition(CWnd* parent, CBlockTable* categories, CBlock& shown, BlockDefinitionFields& fields) override;
  bool ShowLibrary(CWnd* parent, BlockLibraryRequest& request) override;
};

// The interface's block dialogs become the block code's; the previous ones back.
IBlockDialogs* InstallInterfaceBlockDialogs();
