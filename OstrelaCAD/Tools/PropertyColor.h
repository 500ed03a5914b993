#pragma once
// The tool panel's colour line: the colour line of the property grids, named the 2D engine's way
// (a colour's name, "Por capa" for 256, "Por bloque" for 257; nothing when the selection mixes
// colours, -1), refusing any other text.
#include "OstrelaBIM/UiKit/PropertyColor.h"

namespace cad {

class CPropertyColor : public bimui::CPropertyColor {
 public:
  CPropertyColor(const CString& name, const CString& description, DWORD_PTR data, CColorTable& tabla);

  CString FormatProperty() override;
  // A colour's name or an index from 1 to 255; anything else is refused.
  BOOL TextToVar(const CString& text) override;
};

}  // namespace cad
