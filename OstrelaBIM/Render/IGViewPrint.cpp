/*
 * Prints the view as one picture on a single page. OnPreparePrinting fixes the page range, then
 * OnPrint renders the view on white, sized by PrintImageSize or, in a preview, by the window, and
 * stretches the result centred onto the page.
 */
#include <algorithm>
#include <cstdint>

#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/PrintInfo.h"

namespace {

// A page's picture holds at most this many bytes of 24-bit colour.
constexpr std::int64_t kMaxPrintBytes = 25000000;

}  // namespace

SIZE PrintImageSize(int pageWidth, int pageHeight, double clientRatio) {
  const double scaledWidth = pageWidth * clientRatio;
  int height = int(std::min(double(pageHeight), scaledWidth));
  int width = pageHeight > scaledWidth ? pageWidth : int(pageHeight / clientRatio);
  // Both sides shrink together, so the shape stays but for rounding. A picture of 5000 by 3500
  // needs 52.5 million bytes and after four rounds is 3413 by 2389, about 24.5 million.
  while (std::int64_t(width) * height * 3 > kMaxPrintBytes) {
    width = int(width / 1.1);
    height = int(height / 1.1);
  }
  return {width, height};
}

BOOL CIGView::OnPreparePrinting(CPrintInfo* info) {
  info->SetMinPage(1);
  info->SetMaxPage(1);
  return DoPreparePrinting(info);
}

void CIGView::OnPrint(CDC* dc, CPrintInfo* info) {
  CRect client;
  if (m_hWnd) GetClientRect(&client);
  else client = CRect(0, 0, m_viewport[0], m_viewport[1]);
  if (client.Width() <= 0 || client.Height() <= 0) return;
  const double ratio = double(client.Height()) / client.Width();
  const int pageWidth = dc->GetDeviceCaps(HORZRES), pageHeight = dc->GetDeviceCaps(VERTRES);
  const SIZE size = info && info->m_bPreview ? SIZE{client.Width(), client.Height()}
                                             : PrintImageSize(pageWidth, pageHeight, ratio);
  BTCImageObject image;
  if (!RenderImage(image, int(std::max(size.cx, size.cy)), RGB(255, 255, 255))) return;
  BTCImageData* picture = image.GetObjectDataPtr();
  if (!picture || !picture->ConvertTo24BPP()) return;
  // The page rectangle follows the rendered picture's own proportions, so stretching does not
  // distort it.
  const double q = double(picture->GetHeight()) / picture->GetWidth();
  const int width = q < 1 ? pageWidth : int(pageHeight / q);
  const int height = q < 1 ? int(pageWidth * q) : pageHeight;
  const int left = (pageWidth - width) / 2, top = (pageHeight - height) / 2;
  picture->StretchToDC(*dc, RECT{left, top, left + width, top + height}, false);
}
