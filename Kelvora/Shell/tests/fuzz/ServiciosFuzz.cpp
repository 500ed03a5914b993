// Any bytes as the replies of the online services: the update check's, the euro rates', a signed
// update manifest (as it came, and signed by the target's own key so that its fields are read), and
// price-list lines. None may crash, and what reads must keep its promises.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Kelvora/Catalogues/bases/CSVRecord.h"
#include "Kelvora/Shell/online/Manifiesto.h"
#include "Kelvora/Shell/online/RespuestasServidor.h"
#include "Platform/Net/tests/TestSigner.h"

namespace {

void Exigir(bool condicion, const char* que) {
  if (condicion) return;
  std::fprintf(stderr, "broken: %s\n", que);
  std::abort();
}

void Manifiesto(std::string_view texto) {
  static const kv::net::TestSigner firmante;
  static const std::vector<kv::net::Ed25519PublicKey> claves{firmante.PublicKey()};
  kelvora::LeerManifiesto(texto, claves);
  const std::string firmado = std::string(texto) + "\nfirma=" + firmante.SignHex(std::string(texto) + "\n");
  if (const auto leido = kelvora::LeerManifiesto(firmado, claves)) {
    const CString& nombre = leido->m_strPaquete;
    Exigir(nombre.Find('/') < 0 && nombre[0] != '.' && nombre.Right(4) == ".deb", "a plain package name");
    Exigir(leido->m_nTamano > 0, "a size");
  }
}

void Lineas(std::string_view texto) {
  for (std::size_t inicio = 0; inicio < texto.size();) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string_view::npos) fin = texto.size();
    kelvora::CCSVRecord registro;
    if (registro.Leer(std::string(texto.substr(inicio, fin - inicio)).c_str())) {
      for (const char* idioma : {"ESN", "ENG", "FRA", "ITA", "DEU", "PTB"}) registro.DameDescripcion(idioma);
    } else {
      Exigir(registro.m_strCodigo.IsEmpty() && registro.m_dPrecio == 0, "a refused line leaves the record");
    }
    inicio = fin + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t bytes) {
  const std::string_view texto(reinterpret_cast<const char*>(datos), bytes);
  CString version;
  int descatalogada = 0;
  if (kelvora::LeerRespuestaActualizacion(texto, version, descatalogada))
    Exigir(version.Find(' ') < 0, "a version without spaces");
  const CString tasas = kelvora::LeerRespuestaCambioDivisas(texto);
  Exigir(tasas.IsEmpty() || kelvora::EsCambioDivisas(tasas), "rates only with their mark");
  Exigir(tasas.Find('\n') < 0, "rates on one line");
  Manifiesto(texto);
  Lineas(texto);
  return 0;
}
