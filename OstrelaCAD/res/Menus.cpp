#include "OstrelaCAD/res/Menus.h"

#include "OstrelaCAD/res/Dialogs.h"

namespace cad {
namespace {

constexpr kv::MenuItemTemplate kPlumillas[] = {
    {"&Espesor y color de impresión...", ID_ESPESOR_Y_COLOR, 0, {}},
};
constexpr kv::MenuItemTemplate kBarraPlumillas[] = {{"Plumillas", 0, 0, kPlumillas}};

constexpr kv::MenuItemTemplate kEstilosAcotacion[] = {
    {"&Nuevo...\tIns", ID_ESTILO_NUEVO, 0, {}},
    {"&Duplicar...\tCtrl+C", ID_ESTILO_DUPLICAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"&Eliminar\tSupr", ID_ESTILO_ELIMINAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"Cam&biar nombre\tF2", ID_ESTILO_NOMBRE, 0, {}},
    {"&Modificar...\tAlt+Intro", ID_ESTILO_MODIFICAR, 0, {}},
    {nullptr, 0, 0, {}},
    {"Establecer como &actual\tCtrl+A", ID_ESTILO_ACTUAL, 0, {}},
};
constexpr kv::MenuItemTemplate kBarraEstilosAcotacion[] = {{"Estilos", 0, 0, kEstilosAcotacion}};

constexpr kv::MenuItemTemplate kValoresHeredados[] = {
    {nullptr, 0, 0, {}},
    {"Por &capa", ID_POR_CAPA, 0, {}},
    {"Por &bloque", ID_POR_BLOQUE, 0, {}},
};

}  // namespace

std::span<const kv::MenuItemTemplate> MenuValoresHeredados() { return kValoresHeredados; }
std::span<const kv::MenuItemTemplate> MenuPlumillas() { return kBarraPlumillas; }
std::span<const kv::MenuItemTemplate> MenuEstilosAcotacion() { return kBarraEstilosAcotacion; }

}  // namespace cad
