#pragma once
// Images of the catalogue trees, one per level.
inline constexpr int kImagenFamilia = 0;
inline constexpr int kImagenModelo = 1;
inline constexpr int kImagenDiametro = 2;
