#include "OstrelaCAD/Tools/IconosMenu.h"

#include <algorithm>
#include <vector>

#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "OstrelaCAD/res/BarrasHerramientas.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Menu.h"

namespace cad {
namespace {

// The menu strip's pictures, in image order.
constexpr UINT kComandosImagenesMenu[] = {40161, 40162, 40012, 40007, 2608, 2609, 40022, 40023,
                                          40010, 40062, 2601,  2602,  2604, 40008, 40028};
constexpr UINT kBarrasFuente[] = {21, 38, 39, 41, 42};
constexpr DWORD kFondoMarcado = 0xFFCCE0F8;  // a pale highlight behind a checked item's picture
constexpr DWORD kMarcoMarcado = 0xFF3A70C0;

// The pixels of the command's picture, or none.
std::vector<DWORD> ImagenDe(UINT id, const CImageList& imagenesMenu, const std::array<CHiColorToolBar, 12>& barras,
                            int& lado) {
  if (const auto* c = std::ranges::find(kComandosImagenesMenu, id); c != std::end(kComandosImagenesMenu)) {
    const int indice = int(c - std::begin(kComandosImagenesMenu));
    if (indice < imagenesMenu.GetImageCount()) {
      lado = imagenesMenu.GetImageSize().cx;
      return imagenesMenu.Image(indice);
    }
  }
  const auto recursos = BarrasPropiedades();
  for (std::size_t i = 0; i < recursos.size(); ++i) {
    if (std::ranges::find(kBarrasFuente, recursos[i].id) == std::end(kBarrasFuente) || !barras[i].m_hWnd) continue;
    const int boton = barras[i].CommandToIndex(id);
    if (boton < 0) continue;
    const int imagen = kv::ToolBarStateOf(barras[i].m_hWnd).buttons[std::size_t(boton)].image;
    const CImageList& normales = barras[i].ImagenesNormales();
    if (imagen < 0 || imagen >= normales.GetImageCount()) continue;
    lado = normales.GetImageSize().cx;
    return normales.Image(imagen);
  }
  return {};
}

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

void PonIconosMenu(CMenu& popup, const CImageList& imagenesMenu, const std::array<CHiColorToolBar, 12>& barras) {
  for (int i = 0, n = popup.GetMenuItemCount(); i < n; ++i) {
    if (CMenu* sub = popup.GetSubMenu(i)) {
      PonIconosMenu(*sub, imagenesMenu, barras);
      continue;
    }
    int lado = 0;
    const std::vector<DWORD> pixeles = ImagenDe(popup.GetMenuItemID(i), imagenesMenu, barras, lado);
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
