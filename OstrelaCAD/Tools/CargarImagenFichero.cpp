#include "OstrelaCAD/Tools/CargarImagenFichero.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/DlgNeedGhostscript.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Imaging/ImageData.h"

namespace cad {
namespace {

// A page that takes longer is taken for a hung or hostile file.
constexpr int kLimiteGhostscriptMs = 120000;
constexpr const char* kPrefijoPagina = "IGpdf";

bool EsFicheroRegular(const std::string& ruta) {
  struct stat info {};
  return ::stat(ruta.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The bytes of the first page as a PNG file, or nothing when Ghostscript failed or took too long.
std::optional<std::vector<BYTE>> RasterizaPrimeraPagina(const CString& programa, const std::string& pdf) {
  const CString salida = kv::CreateTempFile(CString(), kPrefijoPagina);
  if (salida.IsEmpty()) return std::nullopt;
  // Ghostscript reads "%d" in an output name as the page number: a literal "%" is doubled.
  CString nombreSalida(salida);
  nombreSalida.Replace("%", "%%");
  // An absolute path never reads as an option, whatever the file's name.
  const CString entrada = kv::FromNativePath(std::filesystem::absolute(pdf).string());
  const kv::ProcessResult resultado =
      kv::RunProcess({programa, "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-dSHORTERRORS", "-sDEVICE=png16m", "-r300",
                      "-dEPSCrop", "-dFirstPage=1", "-dLastPage=1", "-sOutputFile=" + nombreSalida, entrada},
                     true, "/dev/null", kLimiteGhostscriptMs);
  std::optional<std::vector<BYTE>> pagina;
  if (resultado.exitCode == 0) pagina = kv::ReadWholeFile(salida);
  std::error_code error;
  std::filesystem::remove(kv::NativePath(salida), error);
  return pagina;
}

}  // namespace

bool EsCodificacionGuardable(const std::vector<BYTE>& bytes) {
  const int codec = BTCImageObject::GetCodecIdFromContents(bytes.data(), bytes.size());
  return codec == BTCODEC_PNG || codec == BTCODEC_JPEG;
}

bool CargarImagenFichero(BTCImageObject& imagen, const CString& ruta, std::vector<BYTE>* codificada) {
  if (codificada) codificada->clear();
  const std::string nativa = kv::NativePath(ruta);
  std::optional<std::vector<BYTE>> bytes;
  if (CString(kv::FromNativePath(std::filesystem::path(nativa).extension().string())).MakeLower() == ".pdf") {
    // Only a regular file goes to Ghostscript: a device or a pipe could keep it waiting.
    if (!EsFicheroRegular(nativa)) return false;
    const CString programa = CadProfile().GetProfileString(kSectionSettings, kValueGhostscript, kDefaultGhostscript);
    if (::access(kv::NativePath(programa).c_str(), X_OK) != 0) {
      CDlgNeedGhostscript().DoModal();
      return false;
    }
    bytes = RasterizaPrimeraPagina(programa, nativa);
  } else {
    bytes = kv::ReadWholeFile(ruta);
  }
  if (!bytes || !imagen.LoadFromMemory(bytes->data(), bytes->size())) return false;
  if (codificada && EsCodificacionGuardable(*bytes)) *codificada = std::move(*bytes);
  return true;
}

}  // namespace cad
