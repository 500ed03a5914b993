#pragma once
// How the engine asks the user for the tolerance of simplifying the selection: given the last
// confirmed tolerance, it answers false when cancelled, else true with the tolerance chosen. The
// tolerance dialog asks unless something else is installed (tests answer in its place).
#include <functional>

class CDatosGraficos;

namespace cad {

using PreguntaTolerancia = std::function<bool(CDatosGraficos& motor, double& tolerancia)>;
// Installs the question; returns the previous one.
PreguntaTolerancia AsignaPreguntaTolerancia(PreguntaTolerancia pregunta);

}  // namespace cad
