/*
 * Shows the windows behind the document's IDocumentDialogs interface. The editing functions fill a
 * dialog from the caller's fields, run it modally and write the results back only once it is
 * accepted; the plain confirmations return just the answer. InstallInterfaceDialogs puts one
 * shared CInterfaceDialogs object in place, together with the free functions that run the entity
 * sheet and the clipping box dialog.
 */
#include "OstrelaBIM/Ui/InterfaceDialogs.h"

#include <utility>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/ClippingBox.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Ui/ChooseDialog.h"
#include "OstrelaBIM/Ui/CleanDialog.h"
#include "OstrelaBIM/Ui/DlgSelectAll.h"
#include "OstrelaBIM/Ui/DlgTabGeometry.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/LinksManagerDialog.h"
#include "OstrelaBIM/Ui/OptionsPropSheet.h"
#include "OstrelaBIM/Ui/SolidOperationDialog.h"
#include "OstrelaBIM/UiKit/AdaptElementsDialog.h"
#include "OstrelaBIM/UiKit/ClippingBoxDialog.h"
#include "Platform/Ui/App.h"

namespace {

// A sheet opened without a parent belongs to the main window.
CWnd* SheetParent(CWnd* parent) { return parent ? parent : AfxGetMainWnd(); }

// The box's option of each check of the clipping box dialog, in the dialog's order.
constexpr DWORD kClippingChecks[CClippingBoxDialog::kCheckCount] = {
    CClippingBox::kEnabled,   CClippingBox::kDrawBox,     CClippingBox::kBottomFace, CClippingBox::kTopFace,
    CClippingBox::kFrontFace, CClippingBox::kRightFace,   CClippingBox::kBackFace,   CClippingBox::kLeftFace,
    CClippingBox::kCentrePivot, CClippingBox::kDrawGrips, CClippingBox::kDrawSections};

// The flags word is spread over the dialog's checks through kClippingChecks, where check i stands
// for the bit at index i, and is put together again the same way. The section pattern has a field
// of its own and so is handled apart.
bool RunClippingBoxDialog(CWnd* parent, ClippingBoxOptions& options) {
  CClippingBoxDialog dialog(parent);
  for (int i = 0; i < CClippingBoxDialog::kCheckCount; ++i) dialog.m_checks[i] = (options.flags & kClippingChecks[i]) ? 1 : 0;
  dialog.m_bPattern = (options.flags & CClippingBox::kSectionPattern) ? 1 : 0;
  dialog.m_crSection = options.sectionColor;
  dialog.m_dEnlargement = options.margin;
  if (dialog.DoModal() != IDOK) return false;
  // The word is rebuilt from zero, so it ends up with the pattern bit and the bits listed in
  // kClippingChecks and no others. An option added to the box has to be carried through here too
  // if it is to outlast the dialog.
  options.flags = dialog.m_bPattern ? DWORD(CClippingBox::kSectionPattern) : 0;
  for (int i = 0; i < CClippingBoxDialog::kCheckCount; ++i)
    if (dialog.m_checks[i]) options.flags |= kClippingChecks[i];
  options.sectionColor = dialog.m_crSection;
  options.margin = dialog.m_dEnlargement;
  return true;
}

}  // namespace

bool CInterfaceDialogs::EditViewOptions(CWnd* parent, int page, CViewOptionsFields& fields) {
  // A page of -1 keeps the page remembered from before. Any other value replaces it ahead of the
  // sheet's construction, and stays remembered even when the sheet is cancelled.
  if (page != -1) COptionsPropSheet::RememberedPage() = page;
  COptionsPropSheet sheet(SheetParent(parent));
  sheet.SetFields(fields);
  if (sheet.DoModal() != IDOK) return false;
  sheet.GetFields(fields);
  return true;
}

bool CInterfaceDialogs::ManageExternalLinks(CWnd* parent, const CString& projectPath,
                                            std::vector<CLinksManagerRow>& rows) {
  CLinksManagerDialog dialog(SheetParent(parent));
  dialog.m_strProjectPath = projectPath;
  // The dialog works on its own copy of the rows, so cancelling drops changed flags and folders. A
  // reload made meanwhile has already acted on the link itself and is not undone.
  dialog.m_aLinks = rows;
  if (dialog.DoModal() != IDOK) return false;
  rows = dialog.m_aLinks;
  return true;
}

bool CInterfaceDialogs::SelectAll(CWnd* parent, CIGDoc& document, short colour) {
  CDlgSelectAll dialog(&document, parent);
  dialog.m_nColor = colour;
  return dialog.DoModal() == IDOK;
}

bool CInterfaceDialogs::ChooseMeshedSurface(CWnd* parent, CImageList& pictures, int& chosen) {
  CChooseDialog dialog(parent);
  dialog.m_Images = pictures;
  // Each picture carries its own index as item data: three pictures get 0, 1 and 2. That is why
  // the dialog's result can be returned as an index into the caller's list.
  for (int i = 0; i < pictures.GetImageCount(); ++i) {
    dialog.m_aImages.push_back(i);
    dialog.m_aItemData.push_back(DWORD_PTR(i));
  }
  if (dialog.DoModal() != IDOK) return false;
  chosen = int(dialog.m_dwResult);
  return true;
}

bool CInterfaceDialogs::ChooseSolidOperation(CWnd* parent, const CString& first, const CString& second,
                                             SolidOperation& operation) {
  CSolidOperationDialog dialog(parent);
  dialog.m_strFirst = first;
  dialog.m_strSecond = second;
  dialog.m_nOperation = int(operation);
  if (dialog.DoModal() != IDOK) return false;
  operation = SolidOperation(dialog.m_nOperation);
  return true;
}

bool CInterfaceDialogs::AdaptWallsToSpaces(CWnd* parent, CAdaptWallsFields& fields) {
  // These two values belong to the dialog's class rather than to one object, so they are set
  // before it is constructed and read back through the class afterwards. The fields further down
  // belong to this one dialog.
  CDlgAdaptElementsToPrisms::CouplingDistance() = fields.distance;
  CDlgAdaptElementsToPrisms::SelectModified() = fields.selectModified ? 1 : 0;
  CDlgAdaptElementsToPrisms dialog(parent);
  dialog.m_bHasSelection = fields.selectedOnlyOffered ? 1 : 0;
  dialog.m_bOnlySelected = fields.selectedOnly ? 1 : 0;
  if (dialog.DoModal() != IDOK) return false;
  fields.distance = CDlgAdaptElementsToPrisms::CouplingDistance();
  fields.selectModified = CDlgAdaptElementsToPrisms::SelectModified() != 0;
  fields.selectedOnly = dialog.m_bOnlySelected != 0;
  return true;
}

// The three lists are only handed over to be shown; the answer is all that comes back, and the
// caller does the cleaning.
bool CInterfaceDialogs::ConfirmCleanUp(CWnd* parent, const std::vector<CEntity*>& overlapping,
                                       const std::vector<CEntity*>& defective, const std::vector<CEntity*>& invalidIds) {
  CCleanDialog dialog(parent);
  dialog.m_Overlapping = overlapping;
  dialog.m_Defective = defective;
  dialog.m_InvalidIds = invalidIds;
  return dialog.DoModal() == IDOK;
}

bool CInterfaceDialogs::EditEntities(CWnd* parent, CSelectionProperties& fields) {
  // Declared ahead of the sheet, which receives a pointer to it, so that the page is destroyed
  // after the sheet.
  CDlgTabGeometry geometry;
  geometry.m_pTables = fields.paramTables;
  geometry.m_nTable = fields.paramTable;
  std::vector<CPropertyPage*> pages;
  // Without a parametric entity the page is left out, and its table number goes back at the end as
  // it came.
  if (fields.parametricCount > 0) pages.push_back(&geometry);
  CEntityDialog sheet(pages, true, SheetParent(parent));
  CDlgTabEntityGeneralData& general = sheet.m_general;
  general.SetSeveral(true);
  general.m_pColorTable = fields.colours;
  general.m_nColor = fields.colour;
  general.m_nTransparency = fields.transparency;
  // The pointers lead to the page's own option values: writing through them fills the page, and
  // reading through them after the dialog closes gives the user's choice. fields.options is
  // matched by index, so both must keep the same order.
  const std::vector<int*> options = general.Options();
  for (std::size_t i = 0; i < options.size(); ++i) *options[i] = fields.options[i];
  general.m_entities.assign(fields.entities.begin(), fields.entities.end());
  CDlgTabEntityTexture& texture = sheet.m_texture;
  texture.SetSeveral(true);
  texture.m_pTextures = fields.textures;
  texture.m_nTexture = fields.texture;
  texture.m_dFactor = fields.textureFactor;
  texture.m_bFactorDiffers = fields.factorMixed;
  texture.m_nMix = fields.mixWithColour;
  if (sheet.DoModal() != IDOK) return false;
  fields.colour = general.m_nColor;
  // A transparency moved on the page counts for every entity.
  fields.transparencyMixed = fields.transparencyMixed && general.m_nTransparency == fields.transparency;
  // Replaced only now because the comparison above needs the old value: a mixed 30 left at 30
  // stays mixed, while one moved to 50 no longer does.
  fields.transparency = general.m_nTransparency;
  for (std::size_t i = 0; i < options.size(); ++i) fields.options[i] = *options[i];
  fields.texture = texture.m_nTexture;
  fields.textureFactor = texture.m_dFactor;
  fields.factorMixed = texture.m_bFactorDiffers;
  fields.mixWithColour = texture.m_nMix;
  fields.paramTable = geometry.m_nTable;
  return true;
}

// Runs the sheet of a single entity and returns the dialog's code. Both IDOK and kSheetRunCode
// write the page values back into the sheet, and the caller tells them apart by the code; any
// other code returns before the write-back.
int RunEntityDialog(EntitySheet& sheet) {
  EntityGeneralData& data = sheet.general;
  // Without an entity, or with a document of another type, this is null and the pages get no
  // colour or texture table.
  auto* document = data.entity ? dynamic_cast<CIGDoc*>(data.entity->GetDocument()) : nullptr;
  // Set before the dialog is constructed, as in EditViewOptions; 1 is the second page, counting
  // from 0.
  if (sheet.openOnSecondPage) CEntityDialog::RememberedPage() = 1;
  CEntityDialog dialog(sheet.pages, sheet.texturePage, AfxGetMainWnd());
  CDlgTabEntityGeneralData& general = dialog.m_general;
  general.m_strLabel = data.label;
  general.m_nColor = data.color;
  general.m_pColorTable = document ? &document->m_colours : nullptr;
  general.m_nTransparency = data.transparency;
  // Paired by index with general.Options(), so the order must match, and Options may not give more
  // entries than this array holds.
  bool* flags[] = {&data.highlightEdges,  &data.alwaysSolid,           &data.alwaysWireframe, &data.transparentFaces,
                         &data.castsNoShadow,   &data.notInProjectionDetails, &data.drawLocalAxes};
  const std::vector<int*> options = general.Options();
  for (std::size_t i = 0; i < options.size(); ++i) *options[i] = *flags[i] ? 1 : 0;
  if (data.entity) general.m_entities.push_back(data.entity);
  CDlgTabEntityTexture& texture = dialog.m_texture;
  texture.m_pTextures = document ? &document->m_textures : nullptr;
  texture.m_nTexture = sheet.texture.texture;
  texture.m_dFactor = sheet.texture.factor;
  texture.m_nMix = sheet.texture.mixWithColor ? 1 : 0;
  // Lets code outside the General page change its colour while the dialog is open. The value is
  // set in both the page and its colour control, and a repaint is asked for only when the control
  // already has a window.
  sheet.setGeneralColour = [&general](short colour) {
    general.m_nColor = colour;
    general.m_colorCtrl.m_nIndex = colour;
    if (general.m_colorCtrl.m_hWnd) general.m_colorCtrl.Invalidate();
  };
  const int code = int(dialog.DoModal());
  // The function refers to a page of the local dialog, so it is cleared before the early return
  // below and before the dialog goes out of scope.
  sheet.setGeneralColour = nullptr;
  if (code != IDOK && code != kSheetRunCode) return code;
  data.label = general.m_strLabel;
  data.color = general.m_nColor;
  // Narrowed to a byte: 0 to 255 come through unchanged.
  data.transparency = BYTE(general.m_nTransparency);
  for (std::size_t i = 0; i < options.size(); ++i) *flags[i] = *options[i] != 0;
  sheet.texture.texture = texture.m_nTexture;
  sheet.texture.factor = texture.m_dFactor;
  sheet.texture.mixWithColor = texture.m_nMix != 0;
  return code;
}

// The static object lives until the process ends, so the pointer handed to the document stays
// valid. The returned pointer lets a caller put the previous dialogs back; the entity and clipping
// box functions are replaced without a return value.
IDocumentDialogs* InstallInterfaceDialogs() {
  static CInterfaceDialogs dialogs;
  SetEntityDialog(RunEntityDialog);
  SetClippingBoxDialog(RunClippingBoxDialog);
  return std::exchange(DocumentDialogs(), &dialogs);
}
