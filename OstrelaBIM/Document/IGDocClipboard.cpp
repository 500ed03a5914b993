// The model clipboard's copy side: the selection with the textures, parameter tables, blocks and
// layers it uses under the model's own format, the view's picture, and the host's copy and cut.
#include <algorithm>
#include <climits>

#include "OstrelaBIM/Document/ClipboardFormat.h"
#include "OstrelaBIM/Document/HandleSet.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ViewImage.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Core/Exception.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/Clipboard.h"

namespace {

constexpr DWORD kClientEdge = 0x200;

// Opens the clipboard for the scope; closes it only when it opened.
class CClipboardScope {
 public:
  explicit CClipboardScope(HWND owner) : m_open(OpenClipboard(owner)) {}
  ~CClipboardScope() {
    if (m_open) CloseClipboard();
  }
  CClipboardScope(const CClipboardScope&) = delete;
  CClipboardScope& operator=(const CClipboardScope&) = delete;
  bool IsOpen() const { return m_open; }

 private:
  bool m_open;
};

// The clipboard takes the block; one it refuses is freed here.
bool OfferBlock(UINT format, std::vector<BYTE> bytes) {
  HGLOBAL block = GlobalAllocFrom(std::move(bytes));
  if (!block) return false;
  if (SetClipboardData(format, block)) return true;
  GlobalFree(block);
  return false;
}

// The area of the picture as blue, green, red rows without padding, bottom row first, and as a
// picture of its own (top row first) for other programs; false when the area is empty.
bool CropArea(const BTCImageData& picture, const RECT& area, std::vector<BYTE>& rows, BTCImageData& cropped) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0 || !cropped.Create(width, height, 24)) return false;
  const std::size_t row = std::size_t(width) * 3;
  rows.resize(row * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const BYTE* source = picture.GetBits() + std::size_t(area.top + y) * std::size_t(picture.GetBytesPerLine()) +
                         std::size_t(area.left) * 3;
    std::copy_n(source, row, cropped.GetBits() + std::size_t(y) * std::size_t(cropped.GetBytesPerLine()));
    std::copy_n(source, row, rows.data() + std::size_t(height - 1 - y) * row);
  }
  return true;
}

}  // namespace

HWND ClipboardOwner(const CWnd* control) { return control ? control->GetSafeHwnd() : nullptr; }

bool IsCopyableKind(const CEntity& entity) { return !entity.IsNode() && !entity.IsLoad() && !entity.IsSurfaceLoad(); }

UINT ModelClipboardFormat() { return RegisterClipboardFormat(kModelClipboardFormatName); }

bool CIGDoc::IsModelClipboardDataAvailable() const {
  return IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_DIB) ||
         IsClipboardFormatAvailable(ModelClipboardFormat());
}

bool CIGDoc::CollectCopyableSelection(const CSelection& selection, CEntsGroup& group) const {
  CPtrArray selected;
  selection.GetEntities(selected);
  CHandleSet added(std::size_t(selected.GetSize()) * 2);
  const auto addOnce = [&](CEntity* entity) {
    if (added.Insert(entity->GetHandle())) group.Add(entity);
  };
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    // What another entity holds goes with its holder only.
    if (!entity || !IsCopyableKind(*entity) || entity->GetContainerHandle()) continue;
    std::vector<CEntity*> contained;
    CollectContainedEntities(*entity, contained);
    for (CEntity* each : contained) addOnce(each);
    addOnce(entity);
  }
  return group.GetSize() > 0;
}

bool CIGDoc::CopySelectionToClipboard() {
  CEntsGroup group;
  if (m_selection.IsEmpty() || !CollectCopyableSelection(m_selection, group)) return false;
  std::vector<BYTE> bytes;
  try {
    CMemFile file;
    CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete, kClipboardArchiveBuffer);
    std::vector<int> textures, tables;
    CollectUsedTextures(group, textures);
    m_textures.SerializeSelected(ar, textures);
    CollectUsedParamTables(group, tables);
    m_paramTables.StoreSelected(ar, tables);
    CMapStringToPtr blocks;
    CollectUsedBlocks(group, blocks);
    std::vector<CString> names;
    for (POSITION pos = blocks.GetStartPosition(); pos;) {
      CString name;
      void* value = nullptr;
      blocks.GetNextAssoc(pos, name, value);
      names.push_back(name);
    }
    m_blocks.StoreUsedBlocks(ar, names);
    CPtrArray entities;
    for (CEntity* entity : group.Entities()) entities.Add(entity);
    m_layers.StoreLayersOfEntities(ar, entities);
    ar.Close();
    bytes = file.Detach();
  } catch (const CException&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
  if (bytes.size() > UINT_MAX) return false;
  if (!OfferBlock(ModelClipboardFormat(), std::move(bytes))) return false;
  RefreshLayersPage(0);
  MarkSelectionPages();
  return true;
}

bool CIGDoc::CopyViewImageToClipboard() {
  CIGView* view = GetPaneView(kActivePane);
  if (!view) return false;
  RECT client{0, 0, view->ViewportWidth(), view->ViewportHeight()};
  if (view->GetSafeHwnd()) view->GetClientRect(&client);
  const int clientWidth = client.right - client.left, clientHeight = client.bottom - client.top;
  const bool clientEdge = view->GetSafeHwnd() && (view->GetExStyle() & kClientEdge);
  // Drawn off screen at the client's size: the window's own buffers hold nothing defined to read.
  BTCImageObject image;
  if (!view->RenderImage(image, std::max(clientWidth, clientHeight), m_background)) return false;
  const BTCImageData& picture = *image.GetObjectDataPtr();
  const RECT area = ViewImageArea(std::min(clientWidth, picture.GetWidth()), std::min(clientHeight, picture.GetHeight()), clientEdge);
  std::vector<BYTE> rows;
  BTCImageData cropped;
  if (!CropArea(picture, area, rows, cropped)) return false;
  const int width = cropped.GetWidth(), height = cropped.GetHeight();
  if (!OfferBlock(CF_DIB, MakeViewImageBlock(width, height, rows))) return false;
  CImageDC other(width, height);
  const RECT all{0, 0, width, height};
  if (cropped.StretchToDC(other, all, false)) SetClipboardSystemPicture(other);
  return true;
}

bool CIGDoc::EditCopy() {
  const CClipboardScope clipboard(ClipboardOwner(m_control));
  if (!clipboard.IsOpen()) return false;
  const bool copied = CopySelectionToClipboard();
  const bool pictured = CopyViewImageToClipboard();
  return copied || pictured;
}

bool CIGDoc::EditCut() {
  bool copied = false;
  {
    const CClipboardScope clipboard(ClipboardOwner(m_control));
    copied = clipboard.IsOpen() && CopySelectionToClipboard();
  }
  // Nothing is lost: what did not reach the clipboard stays in the model.
  return copied && RemoveSelection();
}

int CIGDoc::ComputeSelEntsAndReferences() {
  m_collected.RemoveAll();
  CEntsGroup copyable;
  CollectCopyableSelection(m_selection, copyable);
  for (CEntity* entity : copyable.Entities()) {
    m_collected.Add(entity);
    CollectElementNodes(*entity, m_collected);
  }
  return m_collected.GetSize();
}
