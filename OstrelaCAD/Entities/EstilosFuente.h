#pragma once
// Font style bits of GDI+ that multiline texts and chart fonts carry.
namespace cad {

inline constexpr int kEstiloNegrita = 1, kEstiloCursiva = 2, kEstiloSubrayado = 4, kEstiloTachado = 8;

}  // namespace cad
