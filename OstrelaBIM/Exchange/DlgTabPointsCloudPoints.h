#pragma once
// CDlgTabPointsCloudPoints ("Puntos"): the points of a surveyed point cloud in a list edited in
// place (name, x, y, z and value), and a button that exports them to a text file.
#include <vector>

#include "OstrelaBIM/UiKit/ListCtrlEx.h"
#include "Platform/Ui/PropertySheet.h"

class CPointsCloudPoint;

class CDlgTabPointsCloudPoints : public CMFCPropertyPage {
 public:
  static constexpr UINT kTemplateId = 158;
  static constexpr int kListId = 734, kExportId = 749;

  CDlgTabPointsCloudPoints();

  // The cloud's points (the caller's working copy): edits go straight into them.
  std::vector<CPointsCloudPoint*> m_points;
  bimui::CListCtrlEx m_list;

  // Asks for a text file (its type and folder remembered) and writes one line per point; false
  // when cancelled. The file is written beside the target and then takes its name.
  bool ExportPoints();

 protected:
  BOOL OnInitDialog() override;
  void OnExport() { ExportPoints(); }
  DECLARE_MESSAGE_MAP()
};
