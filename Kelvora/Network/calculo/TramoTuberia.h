#pragma once
// A straight pipe run laid on the plan as a chain of pipe-length symbols, the longest first. Each
// placed symbol becomes a pipe run element through the drawing window's notifications.
#include "Kelvora/Network/elementos/Uniones.h"
#include "Platform/Core/Array.h"

class CProntuario;

// The number of pieces placed from desde towards hasta (their entities appended to piezas when
// given); 0 when the run has no length, or one no run has (over 100 km, infinite or no number). A
// remainder within the tolerance of a piece still takes it; pieces under a metre only on the
// half-metre grid.
int DibujarTramoTuberia(const CProntuario& proyecto, const Punto& desde, const Punto& hasta, double tolerancia,
                        CDWordArray* piezas = nullptr);

// The tolerance the calculation and the pipe commands lay their runs with.
inline constexpr double kToleranciaTramo = 0.0001;
