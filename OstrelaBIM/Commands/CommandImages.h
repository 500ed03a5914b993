#pragma once
// The pictures of the commands page: its filter combo box (the nine filters of bitmap 440) and the
// command pictures written side by side into one PNG for the 3D mouse's driver.
#include "Platform/Core/String.h"

class CComboBoxEx;
class CImageList;

// The nine filters in bit order: label string 12201 + k, picture k (also selected and overlay)
// and bit 1 << k as item data. The images are loaded into `images`, which the combo box shows.
BOOL FillCommandFilterCombo(CComboBoxEx& combo, CImageList& images);
// Every picture of the list at x = 32 i in one 32-bit picture 32 pixels high, transparent where
// the pictures are, saved as PNG; TRUE when saved.
BOOL ExportCommandImages(const CImageList& images, const CString& path);
