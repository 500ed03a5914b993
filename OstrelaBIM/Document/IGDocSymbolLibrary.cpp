// A 3D symbol library merged into the document's blocks.
#include "OstrelaBIM/Document/IGDoc.h"

#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Exception.h"

bool CIGDoc::ImportSymbolLibrary(const CString& path) {
  // Read into a table of its own first: a file that breaks off leaves the model's blocks alone.
  CBlockTable incoming;
  try {
    incoming.ImportBlocks(path);
  } catch (const CException&) {
    return false;
  }
  incoming.UpdateBlocks(this);
  m_blocks.MergeTable(incoming, 0, nullptr);
  ViewListsDirty() |= redraw::kModel;
  return true;
}
