#pragma once
// A window's widgets written down (class, place, text, items, style) and made again with the
// toolkit's own classes, nothing of the layer in between: what the toolkit alone costs to make,
// show and paint the same controls.
#include <wx/datectrl.h>
#include <wx/generic/datectrl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/odcombo.h>
#include <wx/statline.h>
#include <wx/wx.h>

#include <vector>

namespace copia {

struct Control {
  wxString clase, texto;
  wxRect rect;
  long estilo = 0;
  bool visible = true;
  std::vector<wxString> elementos;  // of a list or combo; the tabs of a notebook; the rows of a list view
  int elegido = wxNOT_FOUND;
  std::vector<wxString> columnas;   // of a list view
  bool casillas = false;            // a list view with check boxes
  std::vector<Control> hijos;
};

// A composite control makes its inner widgets itself; only plain windows and panels hold controls.
inline bool GuardaHijos(const wxWindow* w) { return !w->IsKindOf(wxCLASSINFO(wxControl)); }

inline Control Apuntar(wxWindow* w) {
  Control c;
  c.clase = w->GetClassInfo()->GetClassName();
  c.texto = w->GetLabel();
  c.rect = w->GetRect();
  c.estilo = w->GetWindowStyleFlag();
  c.visible = w->IsShown();
  if (auto* items = dynamic_cast<wxItemContainer*>(w)) {
    for (unsigned i = 0; i < items->GetCount(); ++i) c.elementos.push_back(items->GetString(i));
    c.elegido = items->GetSelection();
  }
  if (auto* libro = dynamic_cast<wxNotebook*>(w))
    for (std::size_t i = 0; i < libro->GetPageCount(); ++i) c.elementos.push_back(libro->GetPageText(i));
  if (auto* lista = dynamic_cast<wxListCtrl*>(w)) {
    for (int i = 0; i < lista->GetColumnCount(); ++i) {
      wxListItem columna;
      columna.SetMask(wxLIST_MASK_TEXT);
      lista->GetColumn(i, columna);
      c.columnas.push_back(columna.GetText());
    }
    for (int i = 0; i < lista->GetItemCount(); ++i) c.elementos.push_back(lista->GetItemText(i));
    c.casillas = lista->HasCheckBoxes();
  }
  if (auto* texto = dynamic_cast<wxTextCtrl*>(w)) c.texto = texto->GetValue();
  if (GuardaHijos(w))
    for (wxWindow* hijo : w->GetChildren())
      if (!hijo->IsTopLevel()) c.hijos.push_back(Apuntar(hijo));
  return c;
}

inline void Llenar(wxItemContainer* items, const Control& c) {
  for (const wxString& texto : c.elementos) items->Append(texto);
  if (c.elegido != wxNOT_FOUND) items->SetSelection(c.elegido);
}

inline void Hacer(const Control& c, wxWindow* padre) {
  const wxPoint at = c.rect.GetPosition();
  const wxSize size = c.rect.GetSize();
  const wxString& k = c.clase;
  wxWindow* w = nullptr;
  if (k == "wxStaticText") {
    w = new wxStaticText(padre, wxID_ANY, c.texto, at, size, c.estilo);
  } else if (k == "wxButton") {
    w = new wxButton(padre, wxID_ANY, c.texto, at, size, c.estilo);
  } else if (k == "wxCheckBox") {
    w = new wxCheckBox(padre, wxID_ANY, c.texto, at, size, c.estilo);
  } else if (k == "wxRadioButton") {
    w = new wxRadioButton(padre, wxID_ANY, c.texto, at, size, c.estilo);
  } else if (k == "wxStaticBox") {
    w = new wxStaticBox(padre, wxID_ANY, c.texto, at, size, c.estilo);
  } else if (k == "wxStaticLine") {
    w = new wxStaticLine(padre, wxID_ANY, at, size, c.estilo);
  } else if (k == "wxTextCtrl") {
    w = new wxTextCtrl(padre, wxID_ANY, c.texto, at, size, c.estilo);
  } else if (k == "wxChoice") {
    auto* x = new wxChoice(padre, wxID_ANY, at, size, 0, nullptr, c.estilo);
    Llenar(x, c);
    w = x;
  } else if (k == "wxComboBox") {
    auto* x = new wxComboBox(padre, wxID_ANY, c.texto, at, size, 0, nullptr, c.estilo);
    Llenar(x, c);
    w = x;
  } else if (k == "wxOwnerDrawnComboBox") {
    auto* x = new wxOwnerDrawnComboBox(padre, wxID_ANY, c.texto, at, size, 0, nullptr, c.estilo);
    Llenar(x, c);
    w = x;
  } else if (k == "wxListBox") {
    auto* x = new wxListBox(padre, wxID_ANY, at, size, 0, nullptr, c.estilo);
    Llenar(x, c);
    w = x;
  } else if (k == "wxNotebook") {
    auto* x = new wxNotebook(padre, wxID_ANY, at, size, c.estilo);
    for (const wxString& texto : c.elementos) x->AddPage(new wxPanel(x), texto);
    w = x;
  } else if (k == "wxListCtrl" || k == "wxGenericListCtrl") {
    auto* x = new wxListCtrl(padre, wxID_ANY, at, size, c.estilo);
    for (std::size_t i = 0; i < c.columnas.size(); ++i) x->InsertColumn(long(i), c.columnas[i]);
    if (c.casillas) x->EnableCheckBoxes();
    for (std::size_t i = 0; i < c.elementos.size(); ++i) x->InsertItem(long(i), c.elementos[i]);
    w = x;
  } else if (k == "wxDatePickerCtrlGeneric" || k == "wxDatePickerCtrl") {
    w = new wxDatePickerCtrlGeneric(padre, wxID_ANY, wxDefaultDateTime, at, size, c.estilo);
  } else if (k == "wxPanel") {
    w = new wxPanel(padre, wxID_ANY, at, size, c.estilo);
  } else {
    w = new wxWindow(padre, wxID_ANY, at, size, c.estilo);  // a window that draws itself
  }
  if (!c.visible) w->Hide();
  for (const Control& hijo : c.hijos) Hacer(hijo, w);
}

// A dialog of the window's client size with the window's font, holding the same controls.
inline wxDialog* HacerVentana(const Control& ventana, const wxFont& fuente, bool conControles) {
  auto* dialogo = new wxDialog(nullptr, wxID_ANY, ventana.texto, wxDefaultPosition, wxDefaultSize,
                               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
  dialogo->SetClientSize(ventana.rect.GetSize());
  dialogo->SetFont(fuente);
  if (conControles)
    for (const Control& hijo : ventana.hijos) Hacer(hijo, dialogo);
  return dialogo;
}

}  // namespace copia
