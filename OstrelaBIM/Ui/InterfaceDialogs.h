#pragma once
// The dialogs the document opens (IDocumentDialogs), shown by the 3D interface: installing them
// makes the document's commands and the entities' property sheets open the real windows.
#include "OstrelaBIM/Document/DocumentDialogs.h"

class CInterfaceDialogs : public IDocumentDialogs {
 public:
  bool EditAutoRefPoints(CWnd* parent, CAutoRefPointsFields& fields) override;
  bool EditViewOptions(CWnd* parent, int page, CViewOptionsFields& fields) override;
  bool SelectAll(CWnd* parent, CIGDoc& document, short colour) override;
  bool ConfirmCleanUp(CWnd* parent, const std::vector<CEntity*>& overlapping, const std::vector<CEntity*>& defective,
                      const std::vector<CEntity*>& invalidIds) override;
};

// The process's interface dialogs become the document's (DocumentDialogs); the previous ones back.
IDocumentDialogs* InstallInterfaceDialogs();
