// A symbol's picture on a bitmap of its own and as a picture of the symbol lists.
#include <map>
#include <memory>
#include <utility>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/SysColors.h"

namespace {

// The two looks of a list picture: margin, background and picture flags.
constexpr int kMargenResaltada = 6, kMargenNormal = 1;
constexpr COLORREF kFondoResaltada = 0xE5F1EA;

// A memory DC and a bitmap of one picture size, kept for the next picture of that size: a list
// fills hundreds of them. Never freed (the drawing layer may be gone when the program ends).
struct Lienzo {
  CDC dc;
  CBitmap bitmap;
};

Lienzo* LienzoDeTamano(CSize tamano, CDC* referencia) {
  static auto* lienzos = new std::map<std::pair<int, int>, std::unique_ptr<Lienzo>>;
  std::unique_ptr<Lienzo>& lienzo = (*lienzos)[{tamano.cx, tamano.cy}];
  if (!lienzo) {
    auto nuevo = std::make_unique<Lienzo>();
    if (!nuevo->dc.CreateCompatibleDC(referencia) || !nuevo->bitmap.CreateBitmap(tamano.cx, tamano.cy, 1, 32, nullptr))
      return nullptr;
    lienzo = std::move(nuevo);
  }
  return lienzo.get();
}

}  // namespace

std::unique_ptr<CBitmap> CSimbolo::CrearBitmap(int ancho, int alto, int margen, COLORREF color, DWORD flags) {
  if (ancho <= 0 || alto <= 0) return nullptr;
  CDC memoria;
  auto bitmap = std::make_unique<CBitmap>();
  if (!memoria.CreateCompatibleDC(nullptr) || !bitmap->CreateBitmap(ancho, alto, 1, 32, nullptr)) return nullptr;
  CBitmap* anterior = memoria.SelectObject(bitmap.get());
  DibujarEnRectangulo(&memoria, CRect(0, 0, ancho, alto), margen, color, flags);
  memoria.SelectObject(anterior);
  return bitmap;
}

namespace cad {

int AnadirImagenSimbolo(const CSimbolo& simbolo, CSize tamano, CDC* referencia, CImageList& imagenes, bool resaltada) {
  CDatosGraficos* motor = simbolo.m_motor ? simbolo.m_motor : g_motor;
  CSimbolo* original = motor ? motor->BuscarSimboloPorId(simbolo.m_id) : nullptr;
  if (!referencia || !original) return kImagenSimboloPorDefecto;
  const COLORREF ventana = ::GetSysColor(COLOR_WINDOW);
  Lienzo* lienzo = LienzoDeTamano(tamano, referencia);
  if (!lienzo) return kImagenSimboloPorDefecto;
  CBitmap* anterior = lienzo->dc.SelectObject(&lienzo->bitmap);
  const CRect rect(CPoint(0, 0), tamano);
  // The plain look fills the whole picture itself; the rounded one leaves its corners.
  if (resaltada) {
    lienzo->dc.FillSolidRect(&rect, ventana);
    original->DibujarEnRectangulo(&lienzo->dc, rect, kMargenResaltada, kFondoResaltada,
                                  kSimboloRelleno | kSimboloRellenoRedondeado);
  } else {
    original->DibujarEnRectangulo(&lienzo->dc, rect, kMargenNormal, ventana, kSimboloRelleno);
  }
  lienzo->dc.SelectObject(anterior);
  const int indice = imagenes.Add(&lienzo->bitmap, ventana);
  return indice < 0 ? kImagenSimboloPorDefecto : indice;
}

}  // namespace cad
