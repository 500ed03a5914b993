/*
 * Cuts a message into the pieces around its "%s" slots, then joins them with the values; an empty
 * piece list sends Rellenar to Format.
 */
#include "Kelvora/Network/calculo/PlantillaTexto.h"

#include <string_view>

namespace {

constexpr std::size_t kValores = 3;  // the values Rellenar takes

}  // namespace

CPlantillaTexto::CPlantillaTexto(const CString& formato) : m_formato(formato) {
  std::string pieza;
  // printf reads the message and each value up to its first NUL.
  for (const char* c = formato.GetString(); *c; ++c) {
    if (*c != '%') {
      pieza += *c;
    } else if (c[1] == '%') {
      pieza += '%';
      ++c;
    } else if (c[1] == 's' && m_piezas.size() < kValores) {
      // "Run %s: %s mm" gives the pieces "Run ", ": " and " mm".
      m_piezas.push_back(std::move(pieza));
      pieza.clear();
      ++c;
    } else {
      // Another conversion, a lone final "%" or a fourth "%s" drops the pieces already cut.
      m_piezas.clear();
      return;
    }
  }
  m_piezas.push_back(std::move(pieza));
}

CString CPlantillaTexto::Rellenar(const CString& a, const CString& b, const CString& c) const {
  if (m_piezas.empty()) {
    CString texto;
    texto.Format(m_formato, a.GetString(), b.GetString(), c.GetString());
    return texto;
  }
  const std::string_view valores[kValores] = {a.GetString(), b.GetString(), c.GetString()};
  std::size_t largo = 0;
  // Value i - 1 goes before piece i, so values beyond the message's slots are left out.
  for (std::size_t i = 0; i < m_piezas.size(); ++i) largo += m_piezas[i].size() + (i ? valores[i - 1].size() : 0);
  std::string texto;
  texto.reserve(largo);
  texto.append(m_piezas.front());
  for (std::size_t i = 1; i < m_piezas.size(); ++i) texto.append(valores[i - 1]).append(m_piezas[i]);
  return CString(std::move(texto));
}
