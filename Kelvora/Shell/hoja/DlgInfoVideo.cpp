/*
 * Fills in the caption and starts the clip as the dialog initialises, or ends it through OnOK.
 */
#include "Kelvora/Shell/hoja/DlgInfoVideo.h"

#include "Kelvora/Shell/res/Recursos.h"
#include "Platform/Ui/DataExchange.h"

namespace {

constexpr UINT kPrimerFotograma = 0;
// To an animation control this means the clip's last frame, and a repeat count of -1 means
// endless.
constexpr UINT kUltimoFotograma = 0xFFFF;
constexpr UINT kSinFin = UINT(-1);

}  // namespace

CDlgInfoVideo::CDlgInfoVideo(CWnd* parent) : CDialogEx(IDD_INFO_VIDEO, parent) {}

void CDlgInfoVideo::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_INFO_VIDEO_CLIP, m_animacion);
  DDX_Check(dx, IDC_INFO_VIDEO_NO_MOSTRAR, m_bNoMostrar);
}

BOOL CDlgInfoVideo::OnInitDialog() {
  // Attaches m_animacion to its control through DoDataExchange, so it must precede Open.
  CDialogEx::OnInitDialog();
  SetWindowText(m_strTitulo);
  if (m_animacion.Open(m_strVideo.GetString())) m_animacion.Play(kPrimerFotograma, kUltimoFotograma, kSinFin);
  else OnOK();  // the caller's handling of the check box runs on its preset value
  return TRUE;
}
