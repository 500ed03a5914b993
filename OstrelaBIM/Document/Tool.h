#pragma once
// CTool: the base of the document's interactive tools. It carries what the host and the document
// know of a tool (its number, display name, data value, host flag word and the kind of entity it
// draws), the cursor's state (window and model positions of the cursor, the base point, the
// anchor and a second point), the turn of a mouse position into a model point (work plane,
// reference points, grid, ortho), the feedback every tool draws (distance label, snap glyphs,
// window rectangles), the coordinate entry, the view's keyboard shortcuts and the start and end
// protocol with its host events.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "OstrelaBIM/Document/ToolPicture.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Model/PointProjection.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "Platform/Com/Variant.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/CmdTarget.h"

class CEntity;
class CIGDoc;
class CQ4Label;

// The tool numbers the document itself refers to (the host's Ig3DTool values and the numbers of
// the document's own tools).
namespace tool_ids {
inline constexpr int kSelection = 0;
inline constexpr int kDynamicView = kDynamicViewToolNumber;
inline constexpr int kZoom = 2;
inline constexpr int kLine = 4;
inline constexpr int kBlockDefinition = 13;
inline constexpr int kMove = 20;
inline constexpr int kCopyProperties = 25;
inline constexpr int kPaste = 34;
inline constexpr int kGridDefinition = 43;
inline constexpr int kUser = 60;
}  // namespace tool_ids

// The tools' cursor marks: eleven glyphs of 16 x 16 pixels, one bit each, each 16 rows of 16 bits
// bottom row first, as glBitmap draws them: the nine snap kinds, the cursor marker, the square
// behind a glyph.
inline constexpr int kCursorGlyphCount = 11, kCursorGlyphSize = 16;
inline constexpr int kCursorMarkerGlyph = 9, kGlyphBackground = 10;
using CursorGlyph = std::array<WORD, kCursorGlyphSize>;
std::array<CursorGlyph, kCursorGlyphCount>& CursorGlyphs();
// Takes the glyphs from the bits of their strip (22 bytes a row, top row first, glyph k in the
// bytes 2k and 2k + 1 of a row); bits of another size leave the glyphs as they were.
void LoadCursorGlyphs(std::span<const BYTE> bits);

// The continuous-tool switch (command 32300) the view's tool menus set for every tool; the point
// projection is the model's.
int& ContinuousTool();

// Host flag bits of a tool.
inline constexpr DWORD kToolNotRepeatable = 0x1, kToolFixedHeight = 0x2, kToolClosedOutlineOnly = 0x4,
                       kToolWallPerSegment = 0x8;
// The flags of the synthetic mouse move and click of a typed point.
inline constexpr UINT kTypedPointFlags = 0x10000000;

// What every tool of the document's table is: its number, the kind of entity it draws, its cursor.
struct ToolIdentity {
  int number = 0;
  std::uint64_t kind = 0;
  int cursor = 500;
  // False for the tools that never repeat whatever the host sets.
  bool repeatable = true;
};

// What the tools share, process-wide: the last snap, the navigation speed, the coordinate entry's
// form.
struct ToolSharedState {
  WORD snapKind = 0, previousSnapKind = 0;
  CVector snapPoint;
  // The id of the connection point snapped to (its kind's icon shows beside the glyph), else 0.
  int snapKey = 0;
  POINT snapWindowPoint{0, 0};
  bool snappedThisMove = false;
  double navigationSpeed = 1.0;
  int coordinateType = 0;  // 0 rectangular, 1 polar
  int coordinateRelative = 0;
  // "CursorLines" (0 none, 1 and 2 two styles) of "Settings\Configuration".
  int cursorLines = 0;
  // "MouseWheelZoomMode": the wheel zooms the other way round.
  int invertWheel = 1;
};
ToolSharedState& ToolShared();

// The step of one navigation event of count pixels or wheel units: 0.005 n^2 (n up to 20) times
// the speed factor; with Shift and not the middle button 5 % of it, uncapped, else at most limit.
double NavigationStep(int count, UINT flags, double limit);
// The speed factor of a step index 0 to 20; any other index gives 1.0.
void SetNavigationSpeedByIndex(int index);
// "%s mm", "%s cm" or "%s m" with the distance (empty when none), then the azimuth and, when
// there is one, the elevation in degrees, each after ">", in the user's number format.
CString FormatDistanceLabel(const CVector& from, const CVector& to);

// The colours of the tools' drawing.
inline constexpr COLORREF kToolColour = RGB(127, 127, 127), kAxisXColour = RGB(255, 0, 0),
                          kAxisYColour = RGB(0, 192, 0), kAxisZColour = RGB(0, 0, 255),
                          kSnapGlyphColour = RGB(255, 255, 0);

class CTool : public IViewTool {
 public:
  explicit CTool(const ToolIdentity& identity);
  explicit CTool(int number) : CTool(ToolIdentity{number, 0, 500, true}) {}
  ~CTool() override;
  CTool(const CTool&) = delete;
  CTool& operator=(const CTool&) = delete;

  // ---- Identity
  int GetToolNumber() const override { return m_number; }
  bool IsToolNumber(int number) const { return number == m_number; }
  virtual int GetCursorId() const { return m_cursor; }
  int GetToolId() const override { return GetCursorId(); }
  // String 17100 + number, loaded while the name is empty.
  const CString& GetName();
  void SetName(const CString& name) { m_name = name; }
  void LoadDefaultName();
  // The second part of the string split at new lines; nothing when either is missing.
  void SetNameFromResource(UINT id);
  virtual void ResetName() { m_name.Empty(); }
  virtual std::uint64_t GetCreatedEntityType() const { return m_kind; }
  int GetToolData() const { return m_data; }
  void SetToolData(int value) { m_data = value; }
  DWORD GetAuxState() const { return m_auxState; }
  void SetAuxState(DWORD value) { m_auxState = value; }
  bool GetFlagState(DWORD mask) const { return (m_flags & mask) == mask; }
  void SetFlagState(DWORD mask, bool on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  virtual bool IsRepeatable() const { return m_repeatable && !GetFlagState(kToolNotRepeatable); }
  bool UsesInteractiveHeight() const { return !GetFlagState(kToolFixedHeight); }
  bool AllowsOpenOutline() const { return !GetFlagState(kToolClosedOutlineOnly); }
  bool SplitsWallPerSegment() const { return GetFlagState(kToolWallPerSegment); }
  DWORD GetInputState() const { return m_inputState; }
  void SetInputState(DWORD state) { m_inputState = state; }
  // An input is under way (a first point taken, a drag running).
  bool IsInProgress() const { return m_inputState != 0; }
  const CVector& GetCursorPoint() const { return m_cursorPoint; }
  POINT GetCursorWindowPoint() const { return m_cursorWindow; }
  const CVector& GetBasePoint() const { return m_basePoint; }

  // ---- Arguments the host and the menus give
  virtual void SetParameter(const CEntity& entity) { (void)entity; }
  virtual void SetDefaultElevation(double metres) { (void)metres; }
  virtual void SetDefaultHeight(double metres) { m_defaultHeight = metres; }
  virtual void SetSecondParameter(double value) { (void)value; }
  double GetDefaultHeight() const { return m_defaultHeight; }
  // Radians.
  virtual void SetAngleArgument(double angle) { m_angle = angle; }
  double GetAngleArgument() const { return m_angle; }
  virtual void SetScaleArgument(double scale) { m_scale = scale; }
  double GetScaleArgument() const { return m_scale; }
  // Brings the angle or the scale up to date with the cursor before its dialog shows it.
  virtual void BeforeAngleDialog(CIGView&) {}
  virtual void BeforeScaleDialog(CIGView&) {}
  // The source the copy-properties tool took; 0 for the others.
  virtual int GetCopyHandle() const { return 0; }
  // The distance, azimuth and elevation (radians) of the cursor from the base point; false when
  // nothing is measured.
  bool GetCurrentModifierArguments(double* distance, double* azimuth, double* elevation) const;

  // ---- What the tool takes of the cursor's rules
  virtual bool ShowsDistanceLabel() const { return IsInProgress(); }
  virtual bool UsesHeightInput() const { return false; }
  virtual bool NudgesSelection() const { return false; }
  virtual bool UsesReferencePoints() const { return false; }
  virtual bool UsesGridSnap() const { return false; }
  virtual bool UsesOrthoMode() const { return IsInProgress(); }
  virtual bool RejectsSnapAtBasePoint() const { return IsInProgress(); }
  virtual bool AllowsReferencePointKind(WORD kindBit) const { return kindBit != 128 || IsInProgress(); }
  virtual bool ShowsHoverInfo() const { return false; }
  virtual bool OffersSplitWhileDrawing() const { return false; }
  virtual bool HighlightsEntityUnderCursor() const { return false; }
  virtual bool BasePointFollowsCursor() const { return !IsInProgress(); }
  virtual bool IsInputComplete() const { return true; }
  bool AcceptsSnapping() const override { return UsesReferencePoints(); }
  bool AcceptsSnapKind(WORD kindBit) const override { return AllowsReferencePointKind(kindBit); }
  virtual CWorkPlane* GetWorkPlaneDefinition() { return nullptr; }
  CWorkPlane* GetOwnWorkPlane() override { return GetWorkPlaneDefinition(); }

  // ---- Start and end
  // The document the tool works for, which fires its host events; set once it is in a table.
  void AttachDocument(CIGDoc* document) { m_document = document; }
  CIGDoc* Document() const { return m_document; }
  virtual void ResetInput();
  // Host event 14 with the number; a host answering 0 ends the tool at once (restarted) and the
  // start fails.
  virtual bool Activate(CIGDoc& document);
  virtual bool ActivateInView(CIGView& view);
  // Host event 21; continuous mode off; with restart the tool restarts.
  virtual bool EndTool(CIGView* view, bool restart);
  // The same tool again in continuous mode, else the selection tool.
  virtual bool RestartTool(CIGView* view);
  // Host event 22 with the tool's number.
  virtual bool FinishInput(CIGView& view);
  virtual bool CloseInput(CIGView& view);
  virtual bool OnContinue(CIGView&) { return true; }
  virtual bool EnterCoordinates(CIGView& view);
  virtual bool EnterHeight(CIGView&) { return false; }
  virtual bool PasteAtOriginalPlace(CIGView&) { return false; }

  // ---- Commands of the tools' menus, sent by the view
  virtual bool UndoLastPoint(CIGView&) { return false; }
  virtual bool DeleteVertex(CIGView&) { return false; }
  virtual bool CanDeleteVertex(CIGView&) { return false; }
  virtual bool InsertVertex(CIGView&) { return false; }
  virtual bool CanInsertVertex(CIGView&) { return false; }
  virtual bool ToggleVisibleEdge(CIGView&) { return false; }
  virtual bool CanToggleVisibleEdge(CIGView&) { return false; }
  virtual bool IsVisibleEdge(CIGView&) { return false; }
  virtual bool GetCopyMode() const { return false; }
  virtual void SetCopyMode(bool) {}
  virtual bool GetSplitMode() const { return false; }
  virtual void SetSplitMode(bool) {}
  // One of the commands 32310 to 32314; 0 where the tool has no point rules.
  virtual bool SetOutlineMode(UINT) { return false; }
  virtual UINT GetOutlineMode() const { return 0; }
  virtual bool HasOutlineModes() const { return false; }
  virtual void ToggleConnectionPoints() {}
  virtual bool AreConnectionPointsShown() const { return false; }
  virtual bool CanShowConnectionPoints() const { return false; }
  virtual bool NextGrip(CIGView&) { return false; }
  virtual bool CanNextGrip() const { return false; }
  virtual bool OnToolCommand(CIGView&, UINT) { return false; }
  virtual bool OnUpdateToolCommand(CIGView&, CCmdUI& state) {
    state.Enable(FALSE);
    return false;
  }
  // The selection tool's pick aperture for the "SelectionCursor" setting (0, 1 or 2).
  virtual int SetPickAperture(int mode) { return mode; }
  virtual bool OnCommandRange34800(CIGView&, UINT) { return false; }
  virtual bool OnCommandRange34900(CIGView&, UINT) { return false; }
  // The tool adds or changes its items of the point menu; false shows the menu as it is.
  virtual bool PrepareContextMenu(CMenu& popup, CMenu& menu) {
    (void)popup, (void)menu;
    return false;
  }

  // ---- Drawing, in the view's render pass
  virtual void DrawScene(CIGView&) {}
  // The rubber band and the distance label.
  virtual void DrawOverlay(CIGView& view);
  virtual void DrawSnapMarker(CIGView& view, COLORREF colour);
  virtual void DrawCursorLines(CIGView& view);
  virtual void DrawHoverEntity(CIGView& view);
  virtual void DrawRubberBand(CIGView&) {}
  // The rectangle of two window corners in client pixels, filled and outlined in the colours of
  // the drag's direction (the first pair when the cursor is left of the base point).
  void DrawWindowRectangle(CIGView& view, POINT corner1, POINT corner2, bool fill, COLORREF fillLeft,
                           COLORREF fillRight, BYTE alpha, COLORREF outlineLeft, COLORREF outlineRight,
                           const COLORREF* outline) const;
  static void DrawAxisLines(const CVector& origin, const CVector& x, const CVector& y, const CVector& z, double length);
  static void DrawSnapGlyph(WORD kind, const CVector& cursor, const CVector& snap, COLORREF colour, int connectionKey);
  static void DrawDashedLine(const CVector& a, const CVector& b);
  static void DrawStippledLine(const CVector& a, const CVector& b, WORD pattern, COLORREF colour, float width = 1);
  static void DrawColouredDashedLine(const CVector& a, const CVector& b, COLORREF colour);
  static void DrawPointSpheres(const std::vector<CVector>& points, COLORREF first, COLORREF others, double radius);
  // The tool's point image above each point, its lower left corner 5 pixels above the point's
  // window position; false when the tool has no image.
  bool DrawPointImages(const std::vector<CVector>& points) const;
  // The picture of a cursor of the view as the point image; false when there is none.
  bool SetPointImageFromCursor(int cursorId);
  bool HasPointImage() const { return !m_pointImage.IsEmpty(); }
  // The label the overlay draws, for tests; none before the first overlay with a label.
  const CQ4Label* DistanceLabel() const { return m_label.get(); }
  const CString& DistanceLabelText() const { return m_labelText; }
  virtual void UpdateDistanceLabelText();

  // ---- Input from the view
  // Puts the cursor where the window point meets the work plane, and the anchor with it.
  void UpdateCursorPosition(CIGView& view, POINT point) override;
  // The cursor's rules of every tool: plane through the base point during input, reference
  // points, height input, grid, ortho; the base that the tools call first.
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void OnLButtonDown(CIGView&, UINT, POINT) override {}
  void OnLButtonUp(CIGView&, UINT, POINT) override {}
  void OnLButtonDblClk(CIGView&, UINT, POINT) override {}
  void OnRButtonDown(CIGView&, UINT, POINT) override {}
  void OnRButtonUp(CIGView&, UINT, POINT) override {}
  void OnMButtonDown(CIGView&, UINT, POINT) override {}
  void OnMButtonUp(CIGView&, UINT, POINT) override {}
  void OnMButtonDblClk(CIGView&, UINT, POINT) override {}
  void OnMouseWheel(CIGView&, UINT, short, POINT) override {}
  void OnContextMenu(CIGView&, CWnd*, POINT) override {}
  // The view's keyboard shortcuts.
  void OnKeyDown(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  void OnKeyUp(CIGView& view, UINT key, UINT repeat, UINT flags) override;
  void OnMenuSelect(CIGView&, UINT, UINT, CMenu*) override {}
  void OnTimer(CIGView&) override {}
  void Invalidate(CIGView& view) override;

 protected:
  // The click rule of the point tools: the explicit reference point of the chosen kind. False
  // when the click is to be ignored.
  bool TakeClickReferencePoint(CIGView& view, UINT flags, POINT point);
  // The window position of a model point in the view.
  static POINT WindowPointOf(CIGView& view, const CVector& point);
  // The cursor, base and anchor all at the cursor (the first point of an input).
  void StartAtCursor();
  void FireToolEvent(DISPID id);
  // Event 14 again; false when the host refused.
  bool AskToContinue();

  CString m_labelText;
  POINT m_baseWindow{0, 0}, m_anchorWindow{0, 0}, m_cursorWindow{0, 0}, m_secondWindow{0, 0};
  CVector m_basePoint, m_anchorPoint, m_cursorPoint, m_secondPoint;
  int m_hoverEntity = 0;
  double m_angle = 0, m_scale = 1, m_defaultHeight = 0;

 private:
  void ApplyCursorRules(CIGView& view, UINT flags, const double plane[4], bool& redraw);
  // The cursor in the square of the view-point icon while the icon shows and nothing animates.
  bool OverViewPointIcon(CIGView& view, POINT point) const;

  int m_number;
  std::uint64_t m_kind;
  int m_cursor;
  bool m_repeatable;
  CString m_name;
  DWORD m_flags = 0;
  int m_data = 0;
  DWORD m_inputState = 0;
  DWORD m_auxState = 0;
  CIGDoc* m_document = nullptr;
  std::unique_ptr<CQ4Label> m_label;
  ToolPicture m_pointImage;
};

// Makes the document's tools: a tool of its own class for each number it knows, none for the
// others (the document then makes a plain CTool). The tools' library installs it.
using ToolMaker = std::unique_ptr<CTool> (*)(const ToolIdentity& identity);
ToolMaker& ToolFactory();
