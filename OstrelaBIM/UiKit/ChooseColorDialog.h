#pragma once
// CChooseColorDialog ("Seleccionar color"): an entry of a colour table picked on its palette, or
// by layer or by block, with the RGB of the chosen entry editable. It edits the table it is given;
// callers run it on a copy and keep the edits or not.
#include "OstrelaBIM/UiKit/ColorBtn.h"
#include "OstrelaBIM/UiKit/ColorTableButton.h"
#include "Platform/Ui/Dialog.h"

class CColorTable;
struct ColorChoice;
namespace kv {
class Module;
}

class CChooseColorDialog : public CDialog {
 public:
  // The radio group: the selected entry, by layer or by block.
  enum { kModeIndex = 0, kModeByLayer = 1, kModeByBlock = 2 };

  explicit CChooseColorDialog(CWnd* parent = nullptr);

  CColorTableButton m_Palette;
  CColorBtn m_Swatch;
  CSpinButtonCtrl m_SpinRed, m_SpinGreen, m_SpinBlue;
  CEdit m_IndexEdit;
  CColorTable* m_pColorTable = nullptr;  // the table the dialog edits
  short m_nIndex = 7;                    // initial index in, chosen index out
  int m_bByLayerBlock = 1;
  int m_bEditTable = 1;
  int m_bReady = 0;  // guards the change handlers until the controls are filled
  int m_nMode = kModeIndex;
  int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnPaletteClick();
  void OnPaletteDoubleClick();
  void OnModeIndex() { SetMode(kModeIndex); }
  void OnModeByLayer() { SetMode(kModeByLayer); }
  void OnModeByBlock() { SetMode(kModeByBlock); }
  void OnIndexChange();
  void OnRgbChange();
  void OnSwatchClick();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowIndex(bool withText);
  void ApplyMode();
  void SetMode(int mode);
  // The entry's new colour on the table, its palette cell and the swatch.
  void SetEntryColor(COLORREF color);
  bool HasEntry() const;
};

// The chooser that CColorTable::ChooseColor and the engines' pickers run.
bool RunChooseColorDialog(CWnd* parent, CColorTable& table, ColorChoice& choice);
// Makes the chooser available to a module that links this library: its template joins the
// module's resources and ChooseColor runs it.
void InstallColorChooser(kv::Module& host);
