// The property sheets of walls and their openings: the entity sheet with the kind's geometry page.
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Walls/DlgTabWall.h"
#include "OstrelaBIM/Walls/DlgTabWallOpeningGeometry.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/Messages.h"

// Edits a wall or an opening through a geometry page filled with copies of its values, so on an
// answer other than IDOK nothing from the page is written back and the result is false. On IDOK
// the values return through the setters, not straight into the members. An opening also replaces
// its block if the name changed, and is placed anew before its host wall updates its display list.
bool CWall::EditProperties(int) {
  CDlgTabWall page;
  page.m_height = m_height;
  page.m_thickness = m_thickness;
  page.m_eccentricity = m_eccentricity;
  EntitySheet sheet;
  sheet.pages = {&page};
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  SetThickness(page.m_thickness);
  SetEccentricity(page.m_eccentricity);
  SetHeight(page.m_height);
  return true;
}

bool CWallOpening::EditProperties(int) {
  IModelDocument* document = GetDocument();
  CDlgTabWallOpeningGeometry page;
  page.m_height = m_height;
  page.m_width = m_width;
  page.m_elevation = m_elevation;
  page.m_symbolName = m_blockName;
  // The page draws the symbols' previews, which the blocks keep.
  page.m_pBlocks = document ? const_cast<CBlockTable*>(document->GetBlockTable()) : nullptr;
  EntitySheet sheet;
  sheet.pages = {&page};
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  SetHeight(page.m_height);
  SetWidth(page.m_width);
  SetElevation(page.m_elevation);
  // An unchanged name keeps the block. Without a block table, as when there is no document,
  // ReplaceBlock gets a null block.
  if (page.m_symbolName != m_blockName) {
    const CBlock* block = page.m_pBlocks ? page.m_pBlocks->FindBlockByName(page.m_symbolName) : nullptr;
    ReplaceBlock(block, document);
  }
  UpdatePlacement();
  if (m_host) m_host->UpdateDisplayList();
  return true;
}
