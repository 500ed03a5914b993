// The document's tool table: one object per interactive tool, found by tool number, one of them
// current; whether a tool may be chosen now, its name and category.
#include <cstring>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// The tools' numbers, the kinds of entity they draw and their cursors, in creation order; FindToolByEntityKind relies on it (line before shortest line, circle before
// cylinder).
constexpr ToolIdentity kToolRows[] = {
    {tool_ids::kSelection, 0, 500},
    {tool_ids::kDynamicView, 0, 501},
    {tool_ids::kZoom, 0, 502},
    {3, 0x2, 503},
    {4, 0x8, 504},
    {5, 0x10, 505},
    {7, 0x100, 507},
    {8, 0, 508},
    {9, 0, 509},
    {88, 0x10000000, 588},
    {10, 0x8, 743},
    {11, 0x200, 511},
    {12, 0x1000, 512},
    {13, 0, 513},
    {14, 0x800, 514},
    {96, 0x400000000, 596},
    {97, 0x800000000, 597},
    {93, 0x40, 593},
    {94, 0x80000000, 594},
    {95, 0x100000000, 595},
    {15, 0x20, 515},
    {87, 0x20, 587},
    {16, 0x2000, 516},
    {82, 0x10000, 582},
    {83, 0x20000, 583},
    {6, 0x400, 506},
    {91, 0x8000000, 591},
    {17, 0x4000, 517},
    {18, 0x40000, 518},
    {80, 0x100000, 580},
    {84, 0x400000, 584},
    {85, 0x800000, 585},
    {86, 0x4000000, 586},
    {tool_ids::kMove, 0, 520},
    {21, 0, 521},
    {tool_ids::kPaste, 0, 534},
    {22, 0, 522},
    {23, 0, 523},
    {24, 0, 524},
    {tool_ids::kCopyProperties, 0, 525},
    {26, 0, 526},
    {27, 0, 527},
    {28, 0, 528},
    {29, 0, 529},
    {30, 0, 530},
    {31, 0, 531},
    {32, 0, 532},
    {33, 0, 533},
    {40, 0, 540},
    {tool_ids::kGridDefinition, 0, 543},
    {41, 0, 541},
    {42, 0, 542},
    {tool_ids::kUser, 0, 560},
};

// The tools the host can never make repeatable.
bool NeverRepeats(int number) {
  return number == tool_ids::kSelection || number == tool_ids::kDynamicView || number == tool_ids::kCopyProperties;
}

// The tools 26 to 33 are offered when the command that selects them is enabled.
constexpr UINT kCommandOfEditingTool[] = {33107, 33108, 33110, 33109, 33111, 33113, 33112, 33114};

// Bitmap 403: eleven 16 x 16 glyphs side by side, one bit per pixel, rows of 22 bytes.
constexpr int kGlyphStripWidth = 176, kGlyphRowBytes = 22;

// The strip's 352 bytes of bits, top row first, a set bit where the picture is light; empty when
// the picture is missing or of another size.
std::vector<BYTE> LoadGlyphStripBits() {
  const auto bytes = kv::FindEmbedded("OstrelaBIMDocument", "res/images/403.png");
  BTCImageObject image;
  if (bytes.empty() || !image.LoadFromMemory(bytes.data(), bytes.size())) return {};
  const BTCImageData& picture = *image.GetObjectDataPtr();
  if (picture.GetWidth() != kGlyphStripWidth || picture.GetHeight() != kCursorGlyphSize) return {};
  std::vector<BYTE> bits(std::size_t(kGlyphRowBytes * kCursorGlyphSize), 0);
  for (int y = 0; y < kCursorGlyphSize; ++y)
    for (int x = 0; x < kGlyphStripWidth; ++x) {
      COLORREF c = 0;
      picture.GetColorFromPixel(x, y, c);
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 128) bits[std::size_t(y * kGlyphRowBytes + x / 8)] |= BYTE(0x80 >> (x % 8));
    }
  return bits;
}

}  // namespace

std::array<CursorGlyph, kCursorGlyphCount>& CursorGlyphs() {
  static std::array<CursorGlyph, kCursorGlyphCount> glyphs{};
  return glyphs;
}

void LoadCursorGlyphs(std::span<const BYTE> bits) {
  if (bits.size() != std::size_t(kGlyphRowBytes * kCursorGlyphSize)) return;
  for (int k = 0; k < kCursorGlyphCount; ++k)
    for (int row = 0; row < kCursorGlyphSize; ++row) {
      // Bottom row first, as glBitmap draws; the band's two bytes as they lie in the row.
      const BYTE* band = &bits[std::size_t(row * kGlyphRowBytes + 2 * k)];
      std::memcpy(&CursorGlyphs()[std::size_t(k)][std::size_t(kCursorGlyphSize - 1 - row)], band, 2);
    }
}

int CIGDoc::CreateTools() {
  DeleteTools();
  for (ToolIdentity identity : kToolRows) {
    identity.repeatable = !NeverRepeats(identity.number);
    std::unique_ptr<CTool> tool = ToolFactory() ? ToolFactory()(identity) : nullptr;
    m_tools.push_back(tool ? std::move(tool) : std::make_unique<CTool>(identity));
  }
  for (const auto& tool : m_tools) {
    tool->AttachDocument(this);
    m_toolMap[short(tool->GetToolNumber())] = tool.get();
  }
  LoadCursorGlyphs(LoadGlyphStripBits());
  m_currentTool = GetTool(tool_ids::kSelection);
  m_currentToolId = tool_ids::kSelection;
  m_lastRepeatableToolId = 0;
  return 1;
}

int CIGDoc::DeleteTools() {
  m_currentTool = nullptr;
  m_toolMap.clear();
  m_tools.clear();
  return 1;
}

int CIGDoc::ResetTools() {
  for (const auto& tool : m_tools) tool->ResetName();
  return 1;
}

CTool* CIGDoc::GetTool(int number) const {
  const auto found = m_toolMap.find(short(number));
  return found == m_toolMap.end() ? nullptr : found->second;
}

int CIGDoc::SetCurrentTool(int number, int end) {
  const int previous = m_currentToolId;
  if (end && m_currentTool) m_currentTool->EndTool(GetView(), false);
  if (number != 0) {
    if (const UINT command = m_commands.FindCommandOfTool(number)) CountCommandUse(command);
  }
  // A number without a tool falls back on the selection tool: the view and the panels ask the
  // current tool at every event and must always find one.
  CTool* tool = GetTool(number);
  if (!tool) tool = GetTool(tool_ids::kSelection);
  m_currentTool = tool;
  m_currentToolId = tool ? tool->GetToolNumber() : 0;
  if (tool) {
    if (tool->IsRepeatable()) m_lastRepeatableToolId = m_currentToolId;
    tool->Activate(*this);
  }
  if (m_windows && m_windows->HasToolsPanel()) m_windows->MarkPanelPages(panel_pages::kProperties);
  return previous;
}

bool CIGDoc::CanSelectTool(int number) {
  if (number == tool_ids::kBlockDefinition || (number >= tool_ids::kMove && number <= 24)) return HasSelection();
  if ((number >= 0 && number <= 19) || (number >= 40 && number <= 42) || (number >= 80 && number <= 90) ||
      (number >= 93 && number <= 96))
    return true;
  if (number == tool_ids::kCopyProperties) return GetSelectionGroupOrEntity(nullptr) != 0;
  if (number >= 26 && number <= 33) return CanExecuteCommand(kCommandOfEditingTool[number - 26]);
  if (number == tool_ids::kPaste) return SelectionToolIsIdle() && IsModelClipboardDataAvailable();
  if (number == tool_ids::kUser) {
    const CTool* user = GetTool(tool_ids::kUser);
    return user && CanSelectUserTool(user->GetToolData());
  }
  return false;
}

bool CIGDoc::CanSelectUserTool(int data) {
  SHORT answer = SHORT(host_event::Preset(host_event::kCanSelectUserTool));
  const CComVariant args[] = {LONG(data), &answer};
  FireEvent(host_event::kCanSelectUserTool, args);
  return answer > 0;
}

CString CIGDoc::GetToolName(int number) const {
  CTool* tool = GetTool(number);
  return tool ? tool->GetName() : CString();
}

bool CIGDoc::SetToolName(int number, const CString& name) {
  CTool* tool = GetTool(number);
  if (!tool) return false;
  tool->SetName(name);
  return true;
}

int CIGDoc::GetToolCategory(int number) const {
  if (!GetTool(number)) return -1;
  if (number != tool_ids::kBlockDefinition && ((number >= 3 && number <= 19) || (number >= 80 && number <= 97))) return 1;
  if (number >= tool_ids::kMove && number <= tool_ids::kPaste) return 2;
  return 0;
}

CTool* CIGDoc::FindToolByEntityKind(std::uint64_t kind) const {
  for (const auto& tool : m_tools)
    if (tool->GetCreatedEntityType() == kind) return tool.get();
  return nullptr;
}

bool CIGDoc::SetToolData(int number, int value) {
  CTool* tool = GetTool(number);
  if (!tool) return false;
  tool->SetToolData(value);
  return true;
}

int CIGDoc::GetToolCopyHandle() const {
  const CTool* tool = GetTool(tool_ids::kCopyProperties);
  return tool ? tool->GetCopyHandle() : 0;
}

bool CIGDoc::SelectionToolIsIdle() const {
  return m_currentTool && m_currentTool->GetToolNumber() == tool_ids::kSelection && !m_currentTool->IsInProgress();
}

