#pragma once
// The document's dialogs that the interface shows: the tools' angle and scale, and the automatic
// reference points.
#include "OstrelaBIM/Document/DocumentDialogs.h"

class CToolDialogs : public IDocumentDialogs {
 public:
  bool EditAutoRefPoints(CWnd* parent, CAutoRefPointsFields& fields) override;
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool EditAngle(CWnd* parent, double& degrees) override;
  bool EditScale(CWnd* parent, double& factor) override;
};
