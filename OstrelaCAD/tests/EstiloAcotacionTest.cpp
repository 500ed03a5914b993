// A dimension style: defaults, assignment, the stored record and the dimension text.
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Entities/EstiloAcotacion.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Every stored field set away from its default.
void Cambia(CEstiloAcotacion& e) {
  e.nFlagsEA = 0x2;
  e.nId = 123;
  e.strNombre = "Planos";
  e.nExtremo1 = cad::kExtremoOblicuo;
  e.nExtremo2 = cad::kExtremoCirculo;
  e.dTamanoExtremo = 0.5;
  e.dAnguloExtremo = 0.7;
  e.propExtremos = tagLOGDRAWPROP{3, 2, 4, 5};
  // Each pair of suppress flags gets unequal values, 1 and 0 here and 0 and 1 for the reference
  // lines, so a load that swapped the two would not store back to the same bytes.
  e.bSuprimirLineaCota1 = 1;
  e.bSuprimirLineaCota2 = 0;
  e.nColorLineaCota = 12;
  e.nEstiloLineaCota = 3;
  e.bSuprimirReferencia1 = 0;
  e.bSuprimirReferencia2 = 1;
  e.dExtension = 0.3;
  e.dDesfaseOrigen = 0.1;
  e.nColorReferencia = 44;
  e.nEstiloReferencia = 1;
  e.lfFuente.lfHeight = -37;
  e.lfFuente.lfEscapement = 450;
  e.lfFuente.lfWeight = 700;
  e.lfFuente.lfItalic = 1;
  // Twelve bytes with the terminator, inside the 32 of the field; the bytes after it keep what the
  // default face left there.
  std::strcpy(e.lfFuente.lfFaceName, "Courier New");
  e.dAlturaTexto = 2.5;
  e.nDecimales = 1;
  e.dMultiplicador = 100;
  e.nColorTexto = 9;
  e.bSuprimirTexto = 1;
  e.nPosicionTexto = 0;
  e.strSufijo = " cm";
}

// Stores the style in memory and returns the bytes, which lets the tests compare all stored fields
// at once. Working values such as dMedida are not in the record and need checks of their own. The
// reference is not const because Serialize also loads.
std::vector<BYTE> Registro(CEstiloAcotacion& e) {
  return kv::test::StoreBytes([&](CArchive& ar) { e.Serialize(ar); });
}

TEST(EstiloAcotacion, ANewStyleHoldsTheDefaults) {
  const CEstiloAcotacion e;
  EXPECT_EQ(e.nVersionEstilo, 1);
  EXPECT_EQ(e.nFlagsEA, 0x2000u);
  EXPECT_EQ(e.nId, 0u);
  EXPECT_TRUE(e.strNombre.IsEmpty());
  EXPECT_EQ(e.nExtremo1, 1);
  EXPECT_EQ(e.nExtremo2, 1);
  EXPECT_DOUBLE_EQ(e.dTamanoExtremo, 0.125);
  EXPECT_DOUBLE_EQ(e.dAnguloExtremo, std::numbers::pi / 12);
  // The parentheses keep the commas inside the braces from splitting the value into several macro
  // arguments.
  EXPECT_EQ(e.propExtremos, (tagLOGDRAWPROP{257, 0, 257, 1}));
  EXPECT_EQ(e.nColorLineaCota, 257);
  EXPECT_EQ(e.nEstiloLineaCota, 257);
  EXPECT_DOUBLE_EQ(e.dExtension, 0.125);
  EXPECT_DOUBLE_EQ(e.dDesfaseOrigen, 0.0625);
  EXPECT_EQ(e.nColorReferencia, 257);
  EXPECT_EQ(e.nEstiloReferencia, 257);
  EXPECT_DOUBLE_EQ(e.dAlturaTexto, 0.125);
  EXPECT_EQ(e.nDecimales, 3);
  EXPECT_DOUBLE_EQ(e.dMultiplicador, 1.0);
  EXPECT_EQ(e.nColorTexto, 257);
  EXPECT_DOUBLE_EQ(e.dRadioCirculo, 0.03125);
  EXPECT_DOUBLE_EQ(e.dHuecoTexto, 0.04375);
  EXPECT_EQ(e.aPuntos[23].w, 1.0);
  // Charset 1, output precision 7, clip precision 0x10, quality 1, the preferred face.
  BYTE bytes[sizeof(LOGFONT)];
  // LOGFONT starts with five 4-byte numbers, bytes 0 to 19, then italic, underline and strikeout
  // at 20 to 22. The charset is therefore byte 23, and the 32 bytes of the face follow from 28, 60
  // in all.
  std::memcpy(bytes, &e.lfFuente, sizeof bytes);
  EXPECT_EQ(bytes[23], 1);
  EXPECT_EQ(bytes[24], 7);
  EXPECT_EQ(bytes[25], 0x10);
  EXPECT_EQ(bytes[26], 1);
  EXPECT_EQ(e.lfFuente.lfWeight, 0);
  EXPECT_STREQ(e.lfFuente.lfFaceName, cad::DameFuentePreferida().GetString());

  const CEstiloAcotacion nombrado("Estándar", 100);
  EXPECT_EQ(nombrado.nId, 100u);
  EXPECT_EQ(nombrado.strNombre, "Estándar");
}

TEST(EstiloAcotacion, DefaultValuesResetEverythingStoredAndTheWorkingSizes) {
  CEstiloAcotacion e;
  Cambia(e);
  // These three are outside the record, so comparing bytes below cannot show whether they were
  // reset; they are checked one by one.
  e.dMedida = 4;
  e.bTextoFuera = 1;
  e.dAnguloTexto = 1;
  e.ValoresPorDefecto();
  const CEstiloAcotacion nuevo;
  // A second new style, not const, because Registro cannot take the const one.
  CEstiloAcotacion copiaNueva;
  EXPECT_EQ(Registro(e), Registro(copiaNueva));
  EXPECT_EQ(e.dMedida, 0);
  EXPECT_EQ(e.bTextoFuera, 0);
  EXPECT_EQ(e.dAnguloTexto, 0);
  EXPECT_DOUBLE_EQ(e.dRadioCirculo, nuevo.dRadioCirculo);
  EXPECT_DOUBLE_EQ(e.dHuecoTexto, nuevo.dHuecoTexto);
}

TEST(EstiloAcotacion, AssignmentCopiesTheIdButNotTheRecordVersionAndSelfAssignmentKeepsAll) {
  CEstiloAcotacion origen;
  Cambia(origen);
  // Different from the 1 of a new style, so the 1 found in the copy below proves that assignment
  // left the target's own version alone.
  origen.nVersionEstilo = 7;
  origen.dMedida = 3.5;
  origen.aPuntos[5].x = 9;
  CEstiloAcotacion copia;
  copia = origen;
  EXPECT_EQ(copia.nId, 123u);
  EXPECT_EQ(copia.nVersionEstilo, 1);
  EXPECT_EQ(copia.dMedida, 3.5);
  EXPECT_EQ(copia.aPuntos[5].x, 9);
  // The version opens the record, so the two can match only once it is made equal by hand.
  copia.nVersionEstilo = 7;
  EXPECT_EQ(Registro(copia), Registro(origen));

  const std::vector<BYTE> antes = Registro(origen);
  CEstiloAcotacion& mismo = origen;
  // Still a self-assignment, made through a second name for the same object; the record taken
  // before shows whether a stored field was lost.
  origen = mismo;
  EXPECT_EQ(Registro(origen), antes);
}

TEST(EstiloAcotacion, TheRecordIsWrittenFieldByFieldAndReadsBackEqual) {
  CEstiloAcotacion e;
  Cambia(e);
  // Not the default 1, so reading 5 back shows that the version came from the record.
  e.nVersionEstilo = 5;
  const std::vector<BYTE> bytes = Registro(e);
  // version 4, name 1 + 6, id, flags, ends 4 + 4 + 4 + 4, sizes 8 + 8, props 8, line suppress 4 + 4,
  // line pen 2 + 2, reference suppress 4 + 4, distances 8 + 8, reference pen 2 + 2, font 60,
  // height 8, decimals 4, multiplier 8, colour 2, suppress 4, position 4, suffix 1 + 3.
  EXPECT_EQ(bytes.size(), 4u + 7 + 4 + 4 + 4 + 4 + 8 + 8 + 8 + 4 + 4 + 2 + 2 + 4 + 4 + 8 + 8 + 2 + 2 + 60 + 8 + 4 + 8 +
                              2 + 4 + 4 + 4);
  EXPECT_EQ(bytes[4], 6);  // the name's count right after the version
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[5]), 6), "Planos");
  DWORD id = 0;
  // Version 4, count 1 and text 6 put the id at offset 11, which is not aligned for a DWORD, hence
  // the copy.
  std::memcpy(&id, &bytes[11], 4);
  EXPECT_EQ(id, 123u);

  CEstiloAcotacion leido;
  leido.dMedida = 2;  // the working part keeps what it had
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.Serialize(ar); });
  EXPECT_EQ(leido.nVersionEstilo, 5);
  EXPECT_EQ(leido.dMedida, 2);
  EXPECT_EQ(Registro(leido), bytes);
}

TEST(EstiloAcotacion, AShortRecordIsTheEndOfFileError) {
  CEstiloAcotacion e;
  std::vector<BYTE> bytes = Registro(e);
  // The cut falls in the suffix, the last field, so everything before it still loads and the error
  // comes at the very end.
  bytes.resize(bytes.size() - 1);
  CEstiloAcotacion leido;
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { leido.Serialize(ar); }), CArchiveException);
}

TEST(EstiloAcotacion, TheDimensionTextIsTheForcedTextOrTheScaledValueWithItsSuffix) {
  CEstiloAcotacion e;
  e.dMultiplicador = 100;
  e.nDecimales = 0;
  e.strSufijo = " cm";
  // 2.5 times 100 is 250, shown with no decimals and followed by the suffix. Building the expected
  // text with the same converter leaves the number format to it.
  EXPECT_EQ(e.DameTextoCota(2.5, ""), nuConvertFltToIntlStr(250, 0, 2) + " cm");
  // A forced text comes back as it is, with neither the multiplier nor the suffix applied.
  EXPECT_EQ(e.DameTextoCota(2.5, "Ø 40"), "Ø 40");
  e.dMultiplicador = 1;
  e.nDecimales = 3;
  e.strSufijo.Empty();
  EXPECT_EQ(e.DameTextoCota(1.23456, ""), nuConvertFltToIntlStr(1.23456, 3, 2));
}

TEST(EstiloAcotacion, TextPropertiesGoAndComeWithBoldAsWeight700) {
  CEstiloAcotacion e;
  e.AsignaPropiedadesTexto("A face name longer than thirty-two characters", 0.4, 2, 10, 5, 1, 0, " m", true, 1, 0, 1);
  EXPECT_EQ(e.lfFuente.lfWeight, 700);
  EXPECT_EQ(std::strlen(e.lfFuente.lfFaceName), 31u);  // cut so that the field stays terminated
  CString cara, sufijo;
  double altura = 0, multiplicador = 0;
  int decimales = 0, suprimir = 0;
  short color = 0;
  // Starts at 9, as subrayado starts at 1, because 0 is expected for both; an output left
  // unwritten would show.
  DWORD posicion = 9;
  BYTE negrita = 0, cursiva = 0, subrayado = 1, tachado = 0;
  e.DamePropiedadesTexto(cara, altura, decimales, multiplicador, color, suprimir, posicion, sufijo, negrita, cursiva,
                         subrayado, tachado);
  EXPECT_EQ(cara, "A face name longer than thirty-");
  EXPECT_EQ(altura, 0.4);
  EXPECT_EQ(decimales, 2);
  EXPECT_EQ(multiplicador, 10);
  EXPECT_EQ(color, 5);
  EXPECT_EQ(suprimir, 1);
  EXPECT_EQ(posicion, 0u);
  EXPECT_EQ(sufijo, " m");
  EXPECT_EQ(negrita, 1);
  EXPECT_EQ(cursiva, 1);
  EXPECT_EQ(subrayado, 0);
  EXPECT_EQ(tachado, 1);
  // Turning bold off must write weight 0 over the 700 set above, not leave it.
  e.AsignaPropiedadesTexto("Arial", 0.4, 2, 10, 5, 1, 0, " m", false, 0, 0, 0);
  EXPECT_EQ(e.lfFuente.lfWeight, 0);
}

TEST(EstiloAcotacion, AStoredFaceFillingTheWholeFieldIsReadWithoutRunningPastIt) {
  CEstiloAcotacion e;
  // No terminator is left in the field, and the face is the last member of LOGFONT, so a read that
  // looked for one would run out of the structure.
  std::memset(e.lfFuente.lfFaceName, 'X', sizeof e.lfFuente.lfFaceName);
  CString cara, sufijo;
  double altura = 0, multiplicador = 0;
  int decimales = 0, suprimir = 0;
  short color = 0;
  DWORD posicion = 0;
  BYTE negrita = 0, cursiva = 0, subrayado = 0, tachado = 0;
  e.DamePropiedadesTexto(cara, altura, decimales, multiplicador, color, suprimir, posicion, sufijo, negrita, cursiva,
                         subrayado, tachado);
  EXPECT_EQ(cara, CString('X', 32));
}

}  // namespace
