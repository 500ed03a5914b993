#pragma once
// A recording of the 3D view into an AVI file: the view gives it one frame after each painting,
// from the capture rectangle, as full 24-bit frames or Motion JPEG as the user chose. The file
// appears at its name when the recording is closed; until then an older file stays.
#include <memory>

#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/AviSaveOptions.h"

namespace kv {
class AviStreamWriter;
}

class CAviWriter : public CVideoFrameSink {
 public:
  CAviWriter();
  ~CAviWriter() override;

  // The capture rectangle := the window's client area, 4 pixels in on every side unless the window
  // has a client edge, its bottom moved down by its height in stereo (both pictures stacked), and
  // its sides cut to multiples of 4.
  void SetupFromWindow(CWnd* window, bool doubleHeight);
  // Appends ".avi" unless the name already ends so (in any case).
  void EnsureAviExtension();
  // Asks for the compressor and starts the file: 0, 1 when the user cancels, or a negative error
  // with the last error text saying why.
  int Open(CWnd* parent);
  // Writes one frame of image size bytes (rows bottom-up, blue, green, red, padded to 4 bytes)
  // as a key frame; 0, or a negative error. Failed frames are not reported: recording goes on.
  LONG WriteFrame(const BYTE* pixels);
  // Ends the recording and puts the file at its name; false when it could not be written.
  bool Close();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  DWORD ImageSize() const;

  RECT CaptureRect() const override { return m_captureRect; }
  void AddFrame(const std::vector<BYTE>& bgr) override;

  CString m_fileName = "Untitled.avi";
  int m_frameRate = 30;
  CString m_lastError;
  int m_frameNumber = 0;
  AVICOMPRESSOPTIONS m_options;

 private:
  int m_width = 0;
  int m_height = 0;
  RECT m_captureRect{};
  std::unique_ptr<kv::AviStreamWriter> m_file;
};
