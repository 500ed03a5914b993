// Kelvora-ENG: the English strings of the budget configuration, its concept editor and the
// incidences window.
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Network/res/ENG/Recursos.h"

namespace eng {
namespace {

// Offsets from a base identifier select within a run: IDS_MONEDA + 2 is the US dollar, and
// IDS_COLUMNA_CODIGO_CONCEPTO + 3 is the "Price" heading. Inserting an entry inside a run
// therefore shifts the meaning of those after it. IDS_ETIQUETA_CAMBIO holds one %s, so "USD" as
// its argument gives "EUR to USD:".
constexpr kv::StringEntry kCadenas[] = {
    {IDS_TIP_ACTUALIZAR_CAMBIO, "Update the exchange rate"},
    {IDS_CAMBIO_NO_ENCONTRADO, "No exchange rate found for the given currency"},
    {IDS_MONEDA, "EURO - (EUR)"},
    {IDS_MONEDA + 1, "Canadian dollar - (CAD)"},
    {IDS_MONEDA + 2, "US dollar - (USD)"},
    {IDS_MONEDA + 3, "Pound sterling - (GBP)"},
    {IDS_MONEDA + 4, "Indian rupee - (INR)"},
    {IDS_ETIQUETA_CAMBIO, "EUR to %s:"},
    {IDS_COLUMNA_FAMILIA, "Family"},
    {IDS_COLUMNA_FAMILIA + 1, "Series"},
    {IDS_CONCEPTOS_TUBERIAS, "Pipes"},
    {IDS_CONCEPTOS_TUBERIAS + 1, "Fittings"},
    {IDS_CONCEPTOS_TUBERIAS + 2, "Valves"},
    {IDS_CONCEPTOS_PERSONALIZADO, "Custom"},
    {IDS_CONCEPTOS_PERSONALIZADO + 1, "<enter an item of your own>"},
    {IDS_COLUMNA_CODIGO_CONCEPTO, "Code"},
    {IDS_COLUMNA_CODIGO_CONCEPTO + 1, "Qty."},
    {IDS_COLUMNA_CODIGO_CONCEPTO + 2, "Item"},
    {IDS_COLUMNA_CODIGO_CONCEPTO + 3, "Price"},
    {IDS_COLUMNAS_INCIDENCIAS, "Type"},
    {IDS_COLUMNAS_INCIDENCIAS + 1, "Entity"},
    {IDS_COLUMNAS_INCIDENCIAS + 2, "Message"},
    {IDS_CONCEPTO_VACIO, "A valid description must be given for the item."},
    {IDS_ELIMINAR_CONCEPTO, "Do you want to delete the selected item from the budget's additional items?"},
    {IDS_COLUMNA_SIN_DESCUENTO, "nd"},
};

}  // namespace

// The span refers to the static table without copying it, so it stays valid for the whole run. Its
// length comes from the array, and no end marker is stored.
std::span<const kv::StringEntry> CadenasRed() { return kCadenas; }

}  // namespace eng
