#pragma once
// CQ4Label: "Etiqueta", the model's information label: a panel with an optional icon, a bold title
// and a word-wrapped text, drawn as a bitmap at a 3D anchor, optionally above a small 3D marker (a
// pin or a ball). Every entity can carry one as its hover tooltip, and the document keeps one
// whose style comes from the user's settings. The panel's pixels are derived state, never stored.
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "Platform/Gdi/GdiTypes.h"

namespace kv {
class Profile;
}

// What the panel is drawn from.
struct LabelPanelStyle {
  int iconIndex = -1;
  int margin = 8;
  int transparency = 25;
  COLORREF bkColor1 = 0xffffff, bkColor2 = 8421504, borderColor = 6381921;
  CString title;
  LOGFONT titleFont{};
  COLORREF titleColor = 0x7f0000;
  CString text;
  LOGFONT textFont{};
  COLORREF textColor = 0;
};

// The panel's pixels: blue, green, red and alpha per pixel, bottom row first.
struct LabelBitmap {
  int width = 0, height = 0;
  std::vector<BYTE> pixels;
};

// No screen shows a wider or higher panel, and a record's font is never taller: a font of a
// million pixels would take seconds and gigabytes to paint, and Pango refuses sizes from some two
// million pixels on.
inline constexpr int kLargestLabelPanelSide = 4096;

// Draws the panel; false (and an empty bitmap) when the title and text are both empty or it has no
// size, or a side above kLargestLabelPanelSide. The options' style page draws its preview through
// it too.
bool DrawLabelBitmap(const LabelPanelStyle& style, LabelBitmap& out);

class CQ4Label : public CEntity {
  DECLARE_SERIAL(CQ4Label)

 public:
  // Label flags: drawn on top of the model (no depth test), kept inside the view.
  static constexpr DWORD kOnTop = 1, kKeptInView = 2;
  static constexpr int kPin = 0, kBall = 1;
  static constexpr char kStyleSection[] = "Settings\\Tooltips";

  CQ4Label();
  CQ4Label(const CVector& anchor, int iconIndex, int marker, const CString& title, const CString& text,
           DWORD labelFlags);
  ~CQ4Label() override;

  // ---- The label's own operations
  // Reads (load) or writes the style under "Settings\Tooltips"; the style word read, or the one given.
  int ExchangeStyle(const kv::Profile& profile, int style, bool load);
  void SetIconIndex(int index) { m_iconIndex = index; }
  // The title up to the first line feed, the text after it (trailing line feeds dropped); without
  // one the whole string is the text.
  void SetTitleAndText(const CString& text);
  // Icon 2 for "ERROR", else 1 for "AVISO" or "ADVERTENCIA", else 0; the position found or -1.
  int SetIconFromText(const CString& text);
  void SetTitle(const CString& title) { m_title = title; }
  bool SetText(const CString& text) override {
    m_text = text;
    return true;
  }
  void SetAnchor(const CVector& point);
  // The point becomes the panel's centre when the anchor is used as its corner.
  void SetAnchorCentred(const CVector& point);
  // 0 to 100 pixels.
  void SetMargin(int margin);
  void SetBkColors(COLORREF first, COLORREF second) {
    m_bkColor1 = first;
    m_bkColor2 = second;
  }
  void SetBkColor1(COLORREF colour) { m_bkColor1 = colour; }
  void SetBkColor2(COLORREF colour) { m_bkColor2 = colour; }
  // 0 to 100 percent.
  void SetPanelTransparency(int percent);
  void SetTitleColor(COLORREF colour) { m_titleColor = colour; }
  void SetTextColor(COLORREF colour) { m_textColor = colour; }
  // At most 31 characters, always ended.
  void SetTitleFontName(const CString& name);
  void SetTextFontName(const CString& name);
  // Points to a height at 96 pixels per inch; the height.
  int SetTitleSize(int points);
  int SetTextSize(int points);
  void SetMarker(int marker) { m_marker = marker; }
  void FreeBitmap();
  int BuildBitmap();
  bool HasBitmap() const { return !m_bitmap.pixels.empty(); }
  void SetLabelFlags(DWORD mask, bool on) { on ? m_labelFlags |= mask : m_labelFlags &= ~mask; }
  bool TestLabelFlags(DWORD mask) const { return (m_labelFlags & mask) == mask; }
  bool IsOnTop() const { return TestLabelFlags(kOnTop); }
  bool IsKeptInView() const { return TestLabelFlags(kKeptInView); }
  const CString& GetTitle() const { return m_title; }
  const CString& GetLabelText() const { return m_text; }
  int GetIconIndex() const { return m_iconIndex; }
  int GetMarker() const { return m_marker; }
  const CVector& GetAnchor() const { return m_anchor; }
  COLORREF GetTitleColor() const { return m_titleColor; }
  COLORREF GetTextColor() const { return m_textColor; }
  COLORREF GetBkColor1() const { return m_bkColor1; }
  COLORREF GetBkColor2() const { return m_bkColor2; }
  int GetPanelTransparency() const { return m_transparencyPercent; }
  int GetMargin() const { return m_margin; }
  CString GetTitleFontName() const { return m_titleFont.lfFaceName; }
  CString GetTextFontName() const { return m_textFont.lfFaceName; }
  int GetTitleSize() const;
  int GetTextSize() const;
  int GetBitmapWidth() const { return m_bitmap.width; }
  int GetBitmapHeight() const { return m_bitmap.height; }
  const LabelBitmap& GetBitmap() const { return m_bitmap; }
  LabelPanelStyle GetPanelStyle() const;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int GetMemorySize() const override;
  int GetImageIndex() const override { return 122; }
  CString GetTypeName() const override { return "Etiqueta"; }
  CString GetText() const override { return m_text; }
  bool IsLabel() const override { return true; }
  bool IsExportable() const override { return false; }
  int GetPointCount() const override { return 1; }
  bool GetPoint(int index, CVector& out) const override;
  bool GetVertex(int index, CVector& out) const override { return GetPoint(index, out); }
  void UpdateBoundingCube() override;
  // The anchor through m, 0.1 round it on each axis (it replaces the caller's values).
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  bool IsInsideRect(int argument, const RECT& rect) const override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawFaces(DWORD viewOptions) const override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void BuildDisplayList() override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override;
  int CollectReferencePoints(void* context) const override;
  // The sheet with the label's page (texts, fonts, colours, image, panel colours and transparency);
  // the marker, margin and label flags are not edited there. OK draws the panel again.
  bool EditProperties(int colourArgument) override;
  // A hover label: no on-top or kept-in-view, a pin; placed at the point with the entity's state.
  void PrepareAsLabelObject() override;
  void PlaceAsLabelObject(const CVector& anchor, bool highlighted) override;

 private:
  void AssignLabel(const CQ4Label& other);
  // The panel at p (in the window when kept in view), over the marker.
  void DrawPanel(const CVector& p) const;
  void DrawMarkerSolid(CVector& p) const;

  DWORD m_labelFlags = 0;
  CVector m_anchor;
  int m_marker = -1;
  int m_iconIndex = -1;
  CString m_title;
  COLORREF m_titleColor = 0x7f0000;
  LOGFONT m_titleFont{};
  CString m_text;
  COLORREF m_textColor = 0;
  LOGFONT m_textFont{};
  int m_margin = 8;
  int m_transparencyPercent = 25;
  COLORREF m_borderColor = 6381921;
  COLORREF m_bkColor1 = 0xffffff;
  COLORREF m_bkColor2 = 8421504;
  LabelBitmap m_bitmap;
};
