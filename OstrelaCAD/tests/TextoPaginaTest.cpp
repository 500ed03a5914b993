// The text page's values for a set of texts: common values, mixed marks, and the values chosen set
// on the texts and on the text tool's model text (stored as the default font when asked).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Entities/TextoPagina.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

using TextoPaginaTest = EngineTest;

// All of these texts are italic, with underline and the last effect off. Bold is the only effect a
// test can make differ.
std::unique_ptr<CTexto> Texto(const char* s, int just, double h, const char* cara, bool negrita, DWORD flags = 0) {
  const tagLOGDRAWPROP props{7, 0, 7, 0};
  return std::make_unique<CTexto>(s, cad::PuntoMundo{0, 0, 0, 1}, just, h, 0, cara, negrita, 1, 0, 0, &props, flags);
}

TEST_F(TextoPaginaTest, OneTextFillsEveryValueAndDifferencesMarkThemMixed) {
  auto a = Texto("uno", cad::kJustificacionCentro, 1, "Arial", true, cad::kEFlagAlturaMayusculas);
  cad::ValoresPaginaTexto v;
  // An empty set has no values to show and is refused.
  EXPECT_FALSE(cad::LlenaPaginaTexto({}, v));
  ASSERT_TRUE(cad::LlenaPaginaTexto({a.get()}, v));
  EXPECT_STREQ(v.texto.GetString(), "uno");
  EXPECT_TRUE(v.textoComun && v.fuenteComun && v.alturaComun);
  EXPECT_STREQ(v.fuente.GetString(), "Arial");
  // The page keeps its own number for the justification: 1 means centred, and it is turned into
  // kJustificacionCentro when the values are applied.
  EXPECT_EQ(v.justificacion, 1);
  EXPECT_EQ(v.negrita, 1);
  EXPECT_EQ(v.cursiva, 1);
  EXPECT_EQ(v.subrayado, 0);
  EXPECT_EQ(v.mayusculas, 1);
  EXPECT_FALSE(v.porDefecto);

  auto b = Texto("dos", cad::kJustificacionDerecha, 1 + 5e-7, "Courier New", false);
  // Fills the same values again, so what the single text left there has to be overwritten. Italic,
  // which both texts share, stays at 1 and is not marked mixed.
  ASSERT_TRUE(cad::LlenaPaginaTexto({a.get(), b.get()}, v));
  EXPECT_FALSE(v.textoComun);
  EXPECT_FALSE(v.fuenteComun);
  EXPECT_STREQ(v.fuente.GetString(), cad::kFuentesVarias);
  EXPECT_TRUE(v.alturaComun);  // within 1e-6
  EXPECT_EQ(v.justificacion, cad::kMixto);
  EXPECT_EQ(v.negrita, cad::kEfectoMixto);
  EXPECT_EQ(v.cursiva, 1);
  EXPECT_EQ(v.mayusculas, cad::kMixto);
}

TEST_F(TextoPaginaTest, AppliedValuesLeaveMixedOnesAloneAndReachTheToolsModelText) {
  auto a = Texto("uno", cad::kJustificacionIzquierda, 1, "Arial", true);
  auto b = Texto("dos", cad::kJustificacionDerecha, 2, "Courier New", false);
  cad::ValoresPaginaTexto v;
  // Filling from both texts marks string, face, height and bold as mixed. The lines after it then
  // choose only the values that are to be applied.
  ASSERT_TRUE(cad::LlenaPaginaTexto({a.get(), b.get()}, v));
  v.justificacion = 1;
  v.subrayado = 1;
  v.mayusculas = 1;
  v.porDefecto = true;
  // The capital height flag set below makes the text measure differently, so a changed width shows
  // that the box was recomputed.
  const double anchoAntes = b->m_extension[2] - b->m_extension[0];
  EXPECT_EQ(cad::AplicaPaginaTexto({}, v, motor), 0);
  ASSERT_EQ(cad::AplicaPaginaTexto({a.get(), b.get()}, v, motor), 1);
  // Mixed string, face, height and bold are kept; the rest is set and the box follows.
  EXPECT_STREQ(a->m_texto.GetString(), "uno");
  EXPECT_STREQ(b->m_fuente.lfFaceName, "Courier New");
  EXPECT_EQ(b->m_altura, 2);
  EXPECT_EQ(a->m_fuente.lfWeight, 700);
  // A mixed bold is not evened out: one text keeps weight 700 and the other 0.
  EXPECT_EQ(b->m_fuente.lfWeight, 0);
  for (const CTexto* t : {a.get(), b.get()}) {
    EXPECT_EQ(t->DameJustificacion(), cad::kJustificacionCentro);
    EXPECT_EQ(t->m_fuente.lfUnderline, 1);
    EXPECT_TRUE(t->m_flags & cad::kEFlagAlturaMayusculas);
  }
  EXPECT_NE(b->m_extension[2] - b->m_extension[0], anchoAntes);

  // The model text is changed in place. This pointer is read again after the second apply, so the
  // tool has to keep the same object.
  const PlantillaTexto* plantilla = motor->BuscaHerramienta(kHerrTexto)->DamePlantillaTexto();
  ASSERT_NE(plantilla, nullptr);
  EXPECT_EQ(plantilla->justificacion, cad::kJustificacionCentro);
  EXPECT_EQ(plantilla->subrayado, 1);
  EXPECT_TRUE(plantilla->flags & cad::kEFlagAlturaMayusculas);
  EXPECT_EQ(cad::CadProfile().GetProfileInt(cad::kSeccionFuentePorDefecto, cad::kValorJustificacion, 0),
            cad::kJustificacionCentro);

  // A common string, face and height are set, but a zero height never reaches the model text.
  v.textoComun = v.fuenteComun = v.alturaComun = true;
  v.texto = "igual";
  v.fuente = "Arial";
  v.altura = 0;
  v.porDefecto = false;
  // Copied before the call, since plantilla points at the live model.
  const double alturaModelo = plantilla->altura;
  cad::AplicaPaginaTexto({a.get(), b.get()}, v, motor);
  EXPECT_STREQ(b->m_texto.GetString(), "igual");
  EXPECT_STREQ(b->m_fuente.lfFaceName, "Arial");
  // The texts themselves do accept the zero height, and only the model text is spared it.
  EXPECT_EQ(b->m_altura, 0);
  EXPECT_EQ(plantilla->altura, alturaModelo);
}

}  // namespace
}  // namespace cadtest
