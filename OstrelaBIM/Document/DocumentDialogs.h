#pragma once
// The dialogs the document's settings open, shown by the user interface through one object it
// installs (tests install a recorder). Without one every dialog counts as cancelled.
#include <vector>

#include "OstrelaBIM/Document/ConfigurationOpts.h"
#include "OstrelaBIM/Document/SelectionProperties.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"
#include "Platform/Gl/PixelFormat.h"

class CEntity;
class CExternalLink;
class CIGDoc;
class CImageList;
class CWnd;

// "Referencia automática": the nine kinds (end point to tangent), the three search options and
// the snap distance in pixels (0 to 100).
struct CAutoRefPointsFields {
  bool kinds[9] = {};
  bool calculationLayersOnly = false;
  bool insideBlocks = false;
  bool wireModel = false;
  int snapDistance = 0;
};

// The information labels' look, "Settings\Tooltips": the values a new profile starts with.
struct CTooltipStyleFields {
  int style = 1;  // 0 the system's tooltips, 1 our own
  COLORREF bkColor1 = RGB(192, 232, 237), bkColor2 = RGB(255, 255, 255);
  int transparency = 10;
  CString titleFont = "Calibri", textFont = "Calibri Light";
  COLORREF titleColor = RGB(0, 61, 128), textColor = RGB(0, 0, 50);
  int titleSize = 10, textSize = 10;  // points
};

// The options sheet's pages.
struct CViewOptionsFields {
  // The view's device context, format and what the driver offers.
  HDC dc = nullptr;
  int pixelFormat = 0;
  PIXELFORMATDESCRIPTOR descriptor{};
  std::vector<PIXELFORMATDESCRIPTOR> formats;
  std::vector<int> samples;  // per format, 0 without multisampling
  bool hasMultisample = false;
  bool hasPixelFormatQueries = false;
  // "Settings\OpenGL".
  int accelerated = 1;
  int multisample = 1;
  // "Settings\Edges": the width in hundredths.
  int edgeWidth = 100;
  BYTE edgeColour[3] = {0, 0, 0};
  bool edgeAntialiasing = true;
  bool edgeLighting = false;
  bool edgeBlend = true;
  int blendFuncS = 0;
  int blendFuncD = 0;
  // The edges page's preview shows the document's selected entity.
  CIGDoc* document = nullptr;
  // "Settings\Configuration": the navigation and selection pages.
  CConfigurationOpts configuration;
  CTooltipStyleFields tooltips;
};

// A row of the links manager, one per external link: what the user may change of it.
struct CLinksManagerRow {
  CExternalLink* link = nullptr;
  bool visible = true;
  bool locked = false;
  bool relative = false;
  int state = 1;
  CString folder;
  CString fileName;
};

// "Adaptar cerramientos a espacios": the coupling distance in metres, whether only the selected
// elements are adapted (offered when the selection holds spaces and enclosures) and whether the
// modified enclosures are selected afterwards.
struct CAdaptWallsFields {
  double distance = 0.15;
  bool selectedOnlyOffered = false;
  bool selectedOnly = false;
  bool selectModified = true;
};

// What "Operación con sólidos" does with the two entities, in the order the dialog offers it.
enum class SolidOperation { kFirstLessSecond, kSecondLessFirst, kCommonPart };

class IDocumentDialogs {
 public:
  virtual ~IDocumentDialogs() = default;
  // True when the user accepted; the fields then hold the new values.
  virtual bool EditAutoRefPoints(CWnd* parent, CAutoRefPointsFields& fields) = 0;
  // page -1 keeps the page last shown.
  virtual bool EditViewOptions(CWnd* parent, int page, CViewOptionsFields& fields) = 0;
  // The angle dialog of the tools' menus ("Ángulo", degrees) and the scale dialog ("Introducir
  // escala"); true when accepted, the value then changed. Cancelled until the interface has them.
  virtual bool EditAngle(CWnd* parent, double& degrees) {
    (void)parent, (void)degrees;
    return false;
  }
  virtual bool EditScale(CWnd* parent, double& factor) {
    (void)parent, (void)factor;
    return false;
  }
  // The links manager ("Gestión de vínculos") on the rows, relative paths against the project
  // file; true when the user accepted, the rows then changed.
  virtual bool ManageExternalLinks(CWnd* parent, const CString& projectPath, std::vector<CLinksManagerRow>& rows) {
    (void)parent, (void)projectPath, (void)rows;
    return false;
  }
  // The properties of several selected entities ("Pr&opiedades..."); true when the user accepted,
  // the fields then holding the answer.
  virtual bool EditEntities(CWnd* parent, CSelectionProperties& fields) {
    (void)parent, (void)fields;
    return false;
  }
  // "Seleccionar": the select dialog over the document, its colour filter preset; true on OK, the
  // dialog having replaced the selection.
  virtual bool SelectAll(CWnd* parent, CIGDoc& document, short colour) {
    (void)parent, (void)document, (void)colour;
    return false;
  }
  // "Seleccionar tipo de superficie mallada": one entry per picture of the list; true on OK, chosen
  // then holding the entry's number.
  virtual bool ChooseMeshedSurface(CWnd* parent, CImageList& pictures, int& chosen) {
    (void)parent, (void)pictures, (void)chosen;
    return false;
  }
  // "Operación con sólidos" on the two entities the texts name; true on OK, operation then holding
  // the choice.
  virtual bool ChooseSolidOperation(CWnd* parent, const CString& first, const CString& second,
                                    SolidOperation& operation) {
    (void)parent, (void)first, (void)second, (void)operation;
    return false;
  }
  // "Adaptar cerramientos a espacios"; true on "Aceptar", the fields then holding the answer.
  virtual bool AdaptWallsToSpaces(CWnd* parent, CAdaptWallsFields& fields) {
    (void)parent, (void)fields;
    return false;
  }
  // "Limpiar dibujo": the analysis' findings; true when the user asks to delete them.
  virtual bool ConfirmCleanUp(CWnd* parent, const std::vector<CEntity*>& overlapping,
                              const std::vector<CEntity*>& defective, const std::vector<CEntity*>& invalidIds) {
    (void)parent, (void)overlapping, (void)defective, (void)invalidIds;
    return false;
  }
};

IDocumentDialogs*& DocumentDialogs();
