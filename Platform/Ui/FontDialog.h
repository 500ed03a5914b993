#pragma once
// The font dialog with effects: a face, a style, a size in points, underline, strike-out and a
// colour. The toolkit's font chooser offers neither effects nor a colour, so the dialog is ours.
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/ColorButton.h"
#include "Platform/Ui/Dialog.h"

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

struct CHOOSEFONT {
  DWORD Flags = 0;
  LOGFONT* lpLogFont = nullptr;
  COLORREF rgbColors = 0;  // with CF_EFFECTS: in and out
  int iPointSize = 0;      // tenths of a point, out
};

class CFontDialog : public CDialog {
 public:
  static constexpr int kFaceId = 1136, kStyleId = 1137, kSizeId = 1138, kStrikeOutId = 1040, kUnderlineId = 1041,
                       kColorId = 1139;
  // The styles in the order of the style list.
  enum Style { kRegular, kItalic, kBold, kBoldItalic };

  explicit CFontDialog(const LOGFONT* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* printer = nullptr, CWnd* parent = nullptr);

  void GetCurrentFont(LOGFONT* font) const { *font = m_lf; }
  COLORREF GetColor() const { return m_cf.rgbColors; }
  int GetSize() const { return m_cf.iPointSize; }

  CHOOSEFONT m_cf;
  LOGFONT m_lf{};

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CMFCColorButton m_color;
};
