/*
 * Holds the one project pointer the dialogs query; it starts null and is not owned.
 */
#include "Kelvora/Catalogues/ElementosProyecto.h"

namespace {
CElementosProyecto* g_elementos = nullptr;
}  // namespace

CElementosProyecto* DameElementosProyecto() { return g_elementos; }
void AsignaElementosProyecto(CElementosProyecto* elementos) { g_elementos = elementos; }
