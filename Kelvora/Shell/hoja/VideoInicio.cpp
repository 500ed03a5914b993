#include "Kelvora/Shell/hoja/VideoInicio.h"

#include <cmath>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/hoja/DlgInfoVideo.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"

namespace kelvora {

void MostrarVideoInicio() {
  const kv::Profile& perfil = DamePerfilPrograma();
  const double noMostrar = nuConvertIntlStrToFlt(perfil.GetProfileString(kSeccionPerfil, kPerfilSinVideo, "0"));
  if (std::trunc(noMostrar) >= 1) return;
  CString clip(kArchivoVideo);
  clip.Replace('\\', '/');
  CDlgInfoVideo video;
  video.m_strVideo = kv::ProgramFolder() + clip;
  video.m_strTitulo = CargarCadenaServicio(IDS_TITULO_VIDEO);
  video.m_bNoMostrar = 0;
  if (video.DoModal() == IDOK && video.m_bNoMostrar) perfil.WriteProfileString(kSeccionPerfil, kPerfilSinVideo, "1");
}

}  // namespace kelvora
