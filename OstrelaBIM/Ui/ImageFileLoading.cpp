#include "OstrelaBIM/Ui/ImageFileLoading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "OstrelaBIM/Ui/DlgNeedGhostscript.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/UserTempFolder.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// A page that takes longer is taken for a hung or hostile file.
constexpr int kGhostscriptTimeLimitMs = 120000;

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The bytes of the first page as a PNG file, or nothing when Ghostscript failed or took too long.
// The page file is made in the user's own folder and removed on every path.
std::optional<std::vector<BYTE>> RenderFirstPage(const CString& program, const std::string& pdf) {
  const CString folder = kv::UserTempFolder();
  if (folder.IsEmpty()) return std::nullopt;
  std::string page = kv::NativePath(folder) + "igpdfXXXXXX.png";
  const int fd = ::mkstemps(page.data(), 4);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  // Ghostscript reads "%d" in an output name as the page number: a literal "%" is doubled.
  CString output = kv::FromNativePath(page);
  output.Replace("%", "%%");
  // An absolute path never reads as an option, whatever the file's name.
  const CString input = kv::FromNativePath(std::filesystem::absolute(pdf).string());
  const kv::ProcessResult result =
      kv::RunProcess({program, "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-dSHORTERRORS", "-sDEVICE=png16m", "-r300",
                      "-dEPSCrop", "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=" + output, input},
                     true, "/dev/null", kGhostscriptTimeLimitMs);
  std::optional<std::vector<BYTE>> bytes;
  if (result.exitCode == 0) bytes = kv::ReadWholeFile(kv::FromNativePath(page));
  ::unlink(page.c_str());
  return bytes;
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
  if (CString(kv::FromNativePath(std::filesystem::path(native).extension().string())).MakeLower() == ".pdf") {
    // Only a regular file goes to Ghostscript: a device or a pipe could keep it waiting.
    if (!IsRegularFile(native)) return false;
    if (::access(kv::NativePath(ghostscript).c_str(), X_OK) != 0) {
      CDlgNeedGhostscript().DoModal();
      return false;
    }
    bytes = RenderFirstPage(ghostscript, native);
  } else {
    bytes = kv::ReadWholeFile(path);
  }
  if (!bytes || !LoadImageFromMemory(image, bytes->data(), bytes->size())) return false;
  if (encoded && IsStorableEncoding(*bytes)) *encoded = std::move(*bytes);
  return true;
}
