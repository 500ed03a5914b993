#pragma once
// What the database needs from around it, behind small interfaces: the check-list log of an
// import, progress with cancel, and messages and Yes/No questions to the user. The library
// object fills them in; without it, messages go to the standard error and questions get No.
#include <memory>

#include "Platform/Core/String.h"

namespace fie {

class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Escribe(const CString& text) = 0;
};

class IProgreso {
 public:
  virtual ~IProgreso() = default;
  virtual void Posicion(double percent) = 0;
  // Pumps waiting messages; gives (and clears) a confirmed cancel request.
  virtual bool TomaCancelacion() = 0;
};

class IAvisos {
 public:
  virtual ~IAvisos() = default;
  virtual void Muestra(const CString& text) = 0;
  virtual bool PreguntaSiNo(const CString& text) = 0;
  // A progress display with the caption and file label; null when none can be shown.
  virtual std::unique_ptr<IProgreso> CreaProgreso(const char* caption, const CString& file) = 0;
};

IAvisos& Avisos();
// Installs other services (null goes back to the defaults); the caller keeps ownership.
void AsignaAvisos(IAvisos* avisos);

// The library-wide show-progress switch: off, progress displays show and pump nothing.
extern int mostrarProgreso;

}  // namespace fie
