#pragma once
// The tool panel's lists of pen and fill styles: each style by name with the picture of its index
// in the list's image list, then "Por capa" (item data 256) without a picture.
class CComboBoxEx;

namespace cad {

// Pen styles 0 to 4; 1.
int LlenaComboEstilosLinea(CComboBoxEx& combo);
// Fill styles 0 to 7; 1.
int LlenaComboEstilosRelleno(CComboBoxEx& combo);

}  // namespace cad
