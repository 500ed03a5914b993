#pragma once
// The symbols of the shipped library "Simbolos.sbl" the program places: name, category (element type
// code - 5001), number of connection points (the base point is point 0) and whether the symbol is
// point-like. A point-like symbol keeps every point at its base, since pipes are looked for at an
// element's first vertex; the others (pipe pieces, hoses, the S-bent tube) keep their ends apart.
#include <array>

struct SimboloBiblioteca {
  const char* nombre;
  unsigned short categoria;
  int puntos;
  bool puntual;
};

namespace simbolos_detalle {

// The 58 straight pipe pieces "KVRF_TUBnn_01M", nn tenths of a metre long.
inline constexpr int kPiezasTuberia = 58;
inline constexpr auto kNombresPiezas = [] {
  std::array<std::array<char, 15>, kPiezasTuberia> nombres{};
  for (int n = 1; n <= kPiezasTuberia; ++n) {
    const char texto[15] = {'K', 'V', 'R', 'F', '_', 'T', 'U', 'B', char('0' + n / 10), char('0' + n % 10),
                            '_', '0', '1', 'M', '\0'};
    for (int i = 0; i < 15; ++i) nombres[n - 1][i] = texto[i];
  }
  return nombres;
}();

inline constexpr SimboloBiblioteca kOtros[] = {
    {"KVRF_COMPRESOR", 1, 1, true},
    {"KVRF_TUB45_1M", 2, 2, false},
    {"KVRF_TUB45_05M", 2, 2, false},
    {"KVRF_TFLEX_1M", 2, 2, false},
    {"KVRF_TFLEX_1Mc90D", 2, 2, false},
    {"KVRF_TFLEX_1Mc90I", 2, 2, false},
    {"KVRF_TFLEX_1Mc180", 2, 2, false},
    {"KVRF_TFLEX_1MXXXXX", 2, 2, false},
    {"KVRF_TFLEX_05M", 2, 2, false},
    {"KVRF_TFLEX_05Mc90D", 2, 2, false},
    {"KVRF_TFLEX_05Mc90I", 2, 2, false},
    {"KVRF_TFLEX_05Mc180", 2, 2, false},
    {"KVRF_TFLEX_05MXXXX", 2, 2, false},
    {"KVRF_MONT01", 3, 2, true},
    {"KVRF_MONT02", 3, 2, true},
    {"KVRF_MONT03", 3, 2, true},
    {"KVRF_MONT04", 3, 2, true},
    {"KVRF_MONT05", 3, 2, true},
    {"KVRF_MONT006", 3, 2, true},
    {"KVRF_MONT007", 3, 2, true},
    {"KVRF_MONT008", 3, 2, true},
    {"KVRF_MONT009", 3, 2, true},
    {"KVRF_BAJA01", 3, 1, true},
    {"KVRF_BAJA02", 3, 1, true},
    {"KVRF_BAJA03", 3, 1, true},
    {"KVRF_BAJA04", 3, 1, true},
    {"KVRF_ACCES01", 4, 2, true},
    {"KVRF_ACCES02", 4, 2, true},
    {"KVRF_ACCES03", 4, 3, true},
    {"KVRF_ACCES04", 4, 2, true},
    {"KVRF_ACCES05", 4, 2, true},
    {"KVRF_ACCES06", 4, 2, false},
    {"KVRF_DEPOSITO", 5, 2, true},
    {"KVRF_FILTRO", 5, 2, true},
    {"KVRF_PURGADOR", 5, 2, true},
    {"KVRF_SECADOR", 5, 2, true},
    {"KVRF_REFRIGERADOR", 5, 2, true},
    {"KVRF_LUBRICADOR", 5, 2, true},
    {"KVRF_MED_CAUDAL", 5, 2, true},
    {"KVRF_MED_TEMPER", 5, 2, true},
    {"KVRF_MED_PRESION", 5, 2, true},
    {"KVRF_VALVULA_CORTE", 6, 2, true},
    {"KVRF_VALVULA_REGULADORA_PRESION", 6, 2, true},
    {"KVRF_CONECTOR", 7, 1, true},
    {"KVRF_TAPON", 7, 1, true},
    {"KVRF_MANGUERA", 7, 1, true},
    {"ERROR", 8, 1, true},
    {"AVISO", 8, 1, true},
};

}  // namespace simbolos_detalle

// Every symbol of the library: the pipe pieces first, then the others.
inline constexpr auto kSimbolosBiblioteca = [] {
  using namespace simbolos_detalle;
  std::array<SimboloBiblioteca, kPiezasTuberia + std::size(kOtros)> tabla{};
  for (int n = 0; n < kPiezasTuberia; ++n) tabla[n] = {kNombresPiezas[n].data(), 2, 2, false};
  for (std::size_t i = 0; i < std::size(kOtros); ++i) tabla[kPiezasTuberia + i] = kOtros[i];
  return tabla;
}();
