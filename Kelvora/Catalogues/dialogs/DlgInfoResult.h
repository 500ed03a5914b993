#pragma once
// The calculation's report: text lines whose leading marks switch the paragraph and character
// format, put in the section picture or select an element's entity on the plan.
#include "Platform/Core/Array.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/RichEditCtrl.h"

class BTCImageData;

class CDlgInfoResult : public CDialogEx {
 public:
  explicit CDlgInfoResult(CWnd* parent = nullptr);

  CStringArray m_aLineas;
  UINT m_nBitmap = 0;  // picture put in at each "#" line; 0 none

  // One report line, as its first character says.
  void ProcesarLinea(const CString& linea);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void AsignarSangrias(double izquierda, double derecha);
  // The text at the end with the current formats, as plain text.
  void AnadirTexto(const CString& texto);
  void InsertarBitmap(UINT id);
  void CambiarFormato(const CString& marca);

  CRichEditCtrl m_informe;
  PARAFORMAT2 m_formatoParrafo{};
  CHARFORMAT m_formatoCaracter{};
};

// A picture with transparency as it shows on white: alpha 0 gives white, 255 stays, and between
// them each colour channel c becomes (a * c + (255 - a) * 255) / 255, then opaque. Pictures of
// other depths stay as they are.
void ComponerSobreBlanco(BTCImageData& imagen);
