// The checks the host runs before it calculates: the calculation model's references, in a fixed
// order that stops at the first failure, and the geometry of the calculation layers. Findings go
// to the host one event each; a failure's text waits in the last-error message.
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/res/OperationStrings.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Model/ModelChecks.h"
#include "OstrelaBIM/Model/ModelStrings.h"

namespace {

constexpr DISPID kCheckFinding = 52;  // handles, label, point, 0, code, description, entity text
constexpr DWORD kLabelFindings = 0x1;
constexpr int kFindingIcon = 1;

// The layer table's checks report through the document.
class CDocumentCheckReport : public IModelCheckReport {
 public:
  explicit CDocumentCheckReport(CIGDoc& document) : m_document(document) {}
  void ReportCheckIssue(UINT message, int first, int second, int label, const CVector& point) override {
    m_document.ReportCheckIssue(message, first, second, label, point);
  }

 private:
  CIGDoc& m_document;
};

using Check = bool (*)(const CLayerTable&, IModelCheckReport&, CEntsGroup&);

struct CalculationCheck {
  Check run;
  UINT failure;
};

const CalculationCheck kChecks[] = {
    {[](const CLayerTable& t, IModelCheckReport& r, CEntsGroup& g) { return t.CheckOverlappingEntities(r, g); }, 13027},
    {[](const CLayerTable& t, IModelCheckReport& r, CEntsGroup& g) { return t.CheckNodeLineReferences(r, g); }, 13020},
    {[](const CLayerTable& t, IModelCheckReport& r, CEntsGroup& g) { return t.CheckLinesJoiningSameSymbol(r, g); },
     13033},
    {[](const CLayerTable& t, IModelCheckReport& r, CEntsGroup& g) { return t.CheckNodesInsideLines(r, g); }, 13024},
    {[](const CLayerTable& t, IModelCheckReport&, CEntsGroup& g) { return t.CheckSurfaceLoads(g); }, 13038},
};

// Code before the first line feed, description after it.
void SplitFinding(const CString& text, CString& code, CString& description) {
  const int feed = text.Find('\n');
  code = feed < 0 ? text : text.Left(feed);
  description = feed < 0 ? CString() : text.Mid(feed + 1);
}

}  // namespace

void CIGDoc::FireCheckFinding(int first, int second, int label, const CVector& point, const CString& finding,
                              const CString& entityText) {
  CString code, description;
  SplitFinding(finding, code, description);
  double xyz[3] = {point.x, point.y, point.z};
  const CComVariant args[] = {LONG(first), LONG(second), LONG(label), CComVariant(xyz),
                              SHORT(0),    code,         description, entityText};
  FireEvent(kCheckFinding, args);
}

int CIGDoc::ReportCheckIssue(UINT message, int first, int second, int label, const CVector& point) {
  CString entityText;
  if (first > 0) {
    if (second < 1 || second == first) entityText = GetHostName(first);
    else entityText = GetHostName(first) + " -> " + GetHostName(second);
  }
  FireCheckFinding(first, second, label, point, ModelString(message), entityText);
  return 1;
}

bool CIGDoc::CheckNodeReferences() {
  m_lastError.Empty();
  CEntsGroup degenerate;
  m_layers.FindDegenerateEntities(degenerate);
  if (degenerate.GetSize() > 0) RequestRemoval(degenerate);

  CDocumentCheckReport report(*this);
  CEntsGroup affected;
  for (const CalculationCheck& check : kChecks) {
    if (check.run(m_layers, report, affected)) continue;
    ClearSelection(0);
    for (const CEntity* entity : affected.Entities()) {
      const int handle = entity->GetHandle();
      SelectEntityByHandle(&handle);
    }
    m_lastError = OperationString(check.failure);
    UpdateAllViews(nullptr);
    return false;
  }
  return true;
}

bool CIGDoc::CheckGeometricConsistency(int layerHandle, DWORD flags, const double tolerances[4]) {
  CLayer* layer = m_layers.FindLayer(layerHandle);
  CVector limits(tolerances[0], tolerances[1], tolerances[2]);
  limits.w = tolerances[3];
  CGeometryFindings findings;
  m_layers.CheckGeometry(limits, findings);
  for (std::size_t i = 0; i < findings.points.size(); ++i) {
    const CEntity* first = findings.first[i];
    const CEntity* second = findings.second[i];
    CString entityText = first ? GetHostName(first->GetHandle()) : CString();
    if (second) entityText += "<->" + GetHostName(second->GetHandle());
    CString code, description;
    SplitFinding(findings.messages[i], code, description);
    int label = 0;
    if (layer && (flags & kLabelFindings)) {
      auto made = std::make_unique<CQ4Label>(findings.points[i], kFindingIcon, CQ4Label::kPin, entityText,
                                             description, CQ4Label::kOnTop);
      label = AddEntity(made.get(), true, layer, 0);
      if (label) made.release();
    }
    FireCheckFinding(first ? first->GetHandle() : 0, second ? second->GetHandle() : 0, label, findings.points[i],
                     findings.messages[i], entityText);
  }
  return true;
}
