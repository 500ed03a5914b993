// Decoding and encoding through wxImage, which needs no display: only its image handlers.
#include <wx/image.h>
#include <wx/log.h>
#include <wx/palette.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <vector>

#include "Platform/Core/Shell.h"
#include "Platform/Imaging/ByteOrder.h"
#include "Platform/Imaging/GifDecoder.h"
#include "Platform/Imaging/IconDecoder.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Imaging/PcxDecoder.h"
#include "Platform/Imaging/TargaDecoder.h"

namespace {

void EnsureHandlers() {
  static std::once_flag once;
  // Without a started toolkit even the BMP handler is missing; a program that started wx may
  // have added some already, and a handler added twice would answer twice.
  std::call_once(once, [] {
    auto add = [](wxBitmapType type, auto make) {
      if (!wxImage::FindHandler(type)) wxImage::AddHandler(make());
    };
    add(wxBITMAP_TYPE_BMP, [] { return new wxBMPHandler; });
    add(wxBITMAP_TYPE_PNG, [] { return new wxPNGHandler; });
    add(wxBITMAP_TYPE_JPEG, [] { return new wxJPEGHandler; });
    add(wxBITMAP_TYPE_TIFF, [] { return new wxTIFFHandler; });
    add(wxBITMAP_TYPE_GIF, [] { return new wxGIFHandler; });
    add(wxBITMAP_TYPE_ICO, [] { return new wxICOHandler; });
  });
}

wxBitmapType TypeOf(int codec) {
  switch (codec) {
    case BTCODEC_BMP: return wxBITMAP_TYPE_BMP;
    case BTCODEC_PNG: return wxBITMAP_TYPE_PNG;
    case BTCODEC_JPEG: return wxBITMAP_TYPE_JPEG;
    case BTCODEC_TIFF: return wxBITMAP_TYPE_TIFF;
    case BTCODEC_GIF: return wxBITMAP_TYPE_GIF;
    default: return wxBITMAP_TYPE_INVALID;
  }
}

// A decoded picture as pixel data: 32 bits when it carries alpha (or a transparent colour), else 24.
std::unique_ptr<BTCImageData> FromWxImage(const wxImage& image) {
  if (!image.IsOk()) return nullptr;
  const int width = image.GetWidth(), height = image.GetHeight();
  const bool alpha = image.HasAlpha() || image.HasMask();
  auto data = std::make_unique<BTCImageData>();
  if (!data->Create(width, height, alpha ? 32 : 24)) return nullptr;
  const unsigned char* rgb = image.GetData();
  const unsigned char* a = image.HasAlpha() ? image.GetAlpha() : nullptr;
  const int step = alpha ? 4 : 3;
  for (int y = 0; y < height; ++y) {
    BYTE* row = data->GetBits() + std::size_t(y) * std::size_t(data->GetBytesPerLine());
    for (int x = 0; x < width; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
      BYTE* p = row + x * step;
      p[0] = rgb[3 * i + 2];
      p[1] = rgb[3 * i + 1];
      p[2] = rgb[3 * i];
      if (!alpha) continue;
      if (a) p[3] = a[i];
      else p[3] = image.IsTransparent(x, y) ? 0 : 255;
    }
  }
  return data;
}

// The toolkit makes an icon's picture at the size its bitmap header names before it reads a pixel.
// An icon whose directory points at a bitmap (not a PNG) holding more pixels than the file's bytes
// after it can is damaged, and is refused before the toolkit sees it.
bool IconHoldsItsPictures(const BYTE* bytes, std::size_t size) {
  constexpr std::size_t kHeader = 6, kEntry = 16, kBitmapHeader = 16;
  const bool icon = size >= kHeader && kv::LittleEndianWord(bytes) == 0 && kv::LittleEndianWord(bytes + 2) == 1;
  if (!icon) return true;
  const std::size_t count = kv::LittleEndianWord(bytes + 4);
  if (size < kHeader + count * kEntry) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t offset = kv::LittleEndianDword(bytes + kHeader + i * kEntry + 12);
    if (offset > size || size - offset < kBitmapHeader) return false;
    const BYTE* bitmap = bytes + offset;
    if (std::memcmp(bitmap, "\x89PNG", 4) == 0) continue;
    const auto width = std::uint64_t(std::abs(std::int64_t(std::int32_t(kv::LittleEndianDword(bitmap + 4)))));
    const auto height = std::uint64_t(std::abs(std::int64_t(std::int32_t(kv::LittleEndianDword(bitmap + 8))))) / 2;
    const std::uint64_t bits = std::max(kv::LittleEndianWord(bitmap + 14), 1u);
    if ((width * bits + 31) / 32 * 4 * height > size - offset) return false;
  }
  return true;
}

// The toolkit also makes a JPEG picture at the size its frame header names before decoding it. Even
// the most uniform picture, arithmetic coded, takes far more than a byte for each 8192 pixels: a
// frame naming more than its file can hold is damage, refused before the picture is made.
bool JpegHoldsItsPixels(const BYTE* bytes, std::size_t size) {
  constexpr std::uint64_t kMostPixelsPerByte = 8192;
  if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) return true;
  for (std::size_t at = 2; at + 4 <= size;) {
    if (bytes[at] != 0xFF) return true;  // the decoder reports what follows
    const BYTE marker = bytes[at + 1];
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
      at += 2;
      continue;
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && at + 9 <= size) {
      const std::uint64_t height = kv::BigEndianWord(bytes + at + 5), width = kv::BigEndianWord(bytes + at + 7);
      return width * height / kMostPixelsPerByte <= size;
    }
    at += 2 + kv::BigEndianWord(bytes + at + 2);
  }
  return true;
}

// Any picture format the toolkit's handlers know but GIF, PC Paintbrush and Targa, which giflib and
// our own decoders read (their toolkit handlers are never added).
std::unique_ptr<BTCImageData> DecodeWithToolkit(const void* bytes, std::size_t size) {
  const auto* header = static_cast<const BYTE*>(bytes);
  if (!IconHoldsItsPictures(header, size) || !JpegHoldsItsPixels(header, size)) return nullptr;
  EnsureHandlers();
  const wxLogNull quiet;
  wxMemoryInputStream in(bytes, size);
  wxImage image;
  if (!image.LoadFile(in, wxBITMAP_TYPE_ANY)) return nullptr;
  return FromWxImage(image);
}

wxImage ToWxImage(const BTCImageData& data, bool keepAlpha) {
  const int width = data.GetWidth(), height = data.GetHeight();
  wxImage image(width, height, false);
  const bool alpha = keepAlpha && data.GetBitsPerPixel() == 32;
  if (alpha) image.SetAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* a = alpha ? image.GetAlpha() : nullptr;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF color;
      BYTE opacity;
      data.GetColorFromPixel(x, y, color, &opacity);
      const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
      rgb[3 * i] = GetRValue(color);
      rgb[3 * i + 1] = GetGValue(color);
      rgb[3 * i + 2] = GetBValue(color);
      if (a) a[i] = opacity;
    }
  return image;
}

// GIF holds at most 256 colours: the picture's own when it has no more, else a 3-3-2 level cube
// each pixel is rounded to.
void ReduceToPalette(wxImage& image) {
  unsigned char* rgb = image.GetData();
  const std::size_t count = std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
  std::vector<std::uint32_t> colours;
  for (std::size_t i = 0; i < count && colours.size() <= 256; ++i) {
    const std::uint32_t c = std::uint32_t(rgb[3 * i]) << 16 | std::uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
  }
  if (colours.size() > 256) {
    colours.clear();
    for (int r = 0; r < 8; ++r)
      for (int g = 0; g < 8; ++g)
        for (int b = 0; b < 4; ++b)
          colours.push_back(std::uint32_t(r * 255 / 7) << 16 | std::uint32_t(g * 255 / 7) << 8 | std::uint32_t(b * 255 / 3));
    for (std::size_t i = 0; i < count; ++i) {
      rgb[3 * i] = BYTE((rgb[3 * i] * 7 + 127) / 255 * 255 / 7);
      rgb[3 * i + 1] = BYTE((rgb[3 * i + 1] * 7 + 127) / 255 * 255 / 7);
      rgb[3 * i + 2] = BYTE((rgb[3 * i + 2] * 3 + 127) / 255 * 255 / 3);
    }
  }
  std::vector<unsigned char> red, green, blue;
  for (std::uint32_t c : colours) {
    red.push_back(BYTE(c >> 16));
    green.push_back(BYTE(c >> 8));
    blue.push_back(BYTE(c));
  }
  image.SetPalette(wxPalette(int(colours.size()), red.data(), green.data(), blue.data()));
}

bool Encode(const BTCImageData& data, wxOutputStream& out, int codec, int quality) {
  const wxBitmapType type = TypeOf(codec);
  if (type == wxBITMAP_TYPE_INVALID || !data.IsLoaded()) return false;
  EnsureHandlers();
  const wxLogNull quiet;  // failures are answered as false, never shown in a box
  wxImage image = ToWxImage(data, codec == BTCODEC_PNG || codec == BTCODEC_TIFF);
  if (codec == BTCODEC_JPEG) image.SetOption(wxIMAGE_OPTION_QUALITY, std::clamp(quality, 1, 100));
  if (codec == BTCODEC_GIF) ReduceToPalette(image);
  return image.SaveFile(out, type);
}

}  // namespace

BTCImageObject::BTCImageObject() = default;
BTCImageObject::~BTCImageObject() = default;

bool BTCImageObject::Load(const CString& path) {
  const std::optional<std::vector<BYTE>> bytes = kv::ReadWholeFile(path);
  return bytes && LoadFromMemory(bytes->data(), bytes->size());
}

bool BTCImageObject::LoadFromMemory(const void* bytes, std::size_t size) {
  if (!bytes || size == 0) return false;
  // PC Paintbrush and Targa come after the toolkit's handlers, in the order its search tried them;
  // Targa, which has no signature, last.
  std::unique_ptr<BTCImageData> data;
  // Icons of bitmaps are ours (their masks become transparency); icons of PNG pictures the toolkit's.
  if (BTCDecoderICO::Recognize(bytes, size) == 0) {
    auto icon = std::make_unique<BTCImageData>();
    if (BTCDecoderICO::Decode(bytes, size, *icon)) data = std::move(icon);
  }
  if (!data) data = kv::IsGif(bytes, size) ? kv::DecodeGif(bytes, size) : DecodeWithToolkit(bytes, size);
  if (!data) data = kv::DecodePcx(bytes, size);
  if (!data) data = kv::DecodeTarga(bytes, size);
  if (!data) return false;
  m_data = std::move(data);
  return true;
}

bool BTCImageObject::Save(const CString& path, int codec, int quality) const {
  if (!m_data) return false;
  std::vector<BYTE> bytes;
  return SaveToMemory(bytes, codec, quality) && kv::WriteFileAtomically(path, bytes);
}

bool BTCImageObject::SaveToMemory(std::vector<BYTE>& bytes, int codec, int quality) const {
  if (!m_data) return false;
  wxMemoryOutputStream out;
  if (!Encode(*m_data, out, codec, quality)) return false;
  bytes.resize(out.GetSize());
  out.CopyTo(bytes.data(), bytes.size());
  return true;
}

int BTCImageObject::GetCodecIdFromExtension(const CString& extension) {
  CString ext(extension);
  ext.MakeLower();
  if (ext == "png") return BTCODEC_PNG;
  if (ext == "jpg" || ext == "jpeg" || ext == "jpe") return BTCODEC_JPEG;
  if (ext == "bmp" || ext == "dib") return BTCODEC_BMP;
  if (ext == "tif" || ext == "tiff") return BTCODEC_TIFF;
  if (ext == "gif") return BTCODEC_GIF;
  return BTCODEC_UNKNOWN;
}

int BTCImageObject::GetCodecIdFromContents(const void* bytes, std::size_t size) {
  if (!bytes || size == 0) return BTCODEC_UNKNOWN;
  EnsureHandlers();
  const wxLogNull quiet;
  for (int codec : {BTCODEC_PNG, BTCODEC_JPEG, BTCODEC_BMP, BTCODEC_TIFF, BTCODEC_GIF}) {
    wxMemoryInputStream in(bytes, size);
    if (wxImage::FindHandler(TypeOf(codec))->CanRead(in)) return codec;
  }
  return BTCODEC_UNKNOWN;
}

void BTCImageObject::Attach(std::unique_ptr<BTCImageData> data) { m_data = std::move(data); }
