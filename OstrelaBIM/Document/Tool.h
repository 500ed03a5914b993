#pragma once
// CTool: the base of the document's interactive tools. It carries what the host and the document
// know of a tool (its number, display name, data value, host flag word and the kind of entity it
// draws) and the start and end with their host events; the tool classes derive from it and take
// the view's input, which the base ignores.
#include <array>
#include <cstdint>
#include <span>

#include "OstrelaBIM/Model/PointProjection.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/CmdTarget.h"

class CIGDoc;

// The tool numbers the document itself refers to (the host's Ig3DTool values and the numbers of
// the document's own tools).
namespace tool_ids {
inline constexpr int kSelection = 0;
inline constexpr int kDynamicView = kDynamicViewToolNumber;
inline constexpr int kZoom = 2;
inline constexpr int kBlockDefinition = 13;
inline constexpr int kMove = 20;
inline constexpr int kCopyProperties = 25;
inline constexpr int kPaste = 34;
inline constexpr int kGridDefinition = 43;
inline constexpr int kUser = 60;
}  // namespace tool_ids

// The tools' cursor marks: eleven glyphs of 16 x 16 pixels, one bit each, each 16 rows of 16 bits
// bottom row first, as glBitmap draws them.
inline constexpr int kCursorGlyphCount = 11, kCursorGlyphSize = 16;
using CursorGlyph = std::array<WORD, kCursorGlyphSize>;
std::array<CursorGlyph, kCursorGlyphCount>& CursorGlyphs();
// Takes the glyphs from the bits of their strip (22 bytes a row, top row first, glyph k in the
// bytes 2k and 2k + 1 of a row); bits of another size leave the glyphs as they were.
void LoadCursorGlyphs(std::span<const BYTE> bits);

// The continuous-tool switch (command 32300) the view's tool menus set for every tool; the point
// projection is the model's.
int& ContinuousTool();

// Host flag bit: the tool is not offered again by "repeat last tool".
inline constexpr DWORD kToolNotRepeatable = 0x1;

class CTool : public IViewTool {
 public:
  // kind: the entity-kind mask of what the tool draws (0 none); repeatable: false for the tools
  // that never repeat whatever the host sets (selection, dynamic view, copy properties).
  explicit CTool(int number, std::uint64_t kind = 0, bool repeatable = true);
  CTool(const CTool&) = delete;
  CTool& operator=(const CTool&) = delete;

  int GetToolNumber() const override { return m_number; }
  int GetToolId() const override { return kDefaultCursorId; }

  // String 17100 + number, loaded while the name is empty.
  const CString& GetName();
  void SetName(const CString& name) { m_name = name; }
  void ResetName() { m_name.Empty(); }
  // Drops what depends on the model; the base forgets its display name.
  virtual void ResetState() { ResetName(); }

  std::uint64_t GetCreatedEntityType() const { return m_kind; }
  int GetToolData() const { return m_data; }
  void SetToolData(int value) { m_data = value; }
  bool GetFlagState(DWORD mask) const { return (m_flags & mask) == mask; }
  void SetFlagState(DWORD mask, bool on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  bool IsRepeatable() const { return m_repeatable && !GetFlagState(kToolNotRepeatable); }
  // An input is under way (a first point taken, a drag running).
  bool IsInProgress() const { return m_inputState != 0; }
  void SetInputState(DWORD state) { m_inputState = state; }
  // The source the copy-properties tool took; 0 for the others.
  virtual int GetCopyHandle() const { return 0; }

  // The document the tool works for, which fires its host events; set once it is in a table.
  void AttachDocument(CIGDoc* document) { m_document = document; }

  // Host event 14 with the number; a host answering 0 ends the tool at once (restarted) and the
  // start fails.
  virtual bool Activate(CIGDoc& document);
  // Host event 21; with restart the tool runs its restart and answers what that answers.
  virtual bool EndTool(CIGView* view, bool restart);
  virtual bool Restart();

  // ---- Commands of the tools' menus, sent by the view. The base keeps the angle, the scale, the
  // copy and split switches and the point mode the tools read, and otherwise does nothing.
  virtual void OnContinue(CIGView&) {}
  // Host event 21; with restart the tool restarts.
  virtual void OnCancel(CIGView& view, int restart) { EndTool(&view, restart != 0); }
  // Host event 22 with the tool's number.
  virtual void OnFinish(CIGView& view);
  virtual void OnClose(CIGView&) {}
  virtual void OnCoordinates(CIGView&) {}
  virtual void OnPasteInPlace(CIGView&) {}
  virtual void OnFixHeight(CIGView&) {}
  virtual void OnUndoLastPoint(CIGView&) {}
  virtual void OnDeleteVertex(CIGView&) {}
  virtual bool CanDeleteVertex(CIGView&) { return false; }
  virtual void OnInsertVertex(CIGView&) {}
  virtual bool CanInsertVertex(CIGView&) { return false; }
  virtual void OnVisibleEdge(CIGView&) {}
  virtual bool CanSetVisibleEdge(CIGView&) { return false; }
  virtual bool IsVisibleEdge(CIGView&) { return false; }
  virtual bool IsCreateCopy() const { return m_createCopy; }
  virtual void SetCreateCopy(bool on) { m_createCopy = on; }
  virtual bool IsSplitWhileDrawing() const { return m_splitWhileDrawing; }
  virtual void SetSplitWhileDrawing(bool on) { m_splitWhileDrawing = on; }
  // One of the commands 32310 to 32314.
  virtual void SetPointMode(UINT mode) { m_pointMode = mode; }
  virtual UINT GetPointMode() const { return m_pointMode; }
  virtual bool HasFirstPointsPlane() const { return false; }
  // Radians.
  virtual void SetAngle(double angle) { m_angle = angle; }
  virtual double GetAngle() const { return m_angle; }
  virtual void SetScale(double scale) { m_scale = scale; }
  virtual double GetScale() const { return m_scale; }
  // Brings the angle or the scale up to date with the cursor before its dialog shows it.
  virtual void PrepareAngleDialog(CIGView&) {}
  virtual void PrepareScaleDialog(CIGView&) {}
  virtual void ToggleConnectionPoints() {}
  virtual bool AreConnectionPointsShown() const { return false; }
  virtual bool CanShowConnectionPoints() const { return false; }
  virtual void OnNextSnapHandle(CIGView&) {}
  virtual bool CanNextSnapHandle() const { return false; }
  virtual void OnToolCommand(CIGView&, UINT) {}
  virtual void OnUpdateToolCommand(CIGView&, CCmdUI& state) { state.Enable(FALSE); }
  virtual void OnMenuRangeA(CIGView&, UINT) {}
  virtual void OnMenuRangeB(CIGView&, UINT) {}

  void OnMouseMove(CIGView&, UINT, POINT) override {}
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
  void OnKeyDown(CIGView&, UINT, UINT, UINT) override {}
  void OnKeyUp(CIGView&, UINT, UINT, UINT) override {}
  void OnMenuSelect(CIGView&, UINT, UINT, CMenu*) override {}
  void OnTimer(CIGView&) override {}
  void UpdateCursorPosition(CIGView&, POINT) override {}
  void Invalidate(CIGView& view) override;

 private:
  static constexpr int kDefaultCursorId = 500;

  int m_number;
  std::uint64_t m_kind;
  bool m_repeatable;
  CString m_name;
  DWORD m_flags = 0;
  int m_data = 0;
  DWORD m_inputState = 0;
  CIGDoc* m_document = nullptr;
  double m_angle = 0, m_scale = 1;
  bool m_createCopy = false, m_splitWhileDrawing = false;
  UINT m_pointMode = 32310;
};
