#pragma once
// The 3D view's context menus in their flat style: a grey gutter with the command's tool-bar
// picture, a lighter text area, a framed highlight, check boxes, a shadowed picture under the mouse
// and greyed pictures for disabled commands. The toolkit draws its menus itself, so what stands in
// for owner drawing is the gutter as each item's picture: PrepareOwnerDrawPopup measures the items
// as owner-drawn ones are measured and gives every item with a command picture its gutter, drawn
// by DrawOwnerMenuItem unchecked and checked. DrawOwnerMenuItem draws whole items for whatever
// draws menus itself (and for the pictures).
#include <map>
#include <utility>
#include <vector>

#include "Platform/Ui/OwnerDraw.h"

class CImageList;
class CMenu;
class CToolBar;

// Tables of each library that links this one, kept while it lives: an item's text (label and
// shortcut split by a tab) as it was when it became owner-drawn, the picture (image list, index) of
// a command, and the tool bars whose buttons give commands their pictures (not owned).
std::map<UINT, CString>& MenuItemTexts();
std::map<UINT, std::pair<const CImageList*, int>>& MenuItemImages();
std::vector<const CToolBar*>& MenuImageToolBars();

// A command's picture; a later one replaces it, and a null list forgets the command.
void RegisterMenuCommandImage(UINT id, int image, const CImageList* images);
// Every command shown from the list is forgotten (the list is going).
void ForgetMenuImages(const CImageList* images);
// A bar's buttons give their commands pictures, after the bars added before it.
void AddMenuImageToolBar(const CToolBar* bar);
void RemoveMenuImageToolBar(const CToolBar* bar);
// The command's picture as menus take it: the one registered, else the first a bar's button gives;
// a null list when there is none.
std::pair<const CImageList*, int> FindMenuCommandImage(UINT id);

// Makes the popup's items owner-drawn when it opens: their texts and pictures into the tables,
// their data words (bits 0-7 the height, 8-15 the widest shortcut's low 8 bits, 16-31 the widest
// label; separators only a height) and the gutter pictures.
void PrepareOwnerDrawPopup(CMenu& popup);
// An item's data word, 0 for an item not owner-drawn.
DWORD GetOwnerMenuItemData(const CMenu& popup, int position);
// The size the view's measuring handler answers for a data word: the widths and 42, the height.
CSize MeasureOwnerMenuItem(DWORD data);

// Draws a whole item (itemID the command, itemState ODS_SELECTED, ODS_GRAYED, ODS_CHECKED and
// ODS_DEFAULT; itemID 0 for a separator) through a buffered context.
void DrawOwnerMenuItem(const DRAWITEMSTRUCT& item);
