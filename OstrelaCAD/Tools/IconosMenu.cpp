#include "OstrelaCAD/Tools/IconosMenu.h"

#include <algorithm>
#include <map>

#include "OstrelaCAD/Tools/HiColorToolBar.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Menu.h"

namespace cad {
namespace {

constexpr DWORD kFondoMarcado = 0xFFCCE0F8;  // a pale highlight behind a checked item's picture
constexpr DWORD kMarcoMarcado = 0xFF3A70C0;

struct Icono {
  const CImageList* lista;
  int imagen;
};

struct Registro {
  std::map<UINT, Icono> iconos;
  std::vector<const CHiColorToolBar*> barras;
};

// Never destroyed: the library's last windows and dialogs forget their pictures here while it
// unloads, after the statics of this file would have gone.
Registro& ElRegistro() {
  static Registro* registro = new Registro;
  return *registro;
}

std::vector<DWORD> ImagenDeLista(const CImageList& lista, int imagen, int& lado) {
  if (imagen < 0 || imagen >= lista.GetImageCount()) return {};
  lado = lista.GetImageSize().cx;
  return lista.Image(imagen);
}

std::vector<DWORD> ImagenDeBarra(const CHiColorToolBar& barra, UINT comando, int& lado) {
  if (!barra.m_hWnd) return {};
  const int boton = barra.CommandToIndex(comando);
  if (boton < 0) return {};
  return ImagenDeLista(barra.ImagenesNormales(), kv::ToolBarStateOf(barra.m_hWnd).buttons[std::size_t(boton)].image,
                       lado);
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

void RegistraIconoMenu(UINT comando, const CImageList* lista, int imagen) {
  if (lista) ElRegistro().iconos[comando] = {lista, imagen};
  else ElRegistro().iconos.erase(comando);
}

void OlvidaListaIconosMenu(const CImageList* lista) {
  std::erase_if(ElRegistro().iconos, [lista](const auto& par) { return par.second.lista == lista; });
}

void RegistraBarraIconosMenu(const CHiColorToolBar& barra) {
  auto& barras = ElRegistro().barras;
  if (std::ranges::find(barras, &barra) == barras.end()) barras.push_back(&barra);
}

void OlvidaBarraIconosMenu(const CHiColorToolBar& barra) { std::erase(ElRegistro().barras, &barra); }

std::vector<DWORD> ImagenMenu(UINT comando, int& lado) {
  const Registro& registro = ElRegistro();
  if (const auto icono = registro.iconos.find(comando); icono != registro.iconos.end())
    if (auto pixeles = ImagenDeLista(*icono->second.lista, icono->second.imagen, lado); !pixeles.empty())
      return pixeles;
  for (const CHiColorToolBar* barra : registro.barras)
    if (auto pixeles = ImagenDeBarra(*barra, comando, lado); !pixeles.empty()) return pixeles;
  return {};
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
