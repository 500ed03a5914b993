// Pictures of a few entities for the host's lists and the block panels: drawn off screen in the
// main view's frame buffer (or, without a view, in an off-screen context of the picture's size),
// looking at their box from the pane's orientation turned by the caller, and read into a bitmap.
// The entities found are kept for the next picture of the same entities.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Primitives/ClipPlanes.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Gl/Wgl.h"

namespace {

// Draws chosen entities off screen and returns the picture as a bitmap handle. CreateEntsThumbnail
// makes a context current, refills the document's thumbnail groups when they do not fit the
// request, sets an orthographic view round their box, draws and reads the pixels back. The groups
// and the box live in the document between calls, so repeating a picture needs no new search. The
// GL state, the palette's background and the entities' colours are changed on the way and put back
// before the end.
constexpr double kTolerance = 1e-8;
constexpr double kDefaultDepth = 100.0;
constexpr COLORREF kFrameColour = RGB(220, 220, 220);
constexpr short kContrastColour = 7;
constexpr int kSelectedEntities = 2;

// The enumerators index m_thumbnailGroups.
enum ThumbnailGroup { kThumbnailEntities, kContextEntities, kRelatedEntities };

// The product a b turns by b first and then by a. Components are given in the order x, y, z, w.
CQuaternion Hamilton(const CQuaternion& a, const CQuaternion& b) {
  return CQuaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                     a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}

// The axis must have length 1 and the angle is in radians. A quarter turn about X gives about
// (0.707, 0, 0, 0.707).
CQuaternion TurnAbout(const CVector& axis, double angle) {
  const double s = std::sin(angle / 2);
  return CQuaternion(axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2));
}

void AddOnce(CEntsGroup& group, CEntity* entity) {
  if (entity && std::find(group.Entities().begin(), group.Entities().end(), entity) == group.Entities().end())
    group.Add(entity);
}

// The entities the entity is connected to: an element's nodes, a node's elements.
void AddRelated(const CLayerTable& layers, const CEntity& entity, CEntsGroup& related) {
  // Each count is the limit of its own loop, so an entity without nodes or elements adds nothing.
  for (int i = 0; i < entity.LineQuery14(); ++i) AddOnce(related, layers.FindEntity(entity.LineQuery15(i)));
  for (int i = 0; i < entity.NodeQuery8(); ++i) AddOnce(related, layers.FindEntity(entity.NodeQuery9(i)));
}

// The names at the points the entities keep for their texts, in dark blue over everything.
void DrawEntsGroupNames(const CEntsGroup& group) {
  if (!group.GetSize()) return;
  // Covers the list base, depth test, lighting and colour changed below, so that one pop restores
  // them.
  glPushAttrib(GL_LIST_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  // Must come before glRasterPos3d, which takes the current colour for the bitmaps that follow.
  glColor3f(0, 0, 0.5f);
  glListBase(BitmapFontListBase());
  for (const CEntity* entity : group.Entities()) {
    CVector at;
    entity->GetLabelPoint(at);
    // A point outside the view volume makes the raster position invalid, and OpenGL then leaves
    // that name out.
    glRasterPos3d(at.x, at.y, at.z);
    DrawStringWithFontLists(entity->GetLabel()->GetString());
  }
  glPopAttrib();
}

// The one-pixel grey frame round the bitmap.
void DrawFrame(CBitmap& bitmap, int width, int height) {
  CDC memory;
  if (!memory.CreateCompatibleDC(nullptr)) return;
  CBitmap* previousBitmap = memory.SelectObject(&bitmap);
  CPen pen(PS_SOLID, 1, kFrameColour);
  CPen* previousPen = memory.SelectObject(&pen);
  // The hollow brush keeps Rectangle from filling over the picture.
  CGdiObject* previousBrush = memory.SelectStockObject(HOLLOW_BRUSH);
  memory.Rectangle(0, 0, width, height);
  // The previous objects go back before the pen is destroyed and the bitmap handed on, because GDI
  // does not delete a pen that is still selected.
  memory.SelectObject(static_cast<CBrush*>(previousBrush));
  memory.SelectObject(previousPen);
  memory.SelectObject(previousBitmap);
}

// While it lives the given context is current (none given: the one current stays); then the one
// before comes back. A failed switch is logged: thumbnails are drawn for hosts without a screen.
class CThumbnailContext {
 public:
  CThumbnailContext(HDC dc, HGLRC rc) {
    // The member initialisers have run by now, so m_previous holds the context that was current
    // before the switch.
    if (rc && rc != m_previous && !wglMakeCurrent(dc, rc)) m_failed = true;
    if (m_failed) std::fprintf(stderr, "The thumbnail could not make the view's context current\n");
  }
  ~CThumbnailContext() {
    // Nothing is given back when no context was current before.
    if (m_previous && wglGetCurrentContext() != m_previous && !wglMakeCurrent(m_previousDC, m_previous))
      std::fprintf(stderr, "The thumbnail could not give the previous context back\n");
  }
  CThumbnailContext(const CThumbnailContext&) = delete;
  CThumbnailContext& operator=(const CThumbnailContext&) = delete;
  bool Failed() const { return m_failed; }

 private:
  HDC m_previousDC = wglGetCurrentDC();
  HGLRC m_previous = wglGetCurrentContext();
  bool m_failed = false;
};

// The pane's orientation turned about its view axis, then about X, as an angle and an axis.
void ThumbnailOrientation(const CQuaternion& pane, double turnX, double turnView, double& angle, CVector& axis) {
  const CQuaternion& p = pane;
  const double n = p.x * p.x + p.y * p.y + p.z * p.z + p.w * p.w;
  // The pane's rotation applied to the Z axis. Dividing by n, the squared length, makes up for a
  // quaternion that is not of unit length; the identity gives (0, 0, 1).
  CVector view(2 * (p.x * p.z + p.w * p.y) / n, 2 * (p.y * p.z - p.w * p.x) / n, 1 - 2 * (p.x * p.x + p.y * p.y) / n);
  if (view.Length() > kTolerance) view.Normalize();
  // Read from right to left: the pane's orientation, then the turn about the view axis, then the
  // turn about X.
  const CQuaternion r = Hamilton(Hamilton(TurnAbout(CVector(1, 0, 0), turnX), TurnAbout(view, turnView)), p);
  // Rounding can push w just past 1 or -1, where acos gives no number.
  angle = r.w > 1 ? 0 : r.w < -1 ? kPi : 2 * std::acos(r.w);
  axis = CVector(r.x, r.y, r.z);
  // The vector part shrinks to nothing as the turn does, and glRotated needs an axis with a
  // direction, so Z with a zero angle takes its place.
  if (axis.x * axis.x + axis.y * axis.y + axis.z * axis.z <= kTolerance) {
    angle = 0;
    axis = CVector(0, 0, 1);
  }
}

}  // namespace

// Tells whether the kept groups serve the request. No handles means whatever was kept last,
// provided there is something. Flags are not compared; kThumbnailRebuild is the way to force a new
// collection.
bool CIGDoc::ThumbnailGroupsMatch(int count, const int* handles) const {
  const CEntsGroup& group = m_thumbnailGroups[kThumbnailEntities];
  if (group.GetSize() == 0) return false;
  if (!handles || count <= 0) return true;
  // Handles that named no entity were not kept. Three handles with one unknown leave a group of
  // two, so the same request collects again.
  if (count != group.GetSize()) return false;
  // The whole list: a list that only starts like the last one is another picture.
  for (int i = 0; i < count; ++i)
    if (group.GetAt(i)->GetHandle() != handles[i]) return false;
  return true;
}

void CIGDoc::CollectThumbnailGroups(DWORD flags, int count, const int* handles) {
  for (CEntsGroup& group : m_thumbnailGroups) group.RemoveAll();
  CEntsGroup& entities = m_thumbnailGroups[kThumbnailEntities];
  m_thumbnailBox.SetEmpty();
  // The selection brings its own box and entities, and the handles passed are ignored.
  if (flags & kThumbnailSelection) {
    GetEntitiesBoundingCube(kSelectedEntities, m_thumbnailBox);
    CPtrArray selected;
    m_selection.GetEntities(selected);
    for (INT_PTR i = 0; i < selected.GetSize(); ++i) entities.Add(static_cast<CEntity*>(selected[i]));
  } else {
    for (int i = 0; handles && i < count; ++i) {
      CEntity* entity = m_layers.FindEntity(handles[i]);
      if (!entity) continue;
      // The first entity found sets the box and the later ones extend it, so the emptied box takes
      // no part in the sum.
      if (entities.GetSize() == 0) m_thumbnailBox = entity->GetBox();
      else m_thumbnailBox.Add(entity->GetBox());
      entities.Add(entity);
    }
  }
  if (flags & kThumbnailContext) {
    CPtrArray all;
    m_layers.CollectEntitiesOfFlaggedLayers(all, layer_flags::kVisible | layer_flags::kCalculation);
    for (INT_PTR i = 0; i < all.GetSize(); ++i) {
      auto* entity = static_cast<CEntity*>(all[i]);
      // Entities already in the picture are left out, or their outlines would be drawn over them.
      if (std::find(entities.Entities().begin(), entities.Entities().end(), entity) == entities.Entities().end())
        m_thumbnailGroups[kContextEntities].Add(entity);
    }
  }
  if (flags & kThumbnailRelatedNames)
    for (const CEntity* entity : entities.Entities()) AddRelated(m_layers, *entity, m_thumbnailGroups[kRelatedEntities]);
}

// Returns null for an empty size, for a context or frame buffer that cannot be had, and when the
// pixels cannot be read. A larger scale widens the view, so the entities appear smaller.
HBITMAP CIGDoc::CreateEntsThumbnail(int width, int height, COLORREF background, double scale, double turnX,
                                    double turnView, int count, const int* handles, const short* colours,
                                    DWORD flags) {
  if (width <= 0 || height <= 0) return nullptr;
  CIGView* view = GetView();
  // With a view the picture goes through its frame buffer, so missing support ends the call before
  // anything is changed.
  if (view && !GlCapabilities().FrameBufferAvailable) return nullptr;
  const double aspect = double(width) / height;
  if (flags & kThumbnailMultipleOf4) {
    // Rounds down: 103 by 50 becomes 100 by 48. A side under 4 becomes 0, hence the second check.
    width -= width % 4;
    height -= height % 4;
    if (width <= 0 || height <= 0) return nullptr;
  }
  // The view's context and frame buffer, or a context of the picture's own; either is current
  // until the end.
  const CThumbnailContext guard(view ? view->DeviceContext() : nullptr, view ? view->RenderingContext() : nullptr);
  if (guard.Failed()) return nullptr;
  // Declared after the guard and so destroyed before it: the context of its own is gone when the
  // previous one comes back.
  std::unique_ptr<kv::gl::COffscreenContext> own;
  // Takes the view buffer's place when there is no view, so that the reading below goes through
  // target either way.
  CFrameBufferObject unprepared;
  CFrameBufferObject* target = &unprepared;
  if (view) {
    if (!view->m_frameBuffer.Prepare(width, height, 1, 0)) return nullptr;
    target = &view->m_frameBuffer;
    FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, target->FrameBuffer());
  } else {
    own = std::make_unique<kv::gl::COffscreenContext>();
    if (!own->Create(width, height)) {
      std::fprintf(stderr, "The thumbnail found no off-screen context: %s\n", own->LastError());
      return nullptr;
    }
  }
  const short paneIndex = view ? view->PaneIndex() : 0;
  // Without a view or its pane, the document's own pane at that index gives the orientation and
  // depth.
  CIGPane& pane = view && view->Pane() ? *view->Pane() : m_panes[std::size_t(paneIndex)];
  const DWORD paneFlags = ViewOptions(paneIndex);
  DWORD drawFlags = paneFlags;
  // Forcing wins when both flags are given.
  if (flags & kThumbnailForceFlag8) drawFlags |= 8;
  else if (flags & kThumbnailClearFlag8) drawFlags &= ~DWORD(8);
  drawFlags &= ~DWORD(0x40);

  if ((flags & kThumbnailRebuild) || !ThumbnailGroupsMatch(count, handles)) CollectThumbnailGroups(flags, count, handles);

  const CVector c = m_thumbnailBox.GetCenter();
  double diagonal = m_thumbnailBox.m_min.Distance(m_thumbnailBox.m_max);
  // A box without extent, as of a single point, would leave the projection no width, so the point
  // size is used.
  if (diagonal <= kTolerance) diagonal = GetPointSize();
  // With scale 1, a diagonal of 10 and an aspect of 2, the half height is 5 and the half width 10.
  const double halfHeight = scale * diagonal * 0.5, halfWidth = halfHeight * aspect;
  m_colours.SetBackground(background);
  m_colours.SetContrastColor(kContrastColour);
  const double depth = pane.CurrentZoom() ? pane.CurrentZoom()->m_depth : kDefaultDepth;
  double angle = 0;
  CVector axis;
  // A plan leaves the pane's orientation out; the caller's two turns still apply.
  ThumbnailOrientation((flags & kThumbnailPlan) ? CQuaternion() : pane.m_orientation, turnX, turnView, angle, axis);

  // Saves the clear colour, enables, matrix mode and viewport changed below. Its pop comes last,
  // after both matrix stacks are back.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT);
  glClearColor(GetRValue(background) / 255.0f, GetGValue(background) / 255.0f, GetBValue(background) / 255.0f, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ResetClipPlanes();
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(c.x - halfWidth, c.x + halfWidth, c.y - halfHeight, c.y + halfHeight, -depth, depth);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // OpenGL applies these to a point in reverse: the box centre goes to the origin, the turn is
  // made there, and the centre goes back. It thus stays in the middle of the projection above,
  // however the picture is turned.
  glTranslated(c.x, c.y, c.z);
  // The angle is in radians and glRotated takes degrees: kPi / 2 becomes 90.
  glRotated(angle * 180 / kPi, axis.x, axis.y, axis.z);
  glTranslated(-c.x, -c.y, -c.z);

  // A push of its own, so that the outlines of the context get the earlier line width back.
  glPushAttrib(GL_LINE_BIT);
  glLineWidth(2);
  const CEntsGroup& entities = m_thumbnailGroups[kThumbnailEntities];
  for (int i = 0; i < entities.GetSize(); ++i) {
    CEntity* entity = entities.GetAt(i);
    // The entity belongs to the document, so its colour is only lent for the drawing. colours runs
    // in step with the kept group and needs one value for each entity in it.
    const short own = entity->GetColor();
    if (colours) entity->SetColor(colours[i]);
    entity->Draw(drawFlags, nullptr);
    if (colours) entity->SetColor(own);
  }
  glPopAttrib();
  if (flags & kThumbnailContext) {
    glColor3ub(192, 192, 192);
    // Drawn after the entities in light grey, with the pane's unchanged flags, leaving out hidden
    // ones.
    for (CEntity* entity : m_thumbnailGroups[kContextEntities].Entities())
      if (!entity->IsHidden()) entity->DrawOutline(paneFlags, nullptr);
  }
  for (CEntity* entity : entities.Entities()) entity->PlacedHook1(paneFlags);
  DrawEntsGroupNames(entities);
  DrawEntsGroupNames(m_thumbnailGroups[kRelatedEntities]);
  // The mode is set before each pop because glPopMatrix works on the current stack, and drawing
  // may have left another one selected.
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glPopAttrib();
  // Waits until the drawing is complete before the pixels are read.
  glFinish();

  auto bitmap = std::make_unique<CBitmap>();
  // Must come before the buffer is unbound. The result is kept rather than acted on at once, so a
  // failed read still unbinds the buffer and restores the colours.
  const bool read = target->GetBitmap(0, *bitmap) != nullptr;
  if (read && (flags & kThumbnailFrame)) DrawFrame(*bitmap, width, height);
  if (view) target->Unbind();
  // Puts back the document's background, which the picture's had replaced in the shared palette.
  m_colours.SetBackground(m_background);
  m_colours.SetContrastColor(kContrastColour);
  if (!read) return nullptr;
  return HBITMAP(bitmap.release()->GetSafeHandle());
}
