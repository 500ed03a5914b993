#pragma once
// CXPToolBar: the flat tool bar of the property bar: no borders of its own and the title a floating
// frame shows. The toolkit's bar paints its face and frame itself.
#include "Platform/Ui/ToolBar.h"

class CXPToolBar : public CToolBar {
 public:
  // The text of the floating frame.
  void AsignarTitulo(const CString& titulo) { m_titulo = titulo; }
  const CString& DameTitulo() const { return m_titulo; }

 private:
  CString m_titulo;
};
