#include "Platform/Ui/AviSaveOptions.h"

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Dialog.h"

namespace {

constexpr int kIdCompressor = 1001, kIdQuality = 1002;

constexpr kv::DialogItem kItems[] = {
    kv::LText("Compresor:", -1, 7, 9, 60, 8),
    kv::ComboBox(kIdCompressor, 70, 7, 130, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("Calidad de compresión (1-100):", -1, 7, 28, 110, 8),
    kv::EditText(kIdQuality, 160, 26, 40, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 96, 48, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 150, 48, 50, 14),
};
constexpr kv::DialogTemplate kTemplate{"Compresión de vídeo", 0, 0, 207, 69,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

class CAviCompressionDialog : public CDialogEx {
 public:
  CAviCompressionDialog(CWnd* parent, const AVICOMPRESSOPTIONS& options)
      : CDialogEx(0, parent),
        m_compressor(options.fccHandler == kAviMotionJpeg ? 1 : 0),
        m_quality(int(options.dwQuality / 100)) {
    SetTemplate(&kTemplate);
  }

  AVICOMPRESSOPTIONS Options() const {
    return {m_compressor == 1 ? kAviMotionJpeg : 0, DWORD(m_quality) * 100};
  }

 protected:
  BOOL OnInitDialog() override {
    // The choices are there before the data exchange selects one.
    CWnd* compressors = GetDlgItem(kIdCompressor);
    for (const char* name : {"Fotogramas completos (sin comprimir)", "Motion JPEG"})
      compressors->SendMessage(CB_ADDSTRING, 0, LPARAM(name));
    return CDialogEx::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, kIdCompressor, m_compressor);
    DDX_Text(dx, kIdQuality, m_quality);
    DDV_MinMaxInt(dx, m_quality, 1, 100);
  }

 private:
  int m_compressor;
  int m_quality;
};

}  // namespace

BOOL AVISaveOptions(CWnd* parent, AVICOMPRESSOPTIONS& options) {
  CAviCompressionDialog dialog(parent, options);
  if (dialog.DoModal() != IDOK) return FALSE;
  options = dialog.Options();
  return TRUE;
}
