// The tools that place a ready-made object, through real clicks on the host's view: a pasted
// picture and a linked file following the cursor, the parametric join sampled from the host's
// function, the chart in a dragged rectangle, a schema loaded from a file, a picture chosen in the
// file dialog, the hatch, and the refusals of the schema and hatch tools.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/HerrEsquema.h"
#include "OstrelaCAD/Tools/HerrImage.h"
#include "OstrelaCAD/Tools/HerrUnionParametrica.h"
#include "OstrelaCAD/tests/gui/HerrEdicionFixture.h"
#include "OstrelaCAD/tests/gui/HojaPrevia.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using cadtest::IniciaConHoja;

// With (2, 3) and (10, 7) as ends, x = 4 gives t = 0.25 and y = 3 + 4 * 0.0625 = 3.25. Ends with
// the same x make the divisor 0, so the curve exists only when x1 and x2 differ.
double Parabola(double x1, double y1, double x2, double y2, double x) {
  const double t = (x - x1) / (x2 - x1);
  return y1 + (y2 - y1) * t * t;
}

// A curve that has no usable height at any x, whatever its ends are.
double NoFinita(double, double, double, double, double) { return std::numeric_limits<double>::quiet_NaN(); }

class HerrObjetosGuiTest : public cadtest::HerrEdicionFixture {
 protected:
  HerrObjetosGuiTest() : HerrEdicionFixture("Kelvora - objetos") {}
  // The curve and the interval count are set through free functions and do not belong to the
  // fixture, so they are put back here before the base class tears down; otherwise a test would
  // start with the curve of the one before it.
  void TearDown() override {
    sgAsignaFuncionUnionParametrica(nullptr);
    sgAsignaIntervalosUnionParametrica(1);
    HerrEdicionFixture::TearDown();
  }
  static CHerrUnionParametrica& Union() {
    return *dynamic_cast<CHerrUnionParametrica*>(motor().BuscaHerramienta(kHerrUnionParametrica));
  }
  // Relies on a tool leaving the object it placed as the first selected entity. With nothing
  // selected, at(0) throws, so the test fails there instead of reading a missing entity.
  static const CEntidad& Colocado() { return *motor().m_seleccion.at(0); }
  static const CHerrImage& HerrImagen() {
    return *dynamic_cast<CHerrImage*>(motor().BuscaHerramienta(kHerrImagen));
  }
  // Clicks at (x, y) and checks that the image tool placed a picture with its corner there.
  void ClicColocaImagen(int x, int y) {
    // The corner is compared exactly, not within a tolerance: it has to be the clicked point
    // itself. A failed ASSERT here leaves only this helper, and the calling test goes on.
    Clic(x, y);
    const auto* imagen = dynamic_cast<const CQ4Img*>(&Colocado());
    ASSERT_NE(imagen, nullptr);
    EXPECT_EQ(imagen->m_esquina.x, x);
    EXPECT_EQ(imagen->m_esquina.y, y);
  }
};

TEST_F(HerrObjetosGuiTest, AParametricJoinOfFourIntervalsHasFiveVerticesOnTheParabola) {
  const auto antes = Dibujo();
  sgAsignaFuncionUnionParametrica(&Parabola);
  sgAsignaIntervalosUnionParametrica(4);
  sgSeleccionaHerramienta(kHerrUnionParametrica);
  // Giving the first point by code moves the tool straight to state 1, so a single click, the one
  // at the end point, completes the join.
  sgAsignaPtoInicialUnionParametrica(2, 3);
  EXPECT_EQ(Union().estado, 1);
  Mueve(10, 7);
  Captura("cad_union_parametrica.png");
  Clic(10, 7);
  // Four intervals over x from 2 to 10 make steps of 2, with t = 0.25, 0.5, 0.75 and 1. Then y = 3
  // + 4 * t * t gives 3.25, 4, 5.25 and 7. All these values are exact in binary, so the vectors
  // can be compared with ==.
  EXPECT_EQ(Vertices(&Colocado()), (std::vector<double>{2, 3, 4, 3.25, 6, 4, 8, 5.25, 10, 7}));
  EXPECT_EQ(sgEsHerramientaActual(kHerrUnionParametrica), 0);
  DeshaceYRehace(antes);
}

TEST_F(HerrObjetosGuiTest, AParametricJoinWithoutACurveMakesNothing) {
  const auto antes = Dibujo();
  struct Caso {
    FuncionUnionParametrica funcion;
    double xFinal;
  };
  // One case for each way to have no curve: no function set, both ends at x = 2 so that the width
  // is 0, and a function that yields NaN.
  for (const Caso& caso : {Caso{nullptr, 10}, Caso{&Parabola, 2}, Caso{&NoFinita, 10}}) {
    sgAsignaFuncionUnionParametrica(caso.funcion);
    sgSeleccionaHerramienta(kHerrUnionParametrica);
    // Counted after the tool has started, so the check below sees just what the two clicks add: a
    // refused join must not leave an action to undo.
    const std::size_t hechas = m_vista.m_hechas.size();
    Clic(2, 3);
    Clic(caso.xFinal, 7);
    EXPECT_EQ(Dibujo(), antes) << caso.xFinal;
    EXPECT_EQ(m_vista.m_hechas.size(), hechas);
    EXPECT_EQ(sgEsHerramientaActual(kHerrUnionParametrica), 0);
  }
}

TEST_F(HerrObjetosGuiTest, APastedBitmapFollowsTheCursorAndOneClickPlacesItWithoutAFile) {
  const BYTE cabecera[40] = {40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
  std::vector<BYTE> dib(std::begin(cabecera), std::end(cabecera));
  // These 24 bytes are the rows that follow the header. The damaged bitmap in the next test is the
  // same header without them.
  dib.resize(dib.size() + 2 * 12, 0x40);
  const auto antes = Dibujo();
  motor().m_imagenPendiente = dib;
  motor().SeleccionaHerramienta(kHerrImagen, 0, 1);
  // Cleared as soon as the tool has started, before the cursor moves: the tool must not depend on
  // the pending image from here to the click.
  motor().m_imagenPendiente.clear();
  ASSERT_EQ(sgEsHerramientaActual(kHerrImagen), 1);
  Mueve(6, 8);
  Captura("cad_imagen_pegada.png");
  ClicColocaImagen(6, 8);
  EXPECT_TRUE(HerrImagen().DameFichero().IsEmpty());
  EXPECT_NE(motor().m_idUltimaHerr, kHerrImagen);  // nothing to repeat without a file
  DeshaceYRehace(antes);
}

TEST_F(HerrObjetosGuiTest, ADamagedPastedBitmapStartsNothing) {
  const BYTE cabecera[40] = {40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0};
  motor().m_imagenPendiente.assign(std::begin(cabecera), std::end(cabecera));  // no rows
  motor().SeleccionaHerramienta(kHerrImagen, 0, 1);
  motor().m_imagenPendiente.clear();
  // The refusal comes at the start of the tool, before any click could place something.
  EXPECT_EQ(sgEsHerramientaActual(kHerrImagen), 0);
}

TEST_F(HerrObjetosGuiTest, ALinkStartedWithAPathOpensNoDialogAndOneClickPlacesIt) {
  const auto carpeta = cadtest::CarpetaPrueba("HerrObjetosGuiTest");
  const CString png = cadtest::GuardaImagen(*cadtest::Imagen(40, 20, 24, [](int x, int) {
    return x < 20 ? RGB(200, 0, 0) : RGB(0, 0, 200);
  }), carpeta / "plano.png");
  int dialogos = 0;
  const auto antes = Dibujo();
  // Takes the place of the real dialog: it counts each request and answers with cancel, so a
  // dialog opened by mistake shows up in the count and does not wait for a person.
  const kv::FileDialogHook anterior = kv::SetFileDialogHook([&](CFileDialog&) -> INT_PTR {
    ++dialogos;
    return IDCANCEL;
  });
  sgSeleccionaHerramienta(kHerrVinculo, png);
  ASSERT_EQ(sgEsHerramientaActual(kHerrVinculo), 1);
  Mueve(3, 5);
  Captura("cad_vinculo_rastro.png");
  Clic(3, 5);
  kv::SetFileDialogHook(anterior);
  EXPECT_EQ(dialogos, 0);
  const auto* vinculo = dynamic_cast<const CEntidadVinculo*>(&Colocado());
  ASSERT_NE(vinculo, nullptr);
  EXPECT_EQ(vinculo->DameCamino(), png);
  EXPECT_EQ(motor().m_idUltimaHerr, kHerrVinculo);
  DeshaceYRehace(antes);
}

TEST_F(HerrObjetosGuiTest, AChartDragged100By40SizesItsTextsFromItsPlotRectangle) {
  // A frame that makes the view show 100 x 40 units.
  motor().AnadeEntidad(new CLinea(CLinea::Rectangulo{0, 42, 102, 0}, nullptr), Capa());
  // The drag from (1, 1) to (101, 41) stays one unit inside the frame, so both of its ends can be
  // clicked once the frame is in view.
  sgZoom(1);
  kv::WaitForIdle();
  // Taken after the frame was added, so the undo check at the end concerns the chart alone.
  const auto antes = Dibujo();
  ASSERT_EQ(IniciaConHoja(kHerrGrafica, PSBTN_OK), 1);
  ASSERT_EQ(sgEsHerramientaActual(kHerrGrafica), 1);
  Clic(1, 1);
  Mueve(101, 41);
  Captura("cad_grafica_rastro.png");
  Clic(101, 41);
  auto* grafica = dynamic_cast<CGrafica*>(motor().m_seleccion.at(0));
  ASSERT_NE(grafica, nullptr);
  Captura("cad_grafica.png");
  // The rectangle is stored as left, top, right, bottom with y growing upwards. The smaller of 100
  // and 40 is 40, so the expected heights are 2 for the title, 1.2 for the axis titles and 0.8 for
  // labels and legend.
  const double l = std::min(grafica->m_rectangulo[2] - grafica->m_rectangulo[0],
                            grafica->m_rectangulo[1] - grafica->m_rectangulo[3]);
  EXPECT_NEAR(l, 40, 1e-9);
  EXPECT_NEAR(grafica->TextoTitulo(kTituloGrafica).m_altura, 0.05 * l, 1e-9);
  EXPECT_NEAR(grafica->TextoTitulo(kTituloEjeX).m_altura, 0.03 * l, 1e-9);
  EXPECT_NEAR(grafica->TextoTitulo(kTituloEjeY).m_altura, 0.03 * l, 1e-9);
  EXPECT_NEAR(grafica->m_textoEtiquetas.m_altura, 0.02 * l, 1e-9);
  EXPECT_NEAR(grafica->m_textoLeyenda.m_altura, 0.02 * l, 1e-9);
  EXPECT_TRUE(grafica->m_flags & kEFlagCerrada);
  DeshaceYRehace(antes);
}

TEST_F(HerrObjetosGuiTest, ACancelledSchemaSheetGivesThePointerWithoutAStartMessage) {
  std::vector<int> iniciadas;  // the tool current at each start message
  m_vista.m_alIniciar = [&] { iniciadas.push_back(motor().m_idHerrActual); };
  // The result is 1 although the tool does not become current, so it does not tell whether the
  // tool started.
  EXPECT_EQ(IniciaConHoja(kHerrEsquema, PSBTN_CANCEL), 1);
  m_vista.m_alIniciar = nullptr;
  EXPECT_EQ(sgEsHerramientaActual(kHerrEsquema), 0);
  // Other tools may announce their start, as the pointer can when it takes over; only an
  // announcement made with the schema tool current is wrong.
  EXPECT_EQ(std::count(iniciadas.begin(), iniciadas.end(), kHerrEsquema), 0);
}

TEST_F(HerrObjetosGuiTest, TheHatchToolWithNothingSelectedShows10201AndNoSheet) {
  motor().AnulaSeleccion();
  EXPECT_EQ(IniciaConHoja(kHerrSombreado, PSBTN_OK), 0);
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  // Find returning 0 means the message begins with this text; whatever follows it is left
  // unchecked.
  EXPECT_EQ(m_cajas.textos[0].Find("No se ha podido crear ningún sombreado."), 0);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSombreado), 0);
}

TEST_F(HerrObjetosGuiTest, TheHatchToolFillsTheSelectedContourWithThePatternOfTheSheet) {
  const DWORD sala = m_ids[0];
  // The hatch takes its contour from the selection at the moment it starts, so the room has to be
  // selected first.
  sgSeleccionaEntidades(&sala, 1, 1, 0);
  const auto antes = Dibujo();
  EXPECT_EQ(IniciaConHoja(kHerrSombreado, PSBTN_OK), 1);
  EXPECT_TRUE(m_cajas.textos.empty());
  ASSERT_EQ(motor().m_seleccion.size(), 1u);
  // No click was needed: starting the tool made the hatch, which has replaced the room as the one
  // selected entity.
  EXPECT_EQ(motor().m_seleccion[0]->DameTipo(), kTipoSombreado);
  Captura("cad_sombreado.png");
  DeshaceYRehace(antes);
}

TEST_F(HerrObjetosGuiTest, AClickWhileTheHatchToolIsCurrentMarksThePointShows10201AndGivesThePointer) {
  // Its start does its work and ends it: it gets a click only when a start failed to end it.
  const auto antes = Dibujo();
  // The handler is called directly because a normal start would never leave this tool waiting for
  // a click.
  motor().BuscaHerramienta(kHerrSombreado)->OnLButtonDown(MK_LBUTTON, Dispositivo(7, 3));
  CapturaSinRepintar("cad_sombreado_clic.png");  // the dark green mark at the click
  ASSERT_EQ(m_cajas.textos.size(), 1u);
  EXPECT_EQ(m_cajas.textos[0].Find("No se ha podido crear ningún sombreado."), 0);
  double punto[4] = {};
  sgLeeBuffer(8, punto);
  EXPECT_DOUBLE_EQ(punto[0], 7);
  EXPECT_DOUBLE_EQ(punto[1], 3);
  EXPECT_EQ(sgEsHerramientaActual(kHerrSombreado), 0);
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  EXPECT_EQ(Dibujo(), antes);
}

TEST_F(HerrObjetosGuiTest, ASchemaLoadedFromAFileIsPlacedByOneClickAndAnUnreadableFileKeepsIt) {
  const auto carpeta = cadtest::CarpetaPrueba("HerrObjetosGuiTest");
  const auto escribe = [&](const char* nombre, const char* xml) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before its path is returned and read.
    std::ofstream(carpeta / nombre, std::ios::binary) << xml;
    return (carpeta / nombre).string();
  };
  const auto antes = Dibujo();
  ASSERT_EQ(sgActivarHerramientaInsertarEsquema(escribe("red.xml", "<red><compresor/><secador/></red>").c_str(), 0,
                                                nullptr),
            1);
  const auto& herr = *dynamic_cast<CHerrEsquema*>(motor().BuscaHerramienta(kHerrEsquema));
  // Kept to compare after the failed load below.
  const CEsquema* previa = herr.DameEsquema();
  ASSERT_NE(previa, nullptr);
  const std::size_t graficos = previa->GraficosTodos().size();
  // The elements are never closed, so the file cannot be parsed. The call answers 0, yet the tool
  // stays current with the schema it already had.
  EXPECT_EQ(sgActivarHerramientaInsertarEsquema(escribe("rota.xml", "<red><compresor>").c_str(), 0, nullptr), 0);
  EXPECT_EQ(sgEsHerramientaActual(kHerrEsquema), 1);
  ASSERT_EQ(herr.DameEsquema(), previa);
  // The same pointer alone would not reveal a schema emptied or half refilled in place, so its
  // graphics are counted too.
  EXPECT_EQ(previa->GraficosTodos().size(), graficos);
  Mueve(6, 5);
  Captura("cad_esquema_rastro.png");
  Clic(6, 5);
  const auto* esquema = dynamic_cast<const CEsquema*>(&Colocado());
  ASSERT_NE(esquema, nullptr);
  Captura("cad_esquema.png");
  EXPECT_EQ(esquema->GraficosTodos().size(), graficos);
  double x = 0, y = 0;
  EXPECT_TRUE(esquema->Raiz()->DamePuntoConexion(kAnclaArriba, x, y)) << "the placed copy answers its anchors";
  EXPECT_EQ(sgEsHerramientaActual(kHerrEsquema), 0);
  DeshaceYRehace(antes);
}

TEST_F(HerrObjetosGuiTest, AnImageChosenInTheFileDialogIsPlacedByOneClickAndRememberedAsTheLastTool) {
  const auto carpeta = cadtest::CarpetaPrueba("HerrObjetosGuiTest");
  const CString png = cadtest::GuardaImagen(*cadtest::Imagen(40, 20, 24, [](int, int y) {
    return y < 10 ? RGB(0, 160, 0) : RGB(240, 200, 0);
  }), carpeta / "foto.png");
  std::vector<CString> titulos;
  bool elegir = true;
  // The destructor puts the earlier hook back even when a failed ASSERT leaves the test early. The
  // hook refers to titulos and elegir, which are declared before it and so outlive it.
  struct Gancho {
    kv::FileDialogHook anterior;
    ~Gancho() { kv::SetFileDialogHook(anterior); }
  } gancho{kv::SetFileDialogHook([&](CFileDialog& dialogo) -> INT_PTR {
    titulos.push_back(dialogo.m_ofn.lpstrTitle);
    // Read at each call through the reference, so changing elegir later turns the same hook from
    // choosing the file to cancelling.
    if (!elegir) return IDCANCEL;
    dialogo.SetChosenPaths({png});
    return IDOK;
  })};
  const auto antes = Dibujo();
  sgSeleccionaHerramienta(kHerrImagen);
  ASSERT_EQ(sgEsHerramientaActual(kHerrImagen), 1);
  Mueve(6, 8);
  Captura("cad_imagen_fichero.png");
  ClicColocaImagen(6, 8);
  EXPECT_EQ(HerrImagen().DameFichero(), png);
  // A picture with a file can be repeated, unlike the pasted one, so here the tool is remembered.
  EXPECT_EQ(motor().m_idUltimaHerr, kHerrImagen);
  DeshaceYRehace(antes);
  // Cancelled: the pointer, nothing placed.
  elegir = false;
  const auto despues = Dibujo();
  sgSeleccionaHerramienta(kHerrImagen);
  // Two titles, one for each selection of the tool: the second asks again and does not reuse the
  // file chosen before.
  EXPECT_EQ(titulos, (std::vector<CString>{"Insertar imagen", "Insertar imagen"}));
  EXPECT_EQ(sgEsHerramientaActual(kHerrImagen), 0);
  EXPECT_TRUE(motor().HerramientaActual()->EsPuntero());
  EXPECT_EQ(Dibujo(), despues);
}

}  // namespace
