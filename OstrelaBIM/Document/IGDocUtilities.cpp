// Small services of the document: an entity's discretised points for the host, the host's work
// entities, the exploded view's displacement and the options sheet of the OpenGL settings.
#include <algorithm>

#include "OstrelaBIM/Document/ConfigurationOpts.h"
#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ViewCommandSettings.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ViewOptions.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The discretised points live in a list kept by the document: one call computes them, another
// copies them out, and they stay until the next successful computation or an explicit release.
// Work entities are kept as handles and looked up again on each reading. The displacement methods
// fix a centre when the scale leaves zero and keep it for later steps. The options sheet edits a
// copy of the settings, which is written back to the profile, the label and the shared settings
// only on acceptance.
constexpr UINT kRestartForOpenGl = 13207;
constexpr double kDisplacementStep = 0.1, kMostDisplacement = 2.0;

const char* RestartForOpenGlText() {
  if (const char* text = kv::LoadModuleString(kRestartForOpenGl)) return text;
  return "Para que los cambios efectuados en la configuración de OpenGL tengan efecto, debe reiniciar la aplicación.";
}

// The braces fill the structure by position, so the order here must follow its members.
CTooltipStyleFields TooltipFieldsOf(const CQ4Label& label, int style) {
  return {style,
          label.GetBkColor1(),
          label.GetBkColor2(),
          label.GetPanelTransparency(),
          label.GetTitleFontName(),
          label.GetTextFontName(),
          label.GetTitleColor(),
          label.GetTextColor(),
          label.GetTitleSize(),
          label.GetTextSize()};
}

// The style number is not set on the label; the caller passes it to ExchangeStyle.
void SetTooltipFields(CQ4Label& label, const CTooltipStyleFields& fields) {
  label.SetBkColors(fields.bkColor1, fields.bkColor2);
  label.SetPanelTransparency(fields.transparency);
  label.SetTitleFontName(fields.titleFont);
  label.SetTextFontName(fields.textFont);
  label.SetTitleColor(fields.titleColor);
  label.SetTextColor(fields.textColor);
  label.SetTitleSize(fields.titleSize);
  label.SetTextSize(fields.textSize);
}

}  // namespace

// ---- Discretised points

int CIGDoc::ComputeEntityDiscretizedPoints(int handle, int mode, double step) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return 0;
  // Released only once the entity is found, so an unknown handle leaves the previous points
  // available.
  FreeDiscretizedPoints();
  CVector origin(0, 0, 0);
  return entity->Discretize(mode, step, m_discretizedPoints, origin, m_discretizedPointsBorrowed, 1);
}

// The last computed points, whatever entity made them, when the handle names an entity; never more
// than the caller's array holds.
int CIGDoc::GetEntityDiscretizedPoints(int handle, double* xyz, int max) {
  if (!xyz || max <= 0 || !m_layers.FindEntity(handle)) return 0;
  // Each point takes three doubles: with 10 points and max 4, xyz[0] to xyz[11] are written, so
  // the array needs 3 * max places.
  const size_t count = std::min(m_discretizedPoints.size(), size_t(max));
  for (size_t i = 0; i < count; ++i) {
    // A null point is written as zeros, which keeps the later points at their own index.
    const CVector* point = m_discretizedPoints[i];
    xyz[3 * i] = point ? point->x : 0;
    xyz[3 * i + 1] = point ? point->y : 0;
    xyz[3 * i + 2] = point ? point->z : 0;
  }
  return 0;
}

int CIGDoc::FreeDiscretizedPoints() {
  // Borrowed points belong to someone else: only the list is emptied, and the flag is reset for
  // the next computation.
  if (!m_discretizedPointsBorrowed)
    for (CVector* point : m_discretizedPoints) delete point;
  m_discretizedPoints.clear();
  m_discretizedPointsBorrowed = false;
  return 1;
}

// ---- Work entities

int CIGDoc::SetWorkEntitiesGroup(const int* handles, int count) {
  // The former group is replaced, not extended; a null array just empties it, and unknown handles
  // are dropped.
  m_workEntities.clear();
  for (int i = 0; handles && i < count; ++i)
    if (m_layers.FindEntity(handles[i])) m_workEntities.push_back(handles[i]);
  return 1;
}

// An entity removed since the group was set is skipped. The result is the group's whole size,
// including what it held before the call.
int CIGDoc::GetWorkEntities(CEntsGroup& group) {
  for (const int handle : m_workEntities)
    if (CEntity* entity = m_layers.FindEntity(handle)) group.Add(entity);
  return group.GetSize();
}

// ---- Exploded view

CVector CIGDoc::ComputeDisplacementCentre(bool fromSelection) {
  constexpr int kAllEntities = 1, kSelectedEntities = 2;
  CBoundingCube box;
  if (fromSelection && !m_selection.IsEmpty()) {
    GetEntitiesBoundingCube(kSelectedEntities, box);
    return box.GetCenter();
  }
  GetEntitiesBoundingCube(kAllEntities, box);
  CVector centre = box.GetCenter();
  // For the whole model the centre sits at the bottom of the box: heights from 2 to 12 give z = 2,
  // not 7. A selection keeps its true centre.
  centre.z = box.m_min.z;
  return centre;
}

int CIGDoc::SetViewEntitiesDisplacementScale(double scale) {
  const double present = EntitiesDisplacementScale();
  if (IsWithin(scale, present, kEpsilon)) return 1;
  // The centre is chosen only when starting from zero; changing it midway would make the displaced
  // entities jump sideways.
  const CVector centre = IsNearZero(present) ? ComputeDisplacementCentre(true) : EntitiesDisplacementCentre();
  SetEntitiesDisplacement(scale, centre);
  UpdateAllViews(nullptr);
  return 1;
}

int CIGDoc::IncreaseViewEntitiesDisplacementScale() {
  const double present = EntitiesDisplacementScale();
  const CVector centre = IsNearZero(present) ? ComputeDisplacementCentre(false) : EntitiesDisplacementCentre();
  const double next = present + kDisplacementStep;
  // The tolerance lets a sum of rounded steps still reach 2.0; from there 2.1 is refused and the
  // scale stays as it is.
  SetEntitiesDisplacement(next < kMostDisplacement || IsWithin(next, kMostDisplacement, kEpsilon) ? next : present,
                          centre);
  UpdateAllViews(nullptr);
  return 1;
}

// ---- Options sheet

bool CIGDoc::PixelFormatDialog(CWnd* parent, int page) {
  CIGView* view = GetPaneView(0);
  if (!view) return false;
  CViewOptionsFields fields;
  fields.dc = view->DeviceContext();
  fields.document = this;
  FillViewOptions(view->DeviceContext(), m_profile, fields);
  // The options as the commands left them: the icon, cursor lines and cursor have toggles of their own.
  fields.configuration = ConfigurationOpts();
  fields.configuration.showViewPointIcon = m_sceneSettings.showViewPointIcon ? 1 : 0;
  fields.configuration.cursorLines = ViewCommandSettings().cursorLines;
  fields.configuration.selectionCursor = ViewCommandSettings().selectionCursor;
  CQ4Label& label = InformationLabel();
  // ExchangeStyle is called as an argument, so it has finished before the label's fields are read.
  fields.tooltips = TooltipFieldsOf(label, label.ExchangeStyle(m_profile, 0, true));
  IDocumentDialogs* dialogs = DocumentDialogs();
  bool accepted = false;
  // Without a dialogs object nothing is accepted, yet the views are still updated and the result
  // is true; only a lack of a view gives false.
  if (dialogs) {
    // The sheet reports on, and measures lines with, the view's context.
    const CMakeCurrent current(view->DeviceContext(), view->RenderingContext());
    accepted = dialogs->EditViewOptions(parent ? parent : view, page, fields);
  }
  if (accepted) {
    const ViewOptionsChanges changes = ApplyViewOptions(m_profile, fields);
    ApplyConfigurationOptions(fields.configuration);
    // The label must hold the new fields before ExchangeStyle is given it, and the bitmap is built
    // after both.
    SetTooltipFields(label, fields.tooltips);
    label.ExchangeStyle(m_profile, fields.tooltips.style, false);
    label.BuildBitmap();
    if (changes.needsRestart) AfxMessageBox(RestartForOpenGlText(), MB_ICONINFORMATION);
    if (changes.edgesRedrawn) {
      ViewListsDirty() = ~DWORD(0);
      m_layers.UpdateAllDisplayLists();
    }
    ViewListsDirty() |= kSelectionHighlightDirty;
    MarkAllPanelPages(m_windows);
  }
  UpdateAllViews(nullptr);
  return true;
}

// Everything after the clamping reads from kept, not from options, so the profile, scene, commands
// and tools all get the limited values: cursorLines of 5 becomes 2, and -1 becomes 0.
void CIGDoc::ApplyConfigurationOptions(const CConfigurationOpts& options) {
  CConfigurationOpts& kept = ConfigurationOpts();
  kept = options;
  kept.cursorLines = std::clamp(kept.cursorLines, 0, 2);
  kept.selectionCursor = std::clamp(kept.selectionCursor, 0, 2);
  kept.Save(m_profile);
  m_sceneSettings.showViewPointIcon = kept.showViewPointIcon != 0;
  m_sceneSettings.selectionStyle = kept.selectionStyle;
  ViewCommandSettings().cursorLines = kept.cursorLines;
  ViewCommandSettings().selectionCursor = kept.selectionCursor;
  ToolShared().cursorLines = kept.cursorLines;
  ToolShared().invertWheel = kept.mouseWheelZoomMode;
  SetNavigationSpeedByIndex(kept.dynamicViewRotationSpeed);
  for (short pane = 0; pane < kPaneCount; ++pane)
    if (CIGView* view = GetPaneView(pane)) view->SetNavigationSteps(kept.navStepsCount);
}
