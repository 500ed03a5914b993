#pragma once
// CFontPreviewCombo: the faces a text may take (the installed ones and those our aliases stand for),
// and the exchange of the face name with it.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"

class CFontPreviewCombo : public CComboBox {
 public:
  // Item data of a TrueType face's entry.
  static constexpr DWORD_PTR kTrueType = 4;

  // The faces, TrueType ones marked, and the current name selected. A current name not offered
  // ("Varios" for texts that differ, a face this system lacks) comes first as an entry of its own,
  // so that it is kept; an empty one selects the first face.
  void Llenar(const CString& actual);
  // An entry of the owner-drawn list, the closed box's too: the TrueType mark, then the face's name
  // written in that face at the list's own size.
  void DibujarElemento(const DRAWITEMSTRUCT& elemento) const;

 private:
  CImageList m_marcaTrueType;
};

// Saving takes the selected face (none selected: the name stays); loading selects the face whose
// name equals the one given, ignoring case (none: the selection stays).
void DDX_FontPreviewCombo(CDataExchange* dx, int id, CString& cara);
