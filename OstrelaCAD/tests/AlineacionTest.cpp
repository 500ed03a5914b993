// Aligning, spacing and sizing entities against the first one, each one operation for the host.
#include <gtest/gtest.h>

#include "OstrelaCAD/Engine/Alineacion.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {

// Starts every test on a new document. The helpers create entities through the sg functions, which
// return an id, and look the object up in the engine; the tests never delete these pointers. In
// m_extension, index 0 is the left side, 1 the top, 2 the right and 3 the bottom, with y growing
// upwards.
class Alineacion : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sgOnNewDocument();
  }
  CEntidad* Rectangulo(double x, double y, double ancho, double alto) {
    return motor->BuscaEntidad(sgRectangulo(x, y, x + ancho, y + alto));
  }
  CEntidad* Linea(double x1, double y1, double x2, double y2) { return motor->BuscaEntidad(sgLinea(x1, y1, x2, y2)); }
};

TEST_F(Alineacion, OneEntityIsNotAlignedAndNothingIsSent) {
  CEntidad* sola = Rectangulo(0, 0, 1, 1);
  // Drops the messages sent while creating the rectangle, so the check below sees just those of
  // the two calls.
  view->Limpia();
  EXPECT_EQ(cad::AlinearEntidades(*motor, {sola}, 1), 0);
  EXPECT_EQ(cad::IgualarTamanoEntidades(*motor, {sola}, 1), 0);
  EXPECT_TRUE(view->Privados().empty());
}

// Codes 1 to 4 align left, right, top and bottom. With code 2 the right side of b goes from 8 to
// 4, that of the first entity.
TEST_F(Alineacion, AlignmentCodesMoveTheOthersOntoTheFirst) {
  struct Caso {
    int codigo;
    int lado;  // extents index that ends equal to the first entity's
  } const casos[] = {{1, 0}, {2, 2}, {3, 1}, {4, 3}};
  for (const Caso& c : casos) {
    CEntidad* a = Rectangulo(0, 0, 4, 4);
    CEntidad* b = Rectangulo(7, 2, 1, 1);
    CEntidad* d = Rectangulo(-3, 9, 2, 2);
    view->Limpia();
    EXPECT_EQ(cad::AlinearEntidades(*motor, {a, b, d}, c.codigo), 1);
    EXPECT_DOUBLE_EQ(b->m_extension[c.lado], a->m_extension[c.lado]) << c.codigo;
    EXPECT_DOUBLE_EQ(d->m_extension[c.lado], a->m_extension[c.lado]) << c.codigo;
    // Two entities move, yet the host gets a single completion message for the call.
    const auto hecho = view->De(cad::kMsgOperationDone);
    ASSERT_EQ(hecho.size(), 1u);
    EXPECT_EQ(hecho[0].wParam, 17u);
    EXPECT_EQ(hecho[0].lParam, 17);
  }
}

TEST_F(Alineacion, SpacingFollowsTheArrayOrder) {
  CEntidad* izquierda = Rectangulo(0, 0, 1, 1);   // centre 0.5
  CEntidad* derecha = Rectangulo(9, 0, 1, 1);     // centre 9.5
  CEntidad* cerca = Rectangulo(8, 0, 1, 1);
  CEntidad* lejos = Rectangulo(1, 0, 1, 1);
  // The outer centres, 0.5 and 9.5, leave three steps of 3. Places are filled from the low end in
  // array order, so cerca goes from 8.5 to 3.5 and lejos from 1.5 to 6.5, swapping sides.
  EXPECT_EQ(cad::EspaciarEntidades(*motor, {derecha, cerca, lejos, izquierda}, 1), 1);
  EXPECT_DOUBLE_EQ(cerca->m_extension[0] + 0.5, 3.5);  // first place along the array
  EXPECT_DOUBLE_EQ(lejos->m_extension[0] + 0.5, 6.5);
  EXPECT_EQ(cad::EspaciarEntidades(*motor, {Rectangulo(0, 0, 1, 1), Rectangulo(0, 3, 1, 1), Rectangulo(0, 6, 1, 1)}, 1),
            0);  // the centres coincide in x
}

TEST_F(Alineacion, ZeroHeightKeepsItsSizeButCounts) {
  CEntidad* referencia = Rectangulo(0, 0, 2, 4);
  CEntidad* plana = Linea(0, 0, 3, 0);
  CEntidad* pequena = Rectangulo(10, 10, 1, 1);
  view->Limpia();
  // Code 2 matches heights and keeps proportions: the 1 x 1 square becomes 4 x 4. The flat line
  // has no height to scale from, so it stays 3 long without making the call fail.
  EXPECT_EQ(cad::IgualarTamanoEntidades(*motor, {referencia, plana, pequena}, 2), 1);
  EXPECT_DOUBLE_EQ(plana->m_extension[2] - plana->m_extension[0], 3);
  EXPECT_DOUBLE_EQ(pequena->m_extension[1] - pequena->m_extension[3], 4);
  EXPECT_DOUBLE_EQ(pequena->m_extension[2] - pequena->m_extension[0], 4);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).size(), 1u);
  // Code 3 also sets the width, so the square, now 4 wide, shrinks to 2.
  EXPECT_EQ(cad::IgualarTamanoEntidades(*motor, {referencia, pequena}, 3), 1);
  EXPECT_DOUBLE_EQ(pequena->m_extension[2] - pequena->m_extension[0], 2);
}

TEST_F(Alineacion, TheSelectionLeavesOutFixedEntities) {
  CEntidad* a = Rectangulo(0, 0, 1, 1);
  CEntidad* b = Rectangulo(5, 5, 1, 1);
  b->m_flags |= kEFlagNoMover;
  motor->AlternaSeleccionEntidades({a, b});
  // With b fixed, one movable entity is left, too few to align.
  EXPECT_EQ(cad::AlinearSeleccion(*motor, 1), 0);
  EXPECT_EQ(b->m_extension[0], 5);
}

TEST_F(Alineacion, TheSelectionExportsTakeTheSelectionInItsOrder) {
  CEntidad* primera = Rectangulo(0, 0, 2, 2);
  CEntidad* fija = Rectangulo(20, 0, 1, 1);
  CEntidad* segunda = Rectangulo(9, 5, 1, 1);
  CEntidad* tercera = Rectangulo(4, 9, 1, 1);
  fija->m_flags |= kEFlagNoMover;
  motor->AlternaSeleccionEntidades({primera, fija});
  view->Limpia();
  EXPECT_EQ(sgAlignSelection(1), 0);  // one entity besides the fixed one: silent
  EXPECT_EQ(sgMakeSameSizeSelection(1), 0);
  EXPECT_TRUE(view->De(cad::kMsgOperationStarts).empty());

  // Toggling adds these two to the entities already selected; the fixed one stays in the selection
  // through the remaining calls.
  motor->AlternaSeleccionEntidades({segunda, tercera});
  EXPECT_EQ(sgAlignSelection(1), 1);
  EXPECT_EQ(segunda->m_extension[0], 0);
  EXPECT_EQ(tercera->m_extension[0], 0);
  EXPECT_EQ(fija->m_extension[0], 20);

  // Between the lowest and highest centres (1 and 9.5) the second in selection order takes the
  // first step.
  EXPECT_EQ(sgSpaceEvenlySelection(2), 1);
  // Three movable centres give a step of (9.5 - 1) / 2 = 4.25, and 1 + 4.25 = 5.25. The fixed
  // entity's centre, 0.5, would have lowered the start had it been counted.
  EXPECT_DOUBLE_EQ(segunda->m_extension[1] - 0.5, 5.25);

  // Both dimensions are taken from primera, the first selected, which is 2 x 2.
  EXPECT_EQ(sgMakeSameSizeSelection(3), 1);
  EXPECT_DOUBLE_EQ(tercera->m_extension[2] - tercera->m_extension[0], 2);
  EXPECT_DOUBLE_EQ(tercera->m_extension[1] - tercera->m_extension[3], 2);
  EXPECT_EQ(fija->m_extension[2] - fija->m_extension[0], 1);
}

}  // namespace cadtest
