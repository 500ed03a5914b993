#include "Platform/Ui/Clipboard.h"

#include <cairo.h>
#include <unistd.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

namespace {

struct GlobalBlock {
  std::vector<BYTE> bytes;
  int locks = 0;
};

// A block offered before it is made: render runs once, on the first request, and is dropped
// unrun when the clipboard moves on. Shared with what the system's clipboard was given.
struct PendingBlock {
  const void* owner = nullptr;
  std::function<std::vector<BYTE>()> render;
  std::vector<BYTE> bytes;

  const std::vector<BYTE>& Bytes() {
    if (render) {
      const auto make = std::move(render);
      render = nullptr;
      bytes = make();
    }
    return bytes;
  }
};

struct ClipboardStore {
  HWND openedBy = nullptr;
  bool open = false;
  bool changed = false;
  std::map<UINT, std::unique_ptr<GlobalBlock>> formats;
  std::set<GlobalBlock*> liveBlocks;  // so a stale or foreign handle is refused instead of read
  std::vector<BYTE> systemPng;        // the picture only other programs see
  std::map<UINT, std::shared_ptr<PendingBlock>> pending;
  std::shared_ptr<PendingBlock> pendingPng;
  // What marks the system's clipboard as holding our last publication (empty: nothing published),
  // and whether formats were taken from the system's clipboard (they are read again each time).
  std::string publishedMark;
  bool heldFromSystem = false;
};

// MIME types of the pictures other programs read, and the bytes of a packed bitmap's header.
constexpr const char* kMimeEmf = "image/emf";
constexpr const char* kMimeWmf = "image/x-wmf";
constexpr const char* kMimePng = "image/png";
constexpr const char* kMimeOwner = "application/x-ostrela-owner";
constexpr std::size_t kMetafilePictHeader = 3 * sizeof(std::int32_t);
constexpr std::int32_t kDibHeaderSize = 40;

ClipboardStore& Store() {
  // Kept in the process-wide state: a library that copies and the program that pastes share it,
  // and a block made in one library may be handed to the clipboard by another.
  void*& slot = kv::State().clipboard;
  if (!slot) slot = new ClipboardStore;
  return *static_cast<ClipboardStore*>(slot);
}

std::set<GlobalBlock*>& LiveBlocks() { return Store().liveBlocks; }

GlobalBlock* BlockOf(HGLOBAL handle) {
  auto* block = static_cast<GlobalBlock*>(handle);
  return LiveBlocks().contains(block) ? block : nullptr;
}

CString FormatName(UINT format) {
  for (const auto& [name, id] : kv::State().registeredClipboardFormats)
    if (id == format) return CString(name);
  return CString();
}

// The system clipboard's name of a registered format.
wxDataFormat SystemFormat(UINT format) { return wxDataFormat(kv::ToWx("application/x-ostrela-" + FormatName(format))); }

void AddBytes(wxDataObjectComposite& composite, const wxDataFormat& format, const BYTE* bytes, std::size_t size) {
  auto* custom = new wxCustomDataObject(format);
  custom->SetData(size, bytes);
  composite.Add(custom);
}

// Bytes another program gets from a block made on its request, less a header of `skip` bytes.
class LazyBytes : public wxDataObjectSimple {
 public:
  LazyBytes(const wxDataFormat& format, std::shared_ptr<PendingBlock> pending, std::size_t skip)
      : wxDataObjectSimple(format), m_pending(std::move(pending)), m_skip(skip) {}
  size_t GetDataSize() const override {
    const std::vector<BYTE>& bytes = m_pending->Bytes();
    return bytes.size() > m_skip ? bytes.size() - m_skip : 0;
  }
  bool GetDataHere(void* buffer) const override {
    const std::vector<BYTE>& bytes = m_pending->Bytes();
    if (bytes.size() <= m_skip) return false;
    std::memcpy(buffer, bytes.data() + m_skip, bytes.size() - m_skip);
    return true;
  }
  bool SetData(size_t, const void*) override { return false; }

 private:
  std::shared_ptr<PendingBlock> m_pending;
  std::size_t m_skip;
};

// The system clipboard's name of a format other programs may read as bytes, and the header its
// block has beyond them; false for formats that stay within the program or travel as text.
bool SystemBytesFormat(UINT format, wxDataFormat& name, std::size_t& skip) {
  skip = 0;
  if (format == CF_ENHMETAFILE) name = wxDataFormat(kMimeEmf);
  else if (format == CF_METAFILEPICT) name = wxDataFormat(kMimeWmf), skip = kMetafilePictHeader;
  else if (format >= 0xC000) name = SystemFormat(format);
  else return false;
  return true;
}

void DropPending(ClipboardStore& store) {
  for (auto& [format, pending] : store.pending) pending->render = nullptr;
  store.pending.clear();
  if (store.pendingPng) store.pendingPng->render = nullptr;
  store.pendingPng.reset();
}

void DropEverything(ClipboardStore& store) {
  for (auto& [format, block] : store.formats) LiveBlocks().erase(block.get());
  store.formats.clear();
  DropPending(store);
  store.systemPng.clear();
  store.publishedMark.clear();
  store.heldFromSystem = false;
}

// Unique to this process and publication.
std::string NewPublicationMark() {
  static unsigned counter = 0;
  return std::to_string(::getpid()) + ":" + std::to_string(++counter);
}

void PublishToSystem(ClipboardStore& store) {
  store.publishedMark.clear();
  if (!kv::ToolkitRunning() || !wxTheClipboard->Open()) return;
  auto* composite = new wxDataObjectComposite;
  bool any = false;
  if (store.pendingPng) {
    composite->Add(new LazyBytes(wxDataFormat(kMimePng), store.pendingPng, 0));
    any = true;
  } else if (!store.systemPng.empty()) {
    AddBytes(*composite, wxDataFormat(kMimePng), store.systemPng.data(), store.systemPng.size());
    any = true;
  }
  wxDataFormat name;
  std::size_t skip = 0;
  for (const auto& [format, block] : store.formats) {
    if (format == CF_TEXT) {
      const char* text = reinterpret_cast<const char*>(block->bytes.data());
      const std::size_t length = strnlen(text, block->bytes.size());
      composite->Add(new wxTextDataObject(kv::ToWx(CString(text, int(length)))));
      any = true;
    } else if (SystemBytesFormat(format, name, skip) && (format >= 0xC000 || block->bytes.size() > skip)) {
      AddBytes(*composite, name, block->bytes.data() + skip, block->bytes.size() - skip);
      any = true;
    }
  }
  for (const auto& [format, pending] : store.pending)
    if (SystemBytesFormat(format, name, skip)) {
      composite->Add(new LazyBytes(name, pending, skip));
      any = true;
    }
  if (any) {
    const std::string mark = NewPublicationMark();
    AddBytes(*composite, wxDataFormat(kMimeOwner), reinterpret_cast<const BYTE*>(mark.data()), mark.size());
    if (wxTheClipboard->SetData(composite)) {
      store.publishedMark = mark;
      store.heldFromSystem = false;  // whatever was read from it is now ours
    }
  } else {
    delete composite;
  }
  wxTheClipboard->Close();
}

// The system's clipboard changes hands without telling us: when another program (or another
// copy of this one) copied after our last publication, what the layer holds is stale, and so are
// formats read from the system's clipboard earlier. Our own copies, never published because the
// toolkit was not running, stay.
void ForgetWhatTheSystemReplaced(ClipboardStore& store) {
  if (!kv::ToolkitRunning()) return;
  bool stale = store.heldFromSystem;
  if (!store.publishedMark.empty() && wxTheClipboard->Open()) {
    wxCustomDataObject owner{wxDataFormat(kMimeOwner)};
    const bool ours = wxTheClipboard->IsSupported(owner.GetFormat()) && wxTheClipboard->GetData(owner) &&
                      std::string(static_cast<const char*>(owner.GetData()), owner.GetSize()) == store.publishedMark;
    wxTheClipboard->Close();
    stale = stale || !ours;
  }
  if (stale) DropEverything(store);
}

// A picture as a packed bitmap: the 40-byte header, then 32-bit rows bottom-up (blue, green, red,
// alpha).
std::vector<BYTE> PackedDib(const wxImage& image) {
  const int width = image.GetWidth(), height = image.GetHeight();
  std::vector<BYTE> dib(std::size_t(kDibHeaderSize) + std::size_t(width) * std::size_t(height) * 4, 0);
  const std::int32_t header[] = {kDibHeaderSize, width, height};
  std::memcpy(dib.data(), header, sizeof header);
  const std::uint16_t planes = 1, bits = 32;
  std::memcpy(dib.data() + 12, &planes, sizeof planes);
  std::memcpy(dib.data() + 14, &bits, sizeof bits);
  BYTE* out = dib.data() + kDibHeaderSize;
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) {
      *out++ = image.GetBlue(x, y);
      *out++ = image.GetGreen(x, y);
      *out++ = image.GetRed(x, y);
      *out++ = image.HasAlpha() ? image.GetAlpha(x, y) : 255;
    }
  return dib;
}

// The toolkit reads and writes PNG only once its handler is installed.
void EnsurePngHandler() {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
}

bool ReadSystemPicture(std::vector<BYTE>& bytes) {
  EnsurePngHandler();
  wxImage image;
  wxCustomDataObject png{wxDataFormat(kMimePng)};
  if (wxTheClipboard->IsSupported(png.GetFormat()) && wxTheClipboard->GetData(png)) {
    wxMemoryInputStream stream(png.GetData(), png.GetSize());
    image.LoadFile(stream, wxBITMAP_TYPE_PNG);
  } else if (wxBitmapDataObject bitmap; wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(bitmap)) {
    image = bitmap.GetBitmap().ConvertToImage();
  }
  if (!image.IsOk()) return false;
  bytes = PackedDib(image);
  return true;
}

// Text on the open system clipboard: many programs offer UTF-8 alone, which the toolkit's plain
// text format does not name.
bool SystemHasText() { return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT); }

// Takes a format from the system clipboard when the layer's own has none (another program copied).
GlobalBlock* ReadFromSystem(UINT format) {
  if (!kv::ToolkitRunning() || (format != CF_TEXT && format != CF_DIB && format < 0xC000) || !wxTheClipboard->Open())
    return nullptr;
  std::vector<BYTE> bytes;
  bool found = false;
  if (format == CF_DIB) {
    found = ReadSystemPicture(bytes);
  } else if (format == CF_TEXT) {
    wxTextDataObject text;
    if (SystemHasText() && wxTheClipboard->GetData(text)) {
      const CString value = kv::FromWx(text.GetText());
      bytes.assign(value.GetString(), value.GetString() + value.GetLength() + 1);
      found = true;
    }
  } else {
    wxCustomDataObject custom(SystemFormat(format));
    if (wxTheClipboard->IsSupported(custom.GetFormat()) && wxTheClipboard->GetData(custom)) {
      const auto* data = static_cast<const BYTE*>(custom.GetData());
      bytes.assign(data, data + custom.GetSize());
      found = true;
    }
  }
  wxTheClipboard->Close();
  if (!found) return nullptr;
  auto block = std::make_unique<GlobalBlock>();
  block->bytes = std::move(bytes);
  GlobalBlock* raw = block.get();
  LiveBlocks().insert(raw);
  Store().formats[format] = std::move(block);
  Store().heldFromSystem = true;
  return raw;
}

GlobalBlock* NewBlock(std::vector<BYTE> bytes) {
  auto* block = new GlobalBlock;
  block->bytes = std::move(bytes);
  LiveBlocks().insert(block);
  return block;
}

// Makes an offered block and holds it as any other; null when its render gave none.
GlobalBlock* MakePending(ClipboardStore& store, UINT format) {
  const auto found = store.pending.find(format);
  if (found == store.pending.end()) return nullptr;
  std::vector<BYTE> bytes = found->second->Bytes();
  store.pending.erase(found);
  if (bytes.empty()) return nullptr;
  GlobalBlock* block = NewBlock(std::move(bytes));
  store.formats[format].reset(block);
  return block;
}

// The PNG bytes of a picture; empty when it has none or cannot be encoded.
std::vector<BYTE> EncodePng(const CImageDC& picture) {
  cairo_t* cr = picture.GetCairo();
  if (!cr) return {};
  cairo_surface_t* surface = cairo_get_target(cr);
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const BYTE* data = cairo_image_surface_get_data(surface);
  if (!data || width <= 0 || height <= 0) return {};
  wxImage image(width, height, false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Premultiplied native-endian ARGB: opaque pixels (the picture's background) read as they are.
      std::uint32_t pixel;
      std::memcpy(&pixel, data + std::size_t(y) * std::size_t(stride) + std::size_t(x) * 4, sizeof pixel);
      image.SetRGB(x, y, BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
    }
  EnsurePngHandler();
  wxMemoryOutputStream stream;
  if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG)) return {};
  std::vector<BYTE> png(stream.GetSize());
  stream.CopyTo(png.data(), png.size());
  return png;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  (void)flags;  // blocks are always zeroed and never move
  return NewBlock(std::vector<BYTE>(bytes, 0));
}

HGLOBAL GlobalAllocFrom(std::vector<BYTE> bytes) { return NewBlock(std::move(bytes)); }

void* GlobalLock(HGLOBAL handle) {
  GlobalBlock* block = BlockOf(handle);
  if (!block) return nullptr;
  ++block->locks;
  // A block of no bytes still has an address to give.
  return block->bytes.empty() ? static_cast<void*>(block) : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
  GlobalBlock* block = BlockOf(handle);
  if (!block || block->locks == 0) return FALSE;
  return --block->locks > 0;
}

std::size_t GlobalSize(HGLOBAL handle) {
  GlobalBlock* block = BlockOf(handle);
  return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  GlobalBlock* block = BlockOf(handle);
  if (!block) return handle;
  for (const auto& [format, held] : Store().formats)
    if (held.get() == block) return handle;  // the clipboard owns it
  LiveBlocks().erase(block);
  delete block;
  return nullptr;
}

UINT RegisterClipboardFormat(LPCTSTR name) {
  if (!name || !*name) return 0;
  // Formats and registered messages share one numbering, as on the original platform.
  const UINT id = RegisterWindowMessage(name);
  std::string key(name);
  kv::State().registeredClipboardFormats[key] = id;
  return id;
}

int GetClipboardFormatName(UINT format, LPTSTR buffer, int maxCount) {
  const CString name = FormatName(format);
  if (name.IsEmpty() || !buffer || maxCount <= 0) return 0;
  const int count = std::min(name.GetLength(), maxCount - 1);
  std::memcpy(buffer, name.GetString(), std::size_t(count));
  buffer[count] = '\0';
  return count;
}

BOOL OpenClipboard(HWND owner) {
  ClipboardStore& store = Store();
  if (store.open) return FALSE;
  ForgetWhatTheSystemReplaced(store);
  store.open = true;
  store.openedBy = owner;
  store.changed = false;
  return TRUE;
}

BOOL CloseClipboard() {
  ClipboardStore& store = Store();
  if (!store.open) return FALSE;
  store.open = false;
  if (store.changed) PublishToSystem(store);
  return TRUE;
}

BOOL EmptyClipboard() {
  ClipboardStore& store = Store();
  if (!store.open) return FALSE;
  DropEverything(store);
  store.changed = true;
  return TRUE;
}

HGLOBAL SetClipboardData(UINT format, HGLOBAL handle) {
  ClipboardStore& store = Store();
  GlobalBlock* block = BlockOf(handle);
  if (!store.open || !block || format == 0) return nullptr;
  // A block has one owner: set again for its own format it stays as it is, and a second format
  // cannot take it too, or emptying the clipboard would free it twice.
  for (const auto& [heldFormat, held] : store.formats)
    if (held.get() == block) return heldFormat == format ? handle : nullptr;
  if (auto old = store.formats.find(format); old != store.formats.end()) {
    LiveBlocks().erase(old->second.get());
    store.formats.erase(old);
  }
  if (auto offered = store.pending.find(format); offered != store.pending.end()) {
    offered->second->render = nullptr;
    store.pending.erase(offered);
  }
  store.formats[format].reset(block);
  store.changed = true;
  return handle;
}

HGLOBAL GetClipboardData(UINT format) {
  ClipboardStore& store = Store();
  if (!store.open) return nullptr;
  if (auto found = store.formats.find(format); found != store.formats.end()) return found->second.get();
  if (store.pending.contains(format)) return MakePending(store, format);
  return ReadFromSystem(format);
}

BOOL IsClipboardFormatAvailable(UINT format) {
  ClipboardStore& store = Store();
  if (!store.open) ForgetWhatTheSystemReplaced(store);
  if (store.formats.contains(format) || store.pending.contains(format)) return TRUE;
  if (!kv::ToolkitRunning() || (format != CF_TEXT && format < 0xC000) || !wxTheClipboard->Open()) return FALSE;
  const bool supported =
      format == CF_TEXT ? SystemHasText() : wxTheClipboard->IsSupported(SystemFormat(format));
  wxTheClipboard->Close();
  return supported;
}

int CountClipboardFormats() { return int(Store().formats.size() + Store().pending.size()); }

BOOL SetClipboardSystemPicture(const CImageDC& picture) {
  ClipboardStore& store = Store();
  if (!store.open) return FALSE;
  std::vector<BYTE> png = EncodePng(picture);
  if (png.empty()) return FALSE;
  if (store.pendingPng) store.pendingPng->render = nullptr;
  store.pendingPng.reset();
  store.systemPng = std::move(png);
  store.changed = true;
  return TRUE;
}

BOOL SetClipboardDataLater(UINT format, const void* owner, std::function<HGLOBAL()> render) {
  ClipboardStore& store = Store();
  if (!store.open || !render || format == 0) return FALSE;
  if (auto old = store.formats.find(format); old != store.formats.end()) {
    LiveBlocks().erase(old->second.get());
    store.formats.erase(old);
  }
  auto pending = std::make_shared<PendingBlock>();
  pending->owner = owner;
  pending->render = [render = std::move(render)] {
    std::vector<BYTE> bytes;
    if (GlobalBlock* block = BlockOf(render())) {
      bytes = std::move(block->bytes);
      LiveBlocks().erase(block);
      delete block;
    }
    return bytes;
  };
  if (auto& old = store.pending[format]) old->render = nullptr;
  store.pending[format] = std::move(pending);
  store.changed = true;
  return TRUE;
}

BOOL SetClipboardSystemPictureLater(const void* owner, std::function<std::unique_ptr<CImageDC>()> render) {
  ClipboardStore& store = Store();
  if (!store.open || !render) return FALSE;
  if (store.pendingPng) store.pendingPng->render = nullptr;
  store.pendingPng = std::make_shared<PendingBlock>();
  store.pendingPng->owner = owner;
  store.pendingPng->render = [render = std::move(render)] {
    const std::unique_ptr<CImageDC> picture = render();
    return picture ? EncodePng(*picture) : std::vector<BYTE>();
  };
  store.systemPng.clear();
  store.changed = true;
  return TRUE;
}

void RenderClipboardFormatsOf(const void* owner) {
  ClipboardStore& store = Store();
  for (const auto& [format, pending] : store.pending)
    if (pending->owner == owner) pending->Bytes();
  if (store.pendingPng && store.pendingPng->owner == owner) store.pendingPng->Bytes();
}
