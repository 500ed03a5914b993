#include "Platform/Ui/Icon.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "Platform/Core/Embedded.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/VersionInfo.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/SystemIcon.h"
#include "Platform/Ui/WxPeer.h"

namespace {

constexpr int kLargeIconSize = 32;
constexpr int kSmallIconSize = 16;

bool DecodePng(std::span<const unsigned char> png, wxImage& image) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  if (png.empty()) return false;
  // Bytes that are no picture are answered with null, not with the toolkit's error box.
  wxLogNull quiet;
  wxMemoryInputStream stream(png.data(), png.size());
  return image.LoadFile(stream, wxBITMAP_TYPE_PNG) && image.IsOk();
}

HICON__ IconFromImage(const wxImage& image, int left, int width) {
  HICON__ icon;
  icon.width = width;
  icon.height = image.GetHeight();
  icon.pixels = kv::FromWxImage(image, left, width);
  return icon;
}

}  // namespace

BOOL DestroyIcon(HICON icon) {
  delete icon;
  return icon != nullptr;
}

UINT ExtractIconEx(LPCTSTR file, int index, HICON* large, HICON* small, UINT icons) {
  if (!file || index != 0 || icons == 0) return 0;
  const std::optional<std::vector<BYTE>> png = kv::ReadElfNote(file, kv::kIconNoteType);
  if (!png) return 0;
  HICON made = nullptr;
  if (large) made = *large = kv::CreateIconFromPng(*png, kLargeIconSize);
  if (small) made = *small = kv::CreateIconFromPng(*png, kSmallIconSize);
  return made ? 1 : 0;
}

namespace kv {

HICON CreateIconFromPng(std::span<const unsigned char> png, int size) {
  wxImage image;
  if (!DecodePng(png, image)) return nullptr;
  if (size > 0 && (image.GetWidth() != size || image.GetHeight() != size))
    image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
  return new HICON__(IconFromImage(image, 0, image.GetWidth()));
}

HICON LoadModuleIcon(UINT id, int size) {
  const Module* module = CurrentModule();
  if (!module) return nullptr;
  CString path;
  path.Format("res/icons/%u.png", id);
  return CreateIconFromPng(FindEmbedded(module->Name(), path.GetString()), size);
}

std::vector<HICON__> LoadModulePictureStrip(const char* path) {
  std::vector<HICON__> frames;
  const Module* module = CurrentModule();
  wxImage strip;
  if (!module || !DecodePng(FindEmbedded(module->Name(), path), strip)) return frames;
  const int side = strip.GetHeight();
  for (int left = 0; left + side <= strip.GetWidth(); left += side) frames.push_back(IconFromImage(strip, left, side));
  return frames;
}

HICON LoadSystemIcon(SystemIcon kind, int size) {
  if (!ToolkitRunning()) return nullptr;
  static const wxArtID kArt[] = {wxART_ERROR, wxART_QUESTION, wxART_WARNING, wxART_INFORMATION};
  const wxBitmap bitmap = wxArtProvider::GetBitmap(kArt[int(kind)], wxART_MESSAGE_BOX, wxSize(size, size));
  if (!bitmap.IsOk()) return nullptr;
  wxImage image = bitmap.ConvertToImage();
  if (image.GetWidth() != size || image.GetHeight() != size) image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
  return new HICON__(IconFromImage(image, 0, size));
}

}  // namespace kv
