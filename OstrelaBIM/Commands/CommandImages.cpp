/*
 * Fills the filter combo box from an embedded picture strip and writes a list of command pictures
 * out as a single PNG. The two functions share only the constants below: filters are 16 pixels
 * square, exported commands 32. Both report failure by returning FALSE.
 */
#include "OstrelaBIM/Commands/CommandImages.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "OstrelaBIM/Commands/res/CommandStrings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {

constexpr int kFiltros = 9;
constexpr int kLadoFiltro = 16;
constexpr int kLadoComando = 32;
constexpr COLORREF kSinMascara = RGB(255, 0, 255);  // the strip carries its own alpha

}  // namespace

BOOL FillCommandFilterCombo(CComboBoxEx& combo, CImageList& images) {
  // Emptying the list first lets the same list be filled again, as Create expects one without
  // images.
  images.DeleteImageList();
  images.Create(kLadoFiltro, kLadoFiltro, ILC_COLOR32 | ILC_MASK, kFiltros, 0);
  const auto png = kv::FindEmbedded("OstrelaBIMCommands", "res/images/440.png");
  images.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kSinMascara);
  // The combo box refers to the list without owning it, so the caller must keep `images` alive as
  // long as the combo box shows it.
  combo.SetImageList(&images);
  for (int k = 0; k < kFiltros; ++k) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = k;
    item.pszText = CommandString(kIdsPrimerFiltro + UINT(k));
    item.iImage = item.iSelectedImage = item.iOverlay = k;
    // The item data is a mask, not an index: k = 3 gives 8.
    item.lParam = LPARAM(1) << k;
    if (combo.InsertItem(&item) < 0) return FALSE;
  }
  return TRUE;
}

BOOL ExportCommandImages(const CImageList& images, const CString& path) {
  const int count = images.GetImageCount();
  if (count == 0) return FALSE;
  auto data = std::make_unique<BTCImageData>();
  // Every picture gets a 32-pixel slot whatever its own size, so 5 pictures make 160 by 32.
  if (!data->Create(kLadoComando * count, kLadoComando, 32)) return FALSE;  // all transparent
  const CSize lado = images.GetImageSize();
  for (int i = 0; i < count; ++i) {
    const std::vector<DWORD>& pixels = images.Image(i);
    // Larger pictures are cut to their top left 32 by 32 pixels; smaller ones leave the rest of
    // the slot transparent.
    for (int y = 0; y < std::min<int>(lado.cy, kLadoComando); ++y)
      for (int x = 0; x < std::min<int>(lado.cx, kLadoComando); ++x) {
        // Pixels are stored row by row as ARGB: 0x80102030 gives alpha 0x80 and RGB(0x10, 0x20,
        // 0x30).
        const DWORD argb = pixels[std::size_t(y * lado.cx + x)];
        const BYTE alpha = BYTE(argb >> 24);
        if (alpha == 0) continue;  // drawn transparently
        data->SetPixel(kLadoComando * i + x, y, RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF), alpha);
      }
  }
  BTCImageObject picture;
  picture.Attach(std::move(data));
  return picture.Save(path, BTCImageObject::GetCodecIdFromExtension("PNG")) ? TRUE : FALSE;
}
