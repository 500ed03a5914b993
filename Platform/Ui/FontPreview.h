#pragma once
// Font combos that preview their faces: the faces a combo offers and the drawing of one entry,
// for the owner-drawn font lists of every module.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"

namespace kv {

// Adds the system's faces whose names Windows-1252 can hold, but vertical ones ("@name"), in the
// system's order; TrueType
// faces get trueTypeData as their item data.
void AddFontFaces(CComboBox& combo, DWORD_PTR trueTypeData);

// How an entry shows its face.
enum FontPreviewStyle {
  kFontNameInFace = 0,      // the name, written in the face
  kFontName = 1,            // the name in the dialog's font
  kFontNameThenSample = 2,  // the name, then the sample in the face
  kFontSampleThenName = 3,  // the sample in the face, then the name
  kFontSample = 4,          // the sample alone
};

struct FontPreview {
  int style = kFontNameInFace;
  int fontHeight = 16;  // pixels
  CString sample;
  COLORREF sampleColour = 0;
  int nameWidth = 0;    // the widest name: the sample starts past it (style 2)
  int sampleWidth = 0;  // the sample's room: the name starts past it (style 3)
  const CImageList* trueTypeMark = nullptr;  // its image 0 marks the entries holding trueTypeData
  DWORD_PTR trueTypeData = 0;
};

// Draws an entry of the combo, or of its closed box, as the preview says.
void DrawFontPreviewItem(const CComboBox& combo, const DRAWITEMSTRUCT& item, const FontPreview& preview);

// The width in pixels of the widest entry in the dialogs' font.
int WidestFontName(const CComboBox& combo);

}  // namespace kv
