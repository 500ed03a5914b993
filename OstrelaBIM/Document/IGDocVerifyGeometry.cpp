// Key F11: the geometry verification report, the nodes of the calculation layers that stand
// almost on a surface, written to a progress window the user can cancel after any finding, save
// and close.
#include <ctime>
#include <vector>

#include "OstrelaBIM/Document/GeometryVerification.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/DlgTextProgress.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Runtime.h"

namespace {

constexpr UINT kIdsDateLine = 15015;
constexpr UINT kIdsTimeLine = 15016;
// The report's styles: titles, and the lines that stand out (dates and findings).
constexpr int kTitleStyle = 6, kHighlightStyle = 3;

const char* ReportText(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  return id == kIdsDateLine ? "Fecha:\t%s\r\n" : "Hora:\t%s\r\n";
}

std::vector<CEntity*> CalculationEntities(const CLayerTable& layers, DWORD kind) {
  CEntsGroup group;
  layers.CollectEntitiesOfKindInFlaggedLayers(group, kind, layer_flags::kCalculation);
  return group.Entities();
}

void WriteHeading(CDlgTextProgress& report, std::time_t start) {
  report.SetParagraphStyle(kTitleStyle);
  report.SetIndent(5);
  report.SetTabStops(5, 10, 15, 35, 70);
  report.AppendText("Proceso de verificación de la geometría\r\n\r\n");
  report.SetParagraphStyle(kHighlightStyle);
  report.SetIndent(15);
  report.SetTabStops(70);
  CString line;
  line.Format(ReportText(kIdsDateLine), CTime(start).Format("%d / %m / %y").GetString());
  report.AppendText(line);
  line.Format(ReportText(kIdsTimeLine), CTime(start).Format("%H : %M : %S").GetString());
  report.AppendText(line);
  report.SetParagraphStyle(kTitleStyle);
  report.AppendText("\r\n");
}

}  // namespace

int CIGDoc::VerifyGeometry() {
  const std::time_t start = std::time(nullptr);
  CDlgTextProgress report;
  report.m_bConfirmCancel = 1;
  report.m_bShowSave = 1;
  // Without a window nobody could read or close the report.
  if (!report.Create(GetView())) return 0;
  report.PumpMessages();
  WriteHeading(report, start);
  report.SetParagraphStyle(kHighlightStyle);
  bim::FindNearMisses(CalculationEntities(m_layers, entity_kinds::kNode),
                      CalculationEntities(m_layers, entity_kinds::kSurface),
                      [&](const CEntity& node, const CEntity& surface, double distance) {
                        report.AppendText(bim::NearMissLine(node.GetHandle(), surface.GetHandle(), distance));
                        report.PumpMessages();
                        return !report.IsCancelRequested();
                      });
  report.AppendElapsedTime(start, std::time(nullptr));
  report.SetFinished();
  if (kv::ToolkitRunning()) kv::RunLoopUntil([&report] { return report.m_bCancel != 0; });
  return 0;
}
