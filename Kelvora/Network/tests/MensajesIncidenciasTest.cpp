// The calculation's message table as the program's string resources hold it: every error and
// warning number has its text, whether a check of this version raises it or not.
#include <cstdio>

#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Network/tests/Ayuda.h"

namespace {

class MensajesIncidencias : public RedTest {};

// "ERROR nn: " from 6002 and "AVISO nn: " from 6500, numbered from 00 without a gap.
TEST_F(MensajesIncidencias, EveryNumberOfTheTableHasItsText) {
  const struct {
    const char* clase;
    UINT primera, ultima;
  } tramos[] = {{"ERROR", 6002, 6046}, {"AVISO", 6500, 6522}};
  for (const auto& tramo : tramos)
    for (UINT id = tramo.primera; id <= tramo.ultima; ++id) {
      char comienzo[16];
      std::snprintf(comienzo, sizeof comienzo, "%s %02u: ", tramo.clase, id - tramo.primera);
      const CString texto = CargarCadena(id);
      EXPECT_EQ(texto.Left(10), comienzo) << id;
      EXPECT_GT(texto.GetLength(), 10) << id;
    }
}

TEST_F(MensajesIncidencias, TheTextsNoCheckRaisesAreThoseOfTheTable) {
  const struct {
    UINT id;
    const char* texto;
  } casos[] = {
      {IDS_ERROR_TIPO_RED_AGUAS_ABAJO,
       "ERROR 06: La tubería %s que tiene caracter de %s, no puede estar conecta aguas arriba a tramos con caracter de %s"},
      {IDS_ERROR_EXTREMO_CONDUCTO, "ERROR 18: El elemento <%s> no puede estar conectado en los extremos de un conducto.\r\n"},
      {IDS_ERROR_ELEMENTO_SUELTO,
       "ERROR 19: El elemento <%s> no está conectados al sistema.\r\n"
       "Elimine o conecte correctamente el elemento suelto seleccionado.\r\n"},
      {IDS_ERROR_TRAMOS_SOLAPADOS, "ERROR 26: Los tramos <%s> y <%s> se encuentran solapados.\r\n"},
      {IDS_AVISO_FORZADO_DIAPR,
       "AVISO 04: El tamaño de la tuberia <%s> está forzado a %s, valor inferior al diámetro mínimo obtenido por pérdida "
       "de presión en ramal DiApr=%s.\r\n"},
  };
  for (const auto& caso : casos) EXPECT_EQ(CargarCadena(caso.id), CString(caso.texto)) << caso.id;
}

}  // namespace
