#pragma once
// "Detalle": the tab through which the user reaches the detail drawing. It has no content: its
// activation asks for the detail mode and sends the sheet back to the schema page, which shows it.
#include "Platform/Ui/PropertySheet.h"

class CPageDetalle : public CMFCPropertyPage {
 public:
  // The page on its dialog template (IDD_PAGINA_DETALLE).
  explicit CPageDetalle(UINT plantilla);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
};
