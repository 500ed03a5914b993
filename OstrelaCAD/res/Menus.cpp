#include "OstrelaCAD/res/Menus.h"

#include "OstrelaCAD/res/Dialogs.h"

namespace cad {
namespace {

constexpr kv::MenuItemTemplate kPlumillas[] = {
    {"&Espesor y color de impresión...", ID_ESPESOR_Y_COLOR, 0, {}},
};
constexpr kv::MenuItemTemplate kBarraPlumillas[] = {{"Plumillas", 0, 0, kPlumillas}};

}  // namespace

std::span<const kv::MenuItemTemplate> MenuPlumillas() { return kBarraPlumillas; }

}  // namespace cad
