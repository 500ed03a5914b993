// The link page of the entity sheet without a display: what it is filled with from the selected
// links, and what its values do to them on OK.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DlgTabVinculoDatos.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"

namespace cadtest {
namespace {

// PaginaPropiedades works both ways: with 0 it fills the page in paginas from the selected links,
// and with 1 it takes the page's values back to them. The tests make links to small files, fill
// the page, change its members as a user would, and then read the links. paginas has to outlive
// both calls, since the second reads the page that the first one filled. The drawing's own path is
// set before a link is made, because relative paths are counted from its folder.
class VinculoPaginaTest : public CarpetaVistaTest {
 protected:
  VinculoPaginaTest() : CarpetaVistaTest("VinculoPaginaTest") {}
  // A drawing of one line written as an own-format file under the test's folder.
  CString Plano(const char* nombre, double x) {
    // nombre may bring a subfolder, such as "planos/a.od", which must exist before the file is
    // written.
    std::filesystem::create_directories((carpeta / nombre).parent_path());
    CDatosGraficos otro;
    // x sets where the line starts, so the extents of the loaded content tell one file from
    // another.
    otro.AnadeEntidad(new CLinea(x, 0, x + 10, 10), otro.NuevaCapa("Plano", kCFlagActual));
    const CString ruta = RutaDe(carpeta / nombre);
    GuardaDibujo(otro, ruta);
    return ruta;
  }
  CEntidadVinculo* Vinculo(const CString& ruta) {
    return static_cast<CEntidadVinculo*>(motor->BuscaEntidad(sgVinculo(ruta, nullptr, 0.0, nullptr, 0)));
  }
  CDlgTabVinculoDatos* Pagina(const std::vector<CEntidad*>& lista) {
    EXPECT_EQ(CEntidadVinculo::PaginaPropiedades(lista, paginas, 0, *motor), 1);
    return paginas.Busca<CDlgTabVinculoDatos>(cad::IDD_TAB_VINCULO);
  }
  cad::PaginasHoja paginas;
};

TEST_F(VinculoPaginaTest, MixedRelativeLinksShowTheMixedStateAndOKLeavesEachForm) {
  sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
  CEntidadVinculo* relativo = Vinculo(Plano("planos/a.od", 0));
  CEntidadVinculo* absoluto = Vinculo(Plano("planos/b.od", 20));
  absoluto->m_flags &= ~kEFlagVinculoRelativo;
  // The stored path is rewritten in the form that the flag asks for, so the flag has to be cleared
  // first.
  absoluto->ConvertirCamino();
  const CString caminoRelativo = relativo->m_camino, caminoAbsoluto = absoluto->m_camino;
  ASSERT_STREQ(caminoRelativo, "planos/a.od");

  CDlgTabVinculoDatos* pagina = Pagina({relativo, absoluto});
  ASSERT_NE(pagina, nullptr);
  EXPECT_EQ(pagina->m_relativo, BST_INDETERMINATE);
  EXPECT_EQ(pagina->m_sombreadosComplejos, 0);
  EXPECT_EQ(pagina->m_aplicarFichero, 0) << "different files";
  EXPECT_FALSE(pagina->m_sinRelativos);
  // Nothing on the page was touched. The indeterminate state must not be taken as on or off, or
  // one of the two paths would change form.
  EXPECT_EQ(CEntidadVinculo::PaginaPropiedades({relativo, absoluto}, paginas, 1, *motor), 1);
  EXPECT_STREQ(relativo->m_camino, caminoRelativo);
  EXPECT_STREQ(absoluto->m_camino, caminoAbsoluto);
  // With no links selected there is no page to offer.
  EXPECT_EQ(CEntidadVinculo::PaginaPropiedades({}, paginas, 0, *motor), 0);
}

TEST_F(VinculoPaginaTest, RelativeOnOrOffRewritesEveryPath) {
  sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
  const CString plano = Plano("planos/a.od", 0);
  CEntidadVinculo* v = Vinculo(plano);
  CDlgTabVinculoDatos* pagina = Pagina({v});
  EXPECT_EQ(pagina->m_relativo, 1);
  pagina->m_relativo = 0;
  CEntidadVinculo::PaginaPropiedades({v}, paginas, 1, *motor);
  EXPECT_FALSE(v->m_flags & kEFlagVinculoRelativo);
  EXPECT_STREQ(v->m_camino, plano);
  pagina->m_relativo = 1;
  CEntidadVinculo::PaginaPropiedades({v}, paginas, 1, *motor);
  EXPECT_STREQ(v->m_camino, "planos/a.od");
}

TEST_F(VinculoPaginaTest, ANeverSavedDrawingOffersNoRelativePaths) {
  // An empty path is a drawing without a folder to count from, so the link made next has to keep
  // an absolute path.
  sgSetCurrentFilePath("");
  CEntidadVinculo* v = Vinculo(Plano("a.od", 0));
  CDlgTabVinculoDatos* pagina = Pagina({v});
  EXPECT_TRUE(pagina->m_sinRelativos);
  EXPECT_FALSE(v->m_flags & kEFlagVinculoRelativo);
  EXPECT_TRUE(std::filesystem::path(v->m_camino.GetString()).is_absolute());
}

TEST_F(VinculoPaginaTest, OnlyAChangedPathReloadsAndTheHatchOptionWaitsForTheNextLoad) {
  sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
  CEntidadVinculo* v = Vinculo(Plano("a.od", 0));
  const CString otro = Plano("b.od", 40);
  CDlgTabVinculoDatos* pagina = Pagina({v});
  // Same path, hatch option on: flag set, the content not read again.
  const FechaVinculo cargado = v->m_fechaCarga;
  // The load date is emptied as a marker: a load would fill it again, so a year still at 0 after
  // OK shows that the file was not read.
  v->m_fechaCarga = {};
  pagina->m_sombreadosComplejos = 1;
  CEntidadVinculo::PaginaPropiedades({v}, paginas, 1, *motor);
  EXPECT_TRUE(v->m_flags & kEFlagVinculoSombreadosComplejos);
  EXPECT_EQ(v->m_fechaCarga.anio, 0) << "not reloaded";
  // A new file with "Archivo vinculado": loaded and placed.
  v->m_fechaCarga = cargado;
  // The box for the file is not set here: with a single link the page must already come with it on
  // for this path to be applied.
  pagina->m_camino = otro;
  CEntidadVinculo::PaginaPropiedades({v}, paginas, 1, *motor);
  EXPECT_STREQ(v->DameCaminoAbsoluto(), otro);
  // The line in b.od starts at x = 40, so this xmin can only come from the new content.
  EXPECT_NEAR(v->m_extensionContenido[0], 40, 1e-9);
  // Without the box a new path changes nothing.
  pagina->m_aplicarFichero = 0;
  // The file does exist, so if the link keeps its old path, that is due to the box and not to a
  // failed load.
  pagina->m_camino = Plano("c.od", 80);
  CEntidadVinculo::PaginaPropiedades({v}, paginas, 1, *motor);
  EXPECT_STREQ(v->DameCaminoAbsoluto(), otro);
}

}  // namespace
}  // namespace cadtest
