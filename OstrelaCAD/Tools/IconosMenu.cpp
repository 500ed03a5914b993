/*
 * Gives menu items their pictures. The registering functions feed the toolkit's command-to-picture
 * tables, ImagenMenu reads a picture back from them as pixels, and PonIconosMenu walks a popup and
 * sets a plain and a framed bitmap on the items that have one. Lists and bars are passed by
 * address, so their owner calls the matching forgetting function before they go.
 */
#include "OstrelaCAD/Tools/IconosMenu.h"

#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"

namespace cad {
namespace {

constexpr DWORD kFondoMarcado = 0xFFCCE0F8;  // a pale highlight behind a checked item's picture
constexpr DWORD kMarcoMarcado = 0xFF3A70C0;

// Works on its own copy, so the plain picture stays as it was. The outer ring becomes frame
// whatever it held; inside, pixels with zero alpha alone take the highlight.
std::vector<DWORD> Marcada(std::vector<DWORD> pixeles, int lado) {
  for (int y = 0; y < lado; ++y)
    for (int x = 0; x < lado; ++x) {
      DWORD& p = pixeles[std::size_t(y * lado + x)];
      const bool borde = x == 0 || y == 0 || x == lado - 1 || y == lado - 1;
      if (borde) p = kMarcoMarcado;
      else if ((p >> 24) == 0) p = kFondoMarcado;
    }
  return pixeles;
}

}  // namespace

void RegistraIconoMenu(UINT comando, const CImageList* lista, int imagen) { RegisterMenuCommandImage(comando, imagen, lista); }

void OlvidaListaIconosMenu(const CImageList* lista) { ForgetMenuImages(lista); }

void RegistraBarraIconosMenu(const CHiColorToolBar& barra) { AddMenuImageToolBar(&barra); }

void OlvidaBarraIconosMenu(const CHiColorToolBar& barra) { RemoveMenuImageToolBar(&barra); }

std::vector<DWORD> ImagenMenu(UINT comando, int& lado) {
  const auto [lista, imagen] = FindMenuCommandImage(comando);
  // Here `lado` keeps the caller's value, so callers must test the result for emptiness first.
  if (!lista) return {};
  lado = lista->GetImageSize().cx;
  return lista->Image(imagen);
}

void PonIconosMenu(CMenu& popup) {
  for (int i = 0, n = popup.GetMenuItemCount(); i < n; ++i) {
    if (CMenu* sub = popup.GetSubMenu(i)) {
      PonIconosMenu(*sub);
      continue;
    }
    int lado = 0;
    const std::vector<DWORD> pixeles = ImagenMenu(popup.GetMenuItemID(i), lado);
    if (pixeles.empty() || pixeles.size() != std::size_t(lado * lado)) continue;
    CBitmap normal, marcado;
    const std::vector<DWORD> conMarca = Marcada(pixeles, lado);
    if (!normal.CreateBitmap(lado, lado, 1, 32, pixeles.data()) ||
        !marcado.CreateBitmap(lado, lado, 1, 32, conMarca.data()))
      continue;
    popup.SetMenuItemBitmaps(UINT(i), MF_BYPOSITION, &normal, &marcado);
  }
}

}  // namespace cad
