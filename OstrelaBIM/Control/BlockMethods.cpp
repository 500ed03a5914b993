// The document's block definitions and their category tree through the interface: the blocks
// dialogs, the insertion defaults, walks by category and parent, names, descriptions, versions,
// connection points, parameters, chapter bindings, thumbnails and point symbols.
#include <algorithm>

#include "OstrelaBIM/Control/HostBitmaps.h"
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/SysColors.h"

namespace {

// The helpers from here to Categories build on one another, and each passes a missing document on
// as null. The methods below therefore test one pointer and then answer their own failure value.
CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

// The table is a member of the document, so the pointer is borrowed and must not be kept beyond
// the document's life.
CBlockTable* Blocks(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document ? &document->m_blocks : nullptr;
}

// Turns a host's block handle into the block, or null when there is no document or no such handle.
// Most methods that take hBlock start here.
CBlock* BlockOf(COstrelaBIMCtrl& control, LONG hBlock) {
  CBlockTable* blocks = Blocks(control);
  return blocks ? blocks->FindBlock(int(hBlock)) : nullptr;
}

CCategoryTable* Categories(COstrelaBIMCtrl& control) {
  CBlockTable* blocks = Blocks(control);
  return blocks ? &blocks->Categories() : nullptr;
}

// The dialogs apply what was changed in them only on OK.
BOOL BlockManagerDialog(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document && document->m_blocks.ShowBlocksDialog(&control, document);
}

// The handle is collected in a local and copied out after the dialog succeeds, so a cancelled
// dialog leaves the caller's variable as it was. hBlq may be null; the answer is then TRUE without
// the handle.
BOOL ChooseBlockDialog(COstrelaBIMCtrl& control, LONG hCat, LONG* hBlq) {
  CIGDoc* document = Document(control);
  int handle = 0;
  if (!document || !document->m_blocks.ChooseBlockDialog(&control, int(hCat), handle, document)) return FALSE;
  if (hBlq) *hBlq = handle;
  return TRUE;
}

BOOL SetDefaultBlockRefCategory(COstrelaBIMCtrl& control, const CString& strBlockRefName) {
  CIGDoc* document = Document(control);
  return document && document->SetDefaultBlockCategoryByName(strBlockRefName);
}

// The answer is TRUE with or without a document, so it does not tell whether a name was stored.
BOOL SetDefaultBlockRefName(COstrelaBIMCtrl& control, const CString& strBlockRefName) {
  if (CBlockTable* blocks = Blocks(control)) blocks->SetCurrentBlockName(strBlockRefName);
  return TRUE;
}

// On the window colour; the bitmap goes to the host as a table id.
LONG CreateBlockThumbnail(COstrelaBIMCtrl& control, LONG hBlock, SHORT nX, SHORT nY, double*) {
  CBlock* block = BlockOf(control, hBlock);
  // A zero or negative size is refused before a picture is rendered, with 0 as the answer for no
  // bitmap.
  if (!block || nX <= 0 || nY <= 0) return 0;
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  // The background is taken from the system's current window colour on each call, as red, green
  // and blue bytes, so thumbnails made before a colour change keep the old one.
  const BYTE background[3] = {GetRValue(window), GetGValue(window), GetBValue(window)};
  const std::unique_ptr<BTCImageData> picture = RenderThumbnail(*block, nullptr, int(nX), int(nY), background, 0);
  // Keep takes the bitmap handle and gives the host an id to ask for it by. The picture object
  // itself is freed on return.
  return picture ? bim::HostBitmaps().Keep(picture->ToHandle()) : 0;
}

// Starts a walk that GetNextBlockByCategory continues from the handle returned last.
LONG GetFirstBlockByCategory(COstrelaBIMCtrl& control, LONG hCat) {
  CBlockTable* blocks = Blocks(control);
  return blocks ? blocks->GetFirstBlockInCategory(int(hCat)) : 0;
}

LONG GetNextBlockByCategory(COstrelaBIMCtrl& control, LONG hCat, LONG hBlockFrom) {
  CBlockTable* blocks = Blocks(control);
  // The starting block must still be in the table. If the host deletes the block it stands on, the
  // next call answers 0, so it has to fetch the next handle before deleting.
  return blocks && blocks->FindBlock(int(hBlockFrom)) ? blocks->GetNextBlockInCategory(int(hCat), int(hBlockFrom)) : 0;
}

LONG GetCategoryHandle(COstrelaBIMCtrl& control, const CString& strName) {
  CCategoryTable* categories = Categories(control);
  return categories ? categories->FindIdByName(strName) : 0;
}

// The walk over children keeps no state here: the host passes the parent and the child it got last
// each time.
LONG GetCategoryNextChild(COstrelaBIMCtrl& control, LONG hParent, LONG hRefChild) {
  CCategoryTable* categories = Categories(control);
  return categories ? categories->GetNextChild(int(hParent), int(hRefChild)) : 0;
}

CString GetCategoryName(COstrelaBIMCtrl& control, LONG hCat) {
  CCategoryTable* categories = Categories(control);
  return categories ? categories->GetName(int(hCat)) : CString();
}

// An unknown block answers 0, which is also the category value of a block without a category, so
// the two cases look the same to the host.
LONG GetBlockCategory(COstrelaBIMCtrl& control, LONG hBlock) {
  CBlock* block = BlockOf(control, hBlock);
  return block ? block->GetCategory() : 0;
}

CString GetBlockName(COstrelaBIMCtrl& control, LONG hBlock) {
  CBlock* block = BlockOf(control, hBlock);
  return block ? block->GetName() : CString();
}

// An unknown name answers -1, unlike GetCategoryHandle, which answers 0 when there is no document.
LONG GetBlockHandle(COstrelaBIMCtrl& control, const CString& strName) {
  CBlockTable* blocks = Blocks(control);
  const CBlock* block = blocks ? blocks->FindBlockByName(strName) : nullptr;
  return block ? block->GetHandle() : -1;
}

BOOL SetPointBlock(COstrelaBIMCtrl& control, LONG hEnt, const CString& strBlock, double* vN, double fRot) {
  CIGDoc* document = Document(control);
  // The order of the tests matters: vN is checked before PointOf reads it, and the document is
  // changed just when the vector and the angle both pass.
  return document && bim::IsGivenModelPoint(vN) && bim::IsModelValue(fRot) &&
         document->SetPointBlock(hEnt, strBlock, bim::PointOf(vN), fRot);
}

// Takes two vectors in place of a normal and an angle. Both are checked before either is read, so
// one bad vector leaves the entity unchanged.
BOOL SetPointBlock2(COstrelaBIMCtrl& control, LONG hEnt, const CString& strBlock, double* vZ, double* vY) {
  CIGDoc* document = Document(control);
  return document && bim::AreGivenModelPoints({vZ, vY}) &&
         document->SetPointBlock2(hEnt, strBlock, bim::PointOf(vZ), bim::PointOf(vY));
}

// The last argument is accepted for the interface's sake and has no effect.
BOOL ChangeEntityBlockDef(COstrelaBIMCtrl& control, LONG hEnt, const CString& strBlock, LONG) {
  CIGDoc* document = Document(control);
  return document && document->ChangeEntityBlockDef(hEnt, strBlock);
}

BOOL SetCategoryName(COstrelaBIMCtrl& control, LONG hCat, const CString& strName) {
  CCategoryTable* categories = Categories(control);
  return categories && categories->Rename(int(hCat), strName);
}

BOOL SetBlockDescription(COstrelaBIMCtrl& control, LONG hBlock, const CString& strDescription) {
  CBlock* block = BlockOf(control, hBlock);
  if (!block) return FALSE;
  block->SetDescription(strDescription);
  return TRUE;
}

// The collector panel's normal, its angle with the X axis and its inclination.
BOOL GetBlockRefPanelOrientation(COstrelaBIMCtrl& control, LONG hBlockRef, double* vNPanel, double* radAngEjeOX,
                                 double* radInc) {
  auto* reference = bim::FindEntityOf<CBlockRef>(control, hBlockRef);
  // Just a reference that has a collector prism has an orientation. Any other entity, or an
  // unknown handle, gives FALSE and none of the outputs is written.
  const CPrism* panel = reference ? reference->GetCollector() : nullptr;
  if (!panel) return FALSE;
  CVector normal;
  double azimuth = 0, tilt = 0;
  panel->GetOrientation(normal, azimuth, tilt);
  // Each output is optional: a host that needs just the inclination passes null for the other two.
  if (vNPanel) bim::StorePoint(normal, vNPanel);
  if (radAngEjeOX) *radAngEjeOX = azimuth;
  if (radInc) *radInc = tilt;
  return TRUE;
}

LONG GetBlockConnectionPointsCount(COstrelaBIMCtrl& control, LONG hBlock) {
  CBlock* block = BlockOf(control, hBlock);
  return block ? block->GetConnectionPointCount() : 0;
}

// pPts must have room for 3 * nPts doubles. At most nPts points are copied: with 5 points in the
// block and nPts = 3, the first 9 doubles are written. TRUE does not say how many were copied, so
// the host asks GetBlockConnectionPointsCount first.
BOOL GetBlockConnectionPointsArray(COstrelaBIMCtrl& control, LONG hBlock, double* pPts, LONG nPts) {
  CBlock* block = BlockOf(control, hBlock);
  if (!block || nPts < 1 || !pPts) return FALSE;
  // The host's flat array is viewed as rows of three, so pPts[3] is the first coordinate of the
  // second point.
  block->CopyConnectionPoints(reinterpret_cast<double(*)[3]>(pPts),
                              std::min(block->GetConnectionPointCount(), int(nPts)));
  return TRUE;
}

BOOL SetBlockConnectionPointsArray(COstrelaBIMCtrl& control, LONG hBlock, double* pPts, LONG nPts) {
  CBlock* block = BlockOf(control, hBlock);
  // The null and count tests come before AreModelPoints, which reads the array. All points are
  // checked before any is stored, so a bad one leaves the block's present points in place. A count
  // of 0 is refused, so this method cannot clear them.
  if (!block || nPts <= 0 || !pPts || !bim::AreModelPoints(pPts, nPts)) return FALSE;
  block->SetConnectionPoints(reinterpret_cast<const double(*)[3]>(pPts), int(nPts));
  return TRUE;
}

BOOL IsSmartBlockDef(COstrelaBIMCtrl& control, LONG hBlock, LONG nZeroBasedIndexChapter) {
  CBlock* block = BlockOf(control, hBlock);
  // The chapter index goes on as given, counted from zero.
  const int chapter = nZeroBasedIndexChapter;
  return block && block->IsSmartForChapter(chapter);
}

BOOL IsSmartBlockRef(COstrelaBIMCtrl& control, LONG hEnt, LONG nZeroBasedIndexChapter) {
  CEntity* entity = bim::FindEntity(control, hEnt);
  CBlockTable* blocks = Blocks(control);
  // The reference leads to its definition by block name, not by handle. An entity that is not a
  // block reference, or whose name is not in the table, ends as a null block and answers FALSE.
  CBlock* block = entity && entity->IsBlockRef() ? blocks->FindBlockByName(entity->GetBlockName()) : nullptr;
  const int chapter = nZeroBasedIndexChapter;
  return block && block->IsSmartForChapter(chapter);
}

CString GetBlockDefParamDescByName(COstrelaBIMCtrl& control, LONG hBlock, const CString& strParamName) {
  CBlock* block = BlockOf(control, hBlock);
  CString text;
  // The text starts empty and is filled through the out argument, so an unknown block gives an
  // empty string and not an error.
  if (block) block->GetParamDescriptionByName(strParamName, text);
  return text;
}

CString GetBlockDefParamExpresionByName(COstrelaBIMCtrl& control, LONG hBlock, const CString& strParamName) {
  CBlock* block = BlockOf(control, hBlock);
  CString text;
  if (block) block->GetParamExpressionByName(strParamName, text);
  return text;
}

double GetBlockDefParamValueByName(COstrelaBIMCtrl& control, LONG hBlock, const CString& strParamName) {
  CBlock* block = BlockOf(control, hBlock);
  double value = 0;
  // A failed lookup sets the value back to 0, whatever the call may have left in it. A parameter
  // whose value is 0 therefore looks the same as a missing one.
  if (block && !block->GetParamValueByName(strParamName, value)) value = 0;
  return value;
}

// An unknown block answers -1, where most of the numeric lookups above answer 0.
LONG GetBlockDefVersion(COstrelaBIMCtrl& control, LONG hBlock) {
  CBlock* block = BlockOf(control, hBlock);
  return block ? block->GetVersion() : -1;
}

// Pairs each method with its number, from 1501 to 1528 without gaps. Hosts may hold on to these
// numbers, so a new method takes a new one and the present ones stay as they are.
constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1501, BlockManagerDialog),
    BIM_METHOD(1502, ChooseBlockDialog),
    BIM_METHOD(1503, SetDefaultBlockRefCategory),
    BIM_METHOD(1504, SetDefaultBlockRefName),
    BIM_METHOD(1505, CreateBlockThumbnail),
    BIM_METHOD(1506, GetFirstBlockByCategory),
    BIM_METHOD(1507, GetNextBlockByCategory),
    BIM_METHOD(1508, GetCategoryHandle),
    BIM_METHOD(1509, GetCategoryNextChild),
    BIM_METHOD(1510, GetCategoryName),
    BIM_METHOD(1511, GetBlockCategory),
    BIM_METHOD(1512, GetBlockName),
    BIM_METHOD(1513, GetBlockHandle),
    BIM_METHOD(1514, SetPointBlock),
    BIM_METHOD(1515, SetPointBlock2),
    BIM_METHOD(1516, ChangeEntityBlockDef),
    BIM_METHOD(1517, SetCategoryName),
    BIM_METHOD(1518, SetBlockDescription),
    BIM_METHOD(1519, GetBlockRefPanelOrientation),
    BIM_METHOD(1520, GetBlockConnectionPointsCount),
    BIM_METHOD(1521, GetBlockConnectionPointsArray),
    BIM_METHOD(1522, SetBlockConnectionPointsArray),
    BIM_METHOD(1523, IsSmartBlockDef),
    BIM_METHOD(1524, IsSmartBlockRef),
    BIM_METHOD(1525, GetBlockDefParamDescByName),
    BIM_METHOD(1526, GetBlockDefParamExpresionByName),
    BIM_METHOD(1527, GetBlockDefParamValueByName),
    BIM_METHOD(1528, GetBlockDefVersion),
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run and callers
// need no copy.
std::span<const bim::MethodBinding> bim::BlockMethods() { return kMethods; }
