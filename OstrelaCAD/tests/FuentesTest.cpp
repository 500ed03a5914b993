// Font services and the current text properties: the text-height factor, the preferred faces,
// the model texts of the text tools and their exports.
#include <cstring>
#include <memory>
#include <string>

#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace cadtest {
namespace {

using FuentesTest = EngineTest;

LOGFONT Fuente(const char* face, LONG weight) {
  LOGFONT font{};
  font.lfWeight = weight;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

PlantillaTexto& Plantilla(CDatosGraficos& motor, int herramienta) {
  return *motor.BuscaHerramienta(herramienta)->DamePlantillaTexto();
}

TEST_F(FuentesTest, HeightFactorIsMeasuredOnceAFace) {
  const double arial = motor->DameFactorAlturaFuente(Fuente("Arial", FW_NORMAL));
  EXPECT_GT(arial, 1.2);  // a line is taller than the capital M
  EXPECT_LT(arial, 1.9);
  // The same face with other fields comes from the cache, even bold.
  EXPECT_EQ(motor->DameFactorAlturaFuente(Fuente("Arial", FW_BOLD)), arial);
  EXPECT_EQ(motor->m_factoresAlturaFuente.size(), 1u);
  motor->m_factoresAlturaFuente["Fuente sin medir"] = 2.5;
  EXPECT_EQ(motor->DameFactorAlturaFuente(Fuente("Fuente sin medir", FW_NORMAL)), 2.5);
}

TEST_F(FuentesTest, PreferredFacesComeFromTheirListsOrArial) {
  char face[40];
  std::memset(face, 'x', sizeof face);
  EXPECT_EQ(sgGetPreferredFont(face), 1);
  const std::string normal(face);
  // Segoe UI is one of our aliases, so it is found before the last resort.
  EXPECT_EQ(normal, "Segoe UI");
  EXPECT_EQ(face[cad::kLongitudNombreFuente - 1], 0);  // zero-filled up to 32
  EXPECT_EQ(face[cad::kLongitudNombreFuente], 'x');   // and not beyond
  EXPECT_EQ(sgGetPreferredLightFont(face), 1);
  const std::string ligera(face);
  EXPECT_TRUE(ligera == "TechnicLite" || ligera == "Segoe UI Light" || ligera == "Segoe" || ligera == "Century Gothic" ||
              ligera == "Arial")
      << ligera;
  EXPECT_FALSE(cad::FuenteInstalada("Technic"));
  EXPECT_TRUE(cad::FuenteInstalada("Arial"));
}

TEST_F(FuentesTest, ModelTextsStartFromTheStoredDefaults) {
  const kv::Profile& perfil = cad::CadProfile();
  perfil.WriteProfileString(cad::kSeccionFuentePorDefecto, cad::kValorNombreFuente, "Courier New");
  perfil.WriteProfileString(cad::kSeccionFuentePorDefecto, cad::kValorAltura, "0.50000000");
  perfil.WriteProfileInt(cad::kSeccionFuentePorDefecto, cad::kValorEfectos, cad::kEfectoNegrita | cad::kEfectoTachado);
  perfil.WriteProfileInt(cad::kSeccionFuentePorDefecto, cad::kValorFlags, 0x2000);
  perfil.WriteProfileInt(cad::kSeccionFuentePorDefecto, cad::kValorJustificacion, 3);
  CDatosGraficos& nuevo = RecargaLibreria();
  motor = &nuevo;
  for (int herramienta : {kHerrTexto, kHerrMTexto}) {
    const PlantillaTexto& p = Plantilla(nuevo, herramienta);
    EXPECT_EQ(p.nombreFuente, "Courier New");
    EXPECT_DOUBLE_EQ(p.altura, 0.5);
    EXPECT_EQ(p.peso, 700);
    EXPECT_EQ(p.tachado, 1);
    EXPECT_EQ(p.cursiva, 0);
    EXPECT_EQ(p.flags, 0x2000u);
    EXPECT_EQ(p.justificacion, 0);  // only 2 and 6 are kept
  }
  EXPECT_EQ(nuevo.DameNombreFuenteActual(), "Courier New");
  EXPECT_EQ(nuevo.BuscaHerramienta(kHerrVertices)->DamePlantillaTexto(), nullptr);
}

TEST_F(FuentesTest, TextPropertiesGoToBothModelTextsAndBoldMeansWeight700) {
  char cara[] = "Una cara con un nombre de más de treinta y dos letras";
  EXPECT_EQ(sgSetCurrentTextProperties(cara, 0x2000, 1, 0, 1, 0), 1);
  EXPECT_EQ(CadApp().m_idleRuns, 1);  // a counting export
  for (int herramienta : {kHerrTexto, kHerrMTexto}) {
    const PlantillaTexto& p = Plantilla(*motor, herramienta);
    EXPECT_EQ(p.nombreFuente.GetLength(), cad::kLongitudNombreFuente);
    EXPECT_EQ(p.peso, 700);
    EXPECT_EQ(p.subrayado, 1);
  }
  EXPECT_EQ(sgSetCurrentTextHeight(1.75), 1);
  EXPECT_DOUBLE_EQ(Plantilla(*motor, kHerrMTexto).altura, 1.75);

  char face[cad::kLongitudNombreFuente + 1] = {};
  unsigned long flags = 0;
  int bold = -1, italic = -1, underline = -1, strikeout = -1;
  EXPECT_EQ(sgGetCurrentTextProperties(face, &flags, &bold, &italic, &underline, &strikeout), 1);
  EXPECT_EQ(std::string(face), std::string(cara, cad::kLongitudNombreFuente));
  EXPECT_EQ(flags, 0x2000u);
  EXPECT_EQ(bold, 1);
  EXPECT_EQ(underline, 1);
  EXPECT_EQ(italic, 0);
  EXPECT_EQ(strikeout, 0);

  // A full 32-character field, as the get writes it, has no terminator: it goes back as it came,
  // read no further than its end (the address sanitizer watches the byte after it).
  auto campo = std::make_unique<char[]>(cad::kLongitudNombreFuente);
  std::memcpy(campo.get(), face, cad::kLongitudNombreFuente);
  EXPECT_EQ(sgSetCurrentTextProperties(campo.get(), 0x2000, 1, 0, 1, 0), 1);
  EXPECT_EQ(Plantilla(*motor, kHerrTexto).nombreFuente, CString(face));

  Plantilla(*motor, kHerrTexto).peso = 600;  // semibold is not bold
  EXPECT_EQ(sgGetCurrentTextProperties(nullptr, nullptr, &bold, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(bold, 0);
}

TEST_F(FuentesTest, PropertiesComboCountsTheSelection) {
  CComboBoxEx combo;
  ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), frame.get(), 1));
  const struct {
    int seleccionadas;
    const char* texto;
  } kCasos[] = {{0, "Propiedades por defecto"}, {1, "Propiedades de 1 entidad"}, {2, "Propiedades de 2 entidades"}};
  CEntidadPrueba a(kTipoLinea, 0, 0, 1, 1), b(kTipoLinea, 0, 0, 1, 1);
  CEntidad* entidades[] = {&a, &b};
  for (const auto& caso : kCasos) {
    motor->m_seleccion = std::vector<CEntidad*>(entidades, entidades + caso.seleccionadas);
    motor->LlenaComboPropiedades(combo);
    ASSERT_EQ(combo.GetCount(), 1);
    EXPECT_EQ(combo.GetCurSel(), 0);
    CString texto;
    combo.GetLBText(0, texto);
    EXPECT_EQ(texto, caso.texto);
  }
  motor->m_seleccion.clear();
}

}  // namespace
}  // namespace cadtest
