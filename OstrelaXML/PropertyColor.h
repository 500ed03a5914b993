#pragma once
// The colour-index line of the record dialog: a swatch of the CAD library's colour and the index,
// "Por capa" (256) or "Por bloque" (257); its button opens the CAD library's colour chooser.
#include "Platform/Ui/PropertyGridCtrl.h"

namespace xml {

// The CAD library, opened by absolute path from this library's folder: libOstrelaCAD.so, else
// libOstrelaCADL.so. Without it every colour is black and there is no chooser.
class CCadColours {
 public:
  CCadColours();
  ~CCadColours();
  CCadColours(const CCadColours&) = delete;
  CCadColours& operator=(const CCadColours&) = delete;

  bool Loaded() const { return m_handle != nullptr; }
  // Black for indexes outside 1..255 and without the library.
  COLORREF Colour(int index) const;
  // True when the user chose a colour; index then holds it.
  bool Choose(HWND owner, short& index) const;

  // The chooser is overloaded in the CAD library, so it is exported under its C++ name.
  static constexpr const char* kChooseSymbol = "_Z19sgChooseColorDialogP6HWND__Psii";

 private:
  void* m_handle = nullptr;
  unsigned long (*m_colour)(unsigned char) = nullptr;
  int (*m_choose)(HWND, short*, int, int) = nullptr;
};

}  // namespace xml

class CPropertyColor : public CMFCPropertyGridProperty {
 public:
  static constexpr short kByLayer = 256;
  static constexpr short kByBlock = 257;

  CPropertyColor(const CString& name, short index, const CString& description);

  short Index() const { return m_varValue.Short(); }
  const xml::CCadColours& Colours() const { return m_cad; }

  CString FormatProperty() override;
  BOOL TextToVar(const CString& text) override;
  void OnDrawValue(CDC* dc, CRect rect) override;
  void OnClickButton(CPoint point) override;

 private:
  xml::CCadColours m_cad;
};
