#pragma once
// The update download: the signed manifest first, then the package it names, hashed as it streams
// into a temporary file of the updates folder and kept (under its own name) only when its size and
// SHA-256 are the manifest's. It runs as a job on a worker thread that a window follows.
#include <atomic>
#include <functional>
#include <thread>

#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kelvora {

// The folder of downloaded update packages, in the user's data folder, with a trailing "/".
CString DameCarpetaActualizaciones();

// Downloads the update of producto for the running version. TRUE with the package's path; FALSE
// with the reason (the server's "@ERROR@" text, 2705 to 2708, 2718). Stops between pieces when
// detener is set; progreso gets the percentage received.
BOOL DescargarActualizacion(const CString& producto, const CString& versionActual, const CString& codigoProducto,
                            const CString& codigoInstalacion, CString& ruta, CString& error,
                            const std::atomic<bool>& detener, const std::function<void(int)>& progreso);

// The download as a job. The window gets the message with wParam kProgreso and the percentage in
// lParam as it goes, then once wParam kFin and the result (TRUE/FALSE) in lParam, after which
// Ruta() and Error() hold the outcome.
class CDescargaActualizacion {
 public:
  static constexpr WPARAM kProgreso = 0;
  static constexpr WPARAM kFin = 1;

  CDescargaActualizacion(HWND ventana, UINT mensaje) : m_ventana(ventana), m_mensaje(mensaje) {}
  ~CDescargaActualizacion();  // stops the download and waits for it
  CDescargaActualizacion(const CDescargaActualizacion&) = delete;
  CDescargaActualizacion& operator=(const CDescargaActualizacion&) = delete;

  // Starts the download of the program's update; FALSE when one is running.
  BOOL Iniciar(const CString& versionActual);
  // Asks the running download to stop; it ends with 2707.
  void Detener() { m_detener = true; }

  const CString& Ruta() const { return m_ruta; }
  const CString& Error() const { return m_error; }

 private:
  HWND m_ventana;
  UINT m_mensaje;
  std::atomic<bool> m_detener{false};
  std::atomic<bool> m_enCurso{false};
  CString m_ruta, m_error;
  std::thread m_hilo;
};

}  // namespace kelvora
