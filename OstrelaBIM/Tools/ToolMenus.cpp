/*
 * Keeps the tools' context menus as constant nested tables and builds one of them on request from
 * its numeric id. LoadToolMenu fills a CMenu whose top level is a row of popups; a tool takes a
 * popup by index, edits it with the insert helpers and shows it. The helpers work by position, and
 * FindMenuItem turns a command into a position. Edits touch the loaded menu, so the next load
 * starts again from the tables.
 */
#include "OstrelaBIM/Tools/ToolMenus.h"

#include "OstrelaBIM/Render/IGView.h"

namespace {

using kv::MenuItemTemplate;
constexpr MenuItemTemplate kSeparator{nullptr, 0, MF_SEPARATOR, {}};

// A popup entry names its child table, so inner tables must be declared before the ones that use
// them.
constexpr MenuItemTemplate kLeavePlane[] = {
    {"Ortogonal al plano de trabajo", 32340, 0, {}},
    {"Vertical, según el eje global OZ", 32341, 0, {}},
};
constexpr MenuItemTemplate kWorkPlane[] = {
    {"&Ver entramado\tF7", 33727, 0, {}},      {"I&mantar entramado\tF9", 33728, 0, {}},
    {"&Ortogonal\tF8", 33729, 0, {}},          {"Ima&ntar ortogonal", 33730, 0, {}},
    {"Salir del plano en dirección", 0, MF_POPUP, kLeavePlane},
    kSeparator,
    {"&Definir...", 33731, 0, {}},
};
constexpr MenuItemTemplate kPointPopup[] = {
    {"C&ontinuar", 32031, 0, {}},
    kSeparator,
    {"&Plano de trabajo", 0, MF_POPUP, kWorkPlane},
    {"Coor&denadas...", 40010, 0, {}},
    kSeparator,
    {"&Herramienta continua", 32300, 0, {}},
    kSeparator,
    {"&Cancelar", 40007, 0, {}},
};
// The zoom window's menu: the point menu without the three entries after the first.
constexpr MenuItemTemplate kZoomPopup[] = {
    {"C&ontinuar", 32031, 0, {}}, kSeparator, {"&Herramienta continua", 32300, 0, {}}, kSeparator,
    {"&Cancelar", 40007, 0, {}},
};
constexpr MenuItemTemplate kPlanePoints[] = {
    {"&No calcular (utilizar el punto definido)", 32310, 0, {}},
    {"Proyección vertical al plano de trabajo", 32311, 0, {}},
    {"Proyección ortogonal al plano de trabajo", 32312, 0, {}},
    {"Proyección vertical al plano definido por los primeros ptos", 32313, 0, {}},
    {"Proyección ortogonal al plano definido por los primeros ptos", 32314, 0, {}},
};
// The ids follow the angle in steps of 45° from 40013, though the menu lists the right angles
// first: 40018 is 40013 + 5, and 5 x 45 = 225°.
constexpr MenuItemTemplate kAngles[] = {
    {"0°", 40013, 0, {}},   {"90°", 40015, 0, {}},  {"180°", 40017, 0, {}}, {"270°", 40019, 0, {}}, kSeparator,
    {"45°", 40014, 0, {}},  {"135°", 40016, 0, {}}, {"225°", 40018, 0, {}}, {"315°", 40020, 0, {}}, kSeparator,
    {"Introducir...", 40021, 0, {}},
};
constexpr MenuItemTemplate kScales[] = {
    {"x 4", 32401, 0, {}}, {"x 2", 32402, 0, {}}, kSeparator, {"÷ 2", 32403, 0, {}}, {"÷ 4", 32404, 0, {}},
    kSeparator,            {"Introducir...", 32400, 0, {}},
};
constexpr MenuItemTemplate kGripOptions[] = {
    {"&Ver puntos de conexión", 33226, 0, {}},
    kSeparator,
    {"&Siguiente asa de enganche\tC", 32410, 0, {}},
};
constexpr MenuItemTemplate kProjectPoint[] = {{"Vertical", 32315, 0, {}}, {"Ortogonal", 32316, 0, {}}};
// The order here is a contract: tools fetch these popups by the index constants in the header, so
// "Zoom" must stay second to match kZoomPopup = 1. A new popup goes at the end or the constants
// change with it.
constexpr MenuItemTemplate kPointsMenu[] = {
    {"Punto", 0, MF_POPUP, kPointPopup},
    {"Zoom", 0, MF_POPUP, kZoomPopup},
    {"&Calcular siguiente punto como", 0, MF_POPUP, kPlanePoints},
    {"Ángulo", 0, MF_POPUP, kAngles},
    {"Escala", 0, MF_POPUP, kScales},
    {"Opciones", 0, MF_POPUP, kGripOptions},
    {"Proyectar punto", 0, MF_POPUP, kProjectPoint},
};

constexpr MenuItemTemplate kSelectPopup[] = {
    // The document fills these three from its commands table.
    {"&Archivo", 0, MF_POPUP, {}},
    {"&Ver", 0, MF_POPUP, {}},
    {"&Dibujar", 0, MF_POPUP, {}},
    kSeparator,
    {"Cor&tar", 57635, 0, {}},
    {"&Copiar", 57634, 0, {}},
    {"&Pegar", 57637, 0, {}},
    kSeparator,
    {"Pr&opiedades...", 40008, 0, {}},
    {"Resultados...", 32206, 0, {}},
};
constexpr MenuItemTemplate kSelectMenu[] = {{"Seleccionar", 0, MF_POPUP, kSelectPopup}};

// These ids run parallel to the single-use ones in kRefPointPopup, ten lower: "Centro" is 33743
// here and 33753 there.
constexpr MenuItemTemplate kAutomatic[] = {
    {"&Final", 33741, 0, {}},        {"&Medio", 33742, 0, {}},   {"&Centro", 33743, 0, {}},
    {"In&serción", 33744, 0, {}},    {"C&onexión", 33745, 0, {}}, {"&Intersección", 33746, 0, {}},
    {"C&ercano", 33747, 0, {}},      {"&Perpendicular", 33748, 0, {}}, {"&Tangente", 33749, 0, {}},
    kSeparator,
    {"Confi&gurar...", 33740, 0, {}},
};
constexpr MenuItemTemplate kSearchOptions[] = {
    {"Buscar sólo en &modelo alámbrico", 32322, 0, {}},
    {"&Buscar sólo en capas de cálculo", 32324, 0, {}},
    {"Buscar en el interior de &bloques", 32325, 0, {}},
};
constexpr MenuItemTemplate kRefPointPopup[] = {
    {"&Ninguno", 33750, 0, {}},      {"&Final", 33751, 0, {}},        {"&Medio", 33752, 0, {}},
    {"&Centro", 33753, 0, {}},       {"In&serción", 33754, 0, {}},    {"C&onexión", 33755, 0, {}},
    {"&Intersección", 33756, 0, {}}, {"C&ercano", 33757, 0, {}},      {"&Perpendicular", 33758, 0, {}},
    {"&Tangente", 33759, 0, {}},
    kSeparator,
    {"&Automático", 0, MF_POPUP, kAutomatic},
    {"&Opciones", 0, MF_POPUP, kSearchOptions},
};
constexpr MenuItemTemplate kRefPointsMenu[] = {{"Referencia", 0, MF_POPUP, kRefPointPopup}};

}  // namespace

bool LoadToolMenu(CMenu& menu, UINT id) {
  // The qualified name is the numeric id, the plain one the table of the same name in this file.
  if (id == tool_menus::kPointsMenu) return menu.LoadMenuIndirect(kPointsMenu) != FALSE;
  if (id == tool_menus::kRefPointsMenu) return menu.LoadMenuIndirect(kRefPointsMenu) != FALSE;
  if (id == tool_menus::kSelectMenu) return menu.LoadMenuIndirect(kSelectMenu) != FALSE;
  return false;
}

// Looks at the popup's own entries and not inside its submenus; the first match wins.
int FindMenuItem(const CMenu& popup, UINT id) {
  for (int i = 0; i < popup.GetMenuItemCount(); ++i)
    if (popup.GetMenuItemID(i) == id) return i;
  return -1;
}

void InsertMenuItemAt(CMenu& popup, int position, UINT id, const CString& text) {
  // A position out of range means the end, which lets the -1 of a failed search pass straight
  // through as an append.
  if (position < 0 || position > popup.GetMenuItemCount()) position = popup.GetMenuItemCount();
  if (id == 0)
    popup.InsertMenu(UINT(position), MF_BYPOSITION | MF_SEPARATOR);
  else
    popup.InsertMenu(UINT(position), MF_BYPOSITION | MF_STRING, id, text);
}

// The new entry takes the position of `before` and pushes it down, so repeated calls with the same
// command stack in call order. In the untouched point popup "Cancelar" is at 7: the first insert
// lands at 7, the next at 8, and "Cancelar" ends at 9.
void InsertMenuItemBefore(CMenu& popup, UINT before, UINT id, const CString& text) {
  InsertMenuItemAt(popup, FindMenuItem(popup, before), id, text);
}

void InsertSubMenuAt(CMenu& popup, int position, CMenu& menu, int index, const CString& text) {
  CMenu* sub = menu.GetSubMenu(index);
  if (!sub) return;
  if (position < 0 || position > popup.GetMenuItemCount()) position = popup.GetMenuItemCount();
  popup.InsertMenu(UINT(position), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub->GetSafeHmenu()), text);
  // RemoveMenu detaches the submenu without destroying it, so popup is left as its one owner;
  // otherwise both menus would destroy the same handle. Later submenus of menu move down one
  // index: after 5 is taken, the former 6 is 5.
  menu.RemoveMenu(UINT(index), MF_BYPOSITION);
}

// Without a window there is nothing to convert by, and the click keeps its client coordinates
// apart from the offset.
CPoint ContextMenuPoint(CIGView& view, POINT click) {
  CPoint screen(click);
  if (view.GetSafeHwnd()) view.ClientToScreen(&screen);
  screen.Offset(1, 1);
  return screen;
}
