// The text creation exports: at a point with the current text properties or a given font, centred,
// placed at another entity by its position code; and texts kept by the drawing archive.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

class ExportsCreaTextoTest : public EngineTest {
 protected:
  CTexto* Texto(DWORD id) { return dynamic_cast<CTexto*>(motor->BuscaEntidad(id)); }
};

TEST_F(ExportsCreaTextoTest, TextsAtAPointTakeTheCurrentTextPropertiesOrTheGivenFont) {
  EXPECT_EQ(sgTexto(1, 2, "sin capa", 0.5, 0), 0u);
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  char cara[] = "Courier New";
  ASSERT_EQ(sgSetCurrentTextProperties(cara, cad::kEFlagAlturaMayusculas, 1, 0, 1, 0), 1);

  CTexto* actual = Texto(sgTexto(1, 2, "Caudal", 0.5, kPi / 2));
  ASSERT_NE(actual, nullptr);
  EXPECT_STREQ(actual->m_fuente.lfFaceName, "Courier New");
  EXPECT_EQ(actual->DameEfectos(), cad::kEfectoNegrita | cad::kEfectoSubrayado);
  EXPECT_EQ(actual->m_flags, cad::kEFlagAlturaMayusculas);
  EXPECT_EQ(actual->m_fuente.lfEscapement, 900);
  EXPECT_EQ(actual->DameJustificacion(), cad::kJustificacionIzquierda);
  EXPECT_EQ(actual->m_props, motor->m_propiedadesActuales);
  EXPECT_EQ(motor->MapaDeTipo(kTipoTexto).GetCount(), 1);

  const double x = 3, y = 4, altura = 1, angulo = 0;
  const int derecha = cad::kJustificacionDerecha;
  EXPECT_EQ(Texto(sgTexto(x, y, derecha, "d", altura, angulo))->DameJustificacion(), derecha);
  EXPECT_EQ(Texto(sgTextoCentrado(x, y, "c", altura, angulo))->DameJustificacion(), cad::kJustificacionCentro);

  // A given font; an absent face is the preferred one; the flags stay the template's.
  CTexto* dado = Texto(sgTextoEx(0, 0, "e", 1, 0, "Arial", 5, 1, 0, 1));
  ASSERT_NE(dado, nullptr);
  EXPECT_STREQ(dado->m_fuente.lfFaceName, "Arial");
  EXPECT_EQ(dado->m_fuente.lfWeight, 700);
  EXPECT_EQ(dado->DameEfectos(), cad::kEfectoNegrita | cad::kEfectoCursiva | cad::kEfectoTachado);
  EXPECT_EQ(dado->m_flags, cad::kEFlagAlturaMayusculas);
  const int no = 0, centro = cad::kJustificacionCentro;
  CTexto* preferido = Texto(sgTextoEx(x, y, centro, "p", altura, angulo, nullptr, no, no, no, no));
  ASSERT_NE(preferido, nullptr);
  EXPECT_STREQ(preferido->m_fuente.lfFaceName, cad::DameFuentePreferida().GetString());
  EXPECT_EQ(preferido->DameJustificacion(), centro);
  EXPECT_EQ(sgTexto(1, 2, nullptr, 0.5, 0), 0u);
}

TEST_F(ExportsCreaTextoTest, TextsAtAnEntityArePlacedByItsPositionCode) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD base = sgTextoEx(0, 0, "Base", 1, 0, "Arial", 0, 0, 0, 0);
  const CTexto* b = Texto(base);
  ASSERT_NE(b, nullptr);
  const double W = b->m_puntos[cad::kSupDer].x, bajo = b->m_puntos[cad::kInfIzq].y;

  CTexto* debajo = Texto(sgTexto(base, "Debajo", 1, 0));
  ASSERT_NE(debajo, nullptr);
  EXPECT_EQ(debajo->DameJustificacion(), cad::kJustificacionCentro);
  EXPECT_NEAR(debajo->m_insercion.x, W / 2, 1e-9);
  EXPECT_NEAR(debajo->m_insercion.y, bajo - 0.2, 1e-9);

  const tagLOGDRAWPROP props{4, 0, 4, 0};
  const DWORD id = base, flags = 0x8;
  const double altura = 2;
  const int codigo = 5, efectos = cad::kEfectoCursiva;
  CTexto* encima = Texto(sgTexto(id, "Encima", altura, codigo, "Arial", efectos, &props, flags));
  ASSERT_NE(encima, nullptr);
  EXPECT_EQ(encima->DameJustificacion(), cad::kJustificacionDerecha);
  EXPECT_NEAR(encima->m_insercion.x, W, 1e-9);
  EXPECT_NEAR(encima->m_insercion.y, 2.4, 1e-9);
  EXPECT_EQ(encima->m_props, props);
  EXPECT_EQ(encima->m_flags, flags);
  EXPECT_EQ(encima->DameEfectos(), efectos);

  // Along a turned text, and nothing for an unknown code or entity; the silent flag comes back.
  const DWORD girado = sgTextoEx(10, 10, "Girado", 1, 0, "Arial", 0, 0, 0, 0);
  Texto(girado)->Rotar(&Texto(girado)->m_insercion.x, kPi / 2);
  CTexto* lado = Texto(sgTexto(girado, "Lado", 1, 6));
  ASSERT_NE(lado, nullptr);
  EXPECT_NEAR(lado->m_angulo, kPi / 2, 1e-12);
  EXPECT_NEAR(lado->m_insercion.x, 10 - 1.2, 1e-9);
  EXPECT_NEAR(lado->m_insercion.y, 10, 1e-9);
  const int antes = motor->MapaDeTipo(kTipoTexto).GetCount();
  EXPECT_EQ(sgTexto(base, "x", 1, 16), 0u);
  EXPECT_EQ(sgTexto(DWORD(9999), "x", 1, 0), 0u);
  EXPECT_EQ(motor->MapaDeTipo(kTipoTexto).GetCount(), antes);
  EXPECT_FALSE(motor->EstadoGFlag(cad::kGFlagSilent));
}

// The centred export and justification 6 are one text; the engine's own operations give the same
// texts as the exports that call them and leave the new text as the working entity.
TEST_F(ExportsCreaTextoTest, TheExportsAndTheEngineOperationsMakeTheSameTexts) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  char cara[] = "Arial";
  ASSERT_EQ(sgSetCurrentTextProperties(cara, cad::kEFlagAlturaMayusculas, 0, 1, 0, 1), 1);
  const double x = 2, y = 3, altura = 0.5, angulo = 0.25;
  const int centro = cad::kJustificacionCentro;
  const CTexto* centrado = Texto(sgTextoCentrado(x, y, "c", altura, angulo));
  ASSERT_NE(centrado, nullptr);
  EXPECT_EQ(centrado->m_flags, cad::kEFlagAlturaMayusculas);
  EXPECT_TRUE(Texto(sgTexto(x, y, centro, "c", altura, angulo))->EsIgual(*centrado));
  const DWORD propio = motor->CreaTextoCentrado({x, y, 7, 1}, "c", angulo, "Arial", false, 1, 0, 1, altura);
  ASSERT_NE(Texto(propio), nullptr);
  EXPECT_TRUE(Texto(propio)->EsIgual(*centrado));
  EXPECT_EQ(Texto(propio)->m_insercion.z, 0);
  EXPECT_EQ(motor->m_idTrabajo, propio);

  const CTexto* dado = Texto(sgTextoEx(x, y, "d", altura, angulo, "Arial", 1, 0, 1, 0));
  ASSERT_NE(dado, nullptr);
  EXPECT_TRUE(Texto(motor->CreaTexto({x, y, 0, 1}, 0, "d", "Arial", true, 0, 1, 0, altura, angulo))->EsIgual(*dado));
  EXPECT_EQ(motor->CreaTexto({x, y, 0, 1}, 0, nullptr, "Arial", true, 0, 1, 0, altura, angulo), 0u);

  const DWORD sobre = motor->CreaTextoEnEntidad(propio, "e", altura, 0, "Arial", cad::kEfectoCursiva, nullptr, 0);
  const DWORD exportado = sgTexto(propio, "e", altura, 0, "Arial", cad::kEfectoCursiva, nullptr, DWORD(0));
  ASSERT_NE(Texto(sobre), nullptr);
  EXPECT_TRUE(Texto(exportado)->EsIgual(*Texto(sobre)));
  EXPECT_EQ(motor->m_idTrabajo, exportado);
  EXPECT_EQ(motor->CreaTextoEnEntidad(9999, "e", altura, 0, nullptr, 0, nullptr, 0), 0u);
}

TEST_F(ExportsCreaTextoTest, EscapementIsTheAngleInTenthsOfADegreeTruncated) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  struct Caso {
    double angulo;
    LONG escapamiento;
  } casos[] = {{kPi / 2, 900}, {1.0, 572}, {-kPi / 2, -900}, {1e-5, 0}};
  for (const Caso& c : casos) {
    CTexto* texto = Texto(sgTexto(0, 0, "a", 1, c.angulo));
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->m_fuente.lfEscapement, c.escapamiento) << c.angulo;
  }
}

// A text read from outside bytes (a pasted block) may carry any angle: one that is not finite
// gives no escapement and a huge one saturates, instead of an undefined conversion.
TEST_F(ExportsCreaTextoTest, AnAngleOutOfRangeGivesABoundedEscapement) {
  struct Caso {
    double angulo;
    LONG escapamiento;
  } casos[] = {{std::nan(""), 0}, {1e300, 1 << 30}, {-1e300, -(1 << 30)}};
  for (const Caso& c : casos) {
    const CTexto texto("a", {0, 0, 0, 1}, 0, 1, c.angulo, nullptr, false, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(texto.m_fuente.lfEscapement, c.escapamiento) << c.angulo;
  }
}

TEST_F(ExportsCreaTextoTest, FontBytesBoldnessAndFaceLength) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  CTexto* cursiva = Texto(sgTextoEx(0, 0, "i", 1, 0, "Arial", 0, 256, 0, 0));
  ASSERT_NE(cursiva, nullptr);
  EXPECT_EQ(cursiva->m_fuente.lfItalic, 0);  // the low eight bits of 256
  // Only 700 in the current text template counts as bold.
  motor->BuscaHerramienta(kHerrTexto)->DamePlantillaTexto()->peso = 600;
  EXPECT_EQ(Texto(sgTexto(0, 0, "s", 1, 0))->m_fuente.lfWeight, 0);
  // A face of 32 characters or more keeps 31 and its terminator.
  const std::string largo(40, 'G');
  CTexto* cortado = Texto(sgTextoEx(0, 0, "f", 1, 0, largo.c_str(), 0, 0, 0, 0));
  ASSERT_NE(cortado, nullptr);
  EXPECT_EQ(std::string(cortado->m_fuente.lfFaceName), std::string(31, 'G'));
}

TEST_F(ExportsCreaTextoTest, AnUnplacedTextLeavesTheHostHearingAgain) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD base = sgTextoEx(0, 0, "Base", 1, 0, "Arial", 0, 0, 0, 0);
  view->Limpia();
  EXPECT_EQ(sgTexto(base, "x", 1, 999), 0u);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityAdded), 0);
  EXPECT_NE(sgTexto(1, 1, "y", 1, 0), 0u);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityAdded), 1);

  sgModificaGFlag(cad::kGFlagSilent, 1);  // set before: it stays set
  EXPECT_NE(sgTexto(base, "Debajo", 1, 0), 0u);
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagSilent));
}

TEST_F(ExportsCreaTextoTest, AMultilineTextOfNoWidthTakesOneAndAQuarterOfItsOwn) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const double punto[3] = {1, 2, 3}, sinAncho = 0, altura = 0.5, angulo = 0;
  const int izquierda = 0, media = cad::kAlineacionMedia, efectos = cad::kEfectoNegrita;
  const DWORD flags = 0;
  auto* mtexto = dynamic_cast<CMTexto*>(motor->BuscaEntidad(sgMTexto(punto, sinAncho, izquierda, media,
                                                                     "Dos\nlineas", altura, angulo, "Arial",
                                                                     efectos, nullptr, flags)));
  ASSERT_NE(mtexto, nullptr);
  CTexto::Tamano medida;
  mtexto->MedirTexto(medida);
  EXPECT_GT(medida.cx, 0);
  EXPECT_NEAR(mtexto->DameAncho(), 1.25 * medida.cx, 1e-9);
  EXPECT_EQ(mtexto->DameJustificacionVertical(), media);
  EXPECT_EQ(mtexto->m_insercion.z, 3);
  EXPECT_EQ(mtexto->m_props, motor->m_propiedadesActuales);
  EXPECT_EQ(mtexto->m_fuente.lfWeight, 700);

  const double ancho = 7;
  const std::string largo(35, 'H');
  const tagLOGDRAWPROP props{3, 0, 4, 0};
  auto* dado = dynamic_cast<CMTexto*>(motor->BuscaEntidad(
      sgMTexto(punto, ancho, izquierda, media, "t", altura, angulo, largo.c_str(), efectos, &props, flags)));
  ASSERT_NE(dado, nullptr);
  EXPECT_EQ(dado->DameAncho(), 7);
  EXPECT_EQ(dado->m_props, props);
  EXPECT_EQ(std::string(dado->m_fuente.lfFaceName), std::string(31, 'H'));
  EXPECT_EQ(sgMTexto(nullptr, ancho, izquierda, media, "t", altura, angulo, nullptr, efectos, nullptr, flags), 0u);
}

TEST_F(ExportsCreaTextoTest, TheDrawingArchiveKeepsTexts) {
  motor->AsignaCapaActual(motor->NuevaCapa("0", kCFlagActual));
  const DWORD id = sgTextoEx(1, 2, "Depósito 500 l", 0.75, 0.3, "Arial", 1, 0, 0, 0);
  const CTexto* original = Texto(id);
  ASSERT_NE(original, nullptr);
  CTexto copia;
  copia.CopiarTodo(*original);
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); });
  sgDeleteContents();
  ASSERT_EQ(motor->BuscaEntidad(id), nullptr);
  {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    motor->Serialize(ar);
  }
  const CTexto* leido = Texto(id);
  ASSERT_NE(leido, nullptr);
  EXPECT_TRUE(leido->EsIgual(copia));
  EXPECT_EQ(kv::test::StoreBytes([&](CArchive& ar) { motor->Serialize(ar); }), bytes);
}

}  // namespace
}  // namespace cadtest
