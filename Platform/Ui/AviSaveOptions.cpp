/*
 * Lets the user choose full frames or Motion JPEG with a quality in a modal dialog, and hands the
 * choice back only on OK. The texts of each language are turned into a dialog template at compile
 * time, and the constructor picks the texts and template in force. The options become an index and
 * a percentage there, DoDataExchange moves these to and from the controls, and Options converts
 * them back.
 */
#include "Platform/Ui/AviSaveOptions.h"

#include <array>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/StockLabels.h"

namespace {

constexpr int kIdCompressor = 1001, kIdQuality = 1002;

// The dialog's texts in one language.
struct Texts {
  kv::StockLanguage language;
  const char* caption;
  const char* compressor;
  const char* quality;
  const char* fullFrames;
};
constexpr Texts kSpanish{kv::StockLanguage::Spanish, "Compresión de vídeo", "Compresor:",
                         "Calidad de compresión (1-100):", "Fotogramas completos (sin comprimir)"};
constexpr Texts kEnglish{kv::StockLanguage::English, "Video compression", "Compressor:", "Compression quality (1-100):",
                         "Full frames (uncompressed)"};

constexpr std::array<kv::DialogItem, 6> Items(const Texts& t) {
  using kv::StockButton;
  return {
      kv::LText(t.compressor, -1, 7, 9, 60, 8),
      kv::ComboBox(kIdCompressor, 70, 7, 130, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
      kv::LText(t.quality, -1, 7, 28, 110, 8),
      kv::EditText(kIdQuality, 160, 26, 40, 12, ES_NUMBER | ES_AUTOHSCROLL | WS_TABSTOP),
      kv::DefPushButton(kv::StockLabelIn(t.language, StockButton::Ok), IDOK, 96, 48, 50, 14),
      kv::PushButton(kv::StockLabelIn(t.language, StockButton::Cancel), IDCANCEL, 150, 48, 50, 14),
  };
}
constexpr kv::DialogTemplate Template(const Texts& t, std::span<const kv::DialogItem> items) {
  return {t.caption, 0, 0, 207, 69, DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
          "MS Shell Dlg", 8, items};
}
constexpr kv::StockDialogTemplates kTemplates(kSpanish, kEnglish, Items, Template);

class CAviCompressionDialog : public CDialogEx {
 public:
  // Any handler but kAviMotionJpeg selects full frames, index 0. Quality goes from 0-10000 to a
  // percentage by whole division: 7500 gives 75, and 7550 gives 75 too and so comes back as 7500.
  CAviCompressionDialog(CWnd* parent, const AVICOMPRESSOPTIONS& options)
      : CDialogEx(0, parent),
        m_texts(kv::InStockLanguage(kSpanish, kEnglish)),
        m_compressor(options.fccHandler == kAviMotionJpeg ? 1 : 0),
        m_quality(int(options.dwQuality / 100)) {
    SetTemplate(&kTemplates.InForce());
  }

  AVICOMPRESSOPTIONS Options() const {
    return {m_compressor == 1 ? kAviMotionJpeg : 0, DWORD(m_quality) * 100};
  }

 protected:
  BOOL OnInitDialog() override {
    // The choices are there before the data exchange selects one.
    CWnd* compressors = GetDlgItem(kIdCompressor);
    // The order fixes what m_compressor means: 0 is full frames and 1 Motion JPEG, as in the
    // constructor and Options. The combo box has no CBS_SORT style, which could reorder them.
    for (const char* name : {m_texts.fullFrames, "Motion JPEG"})
      compressors->SendMessage(CB_ADDSTRING, 0, LPARAM(name));
    return CDialogEx::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, kIdCompressor, m_compressor);
    DDX_Text(dx, kIdQuality, m_quality);
    // The check follows the exchange of the field it checks, and applies to full frames as well.
    DDV_MinMaxInt(dx, m_quality, 1, 100);
  }

 private:
  const Texts& m_texts;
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
