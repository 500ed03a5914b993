/*
 * Shows what the opened model holds and lets the user pick the import mode and what to take over.
 * The caller fills the members before the dialog runs and reads the mode and the checks back
 * afterwards. OnInitDialog greys what the model lacks, DoDataExchange carries the members to and
 * from the controls, and the mode buttons open or close the texture option as they are clicked.
 */
#include "OstrelaBIM/Exchange/SKPOptionImportDialog.h"

#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "OstrelaBIM/Exchange/res/SketchUpResources.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

using namespace sketchup_ids;

namespace {
constexpr LONG kNorthFormat = 2;
}  // namespace

BEGIN_MESSAGE_MAP(CSKPOptionImportDialog, CDialog)
  ON_BN_CLICKED(IDC_AS_BLOCK, &CSKPOptionImportDialog::OnAsBlock)
  ON_BN_CLICKED(IDC_DIRECT, &CSKPOptionImportDialog::OnDirect)
  ON_BN_CLICKED(IDC_EDGES_ONLY, &CSKPOptionImportDialog::OnEdgesOnly)
END_MESSAGE_MAP()

CSKPOptionImportDialog::CSKPOptionImportDialog() : CDialog(IDD_SKP_IMPORT_OPTIONS, nullptr) {
  SetTemplate(&SketchUpImportOptionsTemplate());
}

CString MaterialsText(int materials, int textured) {
  CString text;
  // 3 and 1 give "3 materiales con 1 textura"; the format text must take int, text, int, text in
  // this order.
  text.Format(ExchangeString(exchange_ids::kMaterialsLine).GetString(), materials, materials == 1 ? "" : "es",
              textured, textured == 1 ? "" : "s");
  return text;
}

BOOL CSKPOptionImportDialog::OnInitDialog() {
  GetDlgItem(IDC_ASSIGN_LOCATION)->EnableWindow(m_bHasLocation);
  if (m_bHasLocation)
    SetDlgItemText(IDC_LOCATION, FormatLatitude(false, m_dLatitude) + " - " + FormatLongitude(false, m_dLongitude));
  GetDlgItem(IDC_ASSIGN_NORTH)->EnableWindow(m_bHasNorth);
  if (m_bHasNorth) {
    CString north;
    north.Format(ExchangeString(exchange_ids::kNorthLine).GetString(),
                 nuConvertFltToIntlStr(m_dNorth, 2, kNorthFormat).GetString());
    SetDlgItemText(IDC_NORTH, north);
  }
  SetDlgItemText(IDC_MATERIALS, MaterialsText(m_nMaterials, m_nTexturedMaterials));
  const bool offered = m_nImportMode == kDirect && m_nTexturedMaterials > 0;
  GetDlgItem(IDC_RECOVER_TEXTURES)->EnableWindow(offered);
  // A texture choice remembered from an earlier import is dropped here, before the base call puts
  // the members on the controls.
  if (!offered) m_bRecoverTextures = 0;
  return CDialog::OnInitDialog();
}

void CSKPOptionImportDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The index of the chosen button is the mode itself, so the buttons must stand in the order of
  // ImportMode.
  DDX_Radio(dx, IDC_AS_BLOCK, m_nImportMode);
  DDX_Check(dx, IDC_ASSIGN_LOCATION, m_bAssignLocation);
  DDX_Check(dx, IDC_RECOVER_TEXTURES, m_bRecoverTextures);
  DDX_Check(dx, IDC_ASSIGN_NORTH, m_bAssignNorth);
  DDX_Text(dx, IDC_MODEL_NAME, m_strModelName);
  DDX_Text(dx, IDC_VERSION, m_strVersion);
}

void CSKPOptionImportDialog::OfferTextures(bool offered) {
  GetDlgItem(IDC_RECOVER_TEXTURES)->EnableWindow(offered);
  if (offered) return;
  // Member and button are cleared together: a button left checked would set the member again at
  // the next exchange.
  m_bRecoverTextures = 0;
  CheckDlgButton(IDC_RECOVER_TEXTURES, BST_UNCHECKED);
}

void CSKPOptionImportDialog::OnAsBlock() {
  m_nImportMode = kAsBlock;
  OfferTextures(false);
}

void CSKPOptionImportDialog::OnDirect() {
  m_nImportMode = kDirect;
  // The direct walk is the one that applies textures, so this is the mode that may offer them.
  OfferTextures(m_nTexturedMaterials > 0);
}

void CSKPOptionImportDialog::OnEdgesOnly() {
  m_nImportMode = kEdgesOnly;
  OfferTextures(false);
}
