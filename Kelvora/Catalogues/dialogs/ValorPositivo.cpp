#include "Kelvora/Catalogues/dialogs/ValorPositivo.h"

#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The message of the string, with the limit in place of its %s, and the exchange stopped.
void Rechazar(CDataExchange* dx, UINT id, const CString& limite = CString()) {
  CString texto, mensaje;
  texto.LoadString(id);
  mensaje.Format(texto.GetString(), limite.GetString());
  AfxMessageBox(mensaje, MB_ICONEXCLAMATION);
  dx->Fail();
}

}  // namespace

void DDV_ValorPositivo(CDataExchange* dx, double valor) {
  if (dx->m_bSaveAndValidate && !(valor > 0)) Rechazar(dx, IDS_VALOR_POSITIVO);
}

void DDV_ValorNoNegativo(CDataExchange* dx, double valor) {
  if (dx->m_bSaveAndValidate && !(valor >= 0)) Rechazar(dx, IDS_VALOR_NO_NEGATIVO);
}

void DDV_TemperaturaAire(CDataExchange* dx, double celsius) {
  // The limit in the unit the user reads temperatures in.
  if (dx->m_bSaveAndValidate && !(celsius > kCeroAbsolutoCelsius))
    Rechazar(dx, IDS_TEMPERATURA_CERO_ABSOLUTO, cuCadena(kCeroAbsolutoCelsius, "Temperatura", 1, 2, 3));
}
