#pragma once
// The dialogs the document opens (IDocumentDialogs), shown by the 3D interface: installing them
// makes the document's commands and the entities' property sheets open the real windows.
#include "OstrelaBIM/Tools/ToolDialogs.h"

// The tools' own dialogs (angle, scale, automatic reference points) and the interface's others.
class CInterfaceDialogs : public CToolDialogs {
 public:
  bool EditViewOptions(CWnd* parent, int page, CViewOptionsFields& fields) override;
  bool ManageExternalLinks(CWnd* parent, const CString& projectPath, std::vector<CLinksManagerRow>& rows) override;
  bool SelectAll(CWnd* parent, CIGDoc& document, short colour) override;
  bool ChooseMeshedSurface(CWnd* parent, CImageList& pictures, int& chosen) override;
  bool ChooseSolidOperation(CWnd* parent, const CString& first, const CString& second,
                            SolidOperation& operation) override;
  bool EditEntities(CWnd* parent, CSelectionProperties& fields) override;
  bool AdaptWallsToSpaces(CWnd* parent, CAdaptWallsFields& fields) override;
  bool ConfirmCleanUp(CWnd* parent, const std::vector<CEntity*>& overlapping, const std::vector<CEntity*>& defective,
                      const std::vector<CEntity*>& invalidIds) override;
};

struct EntitySheet;

// One entity's property sheet (the model's RunEntitySheet): the General page with the entity's
// data and its document's colours, the kind's pages, the Texture page with the document's textures.
int RunEntityDialog(EntitySheet& sheet);

// The process's interface dialogs become the document's (DocumentDialogs), the entities' sheet
// theirs (SetEntityDialog) and the clipping box its dialog; the previous dialogs back.
IDocumentDialogs* InstallInterfaceDialogs();
