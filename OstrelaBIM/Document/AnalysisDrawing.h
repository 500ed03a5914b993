#pragma once
// What the analyses that draw their result share: a layer of their own made current and emptied
// for each new drawing (the previous current layer comes back on every path), the pipe drawn along
// a stretch and the arrow drawn for each element met there; and the information tree of the
// tools panel emptied for the listing.
#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/String.h"

class CIGDoc;
class IInfoTreeSink;

namespace bim {

class CAnalysisLayerScope {
 public:
  CAnalysisLayerScope(CIGDoc& doc, const CString& name, DWORD state);
  ~CAnalysisLayerScope();
  CAnalysisLayerScope(const CAnalysisLayerScope&) = delete;
  CAnalysisLayerScope& operator=(const CAnalysisLayerScope&) = delete;
  // The layer exists and is current.
  bool IsReady() const { return m_previous >= 0; }

 private:
  CIGDoc& m_doc;
  int m_previous = -1;
};

struct AnalysisPipe {
  double outerRadius = 0, innerRadius = 0;
  short colour = 7;
  short section = 0;
};
// A pipe from a to b on the current layer: its handle, 0 when the model refused it.
int AddAnalysisPipe(CIGDoc& doc, const CVector& a, const CVector& b, const AnalysisPipe& pipe);
// A load arrow at the point along the force on the current layer: its handle, 0 when refused.
int AddAnalysisArrow(CIGDoc& doc, const CVector& at, const CVector& force, short colour);

}  // namespace bim
