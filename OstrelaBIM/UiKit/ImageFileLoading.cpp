#include "OstrelaBIM/UiKit/ImageFileLoading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "OstrelaBIM/UiKit/DlgNeedGhostscript.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/UserTempFolder.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// A conversion that takes longer is taken for a hung or hostile file.
constexpr int kConversionTimeLimitMs = 120000;

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A new empty file in the user's own folder, made with its final extension; removed with this
// object, whatever path the conversion took.
class UserTempFile {
 public:
  UserTempFile(const char* prefix, const char* extension) {
    const CString folder = kv::UserTempFolder();
    if (folder.IsEmpty()) return;
    std::string path = kv::NativePath(folder) + prefix + "XXXXXX" + extension;
    const int fd = ::mkstemps(path.data(), int(std::strlen(extension)));
    if (fd < 0) return;
    ::close(fd);
    m_path = path;
  }
  ~UserTempFile() {
    if (!m_path.empty()) ::unlink(m_path.c_str());
  }
  UserTempFile(const UserTempFile&) = delete;
  UserTempFile& operator=(const UserTempFile&) = delete;

  bool Made() const { return !m_path.empty(); }
  CString Path() const { return kv::FromNativePath(m_path); }

 private:
  std::string m_path;
};

// Runs a converter on the given arguments, by argv, within the time limit; true when it succeeded.
bool Convert(const std::vector<CString>& argv) {
  return kv::RunProcess(argv, true, "/dev/null", kConversionTimeLimitMs).exitCode == 0;
}

// An absolute path never reads as an option, whatever the file's name.
CString AbsoluteInput(const std::string& path) { return kv::FromNativePath(std::filesystem::absolute(path).string()); }

// The bytes of the first page as a PNG file, or nothing when Ghostscript failed or took too long.
std::optional<std::vector<BYTE>> RenderFirstPage(const CString& program, const std::string& pdf) {
  const UserTempFile page("igpdf", ".png");
  if (!page.Made()) return std::nullopt;
  // Ghostscript reads "%d" in an output name as the page number: a literal "%" is doubled.
  CString output = page.Path();
  output.Replace("%", "%%");
  if (!Convert({program, "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-dSHORTERRORS", "-sDEVICE=png16m", "-r300",
                "-dEPSCrop", "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=" + output, AbsoluteInput(pdf)}))
    return std::nullopt;
  return kv::ReadWholeFile(page.Path());
}

// The converter of Windows metafiles writes the texts' Windows-1252 bytes into its UTF-8 file and
// links pictures without declaring their namespace: both mended for the rasteriser.
bool MendMetafileSvg(const CString& path) {
  const auto bytes = kv::ReadWholeFile(path);
  if (!bytes) return false;
  std::string svg = kv::Cp1252ToUtf8(std::string(bytes->begin(), bytes->end()));
  const std::size_t at = svg.find("<svg");
  if (at == std::string::npos) return false;
  if (svg.find("xmlns:xlink") == std::string::npos) svg.insert(at + 4, " xmlns:xlink=\"http://www.w3.org/1999/xlink\"");
  return kv::WriteFileAtomically(path, std::vector<BYTE>(svg.begin(), svg.end()));
}

// A Windows metafile (or an enhanced one) drawn on white as a PNG file, through SVG.
std::optional<std::vector<BYTE>> RenderMetafile(const std::string& path, bool enhanced) {
  const UserTempFile svg("igwmf", ".svg"), png("igwmf", ".png");
  if (!svg.Made() || !png.Made()) return std::nullopt;
  const CString input = AbsoluteInput(path);
  const bool drawn = enhanced ? Convert({"emf2svg-conv", "-i", input, "-o", svg.Path()})
                              : Convert({"wmf2svg", "-o", svg.Path(), input}) && MendMetafileSvg(svg.Path());
  if (!drawn || !Convert({"rsvg-convert", "-b", "white", "-o", png.Path(), svg.Path()})) return std::nullopt;
  return kv::ReadWholeFile(png.Path());
}

}  // namespace

bool IsStorableEncoding(const std::vector<BYTE>& bytes) {
  const int codec = BTCImageObject::GetCodecIdFromContents(bytes.data(), bytes.size());
  return codec == BTCODEC_PNG || codec == BTCODEC_JPEG;
}

bool LoadImageFromMemory(BTCImageObject& image, const void* bytes, std::size_t size) {
  return image.LoadFromMemory(bytes, size) && image.GetObjectDataPtr();
}

bool LoadImageFromFile(BTCImageObject& image, const CString& path, const CString& ghostscript,
                       std::vector<BYTE>* encoded) {
  if (encoded) encoded->clear();
  const std::string native = kv::NativePath(path);
  std::optional<std::vector<BYTE>> bytes;
  const CString extension = CString(kv::FromNativePath(std::filesystem::path(native).extension().string())).MakeLower();
  if (extension == ".pdf" || extension == ".wmf" || extension == ".emf") {
    // Only a regular file goes to a converter: a device or a pipe could keep it waiting.
    if (!IsRegularFile(native)) return false;
    if (extension != ".pdf") {
      bytes = RenderMetafile(native, extension == ".emf");
    } else if (::access(kv::NativePath(ghostscript).c_str(), X_OK) != 0) {
      CDlgNeedGhostscript().DoModal();
      return false;
    } else {
      bytes = RenderFirstPage(ghostscript, native);
    }
  } else {
    bytes = kv::ReadWholeFile(path);
  }
  if (!bytes || !LoadImageFromMemory(image, bytes->data(), bytes->size())) return false;
  if (encoded && IsStorableEncoding(*bytes)) *encoded = std::move(*bytes);
  return true;
}
