/*
 * Builds, empties and resets the model document and ties its flags, selection, site data and
 * shadow drawing to the views, the panels and the host. The full constructor runs the reduced one,
 * then adds tools, commands and the user's settings. The selection, the isolated entities and the
 * collected group only point at entities of the layers, so they are cleared before the layers are.
 * Events pass the catalogue's check before they reach the sink. Site queries go through the main
 * document to its associated document with id 1, or stay with the main one.
 */
#include "OstrelaBIM/Document/IGDoc.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Document/ConfigurationOpts.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ViewCommandSettings.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/NodeRenumbering.h"
#include "OstrelaBIM/Model/EdgeLines.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Com/Dispatch.h"

IMPLEMENT_DYNCREATE(CIGDoc, CDocument)

namespace {

// The selection, the isolated entities and the collected group point into the layers: emptied
// before the layers are, so that nothing hands out an entity they deleted.
void ForgetLayerEntities(CIGDoc& doc) {
  doc.m_selection.Clear();
  doc.m_isolated.Clear();
  doc.m_collected.RemoveAll();
}

bool& DecimalComma() {
  static bool comma = false;
  return comma;
}

// The decimal separator of the user's locale (the environment's, not the process's "C").
bool LocaleUsesDecimalComma() {
  const locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t(nullptr));
  if (!user) return false;
  // The separator's text belongs to the locale object, so it is compared before freelocale.
  const bool comma = std::strcmp(nl_langinfo_l(RADIXCHAR, user), ",") == 0;
  freelocale(user);
  return comma;
}

}  // namespace

bool CIGDoc::UsesDecimalComma() { return DecimalComma(); }

double CIGDoc::GetPointSize() { return PointSize(); }

void CIGDoc::SetPointSize(double size) {
  if (std::fabs(size - PointSize()) <= kEpsilon) return;
  PointSize() = size;
  // The symbols are display lists of the views' context.
  if (!Views().empty()) CreateGizmoDisplayLists();
  UpdateAllViews(nullptr);
  SetModifiedFlag();
}

CIGDoc::CIGDoc(ReducedConstruction) {
  m_background = ::GetSysColor(COLOR_WINDOW);
  m_point.w = 1.0;
  m_light.SetLightId(CLight::kSceneLight);
  m_layers.SetColorTable(&m_colours);
  m_layers.AttachDocument(this);
  m_location.UpdateSunDirection();
}

CIGDoc::CIGDoc() : CIGDoc(kReducedConstruction) {
  m_ownsUserSettings = true;
  CreateTools();
  RegisterCommands();
  m_light.LoadSettings(m_profile);
  // The layer table sorts its nodes by the node library's renumbering, the model's kinds hand
  // their edges over as that library's two-point lines, points stand for block references and
  // doors and windows are filled by them.
  SetNodeRenumbering(RenumberNodes);
  TwoPointLineAdder() = AddUniqueTwoPointLine;
  SetPointSymbolMaker(MakePointSymbol);
  SetOpeningFillerMaker([](const CBlock& block, const CMat4x4& placement) {
    return std::unique_ptr<CEntity>(MakePointSymbol(block, placement));
  });
  PointSize() = 1.0;
  DecimalComma() = LocaleUsesDecimalComma();
  // Each new document reloads the user's options: the view-point icon starts off.
  ConfigurationOpts().Load(m_profile);
  m_sceneSettings.showViewPointIcon = ConfigurationOpts().showViewPointIcon != 0;
  LoadViewCommandSettings(m_profile);
  SetSelectionCursor(ViewCommandSettings().selectionCursor);
  LoadEdgeStyle(m_profile);
  m_sceneSettings.edgeWidth = EdgeStyle().width;
}

CIGDoc::~CIGDoc() {
  DeleteTools();
  FreeDiscretizedPoints();
  // The full constructor sets this flag where it loads the light from the profile, so the two go
  // together: without the test, a document built the reduced way would write a light it never
  // loaded over the user's.
  if (m_ownsUserSettings) m_light.SaveSettings(m_profile);
  if (m_graphicsToolsPanel && m_graphicsToolsPanel->GetSafeHwnd()) m_graphicsToolsPanel->DestroyWindow();
  m_graphicsToolsPanel.reset();
  // The selection and the isolated entities refer to the layers' entities: they go first.
  m_selection.Clear();
  m_isolated.Clear();
}

// ---- Lifecycle

void CIGDoc::ResetContents() {
  ResetTools();
  m_drawingHelpers.clear();
  m_labelledEntities.clear();
  ForgetLayerEntities(*this);
  m_layers.DeleteAll();
  // The cached drawing named the entities just deleted: the next paint fills it again.
  ForgetViewBatches();
  m_blocks.DeleteAllBlocks();
  m_textures.Reset();
  m_paramTables.RemoveAll();
  bim::ClearActionList(m_actions);
  m_modelExtents = CBoundingCube();
  m_building.Clear();
  SetEntitiesDisplacement(0.0, CVector());
  for (CEntsGroup& group : m_thumbnailGroups) group.RemoveAll();
  m_savedAssociatedDocs.clear();
  DeleteAssociatedDocs();
}

void CIGDoc::ResetDocument() {
  m_nextEntityHandle = m_secondHandleCounter = kFirstHandle;
  m_colours.LoadDefaultColors();
  ForgetLayerEntities(*this);
  m_layers.Reset();
  m_groups.Reset();
  m_blocks.Reset();
  m_location.Reset();
  m_textures.ResetNumbering();
  m_colours.SetBackground(m_background);
  m_colours.SetContrastColor(7);
  for (CIGPane& pane : m_panes) pane.Reset();
  for (CAcotado& dimensions : m_autoDimensions) dimensions.Collect({});
  PredefinedViewQuaternion(m_panes[0].m_orientation, 0);
  m_panes[0].m_lastHorizontalBack = CVector(0, -1.0, 0);
  PredefinedViewQuaternion(m_panes[1].m_orientation, 1);
  PredefinedViewQuaternion(m_panes[2].m_orientation, 6);
  ResetViewProjections();
  for (CIGPane& pane : m_panes) {
    // The grid's display list belongs to the view's context and stays with the pane.
    const unsigned gridList = pane.m_workPlane.m_gridList;
    pane.m_workPlane = CWorkPlane();
    pane.m_workPlane.m_gridList = gridList;
    pane.m_workPlane.m_flags = CWorkPlane::kStepIncrements;
  }
  m_currentTool = GetTool(tool_ids::kSelection);
  m_currentToolId = m_lastRepeatableToolId = 0;
  m_infoLabelValues.fill(0);
  // Assigned directly rather than through SetDocFlags, which could record the change for undo and
  // would mark the document modified.
  m_docFlags = kDocSelectOneByOne;
  m_snapMode = 0;
  LoadRefPointSettings();
  m_cursorPoint = CVector();
  m_newEntityFlagsOn = m_newEntityFlagsOff = 0;
  m_newEntityColour = 256;
  m_selectionCheckState = -1;
  m_selectionCheckMask = 0;
  PointSize() = 1.0;
  m_createdEntities.clear();
  m_reporting = 0;
  RefreshPanelsAfterReset();
  SetDocFlags(kDocResultsOutOfDate, true);
  // SetDocFlags just above marks the document modified, so the clearing has to follow it; the
  // other way round, a fresh document would count as changed.
  SetModifiedFlag(FALSE);
  m_infoLabelState = 0;
  m_pointsCloud.reset();
}

int CIGDoc::ResetViewProjections() {
  for (CIGView* view : DocumentViews(this))
    if (view->RenderingContext()) view->UpdateProjection();
  return 1;
}

void CIGDoc::ApplyLightToViews(const CLight& light) {
  for (CIGView* view : DocumentViews(this)) {
    // OpenGL keeps its light state per context, so the light is applied in each view that has one;
    // the others are skipped.
    if (!view->RenderingContext()) continue;
    {
      CMakeCurrent current(view->DeviceContext(), view->RenderingContext());
      light.Apply(1);
    }
    view->Invalidate(TRUE);
  }
}

void CIGDoc::RefreshPanelsAfterReset() {
  RefreshLayersPage(0);
  MarkAllPanelPages(m_windows);
  if (m_windows && m_windows->HasFrame()) m_windows->RefreshSiteTabs();
  RefreshLightingTab(m_windows, TestPaneFlags(pane_flags::kShadows, kActivePane));
}

// ---- Host events

bool CIGDoc::FireEvent(DISPID id, std::span<const CComVariant> args) {
  // False means that nothing was fired: there is no sink, or the catalogue refused the values. The
  // sink gets converted copies, but a by-reference copy still points at the caller's variable, so
  // the caller can read the host's answer there once OnEvent has returned.
  if (!m_eventSink) return false;
  std::vector<CComVariant> values;
  if (!host_event::ToEventKinds(id, args, values)) return false;
  m_eventSink->OnEvent(id, values);
  return true;
}

// ---- Document flags

bool CIGDoc::HasDocFlags(DWORD mask) const { return (m_docFlags & mask) == mask; }

void CIGDoc::SetDocFlags(DWORD mask, bool on) {
  // The recording item is given the flags while they still hold their old values; after the
  // assignment below those would be lost.
  if (HasDocFlags(mask) != on)
    if (bim::CItemAction* item = bim::CurrentRecordingItem(m_actions)) item->RecordFlags(m_docFlags, mask);
  // With flags 0x5, mask 0x2 switched on gives 0x7, and mask 0x4 switched off gives 0x1; bits
  // outside the mask keep their state.
  m_docFlags = on ? m_docFlags | mask : m_docFlags & ~mask;
  // Leaving one-by-one mode widens the present selection to whole groups. This runs whenever the
  // bit is in the mask and on is false, even if the mode was off already.
  if ((mask & kDocSelectOneByOne) && !on && !m_selection.IsEmpty()) SelectGroupsOfSelection();
  if ((mask & kDocInformationLabel) && !on) {
    m_infoLabelState = 0;
    m_infoLabelTexts[0].Empty();
    m_infoLabelTexts[1].Empty();
    m_infoLabel.reset();
  }
  SetModifiedFlag();
}

void CIGDoc::SelectGroupsOfSelection() {
  CPtrArray selected;
  // A copy of the list is walked, because adding group members below changes the selection itself.
  // With three entities selected, two from one group and one from none, that group is listed once.
  m_selection.GetEntities(selected);
  std::vector<const CGroup*> groups;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const CGroup* group = m_groups.FindGroupOf(static_cast<CEntity*>(selected[i])->GetHandle());
    if (group && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  for (const CGroup* group : groups) {
    CPtrArray members;
    group->GetEntities(members);
    for (INT_PTR i = 0; i < members.GetSize(); ++i) {
      auto* entity = static_cast<CEntity*>(members[i]);
      if (!entity->IsSelected()) m_selection.AddEntity(entity);
    }
  }
  m_selectionCheckState = -1;
}

// ---- Document kinds, site and animation

bool CIGDoc::IsSiteDocument() const {
  for (const auto& associated : m_associatedDocs)
    if (associated->GetAssociatedDocId() == 1) return false;
  return true;
}

CIGDoc* CIGDoc::GetSiteDocument() {
  // The search starts from the main document, so an associated document asking gets the same
  // answer as the main one. The pointer stays owned by the main document's list; it is null only
  // without a main document.
  CIGDoc* main = GetMainDocument();
  if (!main) return nullptr;
  for (const auto& associated : main->m_associatedDocs)
    if (associated->GetAssociatedDocId() == 1) return associated.get();
  return main;
}

CBlockRef* CIGDoc::GetSiteBlockRef() {
  CIGDoc* site = GetSiteDocument();
  if (!site) return nullptr;
  CEntsGroup references;
  site->m_layers.CollectEntitiesOfKindInFlaggedLayers(references, CBlockRef::kEntityType, layer_flags::kCalculation);
  for (CEntity* entity : references.Entities())
    if (auto* reference = dynamic_cast<CBlockRef*>(entity); reference && reference->IsReferenceMarker())
      return reference;
  return nullptr;
}

CWorldLocation& CIGDoc::GetWorldLocation() {
  CIGDoc* site = GetSiteDocument();
  // The reference is to the site document's own location, so a change made through it is seen by
  // the other documents that share that site.
  return site ? site->m_location : m_location;
}

double CIGDoc::MapViewAspect() {
  const CIGView* view = GetPaneView(kActivePane);
  return view ? view->AspectRatio() : 1.0;
}

int CIGDoc::ClearDrawingHelperEnts() {
  m_drawingHelpers.clear();
  return 1;
}

int CIGDoc::AddDrawingHelperPolyline(const double* points, int count, bool closed, int) {
  // A null points array gives a line with no points instead of reading count of them. The result
  // is the new helper's index: 0 for the first after ClearDrawingHelperEnts, then 1.
  m_drawingHelpers.push_back(std::make_shared<CLine>(points, points ? count : 0, int(closed)));
  return int(m_drawingHelpers.size()) - 1;
}

void CIGDoc::ApplyDrawColor(COLORREF background, int colour) {
  m_colours.SetAll(background, COLORREF(colour), nullptr);
}

int CIGDoc::CountShadowCasters() {
  // The list filled here is what AddShadowVolumeQuads draws from when nothing is isolated, so it
  // has to be collected again after entities change. Emptying it first keeps earlier casters out.
  m_shadowCasters.RemoveAll();
  return m_layers.CollectShadowCasters(m_shadowCasters);
}

int CIGDoc::AddShadowVolumeQuads(const CVector& light, short paneCode) {
  const DWORD paneFlags = GetPaneFlags(paneCode);
  // While entities are isolated only they are drawn as casters and the collected list is not read,
  // so CastsShadow is asked here. The collected list below is drawn without asking again.
  if (!m_isolated.IsEmpty()) {
    m_isolated.VisitEntities([&](CEntity* entity) {
      if (entity->CastsShadow()) entity->DrawAsShadowCaster(light, paneFlags, nullptr);
      return true;
    });
    return 1;
  }
  for (int i = 0; i < m_shadowCasters.GetSize(); ++i)
    m_shadowCasters.GetAt(i)->DrawAsShadowCaster(light, paneFlags, nullptr);
  return 1;
}

// ---- Views, panes and tools

CIGView* CIGDoc::GetView() {
  for (CView* view : Views()) {
    auto* igView = dynamic_cast<CIGView*>(view);
    if (!igView || !igView->IsWindowVisible()) continue;
    const CFrameWnd* frame = igView->GetParentFrame();
    // Being visible is not enough: the view must also be the active one of its own frame. With no
    // such view the result is null.
    if (frame && frame->GetActiveView() == igView) return igView;
  }
  return nullptr;
}

CIGView* CIGDoc::GetPaneView(short index) {
  // The active pane is found through its frame, any other by its index among the visible views. A
  // hidden pane gives null, which callers such as MapViewAspect check for.
  if (index == kActivePane) return GetView();
  for (CView* view : Views()) {
    auto* igView = dynamic_cast<CIGView*>(view);
    if (igView && igView->PaneIndex() == index && igView->IsWindowVisible()) return igView;
  }
  return nullptr;
}

IViewTool* CIGDoc::GetCurrentTool() { return m_currentTool; }

IViewTool* CIGDoc::GetDynamicViewTool() { return GetTool(tool_ids::kDynamicView); }

IViewTool* CIGDoc::GetGridTool() { return GetTool(tool_ids::kGridDefinition); }

CIGPane* CIGDoc::GetPane(int index) {
  if (index < 0 || index >= kPaneCount) return nullptr;
  return &m_panes[std::size_t(index)];
}

// The leading :: reaches the free function, which the member of the same name would otherwise
// hide.
void CIGDoc::DrawScene(CIGView& view, int flag) { ::DrawScene(view, *this, flag); }

void CIGDoc::SetHostWindows(CWnd* control, CFrameWnd* frame) {
  m_control = control;
  // A frame of another class leaves m_frame null, just as passing no frame does.
  m_frame = dynamic_cast<CIGFrame*>(frame);
}

DWORD CIGDoc::ViewOptions(int pane) const {
  // An index out of range answers 0, the same as a pane with no flag set.
  return pane >= 0 && pane < kPaneCount ? m_panes[std::size_t(pane)].GetFlags() : 0;
}
