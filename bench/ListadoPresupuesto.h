#pragma once
// The document manager's reference budget listing: an HTML template whose 2,000-row table takes
// ten values per row, about 1 MB of output.
#include <string>

namespace listado_presupuesto {

constexpr int kFilas = 2000;
constexpr int kColumnas = 10;
constexpr long kValorTitulo = 10, kValorFilas = 500, kPrimerValorFila = 501;

inline std::string Plantilla() {
  std::string texto = "<html><head><title>~R~10~</title></head><body><h1>~R~10~</h1>\n<table>\n~FOR~500~<tr>";
  for (int columna = 0; columna < kColumnas; ++columna)
    texto += "<td class=\"c" + std::to_string(columna) + "\">~R~" + std::to_string(kPrimerValorFila + columna) + "~</td>";
  texto += "</tr>\n~ENDFOR~500~</table></body></html>\n";
  return texto;
}

inline std::string Valor(int fila, int columna) {
  return "Partida " + std::to_string(fila) + " de la columna " + std::to_string(columna) + ", unidad";
}

// Gives the control (anything with SetString and SetLong by value id) the listing's values.
template <class Control>
void Rellenar(Control& control) {
  control.SetString(kValorTitulo, "Presupuesto de la instalación de aire comprimido");
  control.SetLong(kValorFilas, kFilas);
  for (int fila = 0; fila < kFilas; ++fila)
    for (int columna = 0; columna < kColumnas; ++columna)
      control.SetString(kPrimerValorFila + columna, Valor(fila, columna).c_str());
}

}  // namespace listado_presupuesto
