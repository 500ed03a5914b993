// The text-format dialog and the image file dialog as the host calls them, each copying its
// answer into the caller's record or buffer only when it was confirmed and fits.
#include "OstrelaCAD/Engine/DialogoFormato.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/DlgSeleccionarFormato.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectImageFile.h"

namespace cad {
namespace {

EjecutorDialogoFormato g_ejecutor = &EjecutaDialogoFormato;
constexpr std::size_t kCampoFuente = sizeof tagLOGFORMDIBU::fuentePequena;

// A face field holds up to 32 characters, with no terminator when full.
CString LeeFuente(const char (&campo)[kCampoFuente]) {
  return CString(std::string_view(campo, strnlen(campo, kCampoFuente)));
}

// Cut to 31 characters so that a terminator always follows; the rest zero-filled.
void EscribeFuente(char (&campo)[kCampoFuente], const CString& fuente) {
  std::memset(campo, 0, kCampoFuente);
  std::memcpy(campo, fuente.GetString(), std::min<std::size_t>(std::size_t(fuente.GetLength()), kCampoFuente - 1));
}

}  // namespace

EjecutorDialogoFormato AsignaDialogoFormato(EjecutorDialogoFormato ejecutor) {
  const EjecutorDialogoFormato anterior = g_ejecutor;
  g_ejecutor = ejecutor;
  return anterior;
}

}  // namespace cad

KV_EXPORT int sgDialogoSeleccionarFormato(tagLOGFORMDIBU* formato) {
  return cad::Exportacion(0, [&](int& result) {
    if (!formato || !cad::g_ejecutor) return;
    char(*campos[3])[cad::kCampoFuente] = {&formato->fuentePequena, &formato->fuenteMediana, &formato->fuenteGrande};
    double* alturas[3] = {&formato->alturaPequena, &formato->alturaMediana, &formato->alturaGrande};
    short* colores[3] = {&formato->colorPequeno, &formato->colorMediano, &formato->colorGrande};
    cad::ValoresFormato valores;
    for (int i = 0; i < 3; ++i) {
      valores.fuentes[i] = cad::LeeFuente(*campos[i]);
      valores.alturas[i] = *alturas[i];
      valores.colores[i] = *colores[i];
    }
    valores.escala = formato->escala;
    if (!cad::g_ejecutor(valores)) return;
    for (int i = 0; i < 3; ++i) {
      cad::EscribeFuente(*campos[i], valores.fuentes[i]);
      *alturas[i] = valores.alturas[i];
      *colores[i] = valores.colores[i];
    }
    formato->escala = valores.escala;
    result = 1;
  });
}

KV_EXPORT int sgChooseImageFileNameDialog(char* ruta, const int& tamano) {
  return cad::Exportacion(0, [&](int& result) {
    if (!ruta || tamano <= 0) return;
    CString elegida;
    const HWND propietario = cad::g_motor ? cad::g_motor->m_hWndFrame : nullptr;
    if (!kv::SelectImageFile(elegida, cad::IDS_INSERTAR_IMAGEN, CWnd::FromHandle(propietario), cad::CadProfile())) return;
    // A path cut short would name another file: the caller's buffer stays as it was, and the user
    // is told which path did not fit.
    if (elegida.GetLength() >= tamano) {
      CString maximo;
      maximo.Format("%d", tamano - 1);
      AfxMessageBox(AfxFormatString2(cad::IDS_RUTA_DEMASIADO_LARGA, maximo, elegida), MB_ICONEXCLAMATION | MB_OK);
      return;
    }
    std::memset(ruta, 0, std::size_t(tamano));
    std::memcpy(ruta, elegida.GetString(), std::size_t(elegida.GetLength()));
    result = 1;
  });
}
