#pragma once
// The markers of some selected entities drawn for a pick, each under its entity's handle: those a
// pick window may hold, found by whoever knows where the entities lie (the model's box index).
#include <vector>

class CEntity;

// The movable markers of the entities that show one; false for none given.
bool DrawMarkersForPicking(const std::vector<CEntity*>& selected);
