#include "OstrelaBIM/Render/AviWriter.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewDocument.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kRecordingFrameRate = 10;
constexpr char kVideoFilter[] = "Video para Windows (*.avi)|*.avi||";

}  // namespace

// An older file of the chosen name stays until the new recording is closed: the writer writes a
// temporary file and renames it then, so a cancelled compressor or a failed start loses nothing.
int CIGView::ToggleVideoRecording() {
  if (m_videoWriter) {
    CloseVideoWriter();
    Repaint();
    if (::MessageBox(m_hWnd, "Vídeo grabado correctamente. ¿ Desea visualizarlo ahora ?", nullptr,
                     MB_YESNO | MB_ICONQUESTION) == IDYES)
      kv::OpenWithDesktop(m_videoPath);
    return 1;
  }
  CFileDialog dialog(FALSE, "avi", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kVideoFilter, this);
  if (dialog.DoModal() != IDOK) return 1;
  m_videoPath = dialog.GetPathName();
  if (!OpenVideoWriter()) return 0;
  Repaint();
  return 1;
}

bool CIGView::OpenVideoWriter() {
  m_videoWriter = std::make_unique<CAviWriter>();
  m_videoWriter->m_frameRate = kRecordingFrameRate;
  m_videoWriter->SetupFromWindow(this, false);
  m_videoWriter->m_fileName = m_videoPath;
  m_videoWriter->EnsureAviExtension();
  m_videoPath = m_videoWriter->m_fileName;
  if (m_videoWriter->Open(this) != 0) {
    CloseVideoWriter();
    return false;
  }
  StartVideoCapture(m_videoWriter.get());
  return true;
}

void CIGView::CloseVideoWriter() {
  StopVideoCapture();
  if (m_videoWriter) m_videoWriter->Close();
  m_videoWriter.reset();
}

void CViewDocument::ToggleVideoRecording(CIGView& view) { view.ToggleVideoRecording(); }
