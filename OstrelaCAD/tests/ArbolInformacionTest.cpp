// The drawing information tree: a fixture drawing dumped row by row (text and picture) against a
// golden text, the parts that come and go, and the entity image list's overlays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "OstrelaCAD/Engine/ArbolInformacion.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Ui/ListCtrl.h"

namespace cadtest {
namespace {

// One line per row: the indent, the picture, a tab and the text (Windows-1252 turned to UTF-8).
void Vuelca(const ArbolPrueba& a, HTREEITEM padre, int nivel, std::string& salida) {
  // Depth first, with a row written before its children, so the dump reads from top to bottom like
  // a fully open tree. The recursion ends at rows without children, for which Filas is empty.
  for (HTREEITEM h : a.Filas(padre)) {
    // At level 2, picture 37 and the text "Red" give four spaces, 37, a tab and Red. The picture
    // number is part of the line, so a changed icon fails the comparison just as a changed text
    // does.
    salida += std::string(std::size_t(nivel) * 2, ' ') + std::to_string(a.Imagen(h)) + '\t' +
              kv::Cp1252ToUtf8(a.Texto(h).GetString()) + '\n';
    Vuelca(a, h, nivel + 1, salida);
  }
}

std::string Volcado(const ArbolPrueba& a) {
  const HTREEITEM dibujo = a.arbol.GetRootItem();
  // The root is written here without an indent, since Vuelca writes only the children of the row
  // it gets; they start at level 1. Siblings of the root would not appear in the dump.
  std::string salida = std::to_string(a.Imagen(dibujo)) + '\t' + kv::Cp1252ToUtf8(a.Texto(dibujo).GetString()) + '\n';
  Vuelca(a, dibujo, 1, salida);
  return salida;
}

class ArbolInformacionTest : public EngineTest {
 protected:
  // A protected layer with entities and one without, two categories with a symbol each, the
  // standard dimension style, two selected entities and two hyperlinks (one of them twice).
  void LlenaDibujo() {
    sgNuevaCapaEx("Red", 0x10 | kCFlagActual, 1, 0, 5, 1);
    sgNuevaCapaEx("Vacía", 0x10, 7, 0, 7, 0);
    CCapa* red = motor->BuscaCapaPorNombre("Red");
    auto* tubo = new CLinea(0, 0, 10, 0);
    // Two lines share this address and the third has another, so the three linked entities stand
    // for two distinct hyperlinks.
    tubo->m_hipervinculo = "https://ostrela.example/red";
    auto* otro = new CLinea(0, 5, 10, 5);
    otro->m_hipervinculo = "https://ostrela.example/red";
    auto* tercero = new CLinea(0, 9, 4, 12);
    tercero->m_hipervinculo = "doc/tubo.pdf";
    for (CEntidad* e : {static_cast<CEntidad*>(tubo), static_cast<CEntidad*>(otro), static_cast<CEntidad*>(tercero)})
      motor->AnadeEntidad(e, red);
    sgCirculo(20, 20, 2);
    sgNuevaCategoria("Compresores");
    sgNuevaCategoria("Válvulas");
    CLinea trazo(0, 0, 1, 1);
    motor->AnadeSimbolo(std::make_unique<CSimbolo>("Tornillo", cad::PuntoMundo{0, 0, 0, 1}, 0,
                                                   std::vector<const CEntidad*>{&trazo}));
    motor->AnadeSimbolo(std::make_unique<CSimbolo>("Bola", cad::PuntoMundo{0, 0, 0, 1}, 1,
                                                   std::vector<const CEntidad*>{&trazo}));
    sgSetCurrentDrawProperties(2, 1, 256, 9);
    // The call toggles, so it selects these two only because neither was selected before; a second
    // call with the same list would undo it.
    motor->AlternaSeleccionEntidades({tubo, tercero});
    motor->m_papel = {0, 6, 8, 0};
  }

  // As a member it is built after the EngineTest base and destroyed before it, so it covers
  // LlenaDibujo and the whole body of each test.
  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(ArbolInformacionTest, AFixtureDrawingDumpsToItsGoldenText) {
  LlenaDibujo();
  ArbolPrueba a;
  EXPECT_EQ(motor->RellenaArbolInformacion(a.arbol), 1);
  std::string volcado = Volcado(a);
  // The numbers follow the user's separators; the golden text has the point.
  if (nuGetSDecimal() == ",") volcado = std::regex_replace(volcado, std::regex("(\\d),(\\d)"), "$1.$2");
  // Binary mode keeps the line ends as stored, and Volcado writes a bare newline, so the golden
  // text must use the same. If it cannot be opened the expected string is empty and the comparison
  // fails, as a dump always has at least the root's line.
  std::ifstream golden(std::filesystem::path(KV_TEST_DATA_DIR) / "ArbolInformacion.txt", std::ios::binary);
  const std::string esperado{std::istreambuf_iterator<char>(golden), std::istreambuf_iterator<char>()};
  EXPECT_EQ(volcado, esperado);
  const HTREEITEM dibujo = a.arbol.GetRootItem();
  EXPECT_TRUE(a.arbol.GetItemState(dibujo, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_TRUE(a.arbol.GetItemState(a.Filas(dibujo)[0], TVIS_EXPANDED) & TVIS_EXPANDED);  // "General"
}

TEST_F(ArbolInformacionTest, AnEmptyDrawingHasNoHyperlinksItemAndAZoomOfDepthZero) {
  ArbolPrueba a;
  // The last entry of the history stands for the current view, so the depth shown is the size less
  // one: 1 - 1 = 0. At that depth the Zoom item has the depth row alone, with no extents.
  motor->m_historialZoom.resize(1);
  motor->RellenaArbolInformacion(a.arbol);
  const auto filas = a.Filas(a.arbol.GetRootItem());
  for (HTREEITEM h : filas) EXPECT_EQ(a.Texto(h).Find("Hipervínculos"), -1);
  ASSERT_EQ(a.Texto(filas.back()), "Entidades seleccionadas (0)");
  // Found by position: Zoom is the last child of the first row. The text check that follows stops
  // the test if the order of the rows changes.
  const HTREEITEM zoom = a.Filas(filas[0]).back();
  ASSERT_EQ(a.Texto(zoom), "Zoom");
  ASSERT_EQ(a.Filas(zoom).size(), 1u);
  EXPECT_EQ(a.Texto(a.Filas(zoom)[0]), "Profundidad 0");

  // One saved state before the current one: its extents follow the depth.
  motor->m_historialZoom[0] = std::make_unique<CZoom>();
  // The order is left, top, right, bottom, with y growing upwards. The width is 5 - 1 = 4 and the
  // height 7 - 2 = 5, the values expected in the last two rows.
  motor->m_historialZoom[0]->m_visible = {1, 7, 5, 2};
  // Without this second entry the saved state would itself be the current one, and the depth would
  // still be 0.
  motor->m_historialZoom.push_back(std::make_unique<CZoom>());
  // A second tree, so the rows come from one filling only and the positions used below still hold.
  ArbolPrueba b;
  motor->RellenaArbolInformacion(b.arbol);
  const HTREEITEM zoomGuardado = b.Filas(b.Filas(b.arbol.GetRootItem())[0]).back();
  const auto filasZoom = b.Filas(zoomGuardado);
  ASSERT_EQ(filasZoom.size(), 2u);
  EXPECT_EQ(b.Texto(filasZoom[0]), "Profundidad 1");
  EXPECT_EQ(b.Texto(filasZoom[1]), "Extensión");
  const auto valores = b.Filas(filasZoom[1]);
  ASSERT_EQ(valores.size(), 6u);
  EXPECT_EQ(b.Texto(valores[0]), "X mínima: 1");
  EXPECT_EQ(b.Texto(valores[4]), "Ancho: 4");
  EXPECT_EQ(b.Texto(valores[5]), "Alto: 5");
}

TEST_F(ArbolInformacionTest, LayersShowTheirProtectionAndContentInTheirPicture) {
  struct Caso {
    DWORD flags;
    bool conEntidad;
    int imagen;
  };
  // The pictures form a small sum: 34 for a plain empty layer, 1 more when it has entities and 2
  // more when flag 0x10 protects it, so a protected layer with content gets 34 + 1 + 2 = 37.
  const Caso casos[] = {{0, false, 34}, {0, true, 35}, {0x10, false, 36}, {0x10, true, 37}};
  for (const Caso& c : casos) {
    CCapa capa;
    capa.m_nombre = "C";
    capa.m_flags = c.flags;
    CLinea linea(0, 0, 1, 1);
    // The list holds the address of a local line, which is destroyed before the layer because it
    // was declared later. RemoveAll at the end of the turn keeps the layer's destructor from
    // meeting a dead pointer.
    if (c.conEntidad) capa.m_entidades.AddTail(&linea);
    ArbolPrueba a;
    cad::InsertaCapaEnArbol(&capa, a.arbol, TVI_ROOT);
    EXPECT_EQ(a.Imagen(a.arbol.GetRootItem()), c.imagen) << c.flags << c.conEntidad;
    capa.m_entidades.RemoveAll();
  }
  ArbolPrueba a;
  // A null layer is accepted and still gets a row, with a text and a picture of its own.
  cad::InsertaCapaEnArbol(nullptr, a.arbol, TVI_ROOT);
  EXPECT_EQ(a.Texto(a.arbol.GetRootItem()), "NULL");
  EXPECT_EQ(a.Imagen(a.arbol.GetRootItem()), 38);
}

TEST_F(ArbolInformacionTest, EntitiesByLayerGroupUnderOneItemPerLayer) {
  sgNuevaCapaEx("Red", 0x10 | kCFlagActual, 1, 0, 5, 1);
  sgNuevaCapaEx("Aire", kCFlagActual, 1, 0, 5, 1);
  CCapa* red = motor->BuscaCapaPorNombre("Red");
  CCapa* aire = motor->BuscaCapaPorNombre("Aire");
  // AnadeEntidad answers an id, not a pointer, so the entity is looked up again to be put in the
  // lists below.
  CEntidad* primera = motor->BuscaEntidad(motor->AnadeEntidad(new CLinea(0, 0, 1, 0), red));
  CEntidad* segunda = motor->BuscaEntidad(motor->AnadeEntidad(new CLinea(0, 1, 1, 1), aire));
  CEntidad* tercera = motor->BuscaEntidad(motor->AnadeEntidad(new CLinea(0, 2, 1, 2), red));

  ArbolPrueba a;
  // A null list answers 0 and leaves the tree empty; otherwise the first root row read below would
  // not be Red.
  EXPECT_EQ(cad::RellenaArbolEntidadesPorCapa(nullptr, a.arbol, TVI_ROOT), 0);
  // The two entities of Red are kept apart by one of Aire, so grouping has to gather them from the
  // whole list and not just join neighbours. The layers come out in the order of their first
  // entity, not by name.
  const std::vector<CEntidad*> lista{primera, segunda, tercera};
  EXPECT_EQ(cad::RellenaArbolEntidadesPorCapa(&lista, a.arbol, TVI_ROOT), 1);
  const HTREEITEM itemRed = a.arbol.GetRootItem();
  const HTREEITEM itemAire = a.arbol.GetNextSiblingItem(itemRed);
  EXPECT_EQ(a.Texto(itemRed), "Red (2)");
  EXPECT_EQ(a.Imagen(itemRed), 37);
  EXPECT_EQ(a.Texto(itemAire), "Aire (1)");
  EXPECT_EQ(a.arbol.GetNextSiblingItem(itemAire), nullptr);
  const auto marcador = a.Filas(itemRed);
  ASSERT_EQ(marcador.size(), 1u);
  EXPECT_EQ(a.Texto(marcador[0]), "");
  EXPECT_EQ(a.Imagen(marcador[0]), 2);
  // A layer's item does not list its entities. It has a single child with no text, whose item data
  // is the layer's id, and that number is what ties the row to its layer.
  EXPECT_EQ(a.arbol.GetItemData(marcador[0]), red->m_id);

  ArbolPrueba sola;
  const std::vector<CEntidad*> una{segunda};
  // With just one entity in the list there is no layer item: the entity becomes the root row
  // itself.
  EXPECT_EQ(cad::RellenaArbolEntidadesPorCapa(&una, sola.arbol, TVI_ROOT), 1);
  EXPECT_EQ(sola.Texto(sola.arbol.GetRootItem()), "Línea");  // its own description, open
  EXPECT_TRUE(sola.arbol.GetItemState(sola.arbol.GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(ArbolInformacionTest, TheEntityPicturesTakeTheirOverlaysFromTheSecondStrip) {
  CImageList lista;
  ASSERT_EQ(cad::CreaListaImagenesEntidades(lista), 1);
  CImageList primera;
  primera.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 0);
  const auto png = kv::FindEmbedded(cad::CadModule().Name(), "res/images/138.png");
  // The strip goes into an empty scratch list only to count its pictures. A failed load gives -1,
  // which the check below turns into a stop.
  const int base = primera.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0)) == 0
                       ? primera.GetImageCount()
                       : -1;
  ASSERT_GT(base, 0);
  // Overlay numbers start at 1 and picture indexes at 0. If the first strip had 40 pictures, 0 to
  // 39, overlay 1 would be picture 40 and overlay 5 picture 44. Adding pictures to the first strip
  // moves them all along without a change here.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(lista.GetOverlayImage(i), base + i - 1) << i;
  EXPECT_EQ(lista.GetOverlayImage(6), -1);
}

}  // namespace
}  // namespace cadtest
