// The external link's property sheet: the linked model's page, then the General page.
#include "OstrelaBIM/Entities/DlgTabExternalModel.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/UiKit/Helpers.h"

namespace {

// Two paths name the same file when they are equal but for a trailing separator.
bool SamePath(CString a, CString b) {
  a.TrimRight("\\/");
  b.TrimRight("\\/");
  return a == b;
}

}  // namespace

bool CExternalLink::EditProperties(int) {
  CDlgTabExternalModel page;
  EntitySheet sheet;
  sheet.texturePage = false;
  if (m_pModel) sheet.pages = {&page};
  page.m_pDocument = m_document;
  page.m_pModel = m_pModel.get();
  page.m_nFirstValue = m_nType;
  page.m_strPath = m_csPathName;
  page.m_bRelative = IsPathRelative();
  page.m_nColorMode = m_nColorMode;
  page.m_filter = m_Filter;
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  m_nColorMode = page.m_nColorMode;
  m_Filter = page.m_filter;
  if (page.m_bRemoveTransformation) {
    m_mPlacement.SetIdentity();
    UpdateBoundingCube();
  }
  SetPathRelative(page.m_bRelative != FALSE);
  const CString before = GetAbsolutePathName();
  const CString chosen = page.m_bRelative ? GetAbsolutePath(page.m_strPath, GetProjectPath()) : page.m_strPath;
  if (!SamePath(before, chosen)) {
    m_csPathName = page.m_strPath;
    SetPathRelative(page.m_bRelative != FALSE);
    Reload();
  }
  return true;
}
