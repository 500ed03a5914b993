/*
 * Records frames of a window into an AVI file, raw or coded as JPEG. SetupFromWindow fixes the
 * frame size and EnsureAviExtension the name; both belong before Open, which takes size, name and
 * frame rate as they stand. AddFrame then passes pictures of the exact size to WriteFrame, and
 * Close commits the file.
 */
#include "OstrelaBIM/Render/AviWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/Styles.h"
#include "Platform/Ui/Window.h"
#include "Platform/Video/AviStreamWriter.h"

namespace {

// The error codes the recording answers, as the video library of the system numbers them.
constexpr LONG kAviErrorMemory = LONG(0x80044067);
constexpr LONG kAviErrorFileWrite = LONG(0x8004406C);
constexpr LONG kAviErrorFileOpen = LONG(0x8004406D);
constexpr LONG kAviErrorBadFormat = LONG(0x80044066);

constexpr int kClientInset = 4;

// Full frames as they come, or each one coded as a JPEG picture.
bool EncodeMotionJpeg(const BYTE* pixels, int width, int height, DWORD quality, std::vector<BYTE>& jpeg) {
  auto picture = std::make_unique<BTCImageData>();
  if (!picture->Create(width, height, 24)) return false;
  const std::size_t stride = std::size_t(picture->GetBytesPerLine());
  // Frames arrive bottom row first, so the copy reverses the rows. One stride serves both sides:
  // widths are multiples of 4, so a row of 3 bytes a pixel needs no padding.
  for (int row = 0; row < height; ++row)
    std::memcpy(picture->GetBits() + std::size_t(row) * stride, pixels + std::size_t(height - 1 - row) * stride, stride);
  BTCImageObject image;
  image.Attach(std::move(picture));
  // The chosen quality counts in hundredths of a percent: 7500 gives 75, while 0 is raised to 1
  // and anything above 10000 is held at 100.
  return image.SaveToMemory(jpeg, BTCODEC_JPEG, std::clamp(int(quality / 100), 1, 100));
}

}  // namespace

CAviWriter::CAviWriter() = default;
// Defined here, where AviStreamWriter is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
CAviWriter::~CAviWriter() = default;

DWORD CAviWriter::ImageSize() const { return DWORD((24 * m_width + 31) / 32 * 4 * m_height); }

void CAviWriter::SetupFromWindow(CWnd* window, bool doubleHeight) {
  RECT r{};
  window->GetClientRect(&r);
  if (!(window->GetExStyle() & WS_EX_CLIENTEDGE)) {
    r.left += kClientInset;
    r.top += kClientInset;
    r.right -= kClientInset;
    r.bottom -= kClientInset;
  }
  // Doubling follows the inset and precedes the cut to 4. A client area of 647 x 487 without an
  // edge shrinks to 639 x 479; doubled it is 958 high, and the frame becomes 636 x 956.
  if (doubleHeight) r.bottom += r.bottom - r.top;
  m_width = std::max(0, int(r.right - r.left) / 4 * 4);
  m_height = std::max(0, int(r.bottom - r.top) / 4 * 4);
  m_captureRect = {r.left, r.top, r.left + m_width, r.top + m_height};
}

void CAviWriter::EnsureAviExtension() {
  const int length = m_fileName.GetLength();
  if (length < 4 || m_fileName.Right(4).CompareNoCase(".avi") != 0) m_fileName += ".avi";
}

int CAviWriter::Open(CWnd* parent) {
  m_lastError = "Ok";
  if (!AVISaveOptions(parent, m_options)) return 1;
  // A window too small for the inset and the cut ends up with a side of 0 and is refused here.
  if (m_width <= 0 || m_height <= 0) {
    m_lastError = "AVI Stream creation failed. Check Bitmap info.";
    return kAviErrorBadFormat;
  }
  const kv::AviVideoFormat format{m_width, m_height, m_options.fccHandler == kAviMotionJpeg ? kv::kAviMjpg : 0u,
                                  std::uint32_t(std::max(1, m_frameRate))};
  auto file = std::make_unique<kv::AviStreamWriter>(m_fileName, format);
  if (!file->IsOpen()) {
    const bool memory = file->Error() == ENOMEM;
    m_lastError.Format("AVI Engine failed to initialize. Check filename %s.", static_cast<const char*>(m_fileName));
    m_lastError += memory ? "The file could not be opened because of insufficient memory."
                          : "A disk error occurred while opening the file.";
    return memory ? kAviErrorMemory : kAviErrorFileOpen;
  }
  // Stored only after a successful opening, so a non-null m_file means that frames can be written.
  m_file = std::move(file);
  m_frameNumber = 0;
  return 0;
}

LONG CAviWriter::WriteFrame(const BYTE* pixels) {
  if (!m_file) return kAviErrorFileWrite;
  bool written;
  if (m_options.fccHandler == kAviMotionJpeg) {
    std::vector<BYTE> jpeg;
    written = EncodeMotionJpeg(pixels, m_width, m_height, m_options.dwQuality, jpeg) && m_file->WriteFrame(jpeg);
  } else {
    written = m_file->WriteFrame({pixels, ImageSize()});
  }
  if (!written) return kAviErrorFileWrite;
  // Counts written frames only; a failed one leaves the number unchanged.
  ++m_frameNumber;
  return 0;
}

void CAviWriter::AddFrame(const std::vector<BYTE>& bgr) {
  // WriteFrame reads ImageSize bytes without knowing the length of the buffer, so a picture of
  // another size is dropped here.
  if (bgr.size() == ImageSize()) WriteFrame(bgr.data());
}

bool CAviWriter::Close() {
  if (!m_file) return false;
  const bool written = m_file->Commit();
  // Released even when the commit fails, so a second Close returns false and later frames are
  // refused.
  m_file.reset();
  return written;
}
