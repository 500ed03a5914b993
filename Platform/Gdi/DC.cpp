/*
 * Gives drawing code written for Windows device contexts a Cairo context to work on. Attach or
 * CreateCompatibleDC binds it through InitTarget, and CloseTarget releases it; m_cr is null while
 * nothing is bound. Attributes, selected objects, mapping and clip live in a DCState, which SaveDC
 * copies and RestoreDC puts back. The mapping turns logical units into whole device pixels, while
 * the clip is kept as a region in device pixels that ApplyClip lays on Cairo again after a change.
 * Where a recorder is set, calls such as SetMapMode or SelectObject are also noted for the
 * metafile.
 */
#include "Platform/Gdi/DC.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Platform/Core/Encoding.h"
#include "Platform/Gdi/DCState.h"
#include "Platform/Gdi/GdiData.h"
#include "Platform/Gdi/MetaRecorder.h"
#include "Platform/Gdi/DCInternal.h"

using namespace kv::gdi;

// Construction and targets ----------------------------------------------------------------------

CDC::CDC() : m_state(std::make_unique<DCState>()) {}

// The default constructor runs first because InitTarget selects objects into m_state, which must
// exist by then. If Attach refuses, the context simply stays unbound.
CDC::CDC(cairo_t* cr, int width, int height) : CDC() { Attach(cr, width, height); }

CDC::~CDC() { CloseTarget(); }

// Expects a valid Cairo context and no target bound; both callers check the latter. The size in
// millimetres follows from the resolution: 1920 pixels at 96 dpi are 1920 * 25.4 / 96 = 508 mm.
void CDC::InitTarget(cairo_t* cr, bool owns, Target target, int width, int height, double dpiX, double dpiY) {
  m_cr = cr;
  m_ownsCairo = owns;
  m_target = target;
  m_width = width;
  m_height = height;
  m_dpiX = dpiX;
  m_dpiY = dpiY;
  m_widthMM = width * 25.4 / dpiX;
  m_heightMM = height * 25.4 / dpiY;
  // Everything this context changes on the Cairo state lives above this level, so the caller's
  // own state (the toolkit's clip and transformation) comes back untouched.
  cairo_save(m_cr);
  // Cairo can only narrow a clip, so this second level exists to be popped and pushed again by
  // ApplyClip. While a target is bound there are two levels of ours, and CloseTarget and
  // RebindSurface count on both.
  cairo_save(m_cr);
  SelectObject(static_cast<CPen*>(GetStockObject(BLACK_PEN)));
  SelectObject(static_cast<CBrush*>(GetStockObject(WHITE_BRUSH)));
  SelectObject(static_cast<CFont*>(GetStockObject(SYSTEM_FONT)));
}

// Does nothing without a target, so the destructor may run after DeleteDC. The two restores match
// InitTarget's two saves and must come before the pointer is dropped, as a borrowed context goes
// on being used by its owner.
void CDC::CloseTarget() {
  if (!m_cr) return;
  cairo_restore(m_cr);
  cairo_restore(m_cr);
  if (m_ownsCairo) cairo_destroy(m_cr);
  m_cr = nullptr;
  m_ownsCairo = false;
  m_target = Target::None;
}

BOOL CDC::Attach(cairo_t* cr, int width, int height) {
  if (!cr || m_cr) return FALSE;
  // Without a usable size, the far edges of the clip serve as one, since coordinates count from
  // the origin: a clip from x 10.2 to 99.5 gives a width of 100, not 90.
  if (width <= 0 || height <= 0) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    width = int(std::ceil(x2));
    height = int(std::ceil(y2));
  }
  InitTarget(cr, false, Target::Screen, width, height, 96.0, 96.0);
  return TRUE;
}

cairo_t* CDC::Detach() {
  cairo_t* cr = m_cr;
  if (!cr) return nullptr;
  // Giving up ownership first keeps CloseTarget from destroying the context that is about to be
  // returned; a context that was owned then passes to the caller.
  m_ownsCairo = false;
  CloseTarget();
  return cr;
}

BOOL CDC::CreateCompatibleDC(CDC* like) {
  if (m_cr) return FALSE;
  // Memory contexts share this one bitmap of a single pixel until a real one is selected.
  // Selecting a real one returns it, so the usual habit of putting the old bitmap back before
  // deleting works.
  CBitmap* stock = [] {
    static CBitmap bitmap;
    if (!bitmap.GetSafeHandle()) bitmap.CreateCompatibleBitmap(nullptr, 1, 1);
    return &bitmap;
  }();
  const CDC* model = like && like->m_cr ? like : nullptr;
  m_state->bitmap = stock;
  m_state->bitmapData = stock->Data();
  // A memory context answers device questions as the context it is compatible with (the screen).
  InitTarget(cairo_create(stock->Data()->surface.get()), true, Target::Memory, model ? model->m_width : 1920,
             model ? model->m_height : 1080, model ? model->m_dpiX : 96.0, model ? model->m_dpiY : 96.0);
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!m_cr) return FALSE;
  // The target goes first, then the state and the saved levels, so a context created again in this
  // object starts from the defaults.
  CloseTarget();
  m_state = std::make_unique<DCState>();
  m_saved.clear();
  return TRUE;
}

cairo_surface_t* CDC::GetSurface() const { return m_cr ? cairo_get_target(m_cr) : nullptr; }

int CDC::GetDeviceCaps(int index) const {
  // The test against this context itself keeps the question from calling itself without end.
  if (m_attribDC && m_attribDC != this) return m_attribDC->GetDeviceCaps(index);
  switch (index) {
    case TECHNOLOGY:
      return m_target == Target::Pdf ? DT_RASPRINTER : m_target == Target::Metafile ? DT_METAFILE : DT_RASDISPLAY;
    case HORZRES: return m_width;
    case VERTRES: return m_height;
    // Rounded to whole millimetres: 1080 pixels at 96 dpi are 285.75 mm and give 286.
    case HORZSIZE: return RoundHalfAway(m_widthMM);
    case VERTSIZE: return RoundHalfAway(m_heightMM);
    case LOGPIXELSX: return RoundHalfAway(m_dpiX);
    case LOGPIXELSY: return RoundHalfAway(m_dpiY);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_STRETCHBLT;
    case PHYSICALWIDTH: return m_target == Target::Pdf ? m_width : 0;
    case PHYSICALHEIGHT: return m_target == Target::Pdf ? m_height : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: return 0;
    default: return 0;
  }
}

// State ------------------------------------------------------------------------------------------

int CDC::SaveDC() {
  // The copy holds the data of the selected objects as well as their pointers. The depth returned
  // is the number that RestoreDC takes to come back to this level.
  m_saved.push_back(std::make_unique<DCState>(*m_state));
  Record(m_recorder, MetaOp::SaveDC, {});
  return int(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
  const int count = int(m_saved.size());
  // Negative numbers count back from the newest level, positive ones from the oldest. With three
  // levels saved, -1 gives index 2 and 1 gives index 0; 0 gives -1 and is refused.
  const int index = saved < 0 ? count + saved : saved - 1;
  if (index < 0 || index >= count) return FALSE;
  const auto previousBitmap = m_state->bitmapData;
  // Moved out before the resize, which destroys this level and the newer ones.
  m_state = std::move(m_saved[std::size_t(index)]);
  m_saved.resize(std::size_t(index));
  // Only a change of bitmap needs another Cairo context. A new one has no clip of ours, and
  // otherwise Cairo still has the clip of the state left behind, so ApplyClip has to follow in
  // both cases.
  if (m_target == Target::Memory && m_state->bitmapData != previousBitmap && m_state->bitmapData) {
    RebindSurface(m_state->bitmapData->surface.get());
  }
  ApplyClip();
  Record(m_recorder, MetaOp::RestoreDC, {saved});
  return TRUE;
}

// A null pen, or one without data, changes nothing and returns null. Otherwise the former pen is
// returned so that the caller can select it again. The brush and font versions work the same way.
CPen* CDC::SelectObject(CPen* pen) {
  if (!pen || !pen->Data()) return nullptr;
  CPen* previous = m_state->pen;
  m_state->pen = pen;
  m_state->penData = pen->Data();
  if (m_recorder) {
    MetaRecord record{MetaOp::SelectPen, {}};
    record.pen = pen->Data().get();
    m_recorder->Record(record);
  }
  return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (!brush || !brush->Data()) return nullptr;
  CBrush* previous = m_state->brush;
  m_state->brush = brush;
  m_state->brushData = brush->Data();
  if (m_recorder) {
    MetaRecord record{MetaOp::SelectBrush, {}};
    record.brush = brush->Data().get();
    m_recorder->Record(record);
  }
  return previous;
}

CFont* CDC::SelectObject(CFont* font) {
  if (!font || !font->Data()) return nullptr;
  CFont* previous = m_state->font;
  m_state->font = font;
  m_state->fontData = font->Data();
  if (m_recorder) {
    MetaRecord record{MetaOp::SelectFont, {}};
    record.font = &font->Data()->logFont;
    m_recorder->Record(record);
  }
  return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  // Only a memory context can change its bitmap; for other targets the call returns null and
  // leaves everything alone.
  if (m_target != Target::Memory || !bitmap || !bitmap->Data()) return nullptr;
  CBitmap* previous = m_state->bitmap;
  m_state->bitmap = bitmap;
  m_state->bitmapData = bitmap->Data();
  RebindSurface(bitmap->Data()->surface.get());
  ApplyClip();
  return previous;
}

// A memory context draws on the bitmap selected into it: its Cairo context follows the bitmap.
void CDC::RebindSurface(cairo_surface_t* surface) {
  // Unwinds both levels, replaces the context and builds the two levels again, since ApplyClip and
  // CloseTarget expect them. The old context is destroyed without asking who owns it, so this is
  // only for memory contexts, which own theirs.
  cairo_restore(m_cr);
  cairo_restore(m_cr);
  cairo_destroy(m_cr);
  m_cr = cairo_create(surface);
  cairo_save(m_cr);
  cairo_save(m_cr);
}

CGdiObject* CDC::SelectStockObject(int index) {
  CGdiObject* stock = GetStockObject(index);
  // The stock object arrives as its base class, and the overloads of SelectObject need the real
  // type to store and record it.
  if (auto* pen = dynamic_cast<CPen*>(stock)) return SelectObject(pen);
  if (auto* brush = dynamic_cast<CBrush*>(stock)) return SelectObject(brush);
  if (auto* font = dynamic_cast<CFont*>(stock)) return SelectObject(font);
  return nullptr;
}

CPen* CDC::GetCurrentPen() const { return m_state->pen; }
CBrush* CDC::GetCurrentBrush() const { return m_state->brush; }
CFont* CDC::GetCurrentFont() const { return m_state->font; }
CBitmap* CDC::GetCurrentBitmap() const { return m_state->bitmap; }

// Makes a setter and getter for one field of the state. The setter takes the value unchecked,
// records it even if it is the one already set, and returns the former one so that callers can
// restore it.
#define KV_DC_ATTRIBUTE(Type, Setter, Getter, field, op)   \
  Type CDC::Setter(Type value) {                            \
    const Type previous = m_state->field;                   \
    m_state->field = value;                                 \
    Record(m_recorder, MetaOp::op, {int(value)});           \
    return previous;                                        \
  }                                                         \
  Type CDC::Getter() const { return m_state->field; }

KV_DC_ATTRIBUTE(COLORREF, SetTextColor, GetTextColor, textColor, SetTextColor)
KV_DC_ATTRIBUTE(COLORREF, SetBkColor, GetBkColor, bkColor, SetBkColor)
KV_DC_ATTRIBUTE(int, SetBkMode, GetBkMode, bkMode, SetBkMode)
KV_DC_ATTRIBUTE(int, SetROP2, GetROP2, rop2, SetROP2)
KV_DC_ATTRIBUTE(int, SetPolyFillMode, GetPolyFillMode, polyFillMode, SetPolyFillMode)
KV_DC_ATTRIBUTE(int, SetStretchBltMode, GetStretchBltMode, stretchBltMode, SetStretchBltMode)
KV_DC_ATTRIBUTE(UINT, SetTextAlign, GetTextAlign, textAlign, SetTextAlign)
#undef KV_DC_ATTRIBUTE

CPoint CDC::SetBrushOrg(int x, int y) {
  const CPoint previous = m_state->brushOrg;
  m_state->brushOrg = POINT{x, y};
  return previous;
}

CPoint CDC::GetBrushOrg() const { return m_state->brushOrg; }

// Mapping ----------------------------------------------------------------------------------------

int CDC::SetMapMode(int mode) {
  if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  const int previous = m_state->mapMode;
  m_state->mapMode = mode;
  // Fixed modes: logical units of 0.1 mm, 0.01 mm, 0.01 in, 0.001 in and 1/1440 in, y upwards.
  const double unitsPerInch[] = {0, 0, 254, 2540, 100, 1000, 1440};
  if (mode == MM_TEXT) {
    m_state->windowExt = SIZE{1, 1};
    m_state->viewportExt = SIZE{1, 1};
  } else if (mode <= MM_TWIPS) {
    // The factor 100 keeps fractions of the resolution in whole extents. At 96 dpi a mode of 254
    // units an inch gets 25400 against 9600, so 254 units cover 96 pixels; the negative height
    // makes y grow upwards. The isotropic and anisotropic modes come through neither branch and
    // keep the extents there were.
    const double units = unitsPerInch[mode];
    m_state->windowExt = SIZE{LONG(units * 100), LONG(units * 100)};
    m_state->viewportExt = SIZE{LONG(m_dpiX * 100), -LONG(m_dpiY * 100)};
  }
  Record(m_recorder, MetaOp::SetMapMode, {mode});
  return previous;
}

int CDC::GetMapMode() const { return m_state->mapMode; }

CPoint CDC::SetWindowOrg(int x, int y) {
  const CPoint previous = m_state->windowOrg;
  m_state->windowOrg = POINT{x, y};
  Record(m_recorder, MetaOp::SetWindowOrg, {x, y});
  return previous;
}

CPoint CDC::GetWindowOrg() const { return m_state->windowOrg; }

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  // Going through the setter records the resulting origin, not the step, and returns the former
  // origin.
  return SetWindowOrg(m_state->windowOrg.x + dx, m_state->windowOrg.y + dy);
}

namespace {
// MM_ISOTROPIC keeps one scale for both axes: the viewport extent shrinks on the axis that would scale more.
void FitIsotropic(DCState& state) {
  // A zero window extent would divide by zero below.
  if (state.mapMode != MM_ISOTROPIC || state.windowExt.cx == 0 || state.windowExt.cy == 0) return;
  const double sx = double(state.viewportExt.cx) / state.windowExt.cx;
  const double sy = double(state.viewportExt.cy) / state.windowExt.cy;
  // With a window of 100 by 100 and a viewport of 200 by -50, the scales are 2 and -0.5: the width
  // drops to 50, and the height stays at -50, so y still points upwards.
  if (std::fabs(sx) > std::fabs(sy))
    state.viewportExt.cx = LONG(std::copysign(std::lround(std::fabs(sy) * state.windowExt.cx), sx));
  else if (std::fabs(sy) > std::fabs(sx))
    state.viewportExt.cy = LONG(std::copysign(std::lround(std::fabs(sx) * state.windowExt.cy), sy));
}
}  // namespace

CSize CDC::SetWindowExt(int cx, int cy) {
  const CSize previous = m_state->windowExt;
  // Zero is refused before anything is stored or recorded, because ScaleX and ScaleY divide by
  // this extent.
  if (cx == 0 || cy == 0) return CSize();
  // A metafile keeps the extent whatever the mode, as recording contexts do: a reader that plays
  // it under another mode takes the picture's logical size from it.
  Record(m_recorder, MetaOp::SetWindowExt, {cx, cy});
  if (m_state->mapMode != MM_ISOTROPIC && m_state->mapMode != MM_ANISOTROPIC) return previous;
  m_state->windowExt = SIZE{cx, cy};
  // The viewport is shrunk in place and its former size is not kept. In the isotropic mode, set
  // the window extent before the viewport extent; a later window extent is fitted to the viewport
  // already shrunk.
  FitIsotropic(*m_state);
  return previous;
}

CSize CDC::GetWindowExt() const { return m_state->windowExt; }

CPoint CDC::SetViewportOrg(int x, int y) {
  const CPoint previous = m_state->viewportOrg;
  m_state->viewportOrg = POINT{x, y};
  Record(m_recorder, MetaOp::SetViewportOrg, {x, y});
  return previous;
}

CPoint CDC::GetViewportOrg() const { return m_state->viewportOrg; }

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  return SetViewportOrg(m_state->viewportOrg.x + dx, m_state->viewportOrg.y + dy);
}

CSize CDC::SetViewportExt(int cx, int cy) {
  const CSize previous = m_state->viewportExt;
  if (m_state->mapMode != MM_ISOTROPIC && m_state->mapMode != MM_ANISOTROPIC) return previous;
  if (cx == 0 || cy == 0) return CSize();
  m_state->viewportExt = SIZE{cx, cy};
  FitIsotropic(*m_state);
  // The extent asked for is recorded, not the fitted one left in the state.
  Record(m_recorder, MetaOp::SetViewportExt, {cx, cy});
  return previous;
}

CSize CDC::GetViewportExt() const { return m_state->viewportExt; }

double CDC::ScaleX() const { return double(m_state->viewportExt.cx) / m_state->windowExt.cx; }
double CDC::ScaleY() const { return double(m_state->viewportExt.cy) / m_state->windowExt.cy; }

// The window origin is taken off in logical units and the viewport origin added in pixels. With
// origins 10 and 5 and a scale of 2, x = 13 gives (13 - 10) * 2 + 5 = 11, and DPtoLP takes 11 back
// to 13.
CDC::DevicePoint CDC::ToDevice(int x, int y) const {
  const DCState& s = *m_state;
  return DevicePoint{double(RoundHalfAway((x - s.windowOrg.x) * ScaleX() + s.viewportOrg.x)),
                     double(RoundHalfAway((y - s.windowOrg.y) * ScaleY() + s.viewportOrg.y))};
}

// Takes the horizontal scale alone, without its sign, so a length comes out the same whichever way
// it runs.
double CDC::DeviceLength(int logical) const { return std::fabs(logical * ScaleX()); }

void CDC::LPtoDP(LPPOINT points, int count) const {
  for (int i = 0; i < count; ++i) {
    const DevicePoint d = ToDevice(points[i].x, points[i].y);
    points[i] = POINT{LONG(d.x), LONG(d.y)};
  }
}

// A RECT is laid out as two points, top left and bottom right. Where y grows upwards the result
// can have its top below its bottom, so callers here normalise it before using it as an area.
void CDC::LPtoDP(LPRECT rect) const { LPtoDP(reinterpret_cast<LPPOINT>(rect), 2); }

// A size has no origin, and the sign of the scale is dropped so that a height does not turn
// negative where y grows upwards.
void CDC::LPtoDP(SIZE* size) const {
  size->cx = RoundHalfAway(size->cx * std::fabs(ScaleX()));
  size->cy = RoundHalfAway(size->cy * std::fabs(ScaleY()));
}

void CDC::DPtoLP(LPPOINT points, int count) const {
  const DCState& s = *m_state;
  for (int i = 0; i < count; ++i) {
    points[i].x = RoundHalfAway((points[i].x - s.viewportOrg.x) / ScaleX() + s.windowOrg.x);
    points[i].y = RoundHalfAway((points[i].y - s.viewportOrg.y) / ScaleY() + s.windowOrg.y);
  }
}

void CDC::DPtoLP(LPRECT rect) const { DPtoLP(reinterpret_cast<LPPOINT>(rect), 2); }

void CDC::DPtoLP(SIZE* size) const {
  size->cx = RoundHalfAway(size->cx / std::fabs(ScaleX()));
  size->cy = RoundHalfAway(size->cy / std::fabs(ScaleY()));
}

// Clipping ---------------------------------------------------------------------------------------

void CDC::ApplyClip() {
  if (!m_cr) return;
  // Popping the inner level removes the former clip, along with any other Cairo setting made since
  // it was pushed. The clip of whoever lent the context lies below and still holds.
  cairo_restore(m_cr);
  cairo_save(m_cr);
  if (!m_state->clip) return;
  cairo_region_t* region = m_state->clip->region.get();
  const int count = cairo_region_num_rectangles(region);
  cairo_new_path(m_cr);
  for (int i = 0; i < count; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region, i, &r);
    cairo_rectangle(m_cr, r.x, r.y, r.width, r.height);
  }
  // An empty region must hide everything. Clipping to an area of zero does that, while leaving the
  // clip out would show it all.
  if (count == 0) cairo_rectangle(m_cr, 0, 0, 0, 0);
  cairo_clip(m_cr);
}

namespace {
RegionPtr DeviceRegion(int width, int height) {
  cairo_rectangle_int_t all{0, 0, width, height};
  return RegionPtr(cairo_region_create_rectangle(&all));
}
}  // namespace

int CDC::SelectClipRgn(CRgn* region, int mode) {
  auto next = std::make_shared<RegionData>();
  if (!region || !region->Data()) {
    // No region means no clip, which makes sense only as a replacement; the combining modes have
    // nothing to combine and fail.
    if (mode != RGN_COPY) return ERROR;
    m_state->clip.reset();
    ApplyClip();
    Record(m_recorder, MetaOp::ResetClip, {});
    return SIMPLEREGION;
  }
  // A copy, so the caller may change or delete its region afterwards.
  next->region.reset(cairo_region_copy(region->Data()->region.get()));
  if (m_recorder) {
    std::vector<int> values{mode};
    // After the mode come four edges for each rectangle, right and bottom rather than width and
    // height. It is the region as given that is recorded, before it is combined.
    for (int i = 0; i < cairo_region_num_rectangles(next->region.get()); ++i) {
      cairo_rectangle_int_t r;
      cairo_region_get_rectangle(next->region.get(), i, &r);
      values.insert(values.end(), {r.x, r.y, r.x + r.width, r.y + r.height});
    }
    Record(m_recorder, MetaOp::SelectClipRegion, std::move(values));
  }
  if (mode != RGN_COPY) {
    // Without a clip, the whole device area stands in for it, so that RGN_DIFF has something to
    // cut from. The current region is copied because saved states may share it; changing it in
    // place would alter what RestoreDC brings back.
    RegionPtr current(m_state->clip ? cairo_region_copy(m_state->clip->region.get()) : DeviceRegion(m_width, m_height).release());
    cairo_region_t* given = next->region.get();
    switch (mode) {
      case RGN_AND: cairo_region_intersect(current.get(), given); break;
      case RGN_OR: cairo_region_union(current.get(), given); break;
      case RGN_XOR: cairo_region_xor(current.get(), given); break;
      case RGN_DIFF: cairo_region_subtract(current.get(), given); break;
      default: return ERROR;
    }
    next->region = std::move(current);
  }
  m_state->clip = next;
  ApplyClip();
  const int count = cairo_region_num_rectangles(next->region.get());
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  LPtoDP(&r);
  r.NormalizeRect();
  CRgn rgn;
  rgn.CreateRectRgnIndirect(&r);
  Record(m_recorder, MetaOp::IntersectClipRect, {left, top, right, bottom});
  // The recorder is set aside during SelectClipRgn, which would otherwise record the same clip a
  // second time, as device pixels.
  auto* recorder = m_recorder;
  m_recorder = nullptr;
  const int kind = SelectClipRgn(&rgn, RGN_AND);
  m_recorder = recorder;
  return kind;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom) {
  CRect r(left, top, right, bottom);
  LPtoDP(&r);
  r.NormalizeRect();
  CRgn rgn;
  rgn.CreateRectRgnIndirect(&r);
  Record(m_recorder, MetaOp::ExcludeClipRect, {left, top, right, bottom});
  auto* recorder = m_recorder;
  m_recorder = nullptr;
  // On an unclipped device of 100 by 80 pixels, excluding (0, 0, 100, 20) leaves the rows from 20
  // to 79.
  const int kind = SelectClipRgn(&rgn, RGN_DIFF);
  m_recorder = recorder;
  return kind;
}

int CDC::GetClipBox(LPRECT rect) const {
  if (!rect) return ERROR;
  CRect box(0, 0, m_width, m_height);
  if (m_cr) {
    // Cairo's clip holds the caller's own clip (a paint handler's update area) as well as ours.
    double x1, y1, x2, y2;
    cairo_clip_extents(m_cr, &x1, &y1, &x2, &y2);
    // Rounded outwards, so a pixel that the clip covers only in part still counts.
    box.IntersectRect(box, CRect(int(std::floor(x1)), int(std::floor(y1)), int(std::ceil(x2)), int(std::ceil(y2))));
  }
  int kind = SIMPLEREGION;
  if (m_state->clip) {
    cairo_rectangle_int_t e;
    cairo_region_get_extents(m_state->clip->region.get(), &e);
    box.IntersectRect(box, CRect(e.x, e.y, e.x + e.width, e.y + e.height));
    const int n = cairo_region_num_rectangles(m_state->clip->region.get());
    // The kind describes our own region only; the shape of the caller's clip shows just in the
    // box.
    kind = n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
  }
  DPtoLP(&box);
  box.NormalizeRect();
  *rect = box;
  // Asked last, because our region can have rectangles and still share nothing with the device or
  // the caller's clip.
  return box.IsRectEmpty() ? NULLREGION : kind;
}

BOOL CDC::PtVisible(int x, int y) const {
  const DevicePoint d = ToDevice(x, y);
  // The right and bottom edges are outside: on a width of 100, x = 99 is visible and x = 100 is
  // not.
  if (d.x < 0 || d.y < 0 || d.x >= m_width || d.y >= m_height) return FALSE;
  return !m_state->clip || cairo_region_contains_point(m_state->clip->region.get(), int(d.x), int(d.y));
}

BOOL CDC::RectVisible(LPCRECT rect) const {
  CRect r(*rect);
  LPtoDP(&r);
  r.NormalizeRect();
  CRect visible;
  // An empty rectangle, or one wholly off the device, is not visible.
  if (!visible.IntersectRect(r, CRect(0, 0, m_width, m_height))) return FALSE;
  if (!m_state->clip) return TRUE;
  cairo_rectangle_int_t box{visible.left, visible.top, visible.Width(), visible.Height()};
  // Touching the clip in part is enough; only a rectangle completely outside it fails.
  return cairo_region_contains_rectangle(m_state->clip->region.get(), &box) != CAIRO_REGION_OVERLAP_OUT;
}
