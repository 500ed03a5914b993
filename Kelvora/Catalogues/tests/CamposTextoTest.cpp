// Field texts with a numeric second field, under the user's number format.
#include <gtest/gtest.h>

#include "Kelvora/Catalogues/CamposTexto.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

TEST(CamposTexto, ComposedTextsSplitBackWithTheirNumber) {
  const CString numero = "1" + nuGetSDecimal() + "5";  // "1,5" in a decimal-comma locale
  CString texto;
  EXPECT_TRUE(ComponerCadenaCampos(texto, 3, "a", numero, "b", "", "c"));
  EXPECT_EQ(texto, "3~#~a~#~" + numero + "~#~b~#~~#~c~#~");
  int codigo = 0;
  CString f1, f2, f3, f4, f5;
  EXPECT_TRUE(DescomponerCadenaCamposNum(texto, codigo, f1, f2, f3, f4, f5));
  EXPECT_EQ(codigo, 3);
  EXPECT_EQ(f1 + "|" + f2 + "|" + f3 + "|" + f4 + "|" + f5, "a|" + numero + "|b||c");
  EXPECT_DOUBLE_EQ(NumeroDeCampo(f2), 1.5);
  EXPECT_DOUBLE_EQ(NumeroDeCampo("1.5"), 1.5);  // a file of a point-decimal locale, read anywhere
}

TEST(CamposTexto, MissingSeparatorsLeaveTheRestEmpty) {
  const struct {
    const char* texto;
    int codigo;
    const char* campos;  // f1..f5 joined by |
    bool numero;
  } casos[] = {
      {"3~#~a~#~0~#~b~#~~#~c", 3, "a|0|b||", false},  // no trailing separator: f5 empty; f2 is 0
      {"12345~#~a~#~", 12345, "a||||", false},        // fields after a missing one stay empty
      {"sin separador", 0, "||||", false},           {"7~#~~#~-2~#~~#~~#~~#~", 7, "|-2|||", false},
      {"7~#~~#~2~#~~#~~#~~#~", 7, "|2|||", true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    int codigo = -1;
    CString f1, f2, f3, f4, f5;
    EXPECT_EQ(DescomponerCadenaCamposNum(caso.texto, codigo, f1, f2, f3, f4, f5), caso.numero);
    EXPECT_EQ(codigo, caso.codigo);
    EXPECT_EQ(f1 + "|" + f2 + "|" + f3 + "|" + f4 + "|" + f5, caso.campos);
  }
}

}  // namespace
