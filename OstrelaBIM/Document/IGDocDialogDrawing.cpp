// The model as a flat picture on a device context in the projection of one of the document's
// panes: into an owner-drawn control of a host dialog, and into the Windows metafile of export 19.
// The view's rendering context lends its matrices; the pane gets its own aspect back afterwards.
#include <GL/gl.h>

#include <cstdio>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Gdi/PlaceableMetafile.h"
#include "Platform/Ui/OwnerDraw.h"

namespace {

constexpr COLORREF kGradientStart = RGB(98, 144, 69), kGradientEnd = RGB(255, 255, 255);
constexpr COLORREF kUnselectedPen = RGB(127, 127, 127), kSelectedPen = RGB(255, 0, 0);
constexpr COLORREF kNameColour = RGB(0, 0, 255);
constexpr int kDrawUnselected = 0, kDrawGroup = 64, kDrawSelected = 66;
constexpr short kThinPenColour = 7;
// The metafile's frame, in its logical units.
constexpr int kMetafileSide = 12000;

// The two-pixel sunken edge of a control.
void DrawSunkenEdge(CDC& dc, CRect rect) {
  dc.Draw3dRect(&rect, RGB(160, 160, 160), RGB(255, 255, 255));
  rect.DeflateRect(1, 1);
  dc.Draw3dRect(&rect, RGB(105, 105, 105), RGB(227, 227, 227));
}

BYTE Blend(BYTE from, BYTE to, int step, int steps) { return BYTE(from + (int(to) - int(from)) * step / steps); }

// Horizontal bands from the start colour at the bottom to the end colour at the top.
void FillGradient(CDC& dc, const CRect& rect, COLORREF start, COLORREF end) {
  const int steps = rect.Height() > 1 ? rect.Height() - 1 : 1;
  for (int row = 0; row < rect.Height(); ++row) {
    const int step = steps - row;
    const COLORREF colour = RGB(Blend(GetRValue(start), GetRValue(end), step, steps),
                                Blend(GetGValue(start), GetGValue(end), step, steps),
                                Blend(GetBValue(start), GetBValue(end), step, steps));
    dc.FillSolidRect(rect.left, rect.top + row, rect.Width(), 1, colour);
  }
}

// While it lives: the view's context current, the viewport on the rectangle and the pane's
// projection for the rectangle's aspect; then the pane's own aspect and projection again.
class CPaneOnRectangle {
 public:
  CPaneOnRectangle(CIGView& view, const CRect& rect) : m_guard(view.DeviceContext(), view.RenderingContext()),
                                                      m_view(view) {
    glGetIntegerv(GL_VIEWPORT, m_viewport);
    glViewport(rect.left, rect.top, rect.Width(), rect.Height());
    if (CIGPane* pane = view.Pane()) {
      pane->m_aspectRatio = rect.Height() > 0 ? double(rect.Width()) / rect.Height() : 1.0;
      pane->LoadProjection();
      pane->LoadModelView();
    }
    ReadProjectionState();
  }
  ~CPaneOnRectangle() {
    if (CIGPane* pane = m_view.Pane()) {
      pane->m_aspectRatio = m_view.AspectRatio();
      pane->LoadProjection();
    }
    glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
  }
  CPaneOnRectangle(const CPaneOnRectangle&) = delete;
  CPaneOnRectangle& operator=(const CPaneOnRectangle&) = delete;

 private:
  CMakeCurrent m_guard;
  CIGView& m_view;
  GLint m_viewport[4] = {0, 0, 0, 0};
};

// The entity itself when it keeps a name; a two-ended element's end entities otherwise.
void AddNamedEntities(const CLayerTable& layers, CEntity& entity, std::vector<CEntity*>& out) {
  if (!entity.GetLabel()->IsEmpty()) {
    out.push_back(&entity);
    return;
  }
  if (entity.LineQuery14() != 2) return;
  for (int end = 0; end < 2; ++end)
    if (CEntity* named = layers.FindEntity(entity.LineQuery15(end))) out.push_back(named);
}

// Each entity's name, centred on its first point, in small blue letters.
void DrawEntsGroupNamesOnDC(CDC& dc, const std::vector<CEntity*>& entities) {
  if (entities.empty()) return;
  const int mode = dc.SetBkMode(TRANSPARENT);
  const UINT alignment = dc.SetTextAlign(TA_CENTER);
  const COLORREF colour = dc.SetTextColor(kNameColour);
  LOGFONT description{};
  description.lfHeight = -8;
  std::snprintf(description.lfFaceName, sizeof description.lfFaceName, "%s", "Small Fonts");
  CFont font;
  font.CreateFontIndirect(&description);
  CFont* previousFont = dc.SelectObject(&font);
  ReadProjectionState();
  for (const CEntity* entity : entities) {
    CVector at;
    if (!entity->GetPoint(0, at)) continue;
    POINT point{0, 0};
    ProjectToWindow(at.x, at.y, at.z, point);
    dc.TextOut(point.x, point.y, *entity->GetLabel());
  }
  dc.SelectObject(previousFont);
  dc.SetTextColor(colour);
  dc.SetTextAlign(alignment);
  dc.SetBkMode(mode);
}

// The control's frame and background; the rectangle left inside them, clipped to.
CRect PrepareControl(CDC& dc, CRect rect) {
  DrawSunkenEdge(dc, rect);
  rect.DeflateRect(2, 2);
  FillGradient(dc, rect, kGradientStart, kGradientEnd);
  dc.IntersectClipRect(&rect);
  return rect;
}

}  // namespace

void CIGDoc::DrawModelOnDC(CDC& dc, const CRect& rect, CIGView& view) {
  const CPaneOnRectangle projection(view, rect);
  const short pane = view.PaneIndex();
  CPen grey(PS_SOLID, 1, kUnselectedPen), red(PS_SOLID, 1, kSelectedPen);
  CPen* previousPen = dc.SelectObject(&grey);
  CGdiObject* previousBrush = dc.SelectStockObject(HOLLOW_BRUSH);
  m_layers.DrawUnselectedCalculationToDC(&dc, pane, kDrawUnselected);
  dc.SelectObject(&red);
  m_layers.DrawSelectedCalculationToDC(&dc, pane, kDrawSelected);
  CPtrArray selected;
  m_selection.GetEntities(selected);
  std::vector<CEntity*> named;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) AddNamedEntities(m_layers, *static_cast<CEntity*>(selected[i]), named);
  DrawEntsGroupNamesOnDC(dc, named);
  dc.SelectObject(static_cast<CBrush*>(previousBrush));
  dc.SelectObject(previousPen);
}

void CIGDoc::DrawIntoDialogControl(const DRAWITEMSTRUCT& item, CIGView& view) {
  CDC& dc = *CDC::FromHandle(item.hDC);
  const int saved = dc.SaveDC();
  DrawModelOnDC(dc, PrepareControl(dc, item.rcItem), view);
  dc.RestoreDC(saved);
}

void CIGDoc::DrawEntsGroupIntoDialogControl(const DRAWITEMSTRUCT& item, const int* handles, const short* colours,
                                            int count) {
  CIGView* view = GetView();
  if (!view) return;
  CDC& dc = *CDC::FromHandle(item.hDC);
  const int saved = dc.SaveDC();
  const CRect rect = PrepareControl(dc, item.rcItem);
  {
    const CPaneOnRectangle projection(*view, rect);
    CPen grey(PS_SOLID, 1, kUnselectedPen), red(PS_SOLID, 1, kSelectedPen);
    CPen* previousPen = dc.SelectObject(&grey);
    CGdiObject* previousBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    m_layers.DrawCalculationToDC(&dc, view->PaneIndex(), kDrawUnselected);
    dc.SelectObject(&red);
    std::vector<CEntity*> named;
    for (int i = 0; handles && i < count; ++i) {
      CEntity* entity = m_layers.FindEntity(handles[i]);
      if (!entity) continue;
      CPen own;
      if (colours) {
        own.CreatePen(PS_SOLID, colours[i] == kThinPenColour ? 1 : 2, m_colours.GetRGB(colours[i]));
        dc.SelectObject(&own);
      }
      entity->DrawToDC(&dc, kDrawGroup, nullptr);
      if (colours) dc.SelectObject(&red);
      AddNamedEntities(m_layers, *entity, named);
    }
    DrawEntsGroupNamesOnDC(dc, named);
    dc.SelectObject(static_cast<CBrush*>(previousBrush));
    dc.SelectObject(previousPen);
  }
  dc.RestoreDC(saved);
}

bool CIGDoc::ExportWMF(const CString& path) {
  CMetaFileDC metafile;
  if (!metafile.Create(path)) return false;
  // The active pane's picture over the metafile's frame; without a view the metafile stays empty.
  if (CIGView* view = GetView()) DrawModelOnDC(metafile, CRect(0, 0, kMetafileSide, kMetafileSide), *view);
  if (!metafile.Close()) return false;
  return WritePlaceableMetafileHeader(path, 0, kMetafileSide, kMetafileSide, 0) != 0;
}

int CIGDoc::WritePlaceableMetafileHeader(const CString& path, int left, int top, int right, int bottom, WORD handle) {
  CRect bounds;
  bounds.left = left;
  bounds.top = top;
  bounds.right = right;
  bounds.bottom = bottom;
  return kv::gdi::WritePlaceableMetafile(path, bounds, handle);
}
