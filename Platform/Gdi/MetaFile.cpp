// The metafile writers: the recorded calls as enhanced metafile (EMF) or Windows metafile (WMF)
// records, in the published little-endian layouts.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <cstring>

#include "Platform/Core/Encoding.h"
#include "Platform/Core/Shell.h"
#include "Platform/Gdi/MetaBounds.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Gdi/MetaRecorder.h"
#include "Platform/Gdi/ScreenSize.h"

namespace kv::gdi {
namespace {

// Output buffer in which both writers build their records. Values go out byte by byte in
// little-endian order, so the result doesn't depend on the host's own byte order. Data is appended
// at the end; the Patch methods are the way to fill in a field whose value is known only later,
// such as a record's size.
class Bytes {
 public:
  void U8(unsigned v) { m_data.push_back(BYTE(v)); }
  // Keeps the low 16 bits without clamping, so it suits flags, counts and bit patterns. Signed
  // coordinates go through I16, which limits them instead of wrapping.
  void U16(unsigned v) {
    const BYTE bytes[2] = {BYTE(v), BYTE(v >> 8)};
    Raw(bytes, 2);
  }
  void U32(std::uint32_t v) {
    const BYTE bytes[4] = {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
    Raw(bytes, 4);
  }
  void I32(int v) { U32(std::uint32_t(v)); }
  // WMF coordinates are 16-bit: larger values are clamped.
  void I16(int v) { U16(unsigned(std::uint16_t(std::int16_t(std::clamp(v, -32768, 32767))))); }
  // Copies the float's bits into an integer of the same size, so the IEEE pattern is stored and
  // not a rounded value.
  void F32(float v) { std::uint32_t u; std::memcpy(&u, &v, 4); U32(u); }
  void Raw(const void* p, std::size_t n) { m_data.insert(m_data.end(), static_cast<const BYTE*>(p), static_cast<const BYTE*>(p) + n); }
  // Pads by the size of the whole buffer, not of the current record. The two agree only because
  // each record starts on a multiple of four, which the EMF End keeps true by padding every
  // record.
  void PadTo4() { while (m_data.size() % 4) U8(0); }
  void PadTo2() { while (m_data.size() % 2) U8(0); }
  std::size_t Size() const { return m_data.size(); }
  // Overwrites four bytes that are already there and never grows the buffer: at + 3 must lie below
  // Size(), so a placeholder has to be written first.
  void PatchU32(std::size_t at, std::uint32_t v) { for (int i = 0; i < 4; ++i) m_data[at + std::size_t(i)] = BYTE(v >> (8 * i)); }
  void PatchU16(std::size_t at, unsigned v) { m_data[at] = BYTE(v); m_data[at + 1] = BYTE(v >> 8); }
  // Gives the buffer itself, so that Finish can move the finished bytes out instead of copying
  // them.
  std::vector<BYTE>& Data() { return m_data; }

 private:
  std::vector<BYTE> m_data;
};

// A device-independent bitmap: the 40-byte header and rows bottom-up, 24 or 32 bits.
void AppendDib(Bytes& out, const BYTE* bgra, int width, int height, bool alpha, std::size_t* headerSize, std::size_t* bitsSize) {
  const int bits = alpha ? 32 : 24;
  // Each row is rounded up to a multiple of four bytes. At 24 bits a width of 5 gives 15 bytes,
  // (15 + 3) & ~3 = 16, so one zero byte follows each row; at 32 bits no padding arises.
  const int line = (width * bits / 8 + 3) & ~3;
  out.U32(40);
  out.I32(width);
  // A positive height declares the rows to be bottom-up, which is why the loop below starts at the
  // last source row.
  out.I32(height);
  out.U16(1);
  out.U16(unsigned(bits));
  out.U32(0);
  out.U32(std::uint32_t(line * height));
  // Resolution and palette counts stay zero: neither depth written here has a colour table, so the
  // pixel rows follow the 40 bytes directly.
  out.U32(0); out.U32(0); out.U32(0); out.U32(0);
  for (int y = height - 1; y >= 0; --y) {
    const BYTE* row = bgra + std::size_t(y) * std::size_t(width) * 4;
    // The source always has four bytes a pixel. At 24 bits the first three, blue, green and red,
    // are copied and the alpha byte is skipped.
    for (int x = 0; x < width; ++x) out.Raw(row + 4 * x, std::size_t(bits / 8));
    for (int pad = width * bits / 8; pad < line; ++pad) out.U8(0);
  }
  *headerSize = 40;
  *bitsSize = std::size_t(line) * std::size_t(height);
}

}  // namespace

// Objects live in numbered slots: a selection creates its object in the lowest free slot, or
// selects an equal one still kept there.
class MetaWriter : public MetaRecorder {
 public:
  // The context is held by reference and measured from while recording, so it must outlive the
  // writer. CMetaFileDC passes itself and owns the writer.
  explicit MetaWriter(CDC& dc) : m_dc(dc) {}
  virtual std::vector<BYTE> Finish() = 0;

  // Every call passes here. Drawing sees it first, selections included, so that the enhanced
  // writer's bounds follow the pen and font; then selections become slot operations, and the rest
  // goes to the format's Emit. Selections and FillRect never reach Emit under their own op.
  void Record(const MetaRecord& r) override {
    Drawing(r);
    switch (r.op) {
      case MetaOp::SelectPen: SelectPen(*r.pen); return;
      case MetaOp::SelectBrush: SelectBrush(*r.brush); return;
      // The comparison always fails because a slot keeps no copy of its font, so each font
      // selection creates a new object. Older fonts are freed by the same limit as pens and
      // brushes.
      case MetaOp::SelectFont: Select(kFont, [](const Slot&) { return false; }, [&](int slot) { CreateFont(slot, *r.font); }); return;
      // The selection is saved along with the context because playing the record back restores the
      // selected objects too, and later selections are skipped by comparing with m_current.
      case MetaOp::SaveDC: m_saved.push_back(m_current); Emit(r); return;
      case MetaOp::RestoreDC: {
        // A negative level counts back from the newest save, a positive one from the oldest. With
        // three saves, -1 gives index 2 and 1 gives index 0.
        const int n = int(m_saved.size()), level = r.values[0] < 0 ? n + r.values[0] : r.values[0] - 1;
        if (level >= 0 && level < n) {
          m_current = m_saved[std::size_t(level)];
          // Restoring a level also discards it and every save made after it: with three saves,
          // restoring index 1 leaves one.
          m_saved.resize(std::size_t(level));
        }
        Emit(r);
        return;
      }
      case MetaOp::FillRect: {
        // A rectangle without outline fills one unit less: widen it by one.
        const PenData pen = Current(kPen).pen;
        const BrushData brush = Current(kBrush).brush;
        PenData none;
        none.style = PS_NULL;
        MetaRecord selectPen(MetaOp::SelectPen);
        selectPen.pen = &none;
        // Selecting through Record rather than writing the records directly keeps the slots,
        // m_current and the bounds' pen in step with what is written.
        Record(selectPen);
        MetaRecord selectBrush(MetaOp::SelectBrush);
        selectBrush.brush = r.brush;
        Record(selectBrush);
        const auto& v = r.values;
        // The corners are sorted first so that the added unit always enlarges the rectangle: (30,
        // 20, 10, 40) becomes (10, 20, 31, 41). Emit is called directly because Drawing has
        // already seen the FillRect; going through Record would report the same area again.
        Emit(MetaRecord(MetaOp::Rectangle, {std::min(v[0], v[2]), std::min(v[1], v[3]), std::max(v[0], v[2]) + 1, std::max(v[1], v[3]) + 1}));
        // Puts the earlier pen and brush back. Usually they are still in their slots and cost one
        // selection record each; if nothing was selected before, the default ones are created here
        // as real objects.
        selectPen.pen = &pen;
        Record(selectPen);
        selectBrush.brush = &brush;
        Record(selectBrush);
        return;
      }
      default: Emit(r);
    }
  }

 protected:
  // The Create methods write the creation record only. Select has already reserved the slot, and
  // it calls SelectSlot afterwards.
  virtual void CreatePen(int slot, const PenData& pen) = 0;
  virtual void CreateBrush(int slot, const BrushData& brush) = 0;
  virtual void CreateFont(int slot, const LOGFONT& font) = 0;
  virtual void SelectSlot(int slot) = 0;
  virtual void DeleteSlot(int slot) = 0;
  virtual void Emit(const MetaRecord& record) = 0;
  // The first slot number the format uses (EMF keeps 0 for the metafile itself).
  virtual int FirstSlot() const = 0;
  // Each call as the context reports it, before it is applied.
  virtual void Drawing(const MetaRecord&) {}

  // One more than the highest slot number used so far. Freed slots stay in the vector, so this is
  // the table size a reader needs, not the number of live objects.
  int SlotCount() const { return int(m_slots.size()); }
  // Logical widths of each character of a text as the context measures them.
  std::vector<int> Advances(const std::string& text) const {
    // Each width is the difference between the extents of two successive prefixes, so the widths
    // add up exactly to the extent of the whole text. If "A" measures 7 and "AV" 12, the result is
    // 7 and 5. One entry is made per byte, matching the one UTF-16 unit per byte of the enhanced
    // writer.
    std::vector<int> advances;
    int previous = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
      const int width = m_dc.GetTextExtent(CString(text.substr(0, i))).cx;
      advances.push_back(width - previous);
      previous = width;
    }
    return advances;
  }

  CDC& m_dc;

 private:
  enum Kind { kPen, kBrush, kFont };
  // Objects no longer selected stay in their slots, up to this many of a kind, so that selecting
  // an equal one again (drawing code makes a new pen for every line and puts the old one back)
  // is one selection record.
  static constexpr int kKeptObjects = 8;

  struct Slot {
    // A freed slot keeps its old pen or brush data, so a search must test this flag before
    // comparing contents.
    bool used = false;
    Kind kind = kPen;
    // Value of m_uses at the last selection; the smallest among the unselected objects of a kind
    // marks the one to delete.
    unsigned lastUse = 0;
    PenData pen;
    BrushData brush;
  };

  // Must cover every pen property the writers put out: a field left out would let a different pen
  // be taken for the kept one and its creation record be skipped.
  static bool SamePen(const PenData& a, const PenData& b) {
    return a.style == b.style && a.width == b.width && a.geometric == b.geometric && a.endCap == b.endCap &&
           a.join == b.join && a.color == b.color && a.userStyle == b.userStyle;
  }
  static bool SameBrush(const BrushData& a, const BrushData& b) {
    return a.style == b.style && a.color == b.color && a.hatch == b.hatch && a.pattern == b.pattern;
  }

  // The selected object of a kind; the default ones (black pen, white brush) before any selection.
  const Slot& Current(Kind kind) const {
    static const Slot kNone{false, kPen, 0, PenData{}, BrushData{BS_SOLID, RGB(255, 255, 255), HS_HORIZONTAL, nullptr}};
    // -1 means no selection has been recorded for this kind. The reference returned for a real
    // slot holds only until m_slots is next resized.
    const int slot = m_current[std::size_t(kind)];
    return slot >= 0 ? m_slots[std::size_t(slot)] : kNone;
  }

  void SelectPen(const PenData& pen) {
    // The slot takes its copy of the pen after the creation record is written; later selections
    // are compared with that copy, so the caller's object need not live on.
    Select(kPen, [&](const Slot& s) { return SamePen(s.pen, pen); }, [&](int slot) {
      CreatePen(slot, pen);
      m_slots[std::size_t(slot)].pen = pen;
    });
  }

  void SelectBrush(const BrushData& brush) {
    Select(kBrush, [&](const Slot& s) { return SameBrush(s.brush, brush); }, [&](int slot) {
      CreateBrush(slot, brush);
      m_slots[std::size_t(slot)].brush = brush;
    });
  }

  // Common path of all selections. An object already selected writes nothing; one still kept
  // writes a selection record; a new one writes a creation and a selection record, and possibly a
  // deletion of the oldest kept object.
  template <class Equal, class Create>
  void Select(Kind kind, Equal&& equal, Create&& create) {
    const int current = m_current[std::size_t(kind)];
    if (current >= 0 && equal(m_slots[std::size_t(current)])) return;
    const int kept = FindKept(kind, equal);
    int slot = kept;
    if (slot < 0) {
      // The lowest free slot is required, not merely convenient: WMF creation records carry no
      // number, and a reader puts each new object in its lowest free entry. Any other choice would
      // make later selections name the wrong object.
      slot = FirstSlot();
      while (slot < SlotCount() && m_slots[std::size_t(slot)].used) ++slot;
      // The enhanced format's first object takes slot 1, so the vector grows to 2 and entry 0
      // stays unused.
      if (slot >= SlotCount()) m_slots.resize(std::size_t(slot) + 1);
      m_slots[std::size_t(slot)].used = true;
      m_slots[std::size_t(slot)].kind = kind;
      create(slot);
    }
    // Selecting comes before any deletion, since the object being replaced may itself be the one
    // to drop and must not be deleted while still selected.
    SelectSlot(slot);
    m_slots[std::size_t(slot)].lastUse = ++m_uses;
    m_current[std::size_t(kind)] = slot;
    // Only a newly created object adds to the stock, so reselecting a kept one needs no check. At
    // most one object is deleted per creation.
    if (slot != kept) DropOldestKept(kind);
  }

  template <class Equal>
  int FindKept(Kind kind, Equal&& equal) const {
    // Selected slots are searched too, including those held only by a saved state; selecting such
    // an object again is valid.
    for (int slot = FirstSlot(); slot < SlotCount(); ++slot) {
      const Slot& s = m_slots[std::size_t(slot)];
      if (s.used && s.kind == kind && equal(s)) return slot;
    }
    return -1;
  }

  bool Selected(int slot) const {
    // Slot numbers are shared by all kinds, so finding the number in any of the three entries is
    // enough.
    const auto holds = [&](const std::array<int, 3>& state) { return std::find(state.begin(), state.end(), slot) != state.end(); };
    return holds(m_current) || std::any_of(m_saved.begin(), m_saved.end(), holds);
  }

  // Deletes the least recently used unselected object of a kind once more than kKeptObjects
  // are kept; a saved state may still select an object, which is never deleted.
  void DropOldestKept(Kind kind) {
    int kept = 0, oldest = -1;
    for (int slot = FirstSlot(); slot < SlotCount(); ++slot) {
      const Slot& s = m_slots[std::size_t(slot)];
      if (!s.used || s.kind != kind || Selected(slot)) continue;
      ++kept;
      if (oldest < 0 || s.lastUse < m_slots[std::size_t(oldest)].lastUse) oldest = slot;
    }
    // With eight unselected pens nothing happens; a ninth makes the one with the smallest lastUse
    // go. The object just created is already in m_current and is therefore not counted.
    if (kept <= kKeptObjects) return;
    DeleteSlot(oldest);
    m_slots[std::size_t(oldest)].used = false;
  }

  // Slot numbers, or -1 for the default object. These must mirror what a reader has selected at
  // this point of the file, or Select would leave out records that are needed.
  std::array<int, 3> m_current{-1, -1, -1};  // by Kind
  std::vector<std::array<int, 3>> m_saved;
  std::vector<Slot> m_slots;
  unsigned m_uses = 0;
};

namespace {

// Enhanced metafile ------------------------------------------------------------------------------

enum : std::uint32_t {
  EMR_HEADER = 1, EMR_POLYBEZIER = 2, EMR_POLYGON = 3, EMR_POLYLINE = 4, EMR_POLYPOLYGON = 8, EMR_SETWINDOWEXTEX = 9,
  EMR_SETWINDOWORGEX = 10, EMR_SETVIEWPORTEXTEX = 11, EMR_SETVIEWPORTORGEX = 12, EMR_EOF = 14, EMR_SETPIXELV = 15,
  EMR_SETMAPMODE = 17, EMR_SETBKMODE = 18, EMR_SETPOLYFILLMODE = 19, EMR_SETROP2 = 20, EMR_SETSTRETCHBLTMODE = 21,
  EMR_SETTEXTALIGN = 22, EMR_SETTEXTCOLOR = 24, EMR_SETBKCOLOR = 25, EMR_MOVETOEX = 27, EMR_EXCLUDECLIPRECT = 29,
  EMR_INTERSECTCLIPRECT = 30, EMR_SAVEDC = 33, EMR_RESTOREDC = 34, EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39, EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43, EMR_ROUNDRECT = 44,
  EMR_ARC = 45, EMR_CHORD = 46, EMR_PIE = 47, EMR_LINETO = 54, EMR_EXTSELECTCLIPRGN = 75, EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82, EMR_EXTTEXTOUTW = 84, EMR_EXTCREATEPEN = 95,
};

class EmfWriter : public MetaWriter {
 public:
  // A caller's frame is copied and later written as given, in units of 0.01 mm. Without one,
  // Finish derives the frame from the drawn bounds.
  EmfWriter(CDC& dc, std::string description, const RECT* frame, SIZE devicePixels, SIZE deviceMM)
      : MetaWriter(dc), m_bounds(dc), m_description(std::move(description)), m_devicePixels(devicePixels), m_deviceMM(deviceMM) {
    if (frame) m_frame = *frame;
  }

  // Closes the record stream and puts the header in front of it. The header is built last, in a
  // buffer of its own, because it holds the bounds, the total size and the record and slot counts,
  // all known only once recording has ended.
  std::vector<BYTE> Finish() override {
    const CRect bounds = m_bounds.Rect();
    Begin(EMR_EOF);
    m_out.U32(0);
    m_out.U32(16);
    // The end record repeats its own size as its last field: 8 bytes of type and size plus three
    // values of 4 make 20.
    m_out.U32(20);
    End();
    Bytes file;
    const std::u16string description = ToUtf16(m_description);
    // 108 fixed bytes, then the description padded to four: five characters take 10 bytes, rounded
    // to 12, for a header of 120.
    const std::uint32_t headerSize = 108 + std::uint32_t((description.size() * 2 + 3) & ~std::size_t(3));
    CRect frame = m_frame ? *m_frame : CRect();
    // Multiplying before dividing keeps the precision of the integer arithmetic. On a device 1920
    // pixels and 508 mm wide, a right edge at 192 gives 192 * 508 * 100 / 1920 = 5080, or 50.8 mm.
    if (!m_frame) {
      // Device pixels to 0.01 mm of the reference device.
      frame = CRect(bounds.left * m_deviceMM.cx * 100 / m_devicePixels.cx, bounds.top * m_deviceMM.cy * 100 / m_devicePixels.cy,
                    bounds.right * m_deviceMM.cx * 100 / m_devicePixels.cx, bounds.bottom * m_deviceMM.cy * 100 / m_devicePixels.cy);
    }
    file.U32(EMR_HEADER);
    file.U32(headerSize);
    // The header's bounds include their last row and column, while MetaBounds excludes them, hence
    // the minus one. An empty rectangle comes out with right and bottom one below left and top.
    for (int v : {bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1}) file.I32(v);
    for (int v : {frame.left, frame.top, frame.right, frame.bottom}) file.I32(v);
    file.U32(0x464D4520);  // " EMF"
    file.U32(0x10000);
    file.U32(headerSize + std::uint32_t(m_out.Size()));
    // End has counted the records in m_out, the end record among them; the added one is the
    // header, which is written without Begin and End.
    file.U32(m_records + 1);
    // The count includes entry 0, which stands for the metafile, so it is 1 even when no object
    // was created.
    file.U16(unsigned(std::max(1, SlotCount())));
    file.U16(0);
    file.U32(std::uint32_t(description.size()));
    // The text starts right after the fixed part; with no description both length and offset are
    // zero.
    file.U32(description.empty() ? 0 : 108);
    file.U32(0);  // palette entries
    file.I32(m_devicePixels.cx);
    file.I32(m_devicePixels.cy);
    file.I32(m_deviceMM.cx);
    file.I32(m_deviceMM.cy);
    file.U32(0);  // no pixel format
    file.U32(0);
    file.U32(0);  // not OpenGL
    // The device size once more, in micrometres.
    file.I32(m_deviceMM.cx * 1000);
    file.I32(m_deviceMM.cy * 1000);
    for (char16_t c : description) file.U16(c);
    file.PadTo4();
    file.Raw(m_out.Data().data(), m_out.Size());
    return std::move(file.Data());
  }

 protected:
  int FirstSlot() const override { return 1; }
  void Drawing(const MetaRecord& r) override { m_bounds.Add(r); }

  void CreatePen(int slot, const PenData& pen) override {
    // A simple pen fits the short record, which has room for style, width and colour only.
    // Geometric pens, with their caps and joins, and pens with their own dash lengths need the
    // extended one.
    if (!pen.geometric && pen.userStyle.empty()) {
      Begin(EMR_CREATEPEN);
      m_out.U32(std::uint32_t(slot));
      m_out.U32(std::uint32_t(pen.style));
      // The width is stored as a point whose y is unused, so a zero follows.
      m_out.I32(pen.width);
      m_out.I32(0);
      m_out.U32(pen.color);
      End();
      return;
    }
    Begin(EMR_EXTCREATEPEN);
    m_out.U32(std::uint32_t(slot));
    m_out.U32(0); m_out.U32(0); m_out.U32(0); m_out.U32(0);  // no brush bitmap
    m_out.U32(std::uint32_t(pen.style | pen.endCap | pen.join | (pen.geometric ? PS_GEOMETRIC : 0)));
    m_out.I32(pen.width);
    m_out.U32(BS_SOLID);
    m_out.U32(pen.color);
    m_out.U32(0);
    // The dash count and lengths end the record; for a geometric pen without its own dashes the
    // count is zero and nothing follows.
    m_out.U32(std::uint32_t(pen.userStyle.size()));
    for (DWORD length : pen.userStyle) m_out.U32(length);
    End();
  }

  void CreateBrush(int slot, const BrushData& brush) override {
    Begin(EMR_CREATEBRUSHINDIRECT);
    m_out.U32(std::uint32_t(slot));
    // Pattern brushes have no indirect form: they are kept as a solid brush of their colour.
    m_out.U32(brush.style == BS_PATTERN ? BS_SOLID : brush.style);
    m_out.U32(brush.color);
    m_out.U32(std::uint32_t(brush.hatch));
    End();
  }

  void CreateFont(int slot, const LOGFONT& font) override {
    Begin(EMR_EXTCREATEFONTINDIRECTW);
    m_out.U32(std::uint32_t(slot));
    for (LONG v : {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight}) m_out.I32(v);
    for (BYTE v : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                   font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
      m_out.U8(v);
    // strnlen bounds the read in case the name fills the whole array without a closing zero.
    const std::u16string face = ToUtf16(std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
    // The name always takes LF_FACESIZE units: the rest is filled with zeros, and the last unit is
    // zero even for a name that is too long.
    for (int i = 0; i < LF_FACESIZE; ++i) m_out.U16(i < int(face.size()) && i < LF_FACESIZE - 1 ? face[std::size_t(i)] : 0);
    End();
  }

  void SelectSlot(int slot) override { Simple(EMR_SELECTOBJECT, {slot}); }
  void DeleteSlot(int slot) override { Simple(EMR_DELETEOBJECT, {slot}); }

  void Emit(const MetaRecord& r) override {
    const auto& v = r.values;
    switch (r.op) {
      case MetaOp::SetMapMode: Simple(EMR_SETMAPMODE, v); break;
      case MetaOp::SetWindowOrg: Simple(EMR_SETWINDOWORGEX, v); break;
      case MetaOp::SetWindowExt: Simple(EMR_SETWINDOWEXTEX, v); break;
      case MetaOp::SetViewportOrg: Simple(EMR_SETVIEWPORTORGEX, v); break;
      case MetaOp::SetViewportExt: Simple(EMR_SETVIEWPORTEXTEX, v); break;
      case MetaOp::SaveDC: Simple(EMR_SAVEDC, {}); break;
      case MetaOp::RestoreDC: Simple(EMR_RESTOREDC, v); break;
      case MetaOp::IntersectClipRect: Simple(EMR_INTERSECTCLIPRECT, v); break;
      case MetaOp::ExcludeClipRect: Simple(EMR_EXCLUDECLIPRECT, v); break;
      // A region of zero bytes combined with RGN_COPY removes the clip. That differs from a region
      // holding no rectangles, which clips everything away.
      case MetaOp::ResetClip: Simple(EMR_EXTSELECTCLIPRGN, {0, RGN_COPY}); break;
      case MetaOp::SelectClipRegion: Region(v); break;
      case MetaOp::SetTextColor: Simple(EMR_SETTEXTCOLOR, v); break;
      case MetaOp::SetBkColor: Simple(EMR_SETBKCOLOR, v); break;
      case MetaOp::SetBkMode: Simple(EMR_SETBKMODE, v); break;
      case MetaOp::SetTextAlign: Simple(EMR_SETTEXTALIGN, v); break;
      case MetaOp::SetROP2: Simple(EMR_SETROP2, v); break;
      case MetaOp::SetPolyFillMode: Simple(EMR_SETPOLYFILLMODE, v); break;
      case MetaOp::SetStretchBltMode: Simple(EMR_SETSTRETCHBLTMODE, v); break;
      case MetaOp::MoveTo: Simple(EMR_MOVETOEX, v); break;
      case MetaOp::LineTo: Simple(EMR_LINETO, v); break;
      case MetaOp::Rectangle: Simple(EMR_RECTANGLE, v); break;
      case MetaOp::Ellipse: Simple(EMR_ELLIPSE, v); break;
      case MetaOp::RoundRect: Simple(EMR_ROUNDRECT, v); break;
      case MetaOp::Arc: Simple(EMR_ARC, v); break;
      case MetaOp::Pie: Simple(EMR_PIE, v); break;
      case MetaOp::Chord: Simple(EMR_CHORD, v); break;
      case MetaOp::SetPixel: Simple(EMR_SETPIXELV, v); break;
      case MetaOp::Polyline: Points(EMR_POLYLINE, v); break;
      case MetaOp::Polygon: Points(EMR_POLYGON, v); break;
      case MetaOp::PolyBezier: Points(EMR_POLYBEZIER, v); break;
      case MetaOp::PolyPolygon: {
        const int polygons = v[0];
        int total = 0;
        // The values are the number of polygons, the point count of each, then all coordinates.
        // For {2, 3, 4, ...} the total is 7, and the 14 coordinates start at index 3.
        for (int i = 0; i < polygons; ++i) total += v[std::size_t(1 + i)];
        Begin(EMR_POLYPOLYGON);
        Bounds(v.begin() + 1 + polygons, total);
        m_out.U32(std::uint32_t(polygons));
        m_out.U32(std::uint32_t(total));
        for (int i = 0; i < polygons; ++i) m_out.I32(v[std::size_t(1 + i)]);
        for (int i = 0; i < 2 * total; ++i) m_out.I32(v[std::size_t(1 + polygons + i)]);
        End();
        break;
      }
      case MetaOp::TextOut: Text(r); break;
      case MetaOp::StretchPixels: Pixels(r); break;
      default: break;
    }
  }

 private:
  // Yields exactly one unit per input byte, as every Windows-1252 character fits in one. Zeros
  // within the text are kept, which the description needs to separate its names.
  static std::u16string ToUtf16(const std::string& cp1252) {
    std::u16string out;
    for (unsigned char c : cp1252) out.push_back(char16_t(kv::Cp1252ToCodePoint(c)));
    return out;
  }
  // Opens a record: type first, then a zero that End replaces with the size. There is one m_start,
  // so records can't be nested and each Begin needs its End before the next.
  void Begin(std::uint32_t type) {
    m_start = m_out.Size();
    m_out.U32(type);
    m_out.U32(0);
  }
  void End() {
    m_out.PadTo4();
    // The size sits 4 bytes into the record and covers type, size and padding: an object selection
    // comes to 12.
    m_out.PatchU32(m_start + 4, std::uint32_t(m_out.Size() - m_start));
    ++m_records;
  }
  void Simple(std::uint32_t type, const std::vector<int>& values) {
    Begin(type);
    for (int v : values) m_out.I32(v);
    End();
  }
  // The bounds field of point records: left unset (zero) means "not computed", as readers accept.
  void Bounds(std::vector<int>::const_iterator, int) { for (int i = 0; i < 4; ++i) m_out.I32(0); }
  // The first value is the point count and the rest are coordinate pairs. A triangle takes 8 + 16
  // + 4 + 24 = 52 bytes.
  void Points(std::uint32_t type, const std::vector<int>& v) {
    Begin(type);
    Bounds(v.begin() + 1, v[0]);
    m_out.U32(std::uint32_t(v[0]));
    for (std::size_t i = 1; i < v.size(); ++i) m_out.I32(v[i]);
    End();
  }
  // A clip region: its rectangles as region data (a 32-byte header, then the rectangles).
  void Region(const std::vector<int>& v) {
    // The first value is the combine mode, followed by four numbers per rectangle; nine values
    // therefore mean two rectangles and 32 + 32 = 64 bytes of region data.
    const std::uint32_t count = std::uint32_t((v.size() - 1) / 4);
    CRect box;
    for (std::uint32_t i = 0; i < count; ++i) {
      const CRect r(v[1 + 4 * i], v[2 + 4 * i], v[3 + 4 * i], v[4 + 4 * i]);
      // Starts from an empty box, which UnionRect ignores, so the first rectangle isn't stretched
      // to the origin.
      box.UnionRect(box, r);
    }
    Begin(EMR_EXTSELECTCLIPRGN);
    m_out.U32(32 + 16 * count);
    m_out.U32(std::uint32_t(v[0]));
    m_out.U32(32);
    m_out.U32(1);  // rectangles
    m_out.U32(count);
    m_out.U32(16 * count);
    for (int b : {box.left, box.top, box.right, box.bottom}) m_out.I32(b);
    for (std::size_t i = 1; i < v.size(); ++i) m_out.I32(v[i]);
    End();
  }
  void Text(const MetaRecord& r) {
    const std::u16string text = ToUtf16(r.text);
    const std::vector<int> advances = Advances(r.text);
    // Other option bits are dropped because they could change how a reader takes the string, which
    // is always written as plain characters.
    const UINT options = UINT(r.values[2]) & (ETO_OPAQUE | ETO_CLIPPED);
    Begin(EMR_EXTTEXTOUTW);
    for (int i = 0; i < 4; ++i) m_out.I32(0);
    m_out.U32(1);  // compatible graphics mode
    m_out.F32(0);
    m_out.F32(0);
    m_out.I32(r.values[0]);
    m_out.I32(r.values[1]);
    m_out.U32(std::uint32_t(text.size()));
    // Offset of the string from the record's start: type and size (8), bounds, mode and scales
    // (28), then the text fields (40). The sum must follow any change to the fields written here.
    const std::size_t fixed = 8 + 28 + 40;
    const std::size_t stringBytes = (text.size() * 2 + 3) & ~std::size_t(3);
    m_out.U32(std::uint32_t(fixed));
    m_out.U32(options);
    // The rectangle has meaning only with one of the two options and is present only when the call
    // supplied it; its place in the record is filled either way.
    for (std::size_t i = 0; i < 4; ++i) m_out.I32(options && r.values.size() >= 7 ? r.values[3 + i] : 0);
    // The widths follow the padded string. For "abc", 6 bytes round to 8, so they start at 76 + 8
    // = 84.
    m_out.U32(std::uint32_t(fixed + stringBytes));
    for (char16_t c : text) m_out.U16(c);
    m_out.PadTo4();
    for (int a : advances) m_out.I32(a);
    End();
  }
  void Pixels(const MetaRecord& r) {
    const auto& v = r.values;  // x, y, width, height, pixel width, pixel height, alpha, rop
    Begin(EMR_STRETCHDIBITS);
    for (int i = 0; i < 4; ++i) m_out.I32(0);
    m_out.I32(v[0]);
    m_out.I32(v[1]);
    m_out.I32(0);
    m_out.I32(0);
    // The source rectangle is the whole bitmap, from (0, 0) to its pixel size; the target size in
    // v[2] and v[3] comes further down and may differ, which scales the picture.
    m_out.I32(v[4]);
    m_out.I32(v[5]);
    // Position of the four offset and size fields, written as zeros first and patched once
    // AppendDib has reported its sizes.
    const std::size_t offsets = m_out.Size();
    for (int i = 0; i < 4; ++i) m_out.U32(0);
    m_out.U32(0);  // DIB_RGB_COLORS
    m_out.U32(std::uint32_t(v[7]));
    m_out.I32(v[2]);
    m_out.I32(v[3]);
    const std::size_t header = m_out.Size();
    std::size_t headerSize = 0, bitsSize = 0;
    AppendDib(m_out, r.pixels, v[4], v[5], v[6] != 0, &headerSize, &bitsSize);
    // Offsets count from the record's start, not the buffer's. The bitmap header lands at 80 and
    // the pixels at 120.
    m_out.PatchU32(offsets, std::uint32_t(header - m_start));
    m_out.PatchU32(offsets + 4, std::uint32_t(headerSize));
    m_out.PatchU32(offsets + 8, std::uint32_t(header - m_start + headerSize));
    m_out.PatchU32(offsets + 12, std::uint32_t(bitsSize));
    End();
  }

  MetaBounds m_bounds;
  Bytes m_out;
  // Start of the open record, set by Begin; End and the offsets in Pixels are measured from it.
  std::size_t m_start = 0;
  std::uint32_t m_records = 0;
  std::string m_description;
  std::optional<CRect> m_frame;
  SIZE m_devicePixels, m_deviceMM;
};

// Windows metafile -------------------------------------------------------------------------------

enum : unsigned {
  META_SAVEDC = 0x001E, META_SETBKMODE = 0x0102, META_SETMAPMODE = 0x0103, META_SETROP2 = 0x0104,
  META_SETPOLYFILLMODE = 0x0106, META_SETSTRETCHBLTMODE = 0x0107, META_RESTOREDC = 0x0127, META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E, META_DELETEOBJECT = 0x01F0, META_SETBKCOLOR = 0x0201, META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C, META_SETVIEWPORTORG = 0x020D, META_SETVIEWPORTEXT = 0x020E,
  META_LINETO = 0x0213, META_MOVETO = 0x0214, META_CREATEPENINDIRECT = 0x02FA, META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC, META_POLYGON = 0x0324, META_POLYLINE = 0x0325, META_EXCLUDECLIPRECT = 0x0415,
  META_INTERSECTCLIPRECT = 0x0416, META_ELLIPSE = 0x0418, META_RECTANGLE = 0x041B, META_SETPIXEL = 0x041F,
  META_TEXTOUT = 0x0521, META_POLYPOLYGON = 0x0538, META_ROUNDRECT = 0x061C, META_ARC = 0x0817, META_PIE = 0x081A,
  META_CHORD = 0x0830, META_STRETCHDIB = 0x0F43,
};

class WmfWriter : public MetaWriter {
 public:
  using MetaWriter::MetaWriter;

  // Ends the stream with an empty record and prepends the 18-byte header, which needs the final
  // size, slot count and largest record. No bounds or frame are stored in this format's output.
  std::vector<BYTE> Finish() override {
    Begin(0);  // end of file
    End();
    Bytes file;
    file.U16(1);  // in memory
    file.U16(9);
    file.U16(0x0300);
    // Sizes are in 16-bit words: 9 for the header plus half the bytes of the records. The division
    // is exact because End pads each record to an even length.
    file.U32(std::uint32_t(9 + m_out.Size() / 2));
    file.U16(unsigned(std::max(1, SlotCount())));
    file.U32(m_maxRecord);
    file.U16(0);
    file.Raw(m_out.Data().data(), m_out.Size());
    return std::move(file.Data());
  }

 protected:
  int FirstSlot() const override { return 0; }

  // The slot number goes unused: the record has no field for it, and a reader assigns the lowest
  // free entry, the same one Select picked.
  void CreatePen(int, const PenData& pen) override {
    Begin(META_CREATEPENINDIRECT);
    // No dash patterns here: user-styled pens are kept solid, caps and joins as flags.
    const int style = pen.style == PS_USERSTYLE ? PS_SOLID : pen.style;
    m_out.U16(unsigned(style | pen.endCap | pen.join));
    m_out.I16(pen.width);
    m_out.I16(0);
    m_out.U32(pen.color);
    End();
  }

  void CreateBrush(int, const BrushData& brush) override {
    Begin(META_CREATEBRUSHINDIRECT);
    m_out.U16(brush.style == BS_PATTERN ? BS_SOLID : brush.style);
    m_out.U32(brush.color);
    m_out.U16(unsigned(brush.hatch));
    End();
  }

  // The sizes are clamped to 16 bits and the face name stays in its single-byte form, unlike in
  // the enhanced writer.
  void CreateFont(int, const LOGFONT& font) override {
    Begin(META_CREATEFONTINDIRECT);
    for (LONG v : {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight}) m_out.I16(v);
    for (BYTE v : {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
                   font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily})
      m_out.U8(v);
    char face[LF_FACESIZE] = {};
    // Copies one byte less than the array holds; its zero initialisation then guarantees a closing
    // zero.
    std::memcpy(face, font.lfFaceName, LF_FACESIZE - 1);
    m_out.Raw(face, LF_FACESIZE);
    End();
  }

  void SelectSlot(int slot) override { Words(META_SELECTOBJECT, {slot}); }
  void DeleteSlot(int slot) override { Words(META_DELETEOBJECT, {slot}); }

  void Emit(const MetaRecord& r) override {
    const auto& v = r.values;
    // This format stores a call's arguments last to first: MoveTo(10, 20) is written as 20, 10,
    // and a rectangle as bottom, right, top, left. Point lists are the exception and keep their
    // order, so they go through Words as they are.
    auto reversed = [&](unsigned function) { Words(function, std::vector<int>(v.rbegin(), v.rend())); };
    switch (r.op) {
      case MetaOp::SetMapMode: Words(META_SETMAPMODE, v); break;
      case MetaOp::SetWindowOrg: reversed(META_SETWINDOWORG); break;
      case MetaOp::SetWindowExt: reversed(META_SETWINDOWEXT); break;
      case MetaOp::SetViewportOrg: reversed(META_SETVIEWPORTORG); break;
      case MetaOp::SetViewportExt: reversed(META_SETVIEWPORTEXT); break;
      case MetaOp::SaveDC: Words(META_SAVEDC, {}); break;
      case MetaOp::RestoreDC: Words(META_RESTOREDC, v); break;
      case MetaOp::IntersectClipRect: reversed(META_INTERSECTCLIPRECT); break;
      case MetaOp::ExcludeClipRect: reversed(META_EXCLUDECLIPRECT); break;
      // Colours need all 32 bits. Through Words, white (0xFFFFFF) would be clamped to 32767.
      case MetaOp::SetTextColor: Colour(META_SETTEXTCOLOR, COLORREF(v[0])); break;
      case MetaOp::SetBkColor: Colour(META_SETBKCOLOR, COLORREF(v[0])); break;
      case MetaOp::SetBkMode: Words(META_SETBKMODE, v); break;
      case MetaOp::SetTextAlign: Words(META_SETTEXTALIGN, v); break;
      case MetaOp::SetROP2: Words(META_SETROP2, v); break;
      case MetaOp::SetPolyFillMode: Words(META_SETPOLYFILLMODE, v); break;
      case MetaOp::SetStretchBltMode: Words(META_SETSTRETCHBLTMODE, v); break;
      case MetaOp::MoveTo: reversed(META_MOVETO); break;
      case MetaOp::LineTo: reversed(META_LINETO); break;
      case MetaOp::Rectangle: reversed(META_RECTANGLE); break;
      case MetaOp::Ellipse: reversed(META_ELLIPSE); break;
      case MetaOp::RoundRect: reversed(META_ROUNDRECT); break;
      case MetaOp::Arc: reversed(META_ARC); break;
      case MetaOp::Pie: reversed(META_PIE); break;
      case MetaOp::Chord: reversed(META_CHORD); break;
      case MetaOp::SetPixel: {
        Begin(META_SETPIXEL);
        m_out.U32(std::uint32_t(v[2]));
        m_out.I16(v[1]);
        m_out.I16(v[0]);
        End();
        break;
      }
      case MetaOp::Polyline: Words(META_POLYLINE, v); break;
      case MetaOp::Polygon: Words(META_POLYGON, v); break;
      case MetaOp::PolyBezier: {
        // No curves in this format: the control polygon's curve as a polyline of 16 steps per piece.
        std::vector<int> points{0};
        // Pieces share their end points, so the index moves by three and a piece needs four
        // points. Seven points make two pieces; fewer than four make none.
        for (std::size_t i = 0; i + 3 < std::size_t(v[0]); i += 3) {
          auto at = [&](std::size_t k, int axis) { return double(v[1 + 2 * (i + k) + std::size_t(axis)]); };
          // Later pieces leave out step 0, which repeats the last point of the one before. Two
          // pieces thus give 17 + 16 = 33 points.
          for (int step = i == 0 ? 0 : 1; step <= 16; ++step) {
            const double t = step / 16.0, u = 1 - t;
            // The cubic Bernstein weights per axis. At step 8 they are 1/8, 3/8, 3/8 and 1/8, so x
            // values 0, 0, 16, 16 give 6 + 2 = 8.
            for (int axis = 0; axis < 2; ++axis)
              points.push_back(int(std::lround(u * u * u * at(0, axis) + 3 * u * u * t * at(1, axis) +
                                               3 * u * t * t * at(2, axis) + t * t * t * at(3, axis))));
            ++points[0];
          }
        }
        Words(META_POLYLINE, points);
        break;
      }
      case MetaOp::PolyPolygon: Words(META_POLYPOLYGON, v); break;
      case MetaOp::TextOut: {
        Begin(META_TEXTOUT);
        m_out.U16(unsigned(r.text.size()));
        m_out.Raw(r.text.data(), r.text.size());
        // An odd-length text is followed by a zero byte, so that the coordinates start on a whole
        // word; the length field keeps the true count.
        m_out.PadTo2();
        m_out.I16(v[1]);
        m_out.I16(v[0]);
        End();
        break;
      }
      case MetaOp::StretchPixels: {
        Begin(META_STRETCHDIB);
        m_out.U32(std::uint32_t(v[7]));
        m_out.U16(0);  // DIB_RGB_COLORS
        // Source height and width, source origin, then target height, width, y and x: the
        // arguments in reverse, as elsewhere.
        for (int value : {v[5], v[4], 0, 0, v[3], v[2], v[1], v[0]}) m_out.I16(value);
        std::size_t headerSize = 0, bitsSize = 0;
        // Always 24 bits: the alpha flag in v[6] is not used. The record has no offset fields
        // either, so the sizes returned are dropped and the bitmap simply follows the arguments.
        AppendDib(m_out, r.pixels, v[4], v[5], false, &headerSize, &bitsSize);
        End();
        break;
      }
      default: break;
    }
  }

 private:
  // Here the size comes first and the function second, the reverse of the enhanced layout, so End
  // patches at m_start itself.
  void Begin(unsigned function) {
    m_start = m_out.Size();
    m_out.U32(0);
    m_out.U16(function);
  }
  void End() {
    m_out.PadTo2();
    // Size in words, including the three of size and function: a MoveTo has 4 + 2 + 4 = 10 bytes,
    // so 5. The largest one goes into the file header.
    const std::uint32_t words = std::uint32_t((m_out.Size() - m_start) / 2);
    m_out.PatchU32(m_start, words);
    m_maxRecord = std::max(m_maxRecord, words);
  }
  void Words(unsigned function, const std::vector<int>& values) {
    Begin(function);
    for (int v : values) m_out.I16(v);
    End();
  }
  void Colour(unsigned function, COLORREF colour) {
    Begin(function);
    m_out.U32(colour);
    End();
  }

  Bytes m_out;
  std::size_t m_start = 0;
  // Starts at the size of the end record, 6 bytes or 3 words, below which no record can fall.
  std::uint32_t m_maxRecord = 3;
};

}  // namespace
}  // namespace kv::gdi

using namespace kv::gdi;

CMetaFileDC::CMetaFileDC() = default;
// Defined here, where MetaWriter is a complete type, because destroying the owning m_writer
// pointer requires it.
CMetaFileDC::~CMetaFileDC() = default;

// Sets up the context for measuring and attaches the writer that matches the format. Fails,
// changing nothing, if the object already has a context.
bool CMetaFileDC::Start(bool enhanced, CDC* reference, LPCTSTR fileName, LPCRECT bounds, const std::string& description) {
  if (GetCairo()) return false;
  // Without a reference the screen is the reference device.
  const SIZE screen = kv::gdi::ScreenSize();
  const int width = reference ? reference->GetDeviceCaps(HORZRES) : int(screen.cx);
  const int height = reference ? reference->GetDeviceCaps(VERTRES) : int(screen.cy);
  const double dpi = reference ? reference->GetDeviceCaps(LOGPIXELSX) : 96.0;
  // Text is measured on an unbounded recording; nothing is painted on it (the writers keep the
  // records, and the enhanced one its bounds).
  cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(recording);
  // The cairo context holds its own reference to the surface, so this gives up only the local one
  // and the surface lives as long as the context.
  cairo_surface_destroy(recording);
  InitTarget(cr, true, Target::Metafile, width, height, dpi, dpi);
  // A Windows metafile has no attribute context; an enhanced one asks its reference device.
  if (enhanced && reference) SetAttribDC(reference->GetSafeHdc());
  else ClearAttribDC();
  const SIZE pixels{width, height};
  // The physical size is worked out from pixels and resolution, rounded to whole millimetres: at
  // 96 dpi, 1920 pixels give 508 and 1080 give 285.75, stored as 286. The horizontal resolution
  // serves both directions.
  const SIZE millimetres{LONG(width * 25.4 / dpi + 0.5), LONG(height * 25.4 / dpi + 0.5)};
  if (enhanced) m_writer = std::make_unique<EmfWriter>(*this, description, bounds, pixels, millimetres);
  else m_writer = std::make_unique<WmfWriter>(*this);
  // The context gets a plain pointer while m_writer keeps ownership, so Finish must detach the
  // recorder before it destroys the writer.
  SetRecorder(m_writer.get());
  // An empty name means the result stays in memory only.
  m_fileName = fileName ? CString(fileName) : CString();
  return true;
}

BOOL CMetaFileDC::Create(LPCTSTR fileName) { return Start(false, nullptr, fileName, nullptr, {}); }

BOOL CMetaFileDC::CreateEnhanced(CDC* reference, LPCTSTR fileName, LPCRECT bounds, LPCTSTR description,
                                 int descriptionLength) {
  std::string text;
  if (description) {
    if (descriptionLength >= 0) {
      // An explicit length is taken as given, with any zeros inside it, so it must not exceed the
      // caller's buffer.
      text.assign(description, std::size_t(descriptionLength));
    } else {
      // Two names each ending with a zero, and a final zero.
      const char* p = description;
      while (*p) p += std::strlen(p) + 1;
      // The final zero is included. For "App", zero, "Pic", zero, zero, the scan stops at index 8
      // and nine characters are kept.
      text.assign(description, std::size_t(p - description + 1));
    }
  }
  return Start(true, reference, fileName, bounds, text);
}

// Works once per Start: the writer is gone afterwards, so a second call returns false. The writer
// finishes before DeleteDC because it still refers to this context. The bytes stay in m_bytes even
// when writing the file fails and false is returned.
bool CMetaFileDC::Finish() {
  if (!m_writer || !GetCairo()) return false;
  SetRecorder(nullptr);
  m_bytes = m_writer->Finish();
  m_writer.reset();
  DeleteDC();
  return m_fileName.IsEmpty() || kv::WriteFileAtomically(m_fileName, m_bytes);
}

// The handle is this object's own address, so it is usable only while the object lives. Null means
// nothing was being recorded or the file could not be written.
HMETAFILE CMetaFileDC::Close() { return Finish() ? reinterpret_cast<HMETAFILE>(this) : nullptr; }
HENHMETAFILE CMetaFileDC::CloseEnhanced() { return Finish() ? reinterpret_cast<HENHMETAFILE>(this) : nullptr; }
