// The exports that arm a tool (the symbol, label and parametric join tools), and the linked file
// chosen in the file dialog when no path is given.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Etiqueta.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/HerrEtiqueta.h"
#include "OstrelaCAD/Tools/HerrSimb.h"
#include "OstrelaCAD/Tools/HerrUnionParametrica.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Ui/FileDialog.h"

namespace cadtest {
namespace {

// The test only stores and compares this function's address, so the value x * x is never checked.
double Parabola(double, double, double, double, double x) { return x * x; }

class HerramientasArmadasTest : public EngineTest {
 protected:
  // A null result covers both an id that finds no tool and a tool of another class, so the tests
  // assert on it before use.
  template <typename T>
  T* Herramienta(int id) {
    return dynamic_cast<T*>(motor->BuscaHerramienta(id));
  }
  // The tools made current since the last clean of the view, as the host hears of them.
  std::vector<int> Cambios() const {
    std::vector<int> nuevas;
    // The tool id travels in the high word of lParam. The cast to DWORD keeps the low 32 bits,
    // which HIWORD then splits.
    for (const Recibido& r : view->De(cad::kMsgToolChanged)) nuevas.push_back(HIWORD(DWORD(r.lParam)));
    return nuevas;
  }
};

TEST_F(HerramientasArmadasTest, TheSymbolToolTakesAKnownSymbolAndItsScaleAndBecomesCurrent) {
  CLinea cuadro(CLinea::Rectangulo{0, 1, 1, 0});
  // Ownership moves to the engine; the returned pointer is kept only to compare identity with what
  // the tool reports later.
  CSimbolo* simbolo = motor->AnadeSimbolo(std::make_unique<CSimbolo>(
      "Filtro", cad::PuntoMundo{0, 0, 0, 1}, WORD(1), std::vector<const CEntidad*>{&cuadro}));
  auto* herr = Herramienta<CHerrSimb>(kHerrSimbolo);
  ASSERT_NE(herr, nullptr);

  // An unknown name leaves the tool without a symbol and sends no change message. It goes first,
  // while the tool is still unarmed, so a null symbol means the name was refused.
  sgSimbolo("Desconocido", 2.0);
  EXPECT_EQ(herr->DameSimbolo(), nullptr);
  EXPECT_TRUE(Cambios().empty());

  // Separate x and y factors: 2 and 3 become the scale vector {2, 3, 0, 1}, with z at 0 and the
  // fourth component at 1.
  sgActivarHerramientaInsertarSimbolo("Filtro", 2, 3);
  EXPECT_EQ(herr->DameSimbolo(), simbolo);
  const double esperada[4] = {2, 3, 0, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(herr->DameEscala()[i], esperada[i]) << i;
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrSimbolo);
  // Comparing the whole list also proves that the host was told exactly once.
  EXPECT_EQ(Cambios(), std::vector<int>{kHerrSimbolo});

  // The single factor goes to both axes, replacing 2 and 3 with 0.5 and 0.5.
  sgSimbolo("Filtro", 0.5);
  EXPECT_EQ(herr->DameEscala()[0], 0.5);
  EXPECT_EQ(herr->DameEscala()[1], 0.5);
}

TEST_F(HerramientasArmadasTest, TheLabelToolTakesItsTextAndHeight) {
  sgEtiqueta("Secador", 0.75);
  auto* herr = Herramienta<CHerrEtiqueta>(kHerrEtiqueta);
  ASSERT_NE(herr, nullptr);
  EXPECT_EQ(herr->DameAltura(), 0.75);
  CString texto;
  // The tool keeps the text in a template entity, so it is read back from there and not from the
  // tool itself.
  herr->DamePlantilla().DameTexto(texto);
  EXPECT_EQ(texto, "Secador");
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrEtiqueta);
}

TEST_F(HerramientasArmadasTest, TheParametricJoinKeepsItsCurveIntervalsAndStartPoint) {
  auto* herr = Herramienta<CHerrUnionParametrica>(kHerrUnionParametrica);
  ASSERT_NE(herr, nullptr);
  // State before any export is called: no curve, one interval and no start point.
  EXPECT_EQ(herr->DameFuncion(), nullptr);
  EXPECT_EQ(herr->DameIntervalos(), 1);
  EXPECT_FALSE(herr->TienePuntoInicial());

  sgAsignaFuncionUnionParametrica(&Parabola);
  EXPECT_EQ(herr->DameFuncion(), &Parabola);
  sgAsignaIntervalosUnionParametrica(8);
  // Zero and negative counts are ignored and leave the accepted 8 in place.
  for (int refused : {0, -3}) {
    sgAsignaIntervalosUnionParametrica(refused);
    EXPECT_EQ(herr->DameIntervalos(), 8) << refused;
  }

  // Scale and offset are fixed before the start point is given, because its view position is
  // worked out from them.
  motor->m_escala = 10;
  motor->m_desplazamiento[0] = 1, motor->m_desplazamiento[1] = 2;
  sgAsignaPtoInicialUnionParametrica(0.25, -1.25);
  EXPECT_TRUE(herr->TienePuntoInicial());
  EXPECT_EQ(herr->DamePuntoInicial().x, 0.25);
  EXPECT_EQ(herr->DamePuntoInicial().y, -1.25);
  // (1 + 0.25) * 10 = 12.5 and -(2 - 1.25) * 10 = -7.5, halves away from zero.
  EXPECT_EQ(herr->DamePuntoInicialVista(), CPoint(13, -8));
  EXPECT_NE(motor->IdHerramientaActual(), kHerrUnionParametrica);  // setting values starts nothing
}

// Replaces the file dialog with scripted answers. The replaced hook is kept in m_anterior so that
// the chain can be put back.
class VinculoElegidoTest : public CarpetaVistaTest {
 protected:
  VinculoElegidoTest() : CarpetaVistaTest("VinculoElegidoTest") {}
  void TearDown() override {
    // The installed hook captures this fixture, so it must be gone before the fixture is
    // destroyed.
    kv::SetFileDialogHook(m_anterior);
    CarpetaVistaTest::TearDown();
  }
  // Answers the file dialog with the path, or cancels it when the path is empty.
  void Responde(const CString& ruta) {
    // Installing returns the hook that was there before. A second call without restoring first
    // would save this fixture's own hook as the previous one.
    m_anterior = kv::SetFileDialogHook([this, ruta](CFileDialog& dialogo) -> INT_PTR {
      ++m_dialogos;
      EXPECT_TRUE(dialogo.IsOpenDialog());
      if (ruta.IsEmpty()) return IDCANCEL;
      dialogo.SetChosenPaths({ruta});
      return IDOK;
    });
  }
  // Counts across all the answers of a test, since Responde does not reset it.
  int m_dialogos = 0;
  kv::FileDialogHook m_anterior;
};

TEST_F(VinculoElegidoTest, AnEmptyPathAsksForTheFile) {
  CDatosGraficos otro;
  otro.AnadeEntidad(new CLinea(0, 0, 5, 5), otro.NuevaCapa("Plano", kCFlagActual));
  const CString dibujo = RutaDe(carpeta / "enlazado.od");
  GuardaDibujo(otro, dibujo);
  const CString png = GuardaImagen(*Imagen(4, 4, 24, [](int, int) { return RGB(0, 0, 0); }), carpeta / "plano.png");

  Responde("");
  // Cancelling the dialog gives id 0 and leaves the layer empty.
  EXPECT_EQ(sgVinculo("", nullptr, 0.0, nullptr, 0), 0u);
  EXPECT_EQ(m_dialogos, 1);
  EXPECT_EQ(capa->m_entidades.GetCount(), 0);

  // A drawing and an image are both accepted, and here the path is null where the cancelled call
  // passed an empty string. Both forms ask for the file.
  for (const CString& ruta : {dibujo, png}) {
    // Puts the original hook back so that Responde saves that one again and TearDown can restore
    // it.
    kv::SetFileDialogHook(m_anterior);
    Responde(ruta);
    view->Limpia();
    // Empties the update region, so that the check after the call sees only what sgVinculo itself
    // invalidates.
    ValidateRect(view->GetSafeHwnd(), nullptr);
    const DWORD id = sgVinculo(nullptr, nullptr, 0.0, nullptr, 0);
    ASSERT_NE(id, 0u) << ruta.GetString();
    auto* vinculo = dynamic_cast<CEntidadVinculo*>(motor->BuscaEntidad(id));
    ASSERT_NE(vinculo, nullptr);
    EXPECT_EQ(vinculo->DameCamino(), ruta);
    EXPECT_EQ(view->Cuenta(cad::kMsgEntityAdded), 1);
    CRect invalida;
    EXPECT_FALSE(GetUpdateRect(view->GetSafeHwnd(), &invalida, FALSE));  // the link redraws nothing
  }
  // One cancelled dialog plus one for each of the two files.
  EXPECT_EQ(m_dialogos, 3);
}

}  // namespace
}  // namespace cadtest
