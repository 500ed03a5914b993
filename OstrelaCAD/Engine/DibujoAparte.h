#pragma once
// A replaced drawing's layers and symbols freed on a thread of the engine's own: a load waits for
// the drawing it reads, not for the memory of the one it replaces.
#include <memory>
#include <vector>

class CCapa;
class CSimbolo;

namespace cad {

// Waits until the drawing handed over before is freed, then takes the layers and symbols (leaving
// both empty) when no entity that must be freed on this thread is alive anywhere; otherwise leaves
// them for the caller to free. Nothing may point into them any more: the entities, blocks, hatches
// and symbols handed over free only what they own.
void LiberarDibujoAparte(std::vector<std::unique_ptr<CCapa>>& capas, std::vector<std::unique_ptr<CSimbolo>>& simbolos);
// Returns once the drawing handed over is freed (a new drawing, the engine's end).
void EsperarDibujoAparte();

}  // namespace cad
