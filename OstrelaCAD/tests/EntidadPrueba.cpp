/*
 * Defines the runtime class through which archives can create the entity.
 */
#include "OstrelaCAD/tests/EntidadPrueba.h"

namespace cadtest {
IMPLEMENT_SERIAL(CEntidadPrueba, CEntidad, 0)
}
