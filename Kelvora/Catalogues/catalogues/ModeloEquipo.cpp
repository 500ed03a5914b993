/*
 * Supplies the MFC run-time class data; the three concrete equipment classes also support
 * serialisation.
 */
#include "Kelvora/Catalogues/catalogues/ModeloEquipo.h"

IMPLEMENT_DYNAMIC(CModeloEquipo, CModeloCatalogo)
IMPLEMENT_SERIAL(CBaseCompresorModelo, CModeloEquipo, 0)
IMPLEMENT_SERIAL(CBaseSecadorModelo, CModeloEquipo, 0)
IMPLEMENT_SERIAL(CBaseDepositoModelo, CModeloEquipo, 0)
