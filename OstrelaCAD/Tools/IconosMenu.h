#pragma once
// The pictures of the drawing's context menus: the fifteen commands of the menu strip and every
// command that stands on one of the property bar's icon-source bars (21, 38, 39, 41, 42). The
// toolkit's native menus draw the pictures, the check marks and the mnemonics themselves.
#include <array>

class CHiColorToolBar;
class CImageList;
class CMenu;

namespace cad {

// Gives every item of the popup (and of its sub-menus) that has a picture its picture; a checked
// item shows it framed.
void PonIconosMenu(CMenu& popup, const CImageList& imagenesMenu, const std::array<CHiColorToolBar, 12>& barras);

}  // namespace cad
