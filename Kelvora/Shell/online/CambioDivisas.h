#pragma once
// The euro reference rates: fetched once at start from the central bank's daily file into the
// application context (where `DameTipoCambioDivisa` and `DameFechaCambioDivisas` read them), and
// kept in a cache file for the next start without network.
#include "Platform/Core/String.h"

namespace kelvora {

// Fetches the rates from the machine-wide "URLCambioDivisas" (the central bank's daily file by
// default; empty turns the fetch off) into the current context and caches them: 1. Otherwise the
// cached rates, when valid, are in force, or none: 0.
int DescargarCambioDivisas();

}  // namespace kelvora
