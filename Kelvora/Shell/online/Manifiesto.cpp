/*
 * Turns the text of an update manifest into a record, or into nothing at the first rule it breaks.
 * The text is split at its signature line and the bytes before that line are checked against the
 * given keys; only then are they cut into name=value fields. Small checkers pass the file name,
 * size and version before the record is filled. No state is kept between calls.
 */
#include "Kelvora/Shell/online/Manifiesto.h"

#include <map>
#include <string>


namespace kelvora {
namespace {

constexpr const char* kLineaFirma = "firma=";
constexpr ULONGLONG kTamanoMaximo = 4ULL << 30;
constexpr std::size_t kLargoMaximoNombre = 128;

std::string_view SinFinDeLinea(std::string_view linea) {
  while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' ')) linea.remove_suffix(1);
  return linea;
}

// A name that stays inside the updates folder and says what it is.
bool NombrePaqueteValido(std::string_view nombre) {
  if (nombre.size() < 5 || nombre.size() > kLargoMaximoNombre || nombre.substr(nombre.size() - 4) != ".deb") return false;
  for (std::size_t i = 0; i < nombre.size(); ++i) {
    const char c = nombre[i];
    const bool letraODigito = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    // The first character has to be a letter or digit, so a name cannot begin with a dot or
    // hyphen; a slash is refused anywhere, which keeps folders out of it.
    if (!letraODigito && (i == 0 || (c != '.' && c != '_' && c != '-' && c != '+' && c != '~'))) return false;
  }
  return true;
}

std::optional<ULONGLONG> LeerTamano(std::string_view texto) {
  // Twelve digits keep the value below 10^12, far from overflowing 64 bits, so the limit of
  // 4294967296 can wait until after the loop.
  if (texto.empty() || texto.size() > 12) return std::nullopt;
  ULONGLONG valor = 0;
  for (const char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = valor * 10 + ULONGLONG(c - '0');
  }
  if (valor == 0 || valor > kTamanoMaximo) return std::nullopt;
  return valor;
}

bool VersionValida(std::string_view texto) {
  if (texto.empty() || texto.size() > 32 || texto.front() == '.' || texto.back() == '.') return false;
  for (const char c : texto)
    if ((c < '0' || c > '9') && c != '.') return false;
  return true;
}

}  // namespace

std::optional<CManifiestoActualizacion> LeerManifiesto(std::string_view texto,
                                                      const std::vector<kv::net::Ed25519PublicKey>& claves) {
  // The first line that starts with "firma=" ends the signed text; only line breaks may follow it.
  std::size_t firma = texto.rfind(kLineaFirma, 0) == 0 ? 0 : texto.find(std::string("\n") + kLineaFirma);
  if (firma == std::string_view::npos) return std::nullopt;
  // The search stops at the line break before the mark; stepping over it keeps that break among
  // the signed bytes. With "a=1", a break and "firma=", the position goes from 3 to 4.
  if (firma > 0) ++firma;
  const std::string_view firmado = texto.substr(0, firma);
  std::string_view resto = texto.substr(firma + std::char_traits<char>::length(kLineaFirma));
  const std::size_t finFirma = resto.find('\n');
  const std::string_view cola = finFirma == std::string_view::npos ? std::string_view() : resto.substr(finFirma + 1);
  // The signature does not cover this tail, so any text in it refuses the manifest.
  if (cola.find_first_not_of("\r\n ") != std::string_view::npos) return std::nullopt;
  const auto bytesFirma = kv::net::DecodeHex(SinFinDeLinea(resto.substr(0, finFirma)));
  if (!bytesFirma) return std::nullopt;
  bool firmada = false;
  // One matching key is enough; an empty key list refuses every manifest.
  for (const auto& clave : claves) firmada = firmada || kv::net::VerifyEd25519(clave, firmado, *bytesFirma);
  if (!firmada) return std::nullopt;

  std::map<std::string, std::string, std::less<>> campos;
  for (std::size_t inicio = 0; inicio < firmado.size();) {
    std::size_t fin = firmado.find('\n', inicio);
    if (fin == std::string_view::npos) fin = firmado.size();
    const std::string_view linea = SinFinDeLinea(firmado.substr(inicio, fin - inicio));
    inicio = fin + 1;
    if (linea.empty()) continue;
    const std::size_t igual = linea.find('=');
    if (igual == std::string_view::npos) return std::nullopt;
    if (!campos.emplace(std::string(linea.substr(0, igual)), std::string(linea.substr(igual + 1))).second)
      return std::nullopt;  // a field given twice
  }
  // A missing field reads as empty, which the name, size and version checks refuse. The views
  // point into the map and last only as long as it does.
  const auto campo = [&](const char* nombre) -> std::string_view {
    const auto encontrado = campos.find(nombre);
    return encontrado == campos.end() ? std::string_view() : std::string_view(encontrado->second);
  };
  const auto tamano = LeerTamano(campo("tamano"));
  const auto sha256 = kv::net::DecodeHexArray<32>(campo("sha256"));
  if (!NombrePaqueteValido(campo("paquete")) || !tamano || !sha256 || !VersionValida(campo("version")))
    return std::nullopt;
  CManifiestoActualizacion manifiesto;
  manifiesto.m_strPaquete = std::string(campo("paquete")).c_str();
  manifiesto.m_nTamano = *tamano;
  manifiesto.m_sha256 = *sha256;
  manifiesto.m_strVersion = std::string(campo("version")).c_str();
  return manifiesto;
}

}  // namespace kelvora
