/*
 * Keeps the sets of selected and isolated entities and draws them. Adding or removing marks the
 * entity and files it in the base set; CSelection also records handles in selection order and sets
 * kSelectionHighlightDirty, so that the next DrawHighlight records its display list anew. The
 * highlight has a stippled and an outlined style, both visiting the filed entities, the outlined
 * one taking its colours from a palette chosen by SetSelectionPaletteFor. CIsolatedEntities reuses
 * the set but uses the isolation mark and leaves order and list alone.
 */
#include "OstrelaBIM/Render/Selection.h"

#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/StipplePatterns.h"
#include "OstrelaBIM/Render/ViewLists.h"

// MFC creates objects of these classes by name when it reads an archive, which needs their default
// constructors.
IMPLEMENT_SERIAL(CSelection, CEntitySet, 0)
IMPLEMENT_SERIAL(CIsolatedEntities, CSelection, 0)

namespace {

constexpr CSelectionPalette kDarkPalette = {
    {51, 213, 31}, {128, 162, 56, 220}, {0.6f, 0.6f, 0.0f, 1.0f}, {192, 255, 192}, {255, 255, 0}};
constexpr CSelectionPalette kLightPalette = {
    {17, 107, 6}, {255, 170, 255, 200}, {1.0f, 0.0f, 1.0f, 1.0f}, {128, 56, 162}, {0, 0, 255}};

// Returns a reference to the pointer so that SetSelectionPaletteFor can replace it. The dark
// palette holds until that first call.
const CSelectionPalette*& CurrentPalette() {
  static const CSelectionPalette* palette = &kDarkPalette;
  return palette;
}

// The polygon stipple of the selected faces, read once.
const BYTE* SelectedFacesStipple() {
  // The local static fills the pattern on first use and lives until the program ends, so the
  // returned pointer stays valid.
  static const struct Pattern {
    BYTE bits[kStippleBytes];
    Pattern() { LoadStipplePattern(kSelectionStipple, bits); }
  } pattern;
  return pattern.bits;
}

// The pane's view options with the caller's solid bit.
DWORD WorkingOptions(DWORD paneOptions, DWORD viewOptions) { return (paneOptions & ~kViewSolid) | (viewOptions & kViewSolid); }

}  // namespace

const CSelectionPalette& SelectionPalette() { return *CurrentPalette(); }

// Does not touch the view lists: a highlight already recorded keeps its old colours until
// kSelectionHighlightDirty is set.
void SetSelectionPaletteFor(COLORREF background) {
  const bool dark = GetRValue(background) < 128 && GetGValue(background) < 128 && GetBValue(background) < 128;
  CurrentPalette() = dark ? &kDarkPalette : &kLightPalette;
}

// ---- The selection

CSelection::~CSelection() { Forget(); }

void CSelection::AddUnselectedToDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  VisitEntities([&](CEntity* entity) {
    if (entity->IsVisible()) entity->SortForDrawingEx(viewOptions, batch, m);
    return true;
  });
}

// Appends to out without emptying it, so the result also counts what was there before. Handles
// that Find no longer knows are skipped.
int CSelection::GetEntities(CPtrArray& out) const {
  for (int handle : m_order)
    if (CEntity* entity = Find(handle)) out.Add(entity);
  return int(out.GetSize());
}

// An entity added again is filed once more (no change) and its handle appended again.
int CSelection::AddEntity(CEntity* entity) {
  // A refusal leaves the set, the order and the list untouched.
  if (!entity->Select()) return 0;
  File(entity->GetHandle(), entity);
  m_order.push_back(entity->GetHandle());
  ViewListsDirty() |= kSelectionHighlightDirty;
  return 1;
}

int CSelection::RemoveFromSelection(CEntity* entity) {
  entity->Unselect();
  // The qualified call bypasses any override of DetachEntity, so a derived class's extra work
  // there does not run.
  if (!CEntitySet::DetachEntity(entity)) return 0;
  std::erase(m_order, entity->GetHandle());
  ViewListsDirty() |= kSelectionHighlightDirty;
  return 1;
}

// Zero stands for an index past the end.
int CSelection::GetHandleAt(UINT index) const { return index < m_order.size() ? m_order[index] : 0; }

int CSelection::Clear() {
  if (IsEmpty()) return 1;
  // The entities must be unmarked while they are still filed; after Forget there is nothing left
  // to visit. The saved handles in m_saved are kept.
  VisitEntities([](CEntity* entity) {
    entity->Unselect();
    return true;
  });
  Forget();
  m_order.clear();
  ViewListsDirty() |= kSelectionHighlightDirty;
  return 1;
}

void CSelection::DrawHighlight(DWORD paneOptions, DWORD viewOptions, const BYTE background[3], int style) {
  if (IsEmpty()) return;
  const UINT list = ViewListBase() + kSelectionHighlightList;
  // While the list is valid the arguments are ignored: it replays the options, background and
  // style it was recorded with. An empty selection returns earlier and leaves the dirty bit set
  // for the next one.
  if (!(ViewListsDirty() & kSelectionHighlightDirty)) {
    glCallList(list);
    return;
  }
  glNewList(list, GL_COMPILE_AND_EXECUTE);
  DrawHighlightStyle(paneOptions, viewOptions, background, style);
  glEndList();
  ViewListsDirty() &= ~kSelectionHighlightDirty;
}

void CSelection::DrawHighlightStyle(DWORD paneOptions, DWORD viewOptions, const BYTE background[3], int style) {
  if (IsEmpty()) return;
  if (style)
    DrawHighlightOutlined(paneOptions, viewOptions, background);
  else
    DrawHighlightStippled(paneOptions, viewOptions, background);
}

void CSelection::DrawHighlightStippled(DWORD paneOptions, DWORD viewOptions, const BYTE background[3]) {
  const bool darkBackground = background[0] < 128 && background[1] < 128 && background[2] < 128;
  // The green channel follows the background: (192, 255, 192) on dark, (192, 0, 192) on light.
  const BYTE first[3] = {192, BYTE(darkBackground ? 255 : 0), 192};
  const DWORD options = WorkingOptions(paneOptions, viewOptions);
  const bool solid = (options & kViewSolid) != 0;
  CDrawBatch batch;
  AddUnselectedToDrawBatch(options, batch, nullptr);
  // A copy, because the three transparent lists are appended to it; their entities then draw
  // themselves just like the self-drawn ones.
  CDrawBatch::EntityList selfDrawn = batch.GetSelfDrawn();
  for (const CDrawBatch::EntityList* list :
       {&batch.GetTransparentSurfaces(), &batch.GetTransparent(), &batch.GetTransparentPrisms()})
    selfDrawn.insert(selfDrawn.end(), list->begin(), list->end());

  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_LINE_BIT |
               GL_CURRENT_BIT | GL_ENABLE_BIT | GL_POLYGON_STIPPLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  // Without the depth test the highlight also shows through whatever stands in front of the
  // entity.
  glDisable(GL_DEPTH_TEST);
  // The scene passes its pane flags here, where 0x400000 is kEdgesStyle: faces stay unfilled in
  // it. Otherwise the solid bit fills them, and without it only placed objects are.
  if (!(options & 0x400000) && (batch.GetTriangleCount() || !selfDrawn.empty())) {
    glEnable(GL_POLYGON_STIPPLE);
    glPolygonStipple(SelectedFacesStipple());
    if (solid) batch.DrawTrianglesLit();
    for (CEntity* entity : selfDrawn)
      if (solid || entity->IsPlacedObject()) entity->Draw(options, nullptr);
    glDisable(GL_POLYGON_STIPPLE);
  }
  glEnable(GL_LINE_STIPPLE);
  // The two patterns are complements: in every eight pixels 0xF8 draws five in the first colour
  // and 0x07 the other three in the background's, so the line stays visible over either.
  for (const auto& [pattern, colour] : {std::pair<GLushort, const BYTE*>{0xF8F8, first}, {0x0707, background}}) {
    glLineStipple(1, pattern);
    glColor3ub(colour[0], colour[1], colour[2]);
    if (batch.GetLineCount() || batch.GetTriangleCount()) {
      // Between glBegin and glEnd OpenGL accepts little more than vertex data, so EmitEdgeLines
      // must not change other state. Self-drawn entities therefore come after glEnd.
      glBegin(GL_LINES);
      CDrawBatch::ForEachEntity(batch.GetLineGroups(), &CEntity::EmitEdgeLines);
      CDrawBatch::ForEachEntity(batch.GetTriangleGroups(), &CEntity::EmitEdgeLines);
      glEnd();
    }
    for (CEntity* entity : selfDrawn) entity->DrawOutline(options, nullptr);
  }
  glDisable(GL_LINE_STIPPLE);
  glPopAttrib();
}

void CSelection::DrawHighlightOutlined(DWORD paneOptions, DWORD viewOptions, const BYTE background[3]) {
  const DWORD options = WorkingOptions(paneOptions, viewOptions);
  const CSelectionPalette& palette = SelectionPalette();
  const auto each = [this](auto&& draw) {
    VisitEntities([&](CEntity* entity) {
      draw(*entity);
      return true;
    });
  };
  // Faces.
  if (paneOptions & 0x8000000 || paneOptions & 0x400000) {
    static const BYTE kRed[3] = {255, 0, 0};
    const bool red = paneOptions & 0x8000000;
    PushHighlightAttributes(red ? kRed : palette.outline, red ? 2.0 : 1.5);
    each([&](CEntity& e) {
      if (e.IsDrawable()) e.DrawForPicking(options);
    });
    glPopAttrib();
  } else {
    glPushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT |
                 GL_ENABLE_BIT);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset pulls the translucent fill towards the viewer, so it wins over the same
    // face already drawn by the model instead of flickering with it.
    glPolygonOffset(-1, -1);
    glColor4ub(palette.fill[0], palette.fill[1], palette.fill[2], palette.fill[3]);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, palette.emission);
    each([&](CEntity& e) { e.DrawFaces(options); });
    const GLfloat none[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    glPopAttrib();
  }
  // Edges: a wide dashed line in the outline colour, the background's dashes between.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_VIEWPORT_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT |
               GL_LIGHTING_BIT | GL_POLYGON_STIPPLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_ENABLE_BIT |
               GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  if (!(paneOptions & kViewSolid)) {
    glColor3ubv(palette.outline);
    glLineWidth(0.5f);
    // Openings not drawn solid get a thin outline of their own. This precedes the glDisable below,
    // so the depth test is still as the caller left it.
    each([&](CEntity& e) {
      if (!e.IsDrawnSolid(options) && e.IsWallOpening()) e.DrawOutline(options, nullptr);
    });
  }
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_LINE_STIPPLE);
  glColor3ubv(palette.outline);
  glLineWidth(2.0f);
  // Read from the low bit, 0xFFF8 skips three pixels and draws thirteen; 0x0007 then fills those
  // three with the background's colour in a thinner line.
  glLineStipple(1, 0xFFF8);
  each([&](CEntity& e) { e.DrawEdges(options); });
  glColor3ubv(background);
  glLineWidth(1.0f);
  glLineStipple(1, 0x0007);
  each([&](CEntity& e) { e.DrawEdges(options); });
  glPopAttrib();
  // Runs after the pop, so the axes are not dashed or coloured by the edge state.
  each([&](CEntity& e) {
    if (e.AreLocalAxesDrawn() && e.IsDrawable()) e.DrawLocalAxes();
  });
}

// ---- Isolated entities

int CIsolatedEntities::AddEntity(CEntity* entity) {
  if (!entity->Isolate()) return 0;
  File(entity->GetHandle(), entity);
  return 1;
}

// The isolation mark is cleared even if the entity was not in this set; the result tells whether
// it was.
int CIsolatedEntities::DetachEntity(CEntity* entity) {
  entity->Unisolate();
  return CEntitySet::DetachEntity(entity);
}

int CIsolatedEntities::DetachAll() {
  VisitEntities([](CEntity* entity) {
    entity->Unisolate();
    return true;
  });
  // Forget calls the base class's DetachAll by its qualified name, so this override does not call
  // itself.
  Forget();
  return 1;
}

void CIsolatedEntities::DrawEntities(DWORD viewOptions) {
  const int noRebuild = 0;
  VisitEntities([&](CEntity* entity) {
    if (!entity->IsVisible()) return true;
    // A selected entity gets just its label here, its body being left out. Of the others, those
    // without a display list are drawn directly.
    if (!entity->IsSelected()) {
      if (entity->GetDisplayList())
        entity->CallDisplayList(viewOptions, &noRebuild);
      else
        entity->Draw(viewOptions, nullptr);
    }
    entity->PlaceLabelObject();
    entity->DrawLabelObject();
    return true;
  });
}
