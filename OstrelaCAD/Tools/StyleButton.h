#pragma once
// The pen-style and fill-style buttons: owner-drawn buttons that show a draw-property value (its
// sample, or a caption for by layer, by block and values they do not offer) and drop a menu of
// the values on a click. A pick is kept, shown and told to the parent (kMsgValorElegido).
#include <functional>

#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/OwnerDraw.h"

class CDC;
class CMenu;

namespace cad {

// What the style and colour buttons send their parent when the user picks: wParam the value,
// lParam the button's window.
inline constexpr UINT kMsgValorElegido = WM_USER + 50;

}  // namespace cad

class CStyleButton : public CButton {
 public:
  short m_nValor = 0;  // a style, 256 by layer, 257 by block; anything else reads "Varios"
  int m_bPermitirHeredados = 1;  // the menu offers "Por &capa" and "Por &bloque"
  int m_bRelieve = 1;  // a raised face with long captions, else flat with short ones

  void DrawItem(DRAWITEMSTRUCT* item) override;
  // The menu of values under the button; the pick comes back as a command.
  void MostrarMenu();
  // Stores a value, repaints and tells the parent.
  void Elegir(short valor);

 protected:
  CStyleButton(UINT primerComando, short estilos) : m_primerComando(primerComando), m_estilos(estilos) {}
  virtual void NombreEstilo(short valor, CString& nombre) const = 0;
  // The value's sample: over the whole face (inset 0), or in a menu entry inset by a check mark's
  // width with the mark when checked.
  virtual void DibujarMuestra(CDC& dc, const CRect& item, int sangria, short valor, COLORREF color, bool marcado) const = 0;
  LRESULT OnReflectedCommand(WPARAM wParam, LPARAM lParam);
  void OnComandoValor(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  const UINT m_primerComando;
  const short m_estilos;
};

// Pen styles 0 (solid) to 4, commands IDS_PRIMER_ESTILO_PLUMA on (each its text's id).
class CPenStyleButton : public CStyleButton {
 public:
  CPenStyleButton();

 protected:
  void NombreEstilo(short valor, CString& nombre) const override;
  void DibujarMuestra(CDC& dc, const CRect& item, int sangria, short valor, COLORREF color, bool marcado) const override;
};

// Fill styles 0 (none) to 7, commands IDS_PRIMER_ESTILO_RELLENO on.
class CFillStyleButton : public CStyleButton {
 public:
  CFillStyleButton();

 protected:
  void NombreEstilo(short valor, CString& nombre) const override;
  void DibujarMuestra(CDC& dc, const CRect& item, int sangria, short valor, COLORREF color, bool marcado) const override;
};

namespace cad {
// The face every draw-property button shares: raised (button face, 3D edge) or flat (window colour,
// rounded outline); the area inside it.
CRect DibujarCaraBoton(CDC& dc, const CRect& rect, bool relieve);
// The caption of an inherited or unknown value, or false when the value has a sample.
bool RotuloValorHeredado(short valor, short primero, short ultimo, bool relieve, CString& rotulo);
// Adds "Por &capa" and "Por &bloque" after a separator, the one of the value radio-checked.
void AnadeValoresHeredados(CMenu& menu, short valor);
// The picture of a menu entry: the sample painted on the menu's colour, unchecked and checked (the
// selection mark at the left).
using PintorMuestra = std::function<void(CDC& dc, const CRect& item, bool marcado)>;
void AsignaMuestraMenu(CMenu& menu, UINT id, int ancho, const PintorMuestra& pintar);

// A draw-property button on its control (the first exchange) and its value to and from a member.
template <class Boton>
void IntercambiaValorBoton(CDataExchange* dx, int id, Boton& boton, short& valor) {
  DDX_Control(dx, id, boton);
  if (dx->m_bSaveAndValidate) {
    valor = boton.m_nValor;
    return;
  }
  boton.m_nValor = valor;
  boton.Invalidate();
}
}  // namespace cad
