#include "Kelvora/Catalogues/CamposTexto.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "OstrelaNum/OstrelaNum.h"

int DividirCamposTexto(const CString& texto, CString* campos, int numero) {
  // Read in place: configuration lines are split once per riser in every calculation.
  constexpr std::string_view separador = kSeparadorCampos;
  const std::string_view todo = texto.str();
  std::size_t fin = todo.find(separador);
  // atoi stops at the separator's first character, so the code reads from the whole text.
  const int codigo = fin == std::string_view::npos ? 0 : atoi(texto.GetString());
  for (int i = 0; i < numero; ++i) {
    campos[i].Empty();
    if (fin == std::string_view::npos) continue;
    const std::size_t inicio = fin + separador.size();
    fin = todo.find(separador, inicio);
    if (fin != std::string_view::npos) campos[i].str().assign(todo.substr(inicio, fin - inicio));
  }
  return codigo;
}

BOOL ComponerCadenaCampos(CString& texto, int codigo, const CString& f1, const CString& f2, const CString& f3,
                          const CString& f4, const CString& f5) {
  texto.Format("%d%s%s%s%s%s%s%s%s%s%s%s", codigo, kSeparadorCampos, f1.GetString(), kSeparadorCampos, f2.GetString(),
               kSeparadorCampos, f3.GetString(), kSeparadorCampos, f4.GetString(), kSeparadorCampos, f5.GetString(),
               kSeparadorCampos);
  return !texto.IsEmpty();
}

double NumeroDeCampo(const CString& campo) {
  if (nuValidateIntlStr(campo)) return nuConvertIntlStrToFlt(campo);
  // A file written under another locale: the C format, whatever the process locale says.
  double valor = 0;
  std::from_chars(campo.GetString(), campo.GetString() + campo.GetLength(), valor);
  return valor;
}

BOOL DescomponerCadenaCamposNum(const CString& texto, int& codigo, CString& f1, CString& f2, CString& f3, CString& f4,
                                CString& f5) {
  CString campos[5];
  codigo = DividirCamposTexto(texto, campos, 5);
  f1 = campos[0];
  f2 = campos[1];
  f3 = campos[2];
  f4 = campos[3];
  f5 = campos[4];
  return NumeroDeCampo(f2) > 1e-6;
}
