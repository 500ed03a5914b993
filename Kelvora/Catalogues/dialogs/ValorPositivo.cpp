#include "Kelvora/Catalogues/dialogs/ValorPositivo.h"

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Platform/Ui/MessageBox.h"

void DDV_ValorPositivo(CDataExchange* dx, double valor) {
  if (!dx->m_bSaveAndValidate || valor > 0) return;
  CString mensaje;
  mensaje.LoadString(IDS_VALOR_POSITIVO);
  AfxMessageBox(mensaje, MB_ICONEXCLAMATION);
  dx->Fail();
}
