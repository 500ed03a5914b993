// The results table of the main compressor as it lands on the plan: rows read top-down one text box
// apart plus the spacing, labels in one column, values right-aligned in another, a frame around it; the same
// columns in the drawing's SVG; and a picture for a person to look at.
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/TablaResultados.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/PintaVista.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/Path.h"

namespace {

constexpr double kAlto = 0.25, kInterlinea = 0.12, kX = 20, kY = 20;

class TablaResultados : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    capa = DWORD(sgNuevaCapaEx("Tabla", 0, -1, -1, -1, -1));
    sgAsignaCapaActual(capa);
  }
  // The entities of the table's layer, in the order they were made.
  std::vector<DWORD> Entidades() const {
    std::vector<DWORD> ids;
    for (DWORD id = sgDamePrimeraEntidadCapa(capa); id; id = sgDameSiguienteEntidadCapa(capa, id)) ids.push_back(id);
    return ids;
  }
  // The main compressor's six balance lines, a warning after them.
  CElmCompresor* Compresor() {
    auto* compresor = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "CMP01");
    compresor->m_bValoresManuales = 1;
    compresor->m_dCaudalAportado = 1000;
    compresor->m_dCaudalTomas = 1200;
    compresor->m_bPrincipal = 1;
    CStringArray lista;
    compresor->ComprobarCompresor(&lista);
    return compresor;
  }
  DWORD capa = 0;
};

}  // namespace

TEST(FilaTabla, ALineSplitsAtItsFirstTabWithoutTheSpacesAndBreaksAround) {
  const struct {
    const char* linea;
    const char* etiqueta;
    const char* valor;
  } casos[] = {
      {"Consumo de aire requerido: \t\t\t 100 l/min", "Consumo de aire requerido:", "100 l/min"},
      {"Caudal total aportado: \t\t\t\t 60 l/min\r\n", "Caudal total aportado:", "60 l/min"},
      {"Sin valor\r\n", "Sin valor", ""},
      {"\tsolo valor", "", "solo valor"},
  };
  for (const auto& caso : casos) {
    const FilaTabla fila = PartirFilaTabla(caso.linea);
    EXPECT_EQ(fila.etiqueta, caso.etiqueta) << caso.linea;
    EXPECT_EQ(fila.valor, caso.valor) << caso.linea;
  }
}

TEST_F(TablaResultados, RowsStackOneBoxApartWithTheValuesRightAlignedInOneColumnInsideTheFrame) {
  CElmCompresor* compresor = Compresor();
  ASSERT_GT(compresor->m_arrIncidencias.GetSize(), 6);  // the warning is left out
  double x = kX, y = kY;
  ASSERT_TRUE(compresor->DibujarTablaResultados(kAlto, kInterlinea, &x, &y));
  const std::vector<DWORD> ids = Entidades();
  // Five rows of a label and a value, the rule row, the frame's four lines.
  ASSERT_EQ(ids.size(), 5u * 2 + 1 + 4);
  std::vector<Caja> filas, valores;
  for (std::size_t i = 0; i < 11; ++i) {
    const bool regla = i == 6;  // the rule stands alone, after the three rows above it
    if (regla || i % 2 == (i < 6 ? 0u : 1u)) filas.push_back(CajaTexto(ids[i]));
    else valores.push_back(CajaTexto(ids[i]));
  }
  ASSERT_EQ(filas.size(), 6u);
  ASSERT_EQ(valores.size(), 5u);
  double anchoEtiquetas = 0, siguiente = kY;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const Caja& fila = filas[i];
    EXPECT_DOUBLE_EQ(fila.xmin, kX) << i;
    EXPECT_DOUBLE_EQ(fila.ymax, siguiente) << i;  // each row one box plus the spacing below the last
    EXPECT_GE(fila.ymax - fila.ymin, kAlto) << i;
    siguiente = fila.ymax - (fila.ymax - fila.ymin) - kInterlinea;
    if (i != 3) anchoEtiquetas = std::max(anchoEtiquetas, fila.xmax - kX);
  }
  EXPECT_DOUBLE_EQ(y, siguiente);
  double derecha = valores[0].xmax, izquierda = valores[0].xmin;
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const Caja& fila = filas[i < 3 ? i : i + 1];
    EXPECT_DOUBLE_EQ(valores[i].xmax, derecha) << i;  // one right edge
    EXPECT_DOUBLE_EQ(valores[i].ymax, fila.ymax) << i;
    EXPECT_DOUBLE_EQ(valores[i].ymin, fila.ymin) << i;
    izquierda = std::min(izquierda, valores[i].xmin);
  }
  EXPECT_NEAR(izquierda, kX + anchoEtiquetas + 2 * kAlto, 1e-9);  // two text heights past the widest label
  // The frame: the texts' extents grown by the spacing.
  double xmin = 0, ymax = 0, xmax = 0, ymin = 0;
  sgDameExtensionMinimaCapa(capa, &xmin, &ymax, &xmax, &ymin);
  EXPECT_NEAR(xmin, kX - kInterlinea, 1e-9);
  EXPECT_NEAR(xmax, std::max(derecha, filas[3].xmax) + kInterlinea, 1e-9);
  EXPECT_NEAR(ymin, filas.back().ymin - kInterlinea, 1e-9);
  EXPECT_NEAR(ymax, filas.front().ymax + kInterlinea, 1e-9);
  GuardaVista("kelvora_tabla_resultados.png", kX - 1, kY + 1, kX + 9, y - 1);
}

TEST_F(TablaResultados, TheDrawingsSvgKeepsTheValuesInOneRightAlignedColumnWithoutTabs) {
  double x = kX, y = kY;
  ASSERT_TRUE(Compresor()->DibujarTablaResultados(kAlto, kInterlinea, &x, &y));
  const CString ruta = kv::CreateTempFile(CString(), "tabla") + ".svg";
  ASSERT_TRUE(sgExportaSVG(ruta));
  std::ifstream archivo(kv::NativePath(ruta));
  std::stringstream svg;
  svg << archivo.rdbuf();
  std::remove(kv::NativePath(ruta).c_str());
  const std::regex texto("<text [^>]*text-anchor: (\\w+);[^>]* x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>");
  const std::string contenido = svg.str();
  std::vector<double> etiquetas, valores;
  std::vector<std::pair<double, std::string>> filas;  // the labels by their height on the page
  for (std::sregex_iterator it(contenido.begin(), contenido.end(), texto), fin; it != fin; ++it) {
    const std::string cadena = (*it)[4];
    EXPECT_EQ(cadena.find_first_of("\t\r\n"), std::string::npos) << cadena;
    ((*it)[1] == "end" ? valores : etiquetas).push_back(std::stod((*it)[2]));
    if ((*it)[1] != "end") filas.emplace_back(std::stod((*it)[3]), cadena.substr(0, 8));
  }
  // It reads top-down: what the network needs, the rule under it, the totals last.
  std::sort(filas.begin(), filas.end());
  ASSERT_EQ(filas.size(), 6u);
  EXPECT_EQ(filas[0].second, "Consumo ");
  EXPECT_EQ(filas[3].second, "--------");
  EXPECT_EQ(filas[4].second, "Caudal m");
  EXPECT_EQ(filas[5].second, "Caudal t");
  ASSERT_EQ(etiquetas.size(), 6u);
  ASSERT_EQ(valores.size(), 5u);
  EXPECT_EQ(std::count(etiquetas.begin(), etiquetas.end(), etiquetas[0]), 6);
  EXPECT_EQ(std::count(valores.begin(), valores.end(), valores[0]), 5);
  EXPECT_GT(valores[0], etiquetas[0] + 2 * kAlto);
}
