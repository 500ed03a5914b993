/*
 * Shows the points in a list control, takes edits of its cells and writes the points to a text
 * file. m_points has to be filled before the page opens, because OnInitDialog makes the rows from
 * it once. The list and the export work on the same point objects, so those must outlive the page.
 */
#include "OstrelaBIM/Exchange/DlgTabPointsCloudPoints.h"

#include <cstdio>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/PointsCloudPoint.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

constexpr int kNoId = -1;
constexpr char kSettings[] = "Settings", kFilterEntry[] = "PointsCloudPointsExpExt",
               kFolderEntry[] = "PointsCloudPointsExpDir";
constexpr char kFilter[] = "Archivo de texto (*.txt)|*.txt||";
constexpr char kTitle[] = "Exportar puntos";

struct Column {
  const char* heading;
  double share;
};
// The shares add up to 0.95, which leaves a twentieth of the width free. At 1000 pixels, Pto gets
// 100 and X gets 212, as 212.5 is truncated.
constexpr Column kColumns[] = {{"Pto", 0.10}, {"X", 0.2125}, {"Y", 0.2125}, {"Z", 0.2125}, {"Valor", 0.2125}};

using Page = CDlgTabPointsCloudPoints;
constexpr kv::DialogItem kItems[] = {
    kv::Control("", Page::kListId, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 7, 236,
                250),
    kv::PushButton("Exportar...", Page::kExportId, 183, 264, 60, 14, WS_TABSTOP),
};
constexpr kv::DialogTemplate kTemplate{"Puntos", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg",
                                       8, kItems};

kv::Profile Settings() { return kv::Profile("Ostrela", "OstrelaBIM"); }

// The cast holds only if the item data of a row is the address of its point.
BOOL EditPointCell(CString& text, DWORD_PTR point, int, int column) {
  return OnPointCellEdited(text, reinterpret_cast<CPointsCloudPoint*>(point), column);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabPointsCloudPoints, CMFCPropertyPage)
  ON_BN_CLICKED(CDlgTabPointsCloudPoints::kExportId, &CDlgTabPointsCloudPoints::OnExport)
END_MESSAGE_MAP()

CDlgTabPointsCloudPoints::CDlgTabPointsCloudPoints() { SetTemplate(&kTemplate); }

BOOL CDlgTabPointsCloudPoints::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // m_list has to be attached to the window the template created before columns or rows can go in.
  m_list.SubclassDlgItem(kListId, this);
  CRect client;
  m_list.GetClientRect(&client);
  // The width of a vertical scroll bar is taken off first, so that a long list does not bring up a
  // horizontal one as well.
  const int width = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
  for (std::size_t i = 0; i < std::size(kColumns); ++i)
    m_list.InsertColumn(int(i), kColumns[i].heading, LVCFMT_LEFT, int(width * kColumns[i].share));
  for (CPointsCloudPoint* point : m_points) point->InsertListRow(m_list.GetItemCount(), m_list);
  m_list.m_bValidate = 1;
  m_list.m_pfnValidate = &EditPointCell;
  return TRUE;
}

bool CDlgTabPointsCloudPoints::ExportPoints() {
  CFileDialog dialog(FALSE, "txt", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
  dialog.m_ofn.lpstrTitle = kTitle;
  // Filter indices count from 1, so the default picks the first filter.
  dialog.m_ofn.nFilterIndex = Settings().GetProfileInt(kSettings, kFilterEntry, 1);
  const CString folder = Settings().GetProfileString(kSettings, kFolderEntry, "");
  if (!folder.IsEmpty()) dialog.m_ofn.lpstrInitialDir = folder;
  if (dialog.DoModal() != IDOK) return false;
  const CString target = dialog.GetPathName();
  // Both choices are stored once the dialog is confirmed, so they are remembered even if the
  // writing then fails.
  Settings().WriteProfileInt(kSettings, kFilterEntry, int(dialog.m_ofn.nFilterIndex));
  Settings().WriteProfileString(kSettings, kFolderEntry, dialog.GetFolderPath());
  // A failed write leaves the file that was there; a file error goes on to the caller's handler.
  const CString written = target + ".partial";
  try {
    CPointsCloud::ExportPointsText(m_points, written);
  } catch (...) {
    // The incomplete file goes first; the bare throw then passes on the same exception.
    std::remove(kv::NativePath(written).c_str());
    throw;
  }
  // The two names differ only in the suffix, so both files lie in one folder and the rename need
  // not cross file systems. On failure the exception names the target, the file the user chose.
  if (std::rename(kv::NativePath(written).c_str(), kv::NativePath(target).c_str()) != 0) {
    std::remove(kv::NativePath(written).c_str());
    AfxThrowFileException(CFileException::genericException, -1, target);
  }
  return true;
}
