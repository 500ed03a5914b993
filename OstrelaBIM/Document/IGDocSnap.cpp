// The document's snap settings and its reference-point search for the tools: the explicit snap of
// one kind and the automatic search of several, over the model's (or the isolated) entities, the
// associated documents and the site's storeys; and the user's view settings kept aside and back.
#include <algorithm>
#include <utility>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SnapSearch.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Scene.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "Platform/Ui/Menu.h"

namespace {

// Moves a tool's cursor onto the model's reference points, in one of two ways that exclude each
// other. FindRefPoint looks for the single kind chosen by m_snapMode, FindAutoRefPoint for the set
// of kinds in m_autoRefTypes; both go through SearchRefPoint, which hands the candidate entities
// to one CFindRefPoint, and on a hit both move the screen point too. The types, distance and
// options are kept in the profile, while SaveSettings and RestoreSettings hold one copy of them in
// m_saved, with the panes and the light.
constexpr char kRefPointsSection[] = "Settings\\RefPoints";
constexpr int kFirstSnapCursor = 610;
constexpr int kSnapModes = 9;
constexpr int kMaxSnapDistance = 100;
constexpr DWORD kPaneShowsGrid = 0x1;

bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }

// One value for the whole process, shared by all documents. FindAutoRefPoint writes it on a hit
// only, so after a miss it still holds the kind of an earlier hit.
WORD& LastAutoRefKindValue() {
  static WORD kind = 0;
  return kind;
}

void SetBits(DWORD& word, DWORD mask, bool on) { word = on ? word | mask : word & ~mask; }

// The window point of a model point under the view's projection.
POINT WindowPointOf(CIGView& view, const CVector& point) {
  // The projection is read from the view's own rendering context, which therefore has to be
  // current before ReadProjectionState, and that in turn has to run before ProjectToWindow.
  CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
  ReadProjectionState();
  POINT pixel{0, 0};
  ProjectToWindow(point.x, point.y, point.z, pixel);
  return pixel;
}

}  // namespace

// Returns a reference to the pointer, so the dialogs are installed by assigning to the call. Until
// then it is null, which ConfigAutRefPointsDialog treats like a cancel.
IDocumentDialogs*& DocumentDialogs() {
  static IDocumentDialogs* dialogs = nullptr;
  return dialogs;
}

// ---- Settings

short CIGDoc::SetSnapMode(short mode) {
  const short previous = m_snapMode;
  // Setting the mode already in force neither marks the document modified nor refreshes the
  // commands page.
  if (mode != previous) {
    m_snapMode = mode;
    SetModifiedFlag();
    MarkPanelPages(m_windows, panel_pages::kCommands);
  }
  return previous;
}

// Shift suspends the explicit snap without changing m_snapMode. FindAutoRefPoint steps aside only
// while this is true, so holding Shift hands the search over to the automatic kinds.
bool CIGDoc::IsSnapActive() const { return m_snapMode != 0 && !ShiftHeld(); }

// All bits of the mask must be set: types 0x5 pass the mask 0x4 but not 0x6. The WORD cast keeps
// the top bit of the short from spreading when it is widened.
bool CIGDoc::HasSnapTypes(WORD mask) const { return (WORD(m_autoRefTypes) & mask) == mask; }

bool CIGDoc::HasRefPointOptions(DWORD mask) const { return (DWORD(m_refPointOptions) & mask) == mask; }

void CIGDoc::SetRefPointOptions(DWORD mask, bool on) {
  DWORD options = DWORD(m_refPointOptions);
  SetBits(options, mask, on);
  m_refPointOptions = int(options);
}

void CIGDoc::SetRefPointOption(DWORD bit, bool on, bool save) {
  // An option already in the wanted state ends here, so nothing is written to the profile even
  // when save is set.
  if (HasRefPointOptions(bit) == on) return;
  SetRefPointOptions(bit, on);
  if (save) m_profile.WriteProfileInt(kRefPointsSection, "Options", m_refPointOptions);
}

int CIGDoc::GetSnapCursorId(int defaultId) const {
  // Modes 1 to 9 take consecutive cursors, 610 to 618, so mode 3 gives 612; mode 0 or one out of
  // range gives the caller's default.
  return m_snapMode >= 1 && m_snapMode <= kSnapModes ? kFirstSnapCursor + m_snapMode - 1 : defaultId;
}

void CIGDoc::SetSnapModeBit(WORD bit, bool on) {
  DWORD types = WORD(m_autoRefTypes);
  SetBits(types, bit, on);
  m_autoRefTypes = short(types);
  m_profile.WriteProfileInt(kRefPointsSection, "Type", WORD(m_autoRefTypes));
  MarkPanelPages(m_windows, panel_pages::kCommands);
}

void CIGDoc::LoadRefPointSettings() {
  // The current member is passed as the default, so a value absent from the profile keeps what the
  // document has.
  m_autoRefTypes = short(m_profile.GetProfileInt(kRefPointsSection, "Type", WORD(m_autoRefTypes)));
  const int distance = int(m_profile.GetProfileInt(kRefPointsSection, "SnapDist", m_snapDistance));
  // A stored distance is forced into 0 to 100: 250 becomes 100 and -5 becomes 0.
  m_snapDistance = std::clamp(distance, 0, kMaxSnapDistance);
  m_refPointOptions = int(m_profile.GetProfileInt(kRefPointsSection, "Options", m_refPointOptions));
}

void CIGDoc::SaveRefPointSettings() const {
  m_profile.WriteProfileInt(kRefPointsSection, "Type", WORD(m_autoRefTypes));
  m_profile.WriteProfileInt(kRefPointsSection, "SnapDist", m_snapDistance);
  m_profile.WriteProfileInt(kRefPointsSection, "Options", m_refPointOptions);
}

bool CIGDoc::ConfigAutRefPointsDialog(CWnd* parent) {
  IDocumentDialogs* dialogs = DocumentDialogs();
  CAutoRefPointsFields fields;
  for (int i = 0; i < kSnapModes; ++i) fields.kinds[i] = HasSnapTypes(WORD(m_snapBits[std::size_t(i)]));
  fields.calculationLayersOnly = HasRefPointOptions(kRefCalculationLayersOnly);
  fields.insideBlocks = HasRefPointOptions(kRefInsideBlocks);
  fields.wireModel = HasRefPointOptions(kRefWireModel);
  fields.snapDistance = m_snapDistance;
  // Up to here only the copy in fields is filled, so a cancel leaves the settings and the profile
  // as they were.
  if (!dialogs || !dialogs->EditAutoRefPoints(parent, fields)) return false;
  for (int i = 0; i < kSnapModes; ++i) SetSnapModeBit(WORD(m_snapBits[std::size_t(i)]), fields.kinds[i]);
  SetRefPointOption1(fields.calculationLayersOnly, false);
  SetRefPointOption2(fields.wireModel, false);
  SetRefPointOption4(fields.insideBlocks, false);
  m_snapDistance = std::clamp(fields.snapDistance, 0, kMaxSnapDistance);
  SaveRefPointSettings();
  if (m_currentTool && m_currentTool->ShowsProperties()) MarkPanelPages(m_windows, panel_pages::kProperties);
  MarkPanelPages(m_windows, panel_pages::kCommands);
  return true;
}

// ---- The search

WORD CIGDoc::LastAutoRefKind() { return LastAutoRefKindValue(); }

WORD CIGDoc::SearchRefPoint(CIGView& view, WORD kinds, POINT screenPoint, const CVector& cursor, bool explicitSearch,
                            CVector& out, int underCursor, int* extra) {
  // Only the main document's current tool narrows the kinds; when it leaves none, the search ends
  // below with 0.
  if (IsMainDocument() && m_currentTool) kinds = FilterSnapKindsByTool(kinds, *m_currentTool);
  CIGPane* pane = view.Pane();
  if (!kinds || !pane) return 0;
  CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
  const double modelLength = GetPixelWorldLength(m_snapDistance);
  const DWORD options = DWORD(m_refPointOptions);
  const DWORD paneFlags = pane->GetFlags();
  const bool calculationOnly = (options & kRefCalculationLayersOnly) != 0;

  CFindRefPoint finder(kinds, screenPoint, m_snapDistance, cursor, SnapModeWord(options, explicitSearch), paneFlags);
  // The finder starts from the caller's point, so out is read as well as written; it is
  // overwritten only on a hit.
  finder.m_bestPoint = out;
  finder.m_entityHandle = underCursor;
  CIGDoc* main = GetMainDocument();
  const CIGView* activeView = main ? main->GetView() : nullptr;
  // The work plane is that of the main document's active view, even when another view is searched;
  // the searched pane's own plane serves when there is no such view or pane.
  const CIGPane* workPane = activeView && activeView->Pane() ? activeView->Pane() : pane;
  std::copy(std::begin(workPane->m_workPlane.m_plane), std::end(workPane->m_workPlane.m_plane), finder.m_plane);
  // Set before the first candidate is added, because the best distance starts at the tolerance and
  // not at infinity.
  finder.m_bestDistance = SnapSquaredTolerance(paneFlags, explicitSearch, m_snapDistance, modelLength);

  const short paneIndex = view.PaneIndex();
  CEntsGroup candidates;
  // Isolated entities replace the snap index as the source of candidates and shut out the
  // associated documents; only the site's storeys are still added to them.
  const bool isolating = !m_isolated.IsEmpty();
  if (isolating)
    CollectSnapCandidates(m_isolated, screenPoint, m_snapDistance, candidates);
  else
    m_snapIndex.Collect(m_layers, paneIndex, calculationOnly, screenPoint, m_snapDistance, candidates);
  AddSnapCandidates(finder, candidates.Entities());

  if (!isolating) {
    for (const auto& associated : m_associatedDocs) {
      if (!associated || associated->IsHiddenInPane(paneIndex)) continue;
      CEntsGroup theirs;
      // The associated document's own index and layers are searched, but with this document's snap
      // distance. The same finder takes the candidates, so they compete with this document's own.
      associated->m_snapIndex.Collect(associated->m_layers, paneIndex, calculationOnly, screenPoint, m_snapDistance,
                                      theirs);
      AddSnapCandidates(finder, theirs.Entities());
    }
  } else if (!IsSiteDocument()) {
    AddSiteStoreyCandidates(finder, paneIndex, calculationOnly);
  }

  if (finder.m_bestKind == kRefNone) return 0;
  out = finder.m_bestPoint;
  if (extra) *extra = finder.m_extra;
  return finder.m_bestKind;
}

void CIGDoc::AddSiteStoreyCandidates(CFindRefPoint& finder, short paneIndex, bool calculationOnly) {
  CIGDoc* site = GetSiteDocument();
  if (!site || site == this || site->IsHiddenInPane(paneIndex)) return;
  const CIGDoc* main = GetMainDocument();
  CEntsGroup storeys;
  for (const CBuildingStoreyPtr& storey : main->m_building.GetStoreys()) {
    // A storey's id serves as the handle of its entity in the site document; a storey with no
    // drawable entity there is passed over.
    CEntity* entity = storey ? site->m_layers.FindEntity(storey->GetId()) : nullptr;
    if (entity && entity->IsDrawable() && (!calculationOnly || entity->IsInCalculationLayer(0))) storeys.Add(entity);
  }
  AddSnapCandidates(finder, storeys.Entities());
}

int CIGDoc::FindRefPoint(CIGView& view, const CVector& cursor, POINT& screenPoint, CVector& out, int checkSame) {
  // Returns 0 when no explicit snap applies, 1 for a snap, 2 when the search does not answer with
  // the mode's kind, and 3 when checkSame is positive and the point is the cursor itself. The
  // screen point moves only with 1.
  if (!IsSnapActive() || m_snapMode < 1 || m_snapMode > kSnapModes) return 0;
  const WORD kind = WORD(m_snapBits[std::size_t(m_snapMode - 1)]);
  if (SearchRefPoint(view, kind, screenPoint, cursor, true, out) != WORD(m_snapMode)) return 2;
  if (checkSame > 0 && out.IsEqual(cursor, kEpsilon)) return 3;
  screenPoint = WindowPointOf(view, out);
  return 1;
}

int CIGDoc::FindAutoRefPoint(CIGView& view, const CVector& cursor, POINT& screenPoint, CVector& out, int* handle,
                             bool rejectCursor) {
  // The handle works both ways: it brings in the entity under the cursor and is zeroed at once, so
  // every return without a hit leaves 0 in it.
  const int underCursor = handle ? std::exchange(*handle, 0) : 0;
  if (IsSnapActive()) return 0;
  CVector found = out;
  int extra = 0;
  const WORD kind = SearchRefPoint(view, WORD(m_autoRefTypes), screenPoint, cursor, false, found, underCursor, &extra);
  if (kind == kRefNone) return 0;
  if (rejectCursor) {
    const CWorkPlane* plane = view.Pane() ? &view.Pane()->m_workPlane : nullptr;
    const bool projected = plane && (plane->m_flags & CWorkPlane::kProjectPoints);
    // Rejected before the handle, the last kind, out and the screen point are written, so the
    // caller sees a plain miss.
    if (IsSnapOnCursor(found, cursor, projected ? plane : nullptr)) return 0;
  }
  if (handle) *handle = extra;
  LastAutoRefKindValue() = kind;
  out = found;
  screenPoint = WindowPointOf(view, found);
  return kind;
}

// ---- Saved settings

int CIGDoc::SaveSettings(int flags) {
  // Only the lowest bit of flags concerns the associated documents; the rest is saved whatever the
  // flags are. There is room for one state, so a second save overwrites the first.
  if (flags & 1) ParkAssociatedDocs();
  m_saved.docFlags = m_docFlags;
  for (int i = 0; i < kPaneCount; ++i) m_saved.panes[std::size_t(i)].Copy(m_panes[std::size_t(i)]);
  m_saved.snapMode = m_snapMode;
  m_saved.snapDistance = m_snapDistance;
  m_saved.autoRefTypes = m_autoRefTypes;
  m_saved.refPointOptions = m_refPointOptions;
  m_saved.light.Assign(m_light);
  return 1;
}

int CIGDoc::RestoreSettings() {
  DeleteSavedAssociatedDocs();
  m_docFlags = m_saved.docFlags;
  for (short i = 0; i < kPaneCount; ++i) {
    CIGPane& pane = m_panes[std::size_t(i)];
    pane.Copy(m_saved.panes[std::size_t(i)]);
    CIGView* view = GetPaneView(i);
    if (!view) continue;
    // The grid list and the projection are rebuilt with this view's context current. A pane
    // without a view has only its settings copied back.
    CMakeCurrent current(view->DeviceContext(), view->RenderingContext());
    if (pane.m_workPlane.m_flags & kPaneShowsGrid) pane.m_workPlane.BuildGridList();
    view->UpdateProjection();
    view->Invalidate();
  }
  // Assigned directly, without SetSnapMode or SetSnapModeBit, so these lines touch neither the
  // modified flag nor the profile.
  m_snapMode = m_saved.snapMode;
  m_snapDistance = m_saved.snapDistance;
  m_autoRefTypes = m_saved.autoRefTypes;
  m_refPointOptions = m_saved.refPointOptions;
  m_light.Assign(m_saved.light);
  ApplyLightToViews(m_light);
  UpdateAllViews(nullptr);
  RefreshPropertiesPage();
  RefreshLightingTab(m_windows, TestPaneFlags(pane_flags::kShadows, kActivePane));
  return 1;
}
