// libFuzzer target of the number texts. The input's first eleven bytes choose a value (a double's
// bits), a count of decimals, a format and the user's decimal, thousands and negative signs (any of
// a few, clashing ones and empty ones among them); the rest, up to the first NUL, is a text a user
// typed. The text is validated, read and made neutral; the value is written and rounded. Where the
// signs can be told apart, a finite value written with the user's signs must validate and read back
// within one unit of its last decimal. Never a crash, a hang or undefined behaviour. Seeded with
// tests/fuzz/numeros.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "OstrelaNum/FormatoNumero.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

constexpr const char* kSeparadores[] = {".", ",", " ", "'", "", "-", "e", "\xA0"};
constexpr const char* kNegativos[] = {"-", "", "(", "\x96"};

// Signs a written number can be read back with: distinct, none empty but the thousands one, none
// a digit, the exponent or a sign a number may carry.
bool Distinguibles(const CString& decimal, const CString& miles, const CString& negativo) {
  auto ajeno = [](const CString& s) { return s.FindOneOf("0123456789eE+") < 0; };
  return !decimal.IsEmpty() && !negativo.IsEmpty() && decimal != miles && decimal != negativo && miles != negativo &&
         ajeno(decimal) && ajeno(miles) && ajeno(negativo) && negativo.Find(decimal) < 0 && decimal.Find(negativo) < 0 &&
         (miles.IsEmpty() || (miles.Find(decimal) < 0 && decimal.Find(miles) < 0 && miles.Find(negativo) < 0 &&
                              negativo.Find(miles) < 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 11) return 0;
  double valor;
  std::memcpy(&valor, data, sizeof valor);
  const int decimales = int(int8_t(data[8]));
  const LONG formato = LONG(data[9] & 3);
  const CString decimal = kSeparadores[data[10] & 7], miles = kSeparadores[data[10] >> 3 & 7];
  const CString negativo = kNegativos[data[10] >> 6];
  const CString texto = std::string(reinterpret_cast<const char*>(data + 11), size - 11).c_str();

  nu::FormatoUsuario() = nu::CFormatoNumero(decimal, miles, negativo);
  nuValidateIntlStr(texto);
  (void)nuConvertStrToIntlStr(texto, formato);
  (void)nuRoundFlt(nuConvertIntlStrToFlt(texto), decimales);
  int consumidos = 0;
  (void)nu::FormatoUsuario().Neutro(texto, consumidos);
  if (consumidos < 0 || consumidos > texto.GetLength()) std::abort();
  (void)nu::ANeutro(texto, negativo, miles, decimal);

  const CString escrito = nuConvertFltToIntlStr(valor, decimales, formato);
  (void)nuRoundFlt(valor, decimales);
  if (formato != 0 && std::isfinite(valor) && std::fabs(valor) < 1e15 && decimales >= 0 && decimales <= 6 &&
      Distinguibles(decimal, miles, negativo)) {
    if (!nuValidateIntlStr(escrito)) std::abort();
    if (std::fabs(nuConvertIntlStrToFlt(escrito) - valor) > std::pow(10.0, -decimales) + 1e-9 * std::fabs(valor))
      std::abort();
  }
  return 0;
}
