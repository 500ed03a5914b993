/*
 * Shows a linked model's settings in a property grid and gathers the user's changes in the page's
 * members. The caller sets the model, document and starting values before the page opens, as the
 * grid is filled from them just once, at that time. From then on each changed row arrives as a
 * message and is sorted by its data number: link rows update the page itself, and the rest go to
 * the model along with the filter. The path and the relative flag depend on each other and are
 * handled together.
 */
#include "OstrelaBIM/Entities/DlgTabExternalModel.h"

#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/ExternalModel.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/UiKit/CheckBoxProp.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The grid is made on opening, over the whole page.
constexpr kv::DialogTemplate kTemplate{"Modelo", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg", 8,
                                       {}};

// The number of a registered message is known only at run time, so this is a variable and not a
// constexpr; the message map refers to it.
const UINT kPropertyChanged = AFX_WM_PROPERTY_CHANGED;

bool IsChecked(const CMFCPropertyGridProperty& check) { return check.GetValue().Long() != 0; }

// A real check box row is set through its own method; any other row gets 1 or 0 as a LONG, the
// form IsChecked reads back.
void SetCheck(CMFCPropertyGridProperty& check, bool checked) {
  if (auto* box = dynamic_cast<CCheckBoxProp*>(&check)) box->SetChecked(checked);
  else check.SetValue(CComVariant(LONG(checked ? 1 : 0)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabExternalModel, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_REGISTERED_MESSAGE(kPropertyChanged, &CDlgTabExternalModel::OnPropertyChanged)
END_MESSAGE_MAP()

CDlgTabExternalModel::CDlgTabExternalModel() { SetTemplate(&kTemplate); }

BOOL CDlgTabExternalModel::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  CRect client;
  GetClientRect(&client);
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, client, this, kGridId);
  // Posted, not sent, so it is handled after this method has finished and OnSize then fits the
  // finished grid to the page.
  PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  m_grid.EnableHeaderCtrl(FALSE, "Property", "Value");
  m_grid.SetVSDotNetLook(FALSE);
  m_grid.MarkModifiedProperties();
  // Without a model the grid stays empty.
  if (m_pModel)
    m_pModel->FillPropertyPage(m_grid, m_nFirstValue, m_strPath, m_bRelative != FALSE, m_nColorMode, m_filter);
  return TRUE;
}

void CDlgTabExternalModel::OnSize(UINT type, int cx, int cy) {
  CMFCPropertyPage::OnSize(type, cx, cy);
  // A size message may come before OnInitDialog has created the grid.
  if (m_grid.m_hWnd) m_grid.MoveWindow(0, 0, cx, cy);
}

LRESULT CDlgTabExternalModel::OnPropertyChanged(WPARAM, LPARAM changed) {
  // The message carries the address of the changed row, so it must be a live row of the grid; 0 is
  // ignored.
  if (changed) TakePropertyChange(*reinterpret_cast<CMFCPropertyGridProperty*>(changed));
  return 0;
}

void CDlgTabExternalModel::TakePropertyChange(CMFCPropertyGridProperty& changed) {
  switch (changed.GetData()) {
    case link_props::kFile: m_strPath = changed.GetValue().Text(); break;
    case link_props::kRelative: TakeRelative(changed); break;
    case link_props::kResetTransform: m_bRemoveTransformation = IsChecked(changed); break;
    case link_props::kColorMode: m_nColorMode = int(changed.GetValue().Long()); break;
    // Rows with other data numbers belong to the model, which records them in the page's copy of
    // the filter.
    default:
      if (m_pModel) m_pModel->UpdateFilterFromProperty(changed, m_filter);
  }
}

// The path follows the check against the document's file; a path that cannot be relative, or a
// document not saved yet, sets the check back.
void CDlgTabExternalModel::TakeRelative(CMFCPropertyGridProperty& check) {
  // A missing document is treated like an unsaved one: both give an empty path and end in the
  // refusal below, with m_bRelative and m_strPath unchanged.
  const CString project = m_pDocument ? m_pDocument->GetCurrentFilePath() : CString();
  const bool relative = IsChecked(check);
  if (project.IsEmpty()) {
    SetCheck(check, !relative);
    AfxMessageBox("Guarde el documento actual para convertir el vínculo en relativo.", MB_ICONEXCLAMATION);
    return;
  }
  m_bRelative = relative;
  if (!relative) {
    m_strPath = GetAbsolutePath(m_strPath, project);
  } else {
    m_strPath = GetRelativePath(m_strPath, project);
    // The result is tested because some paths have no relative form, for instance with the
    // document on C: and the linked file on D:. Flag and check then both go back to absolute, so
    // that they keep agreeing.
    if (CExternalLink::IsAbsolutePath(m_strPath)) {
      m_bRelative = FALSE;
      SetCheck(check, false);
      AfxMessageBox("No puede convertirse en relativo.", MB_ICONEXCLAMATION);
    }
  }
  // Done last so that the file row shows the path as it now stands, whichever way it was
  // converted.
  if (CMFCPropertyGridProperty* path = m_grid.FindItemByData(link_props::kFile)) path->SetValue(CComVariant(m_strPath));
}
