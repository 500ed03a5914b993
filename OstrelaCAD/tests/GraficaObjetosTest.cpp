// The chart's display list: what each add puts in it, its conversion into plain entities with the
// draw properties of its state objects, and its GDI and GDI+ paintings side by side.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/GraficaObjetosDibujo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

// 10 device units per drawing unit, the origin 20 units in from the left and 180 down.
const cad::TransformacionVista kVista{2, -18, 10};

ListaEntidades Convierte(const CDrawingObjectList& lista) {
  CColorTable tabla;
  ListaEntidades entidades;
  lista.ConvertToEntities(entidades, tabla);
  return entidades;
}

TEST(GraficaObjetos, TheViewTransformRoundsHalfAwayFromZero) {
  EXPECT_EQ(kVista.Punto(0, 0).x, 20);
  EXPECT_EQ(kVista.Punto(0, 0).y, 180);
  EXPECT_EQ(kVista.Punto(-2.25, 0).x, -3);
  EXPECT_EQ(kVista.Longitud(0.25), 3);
}

// A face longer than the logical font's field is cut to 31 characters and ends in NUL, whether the
// font is painted or converted into a text.
TEST(GraficaObjetos, LongFaceNamesAreCutTo31CharactersAndTerminated) {
  const CString cara = "Una cara de letra con un nombre largo de verdad";
  ASSERT_GT(cara.GetLength(), 32);
  const LOGFONT logica = CDrawingObjectFont(cara, 1, 0, 0, 0, 0).FuenteLogica(-10);
  EXPECT_EQ(logica.lfFaceName[LF_FACESIZE - 1], '\0');
  EXPECT_EQ(CString(logica.lfFaceName), cara.Left(LF_FACESIZE - 1));

  CDrawingObjectList lista;
  lista.AddFont(cara, 1, 0, 0, 0, 0);
  lista.AddText("x", 0, 0);
  const ListaEntidades partes = Convierte(lista);
  ASSERT_EQ(partes.size(), 1u);
  const auto& texto = dynamic_cast<const CTexto&>(*partes[0]);
  EXPECT_EQ(texto.m_fuente.lfFaceName[LF_FACESIZE - 1], '\0');
  EXPECT_EQ(CString(texto.m_fuente.lfFaceName), cara.Left(LF_FACESIZE - 1));
}

TEST(GraficaObjetos, CornerPolylinesRunFromTheSecondEndThroughTheCorner) {
  CDrawingObjectList lista;
  lista.AddCornerPolyline({0, 0, 0, 1}, {5, 0, 0, 1}, {0, 3, 0, 1});
  const auto* p = dynamic_cast<const CDrawingObjectPolygon*>(lista.Objetos()[0].get());
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->m_puntos.size(), 3u);
  EXPECT_EQ(p->m_puntos[0].y, 3);
  EXPECT_EQ(p->m_puntos[1].x, 0);
  EXPECT_EQ(p->m_puntos[2].x, 5);
  EXPECT_EQ(p->m_cerrado, 0);
  lista.AddDiamond(10, 10, 2);
  const auto* rombo = dynamic_cast<const CDrawingObjectVertices*>(lista.Objetos()[1].get());
  ASSERT_EQ(rombo->m_vertices.size(), 4u);
  EXPECT_EQ(rombo->m_vertices[0].x, 8);
  EXPECT_EQ(rombo->m_vertices[1].y, 8);
  EXPECT_EQ(rombo->m_vertices[3].y, 12);
  lista.AddBrush(1, RGB(10, 20, 30), 127);
  EXPECT_EQ(dynamic_cast<const CDrawingObjectBrush*>(lista.Objetos()[2].get())->m_color, 0x7F1E140Au);
}

TEST(GraficaObjetos, PolygonsConvertFromTwoPointsOnAndSmoothOnesStayStraight) {
  CDrawingObjectList lista;
  lista.AddPolygon({{1, 1}}, 0, 0);
  EXPECT_TRUE(Convierte(lista).empty());
  lista.AddPolygon({{1, 1}, {2, 3}}, 0, 1);
  const ListaEntidades dos = Convierte(lista);
  ASSERT_EQ(dos.size(), 1u);
  const auto* linea = dynamic_cast<const CLinea*>(dos[0].get());
  ASSERT_NE(linea, nullptr);
  EXPECT_EQ(linea->DameNumeroPuntos(), 2);
  EXPECT_EQ(linea->m_flags & kEFlagSuavizada, 0u);
}

TEST(GraficaObjetos, ConvertedShapesCarryThePropertiesOfThePenAndBrushBeforeThem) {
  CColorTable tabla;
  CDrawingObjectList lista;
  lista.AddPen(2, 0.1, 0xFF0000);
  lista.AddBrush(1, RGB(0, 255, 0), 127);
  lista.AddLine(0, 0, 1, 1);
  lista.AddCircle(5, 5, 1);
  lista.AddRect(3, 3, 1);
  const ListaEntidades partes = Convierte(lista);
  ASSERT_EQ(partes.size(), 3u);
  const tagLOGDRAWPROP esperadas{tabla.FindIndex(0xFF0000), 2, tabla.FindIndex(0x7F00FF00), 1};
  for (const auto& parte : partes) EXPECT_EQ(parte->m_props, esperadas);
  EXPECT_NE(dynamic_cast<const CCurva*>(partes[1].get()), nullptr);
  EXPECT_TRUE(partes[2]->EsPolilineaCerrada());
}

TEST_F(EngineTest, ChartTextsAnchorAtMidHeightAndConvertEvenWhenTooSmallToPaint) {
  CDrawingObjectList lista;
  lista.AddText("sin fuente", 0, 0);
  EXPECT_TRUE(Convierte(lista).empty());
  lista.AddFont("Arial", 2, 90, cad::kColocacionMitadAltura, cad::kEstiloNegrita, 0);
  lista.AddText("Caudal", 10, 0);
  lista.Clear();
  lista.AddText("Caudal", 10, 0);  // the last font is still current
  const ListaEntidades partes = Convierte(lista);
  ASSERT_EQ(partes.size(), 1u);
  const auto* texto = dynamic_cast<const CTexto*>(partes[0].get());
  ASSERT_NE(texto, nullptr);
  EXPECT_NEAR(texto->m_insercion.x, 9, 1e-12);
  EXPECT_NEAR(texto->m_insercion.y, 0, 1e-12);
  EXPECT_NEAR(texto->m_angulo, 3.141592653589793 / 2, 1e-12);
  EXPECT_EQ(texto->m_fuente.lfWeight, 700);
  EXPECT_DOUBLE_EQ(texto->m_altura, 2);

  // Half a unit at 4 device units per unit is 2 device units high: not painted, still converted.
  CDrawingObjectList pequeno;
  pequeno.AddFont("Arial", 0.5, 0, 0, 0, 0);
  pequeno.AddText("M", 1, 1);
  CImageDC imagen(100, 100);
  pequeno.DrawGdi(imagen, {0, 0, 4});
  Gdiplus::Graphics graficos(&imagen);
  pequeno.DrawGdiplus(graficos, {0, 0, 4});
  EXPECT_EQ(Tinta(imagen, CPoint(0, 0), CPoint(99, 99)), 0);
  EXPECT_EQ(Convierte(pequeno).size(), 1u);
}

// One list painted through GDI+ (left) and GDI (right), to be looked at side by side.
TEST_F(EngineTest, TheSameListPaintsThroughGdiPlusAndGdi) {
  CDrawingObjectList lista;
  lista.AddPen(0, -1, RGB(0, 0, 0));
  lista.AddBrush(1, RGB(200, 200, 255), 127);
  lista.AddBar(0, 16, 30, 0);
  lista.AddPen(0, 0.3, RGB(200, 0, 0));
  lista.AddBrush(1, RGB(255, 0, 0), 127);
  lista.AddChartArea({{2, 2}, {8, 9}, {14, 5}, {20, 11}, {27, 7}}, 1, {2, 1}, {27, 1});
  lista.AddBrush(0, 0, 0);
  lista.AddPolygon({{2, 4}, {8, 12}, {14, 8}, {20, 14}, {27, 10}}, 0, 0);
  lista.AddPen(0, 0.1, RGB(0, 0, 200));
  lista.AddBrush(3, RGB(0, 0, 200), 255);
  lista.AddRect(4, 13, 1);
  lista.AddTriangle(8, 13, 1);
  lista.AddDiamond(12, 13, 1);
  lista.AddCircle(16, 13, 1);
  lista.AddBrush(1, 0, 255);
  lista.AddFont("Arial", 1.2, 0, cad::kColocacionCentrada, 0, RGB(0, 100, 0));
  lista.AddText("Centrado", 15, 15.5);
  lista.AddFont("Cara que no existe", 1.2, 90, cad::kColocacionMitadAltura | cad::kColocacionDerecha, 0, 0);
  lista.AddText("Vertical", 29, 2);
  CImageDC imagen(640, 200);
  {
    Gdiplus::Graphics graficos(&imagen);
    graficos.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    lista.DrawGdiplus(graficos, kVista);
  }
  lista.DrawGdi(imagen, {34, -18, 10});
  imagen.SaveAsPng(kv::test::ScreenshotPath("cad_grafica_objetos.png").c_str());
  // Both halves paint the frame, the area, the symbols and the texts.
  EXPECT_GT(Tinta(imagen, CPoint(25, 25), CPoint(300, 175)), 2000);
  EXPECT_GT(Tinta(imagen, CPoint(345, 25), CPoint(620, 175)), 2000);
  // The hatched symbols and the centred text stay near their places in both.
  EXPECT_GT(Tinta(imagen, CPoint(45, 35), CPoint(75, 55)), 20);
  EXPECT_GT(Tinta(imagen, CPoint(365, 35), CPoint(395, 55)), 20);
}

}  // namespace
}  // namespace cadtest
