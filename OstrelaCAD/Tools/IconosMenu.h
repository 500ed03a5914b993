#pragma once
// The pictures of menu items, in the library's menu-picture tables (OstrelaBIM/Ui/OwnerMenus.h): a
// map from a command to a picture of an image list, asked first, then the tool bars registered as
// picture sources, in their order (a command that stands on one shows that button's picture). The
// toolkit's native menus draw the pictures, the check marks and the mnemonics themselves.
#include <vector>

#include "Platform/Core/Types.h"

class CHiColorToolBar;
class CImageList;
class CMenu;

namespace cad {

// The command shows the list's image; a null list forgets the command.
void RegistraIconoMenu(UINT comando, const CImageList* lista, int imagen);
// Every command shown from the list is forgotten (the list is going).
void OlvidaListaIconosMenu(const CImageList* lista);
void RegistraBarraIconosMenu(const CHiColorToolBar& barra);
void OlvidaBarraIconosMenu(const CHiColorToolBar& barra);
// The command's picture as 32-bit pixels of a square of side `lado`; none when it has no picture.
std::vector<DWORD> ImagenMenu(UINT comando, int& lado);
// Gives every item of the popup (and of its sub-menus) that has a picture its picture; a checked
// item shows it framed.
void PonIconosMenu(CMenu& popup);

}  // namespace cad
