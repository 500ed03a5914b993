// The entity edit exports: each single-entity edit files its entity once, repaints both areas,
// tells the host as its row says, and undoes and redoes exactly; then the edge cases of the
// transforms, copies, parallels, draw order and sets.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {

namespace {

constexpr double kPi = 3.14159265358979323846;
// One action number serves every row and test here, so a loop that uses it again removes the
// action first.
constexpr DWORD kAccion = 7;

}  // namespace

// Each test works on a new document. The helpers that add entities return ids, and the entity is
// looked up again after each operation, so no check relies on a pointer from before an edit, an
// undo or a deletion.
class EdicionEntidad : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  // A polyline at elevation 5 with an aligned middle vertex, so simplifying can drop it.
  DWORD Polilinea() {
    const double puntos[] = {0, 0, 5, 1, 0, 5, 2, 0, 5, 2, 2, 5};
    // The four vertices are (0,0), (1,0), (2,0) and (2,2); the second lies on the straight run
    // between its neighbours. Vertex 3, used by the scale test, is the one at (2,2).
    return motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{puntos, 4}));
  }
  DWORD Linea(double x1, double y1, double x2, double y2) { return motor->AnadeEntidad(new CLinea(x1, y1, x2, y2)); }
  // Null if the id is unknown or names something other than a CLinea.
  CLinea* LineaDe(DWORD id) { return dynamic_cast<CLinea*>(motor->BuscaEntidad(id)); }
  // The caller owns the clone, which later edits do not touch. The id must exist, since the result
  // of the search is dereferenced directly.
  std::unique_ptr<CEntidad> Copia(DWORD id) { return std::unique_ptr<CEntidad>(motor->BuscaEntidad(id)->Clonar()); }
};

TEST_F(EdicionEntidad, EverySingleEntityEditIsFiledOnceRepaintedAndUndoneExactly) {
  // The offset 3, 4, 0 sits in the last row of four, ahead of the closing 1.
  static const double kTraslacion[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 0, 1};
  struct Fila {
    const char* nombre;
    std::function<DWORD(DWORD)> editar;
    bool devuelveId;  // the answer is the entity's own id rather than 1
    int avisos;       // WM_USER+34
    // False for edits that succeed yet leave the entity equal to what it was: the identity
    // transform, and a rotation assigned to a line. They are still expected to file a copy and
    // repaint.
    bool cambia;
  } const filas[] = {
      {"sgTransformar identity", [](DWORD id) { return DWORD(sgTransformar(id, nullptr)); }, false, 0, false},
      {"sgTransformar", [](DWORD id) { return DWORD(sgTransformar(id, const_cast<double*>(kTraslacion))); }, false, 0,
       true},
      {"sgGirar", [](DWORD id) { return DWORD(sgGirar(id, 0, 0, kPi / 2)); }, false, 0, true},
      {"sgMover", [](DWORD id) { return DWORD(sgMover(id, 1, 2)); }, false, 0, true},
      {"sgEscalarEntidad", [](DWORD id) { return DWORD(sgEscalarEntidad(id, 0, 0, 2)); }, false, 0, true},
      {"sgSimetria in place", [](DWORD id) { return sgSimetria(id, 0, 0, 0, 1, 0); }, true, 0, true},
      {"sgAsignaPunto", [](DWORD id) { return DWORD(sgAsignaPunto(id, 1, 5, 5, 0)); }, false, 1, true},
      {"sgAsignaRotacion on a line", [](DWORD id) { return DWORD(sgAsignaRotacion(id, 30)); }, false, 1, false},
      {"sgSimplificar", [](DWORD id) { return DWORD(sgSimplificar(id, 1.5, 0)); }, false, 1, true},
      {"sgConvierteEnEntidadConEspesor", [](DWORD id) { return DWORD(sgConvierteEnEntidadConEspesor(id, 0.5)); },
       false, 0, true},
  };
  for (const Fila& fila : filas) {
    SCOPED_TRACE(fila.nombre);
    const DWORD id = Polilinea();
    const std::unique_ptr<CEntidad> antes = Copia(id);
    // The edit has to fall between creating and ending the action for its copy to be filed there.
    sgCreateAction(kAccion);
    // Cleared once the polyline and the action exist, so the counts below belong to the edit
    // alone.
    view->Limpia();
    // The in-place mirror answers the polyline's own id; the other rows answer 1.
    EXPECT_EQ(fila.editar(id), fila.devuelveId ? id : 1u);
    sgEndAction(kAccion);
    EXPECT_EQ(motor->m_acciones.BuscaAccion(kAccion)->NumeroCopias(CAction::kModificada), 1);
    EXPECT_EQ(view->Cuenta(cad::kMsgPrepareDC), 2);  // the old area and the new
    EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), fila.avisos);
    const std::unique_ptr<CEntidad> despues = Copia(id);
    // For the identity row the two clones are equal and cambia is false, so both sides are true;
    // for sgMover both are false.
    EXPECT_EQ(despues->EsIgual(*antes) != 0, !fila.cambia);
    sgUndoAction(kAccion);
    // Undo is compared with the clone from before the edit and redo with the one from after it, so
    // both directions must restore the exact state.
    EXPECT_TRUE(motor->BuscaEntidad(id)->EsIgual(*antes));
    sgRedoAction(kAccion);
    EXPECT_TRUE(motor->BuscaEntidad(id)->EsIgual(*despues));
    // Frees the number for the next row, and the polyline is then erased so that rows do not pile
    // up in the drawing.
    sgRemoveAction(kAccion);
    sgBorrar(id);
  }
}

TEST_F(EdicionEntidad, RefusalsAnswerZeroWithoutFiling) {
  const DWORD id = Polilinea();
  sgCreateAction(kAccion);
  // -1 leaves a property as it is, so four of them succeed with nothing to file, as the count
  // after the action confirms.
  EXPECT_EQ(sgSetEntityDrawProperties(id, -1, -1, -1, -1), 1);
  EXPECT_EQ(sgSimplificar(id, 0.0, 0), 0);
  EXPECT_EQ(sgSimplificar(id, -1.0, 0), 0);
  // From here the entity refuses copies and mirrored copies. Setting the flags happens inside the
  // action too and must not file anything either.
  sgModificaEFlag(id, kEFlagNoDuplicar | kEFlagNoSimetria, 1);
  EXPECT_EQ(sgDuplicar(id, 1, 1), 0u);
  EXPECT_EQ(sgSimetria(id, 0, 0, 0, 1, 1), 0u);
  // The polyline is neither an insertion nor a hatch, no layer has the id 999 and no entity the
  // last id: each call answers 0.
  EXPECT_EQ(sgCambiaEscalaSimbolo(id, 2, 2), 0);
  EXPECT_EQ(sgEliminarRelacionesSombreado(id), 0);
  EXPECT_EQ(sgCambiaEntidadDeCapa(id, 999), 0);
  EXPECT_EQ(sgMover(id + 100, 1, 1), 0);
  sgEndAction(kAccion);
  EXPECT_EQ(motor->m_acciones.BuscaAccion(kAccion)->NumeroCopias(CAction::kModificada), 0);

  short colores[4];
  // The first and third properties change and the two given as -1 stay.
  EXPECT_EQ(sgSetEntityDrawProperties(id, 3, -1, 5, -1), 1);
  ASSERT_EQ(sgGetEntityDrawProperties(id, &colores[0], &colores[1], &colores[2], &colores[3]), 1);
  EXPECT_EQ(colores[0], 3);
  EXPECT_EQ(colores[2], 5);
}

TEST_F(EdicionEntidad, PlanScalesKeepElevations) {
  const DWORD id = Polilinea();
  EXPECT_EQ(sgEscalarEntidad(id, 0, 0, 2), 1);
  // A plan scale must leave z exactly at 5, while the last vertex goes from x = 2 to 4 and then
  // back to 2 with the factor 0.5.
  for (const CLinea::Vertice& v : LineaDe(id)->Vertices()) EXPECT_EQ(v.z, 5);
  EXPECT_EQ(LineaDe(id)->Vertices()[3].x, 4);
  // sgEscalar takes no id, yet it reaches the polyline.
  EXPECT_EQ(sgEscalar(0, 0, 0.5), 1);
  for (const CLinea::Vertice& v : LineaDe(id)->Vertices()) EXPECT_EQ(v.z, 5);
  EXPECT_EQ(LineaDe(id)->Vertices()[3].x, 2);
}

TEST_F(EdicionEntidad, CopiesMirrorsAndParallels) {
  const DWORD id = Linea(0, 0, 2, 0);
  const DWORD copia = sgDuplicar(id, 1, 1);
  ASSERT_NE(copia, 0u);
  EXPECT_EQ(LineaDe(copia)->Vertices()[0].x, 1);
  EXPECT_EQ(LineaDe(copia)->Vertices()[0].y, 1);
  EXPECT_EQ(LineaDe(copia)->m_capa, LineaDe(id)->m_capa);

  // The axis runs from (0,0) to (0,1), so the end at x = 2 lands on -2. The closing 1 asks for a
  // new entity and leaves the original alone; the table above passes 0 to mirror in place.
  const DWORD reflejada = sgSimetria(id, 0, 0, 0, 1, 1);
  ASSERT_NE(reflejada, 0u);
  EXPECT_NE(reflejada, id);
  EXPECT_EQ(LineaDe(reflejada)->Vertices()[1].x, -2);
  EXPECT_EQ(LineaDe(id)->Vertices()[1].x, 2);

  struct Caso {
    // The line runs towards positive x, so a positive distance falls on its right, at y = -2, and
    // a negative one on its left. Zero is accepted and gives a parallel on top of the line.
    double distancia, y;
  } const casos[] = {{2, -2}, {-2, 2}, {0, 0}};
  for (const Caso& c : casos) {
    const DWORD paralela = sgParalela(id, c.distancia);
    ASSERT_NE(paralela, 0u) << c.distancia;
    EXPECT_NEAR(LineaDe(paralela)->Vertices()[0].y, c.y, 1e-9) << c.distancia;
    EXPECT_NEAR(LineaDe(paralela)->Vertices()[1].y, c.y, 1e-9) << c.distancia;
  }
  const DWORD circulo = sgCirculo(0, 0, 1);
  // A circle gets no parallel, and the answer is the null id.
  EXPECT_EQ(sgParalela(circulo, 1), 0u);
}

TEST_F(EdicionEntidad, DrawOrderInsideALayer) {
  const DWORD a = Linea(0, 0, 1, 0), b = Linea(0, 1, 1, 1), c = Linea(0, 2, 1, 2);
  // The layer lists a, b, c in the order they were added: the first cannot go further up, nor the
  // last further down.
  EXPECT_EQ(sgMoverEntidadArriba(a), 0);
  EXPECT_EQ(sgMoverEntidadAbajo(c), 0);
  EXPECT_EQ(sgPuedeMoverEntidadAlInicio(a), sgPuedeMoverEntidadArriba(a));
  EXPECT_EQ(sgPuedeMoverEntidadAlInicio(b), 1);
  EXPECT_EQ(sgMoverEntidadAlInicio(c), 1);
  std::vector<DWORD> orden;
  ASSERT_EQ(sgObtenerEntidadesCapa(sgDameCapaActual(), orden), 1);
  EXPECT_EQ(orden, (std::vector<DWORD>{c, a, b}));
  // The order c, a, b becomes a, c, b, so b is still last and cannot be sent to the end.
  EXPECT_EQ(sgMoverEntidadAbajo(c), 1);
  EXPECT_EQ(sgPuedeMoverEntidadAlFinal(b), 0);
}

TEST_F(EdicionEntidad, SetsOfEntities) {
  const DWORD a = Linea(0, 0, 2, 2), b = Linea(4, 0, 6, 2);
  // The sevens show whether the outputs were written: with no known entity in the set the call
  // answers 0 and leaves them alone.
  double r[4] = {7, 7, 7, 7};
  EXPECT_EQ(sgCalcularExtensionEntidades({999}, r[0], r[1], r[2], r[3]), 0);
  EXPECT_EQ(r[0], 7);
  // The unknown id is skipped, and the extension joins the two lines, from x = 0 to x = 6.
  ASSERT_EQ(sgCalcularExtensionEntidades({a, 999, b}, r[0], r[1], r[2], r[3]), 1);
  EXPECT_EQ(r[0], 0);
  EXPECT_EQ(r[2], 6);

  view->Limpia();
  EXPECT_EQ(sgMoverEntidades({}, 1, 1, 0), 0);
  EXPECT_EQ(sgMoverEntidades({a, b}, 1, 0, 0), 1);
  // The host gets one message for the whole set, not one for each entity.
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  // The line began at x = 4. This move takes it to 5, the repeated id to 6 instead of 8, and the
  // transform by -1 back to 5.
  EXPECT_EQ(LineaDe(b)->Vertices()[0].x, 5);
  // An id given twice moves (and transforms) its entity once.
  EXPECT_EQ(sgMoverEntidades({b, b, b}, 1, 0, 0), 1);
  EXPECT_EQ(LineaDe(b)->Vertices()[0].x, 6);
  double traslacion[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1};
  EXPECT_EQ(sgTransformarEntidades({b, b}, traslacion), 1);
  EXPECT_EQ(LineaDe(b)->Vertices()[0].x, 5);

  // An empty reference: the moved set is centred on the origin.
  EXPECT_EQ(sgCentrarEntidades({}, {a, b}), 1);
  ASSERT_EQ(sgCalcularExtensionEntidades({a, b}, r[0], r[1], r[2], r[3]), 1);
  // The smallest and largest x add up to zero when the extension is centred on 0, and the same
  // goes for y.
  EXPECT_NEAR(r[0] + r[2], 0, 1e-9);
  EXPECT_NEAR(r[1] + r[3], 0, 1e-9);

  // 42 is no entity of this drawing; it shows what the call does to a vector that already holds
  // something.
  std::vector<DWORD> ids{42};
  EXPECT_EQ(sgObtenerEntidadesSeleccionadas(ids, -1), 0);  // nothing selected
  motor->AlternaSeleccionEntidades({motor->BuscaEntidad(a)});
  // The selected line is not a circle, so nothing is added, and the 42 already there is kept.
  EXPECT_EQ(sgObtenerEntidadesSeleccionadas(ids, kTipoCirculo), 1);  // not empty before
  EXPECT_EQ(ids, std::vector<DWORD>{42});
}

TEST_F(EdicionEntidad, LayerChangeIgnoresLocksAndExplodeReplacesThePolyline) {
  const DWORD id = Polilinea();
  // The layer is created locked, so the move into it and the explosion inside it both show that
  // the lock does not stop them.
  const DWORD otra = DWORD(sgNuevaCapa("Otra", kCFlagBloqueada, nullptr));
  ASSERT_NE(otra, 0u);
  EXPECT_EQ(sgCambiaEntidadDeCapa(id, otra), 1);
  EXPECT_EQ(LineaDe(id)->m_capa->m_id, otra);

  view->Limpia();
  EXPECT_EQ(sgDescomponer(id), 1);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
  // Four vertices give three separate lines, which stay in the polyline's layer.
  EXPECT_EQ(sgDameNumeroEntidadesCapa(otra), 3);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified) >= 1, true);
  // A line with a single segment has nothing to break into and is refused.
  EXPECT_EQ(sgDescomponer(Linea(0, 0, 1, 1)), 0);
}

TEST_F(EdicionEntidad, PropertyRecordsFoldColoursIntoCodes) {
  const DWORD id = Linea(0, 0, 1, 1);
  // The arguments go line colour, line style, fill colour, fill style, while the record lists both
  // colours before the styles. So 7 is read back as colour code 0, 174 as 7, and the styles 256
  // and 257 as 16 and 17.
  ASSERT_EQ(sgSetEntityDrawProperties(id, 7, 256, 174, 257), 1);
  tagLOGENT registro{};
  ASSERT_EQ(sgDamePropiedadesEntidad(id, &registro), 1);
  EXPECT_EQ(registro.colorLinea, 0);
  EXPECT_EQ(registro.colorRelleno, 7);
  EXPECT_EQ(registro.estiloLinea, 16);
  EXPECT_EQ(registro.estiloRelleno, 17);

  // The same folding the other way: colour codes 10 and 0 become 16 and 7, and the styles 1 and 3
  // pass unchanged.
  const tagLOGENT nuevo{10, 0, 1, 3};
  // The cast only meets the parameter's type; the record is const, so the call may read it but
  // must not write to it.
  ASSERT_EQ(sgCambiaPropiedadesEntidad(id, const_cast<tagLOGENT*>(&nuevo)), 1);
  short p[4];
  sgGetEntityDrawProperties(id, &p[0], &p[1], &p[2], &p[3]);
  EXPECT_EQ(p[0], 16);
  EXPECT_EQ(p[1], 1);
  EXPECT_EQ(p[2], 7);
  EXPECT_EQ(p[3], 3);
  EXPECT_EQ(sgDamePropiedadesEntidad(id + 100, &registro), 0);
}

TEST_F(EdicionEntidad, OnePropertyByCodeLeavesTheOthersExact) {
  const DWORD id = Linea(0, 0, 1, 1);
  sgSetEntityDrawProperties(id, 3, 0, 12, 0);
  // The answer is the value the property had before, 3, and the colour code 15 is stored as 255.
  EXPECT_EQ(sgCambiaPropiedadEntidad(id, 1, 15), 3u);
  // Here 0 is the previous line style, whereas on the next line it means that nothing was done.
  EXPECT_EQ(sgCambiaPropiedadEntidad(id, 2, 2), 0u);
  EXPECT_EQ(sgCambiaPropiedadEntidad(id, 3, 5), 0u);  // no such code: nothing changes
  short p[4];
  sgGetEntityDrawProperties(id, &p[0], &p[1], &p[2], &p[3]);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 2);
  EXPECT_EQ(p[2], 12);  // not folded into a code and back (134)
  // The 9 shows that the value is written: the unknown code 3 still answers 1, and sets it to 0.
  unsigned valor = 9;
  ASSERT_EQ(sgDamePropiedadEntidad(id, 4, &valor), 1);
  EXPECT_EQ(valor, 12u);
  ASSERT_EQ(sgDamePropiedadEntidad(id, 3, &valor), 1);
  EXPECT_EQ(valor, 0u);

  sgSetCurrentDrawProperties(10, 0, 12, 0);
  EXPECT_EQ(sgCambiaPropiedad(3, 5), 0u);
  // Code 8 is the fill style, which was 0 and becomes 1.
  EXPECT_EQ(sgCambiaPropiedad(8, 1), 0u);
  short actual[4];
  sgGetCurrentDrawProperties(&actual[0], &actual[1], &actual[2], &actual[3]);
  EXPECT_EQ(actual[0], 10);
  EXPECT_EQ(actual[2], 12);
  EXPECT_EQ(actual[3], 1);

  tagLOGENT capa{};
  ASSERT_EQ(sgDamePropiedadesCapa(sgDameCapaActual(), &capa), 1);
  // The record is read, changed in one field and written back whole, so the layer's other
  // properties return as they were read.
  capa.colorLinea = 1;
  ASSERT_EQ(sgAsignaPropiedadesCapa(sgDameCapaActual(), &capa), 1);
  EXPECT_EQ(motor->m_capaActual->m_props.colorLinea, 1);
  EXPECT_EQ(sgAsignaPropiedadesCapa(999, &capa), 0);
}

TEST_F(EdicionEntidad, TheHostHearsOfCommonPropertiesOnlyWhenTheyChange) {
  const DWORD a = Linea(0, 0, 1, 1), b = Linea(0, 1, 1, 2);
  sgSetEntityDrawProperties(a, 1, 0, 7, 0);
  sgSetEntityDrawProperties(b, 2, 0, 7, 0);
  motor->AlternaSeleccionEntidades({motor->BuscaEntidad(a), motor->BuscaEntidad(b)});
  CDatosGraficos::PropiedadesComunes comunes;
  motor->ActualizaPropiedadesActuales(&comunes);
  // The two lines differ in line colour, which gives -1; they share the fill colour, so its value
  // comes through.
  EXPECT_EQ(comunes.props.colorLinea, -1);
  EXPECT_EQ(comunes.props.colorRelleno, 7);
  EXPECT_EQ(comunes.capa, motor->m_capaActual->m_id);
  view->Limpia();
  // The call above has already taken in this selection, so a second one with the same values has
  // nothing to tell.
  motor->ActualizaPropiedadesActuales();
  EXPECT_EQ(view->Cuenta(cad::kMsgSelectionProperties), 0);
  // Toggling b takes it out and leaves a selected. The line colour changes from mixed to 1, which
  // accounts for one message; the repeated call adds none.
  motor->AlternaSeleccionEntidades({motor->BuscaEntidad(b)});
  motor->ActualizaPropiedadesActuales();
  motor->ActualizaPropiedadesActuales();
  EXPECT_EQ(view->Cuenta(cad::kMsgSelectionProperties), 1);
  EXPECT_EQ(sgGetPenColorOfSelectionOrCurrent(), 1);
}

TEST_F(EdicionEntidad, ThePropertyBarShowsNewLayersAndTheSelectionsLayer) {
  EXPECT_EQ(motor->ActualizaBarraPropiedades(), 0);  // no bar
  ASSERT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), SW_SHOW), 1);
  CComboBoxEx& capas = motor->m_barraPropiedades->m_comboCapas;
  // The new layer is missing from the bar's list while this is set, so the later update has to
  // notice the difference and fill it in.
  motor->m_cargaMasiva = 1;  // an import adds layers without refreshing the bar each time
  CCapa* nueva = motor->NuevaCapa("Nueva", 0);
  motor->m_cargaMasiva = 0;
  const DWORD id = motor->AnadeEntidad(new CLinea(0, 0, 1, 1), nueva);
  motor->AlternaSeleccionEntidades({motor->BuscaEntidad(id)});
  EXPECT_EQ(motor->ActualizaBarraPropiedades(), 1);
  EXPECT_EQ(capas.GetCount(), int(motor->m_capas.size()));
  // GetCurSel answers -1 when nothing is chosen, so this stops the test before that is used as an
  // index.
  ASSERT_GE(capas.GetCurSel(), 0);
  EXPECT_EQ(DWORD(capas.GetItemData(capas.GetCurSel())), nueva->m_id);  // the selection's layer
}

}  // namespace cadtest
