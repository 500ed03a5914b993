/*
 * Holds the command lists of the tool bars as constant tables and hands them out by reference,
 * span or pointer. Nothing is built at run time or copied on return, so callers may keep what they
 * get and must not free it.
 */
#include "OstrelaCAD/res/BarrasHerramientas.h"

#include <algorithm>

namespace cad {
namespace {

constexpr UINT kCapas[] = {32906, 32907, 32909, 32911};
constexpr UINT kHipervinculos[] = {2606, 40072};
constexpr UINT kNavegacion[] = {33201, 33202, 33203, 33207, 0, 33211, 33208, 33209, 33210, 0, 33206, 33205};
constexpr UINT kDibujo1[] = {33301, 0, 33302, 33303, 33304, 33305, 0, 33306, 33307, 0, 33308, 33319, 33309, 0, 33310, 33311};
constexpr UINT kDibujo2[] = {33312, 33313, 33314, 0, 33315, 33316, 33317, 0, 33318};
constexpr UINT kEdicion1[] = {57635, 57634, 57637, 0, 33101, 33102, 33103, 33104, 33105, 0, 33106, 33107, 33108};
constexpr UINT kEdicion2[] = {33109, 33110, 33111, 33112, 0, 33113, 33114, 33115, 0, 33116, 33124, 33125, 0, 33117};
constexpr UINT kAlineacion1[] = {33130, 33131, 33132, 33133, 0, 33134, 33135, 0, 33136, 33137, 0, 33138, 33139, 33140};
constexpr UINT kAlineacion2[] = {40135, 40136, 40137, 40138, 0, 40131, 40132, 40133, 40134};
constexpr UINT kReferencias1[] = {33801, 33802, 33803, 33804, 33805, 33806, 33807, 33808, 33809, 33810};
constexpr UINT kReferencias2[] = {40052, 40043, 40044, 40045, 40046, 40047, 40048, 40049, 40050, 40051};
constexpr UINT kTablas1[] = {33703, 33704, 0, 33705, 0, 33702, 0, 33707, 0, 33126, 0, 33706, 40029, 40124};
constexpr UINT kTablas2[] = {40109, 0, 40125, 40111, 40112};

// Each row takes one of the command arrays above, and BarrasPropiedades gives the rows out in this
// order.
constexpr BarraRecurso kBarras[] = {
    {IDR_BARRA_HIPERVINCULOS, 155, kHipervinculos},
    {44, 156, kNavegacion},
    {24, 146, kDibujo1},
    {25, 147, kDibujo2},
    {26, 148, kEdicion1},
    {27, 149, kEdicion2},
    {20, 144, kAlineacion1},
    {21, 145, kAlineacion2},
    {38, 151, kReferencias1},
    {39, 152, kReferencias2},
    {41, 153, kTablas1},
    {42, 154, kTablas2},
};
// Kept out of kBarras, so neither BarrasPropiedades nor BuscaBarra looks at this entry; BarraCapas
// is the way to it.
constexpr BarraRecurso kBarraCapas = {IDR_BARRA_CAPAS, IDR_BARRA_CAPAS, kCapas};

}  // namespace

std::span<const BarraRecurso> BarrasPropiedades() { return kBarras; }

const BarraRecurso* BuscaBarra(UINT id) {
  // A linear search by the id member, where the first match wins. The end is tested before the
  // iterator is dereferenced, and an id not in the table gives null.
  const auto barra = std::ranges::find(kBarras, id, &BarraRecurso::id);
  return barra == std::end(kBarras) ? nullptr : &*barra;
}

const BarraRecurso& BarraCapas() { return kBarraCapas; }

}  // namespace cad
