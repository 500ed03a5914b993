#pragma once
// COstrelaCAD: the library's application object. Loading the library creates the one engine
// bound to the host's windows; unloading deletes it.
#include "Platform/Core/String.h"

class CDatosGraficos;

class COstrelaCAD {
 public:
  virtual ~COstrelaCAD() = default;

  // Library load: profile, engine, help file path, language library. FALSE without an engine.
  virtual BOOL InitInstance();
  // The idle refresh: the property bar's command states follow the last changes.
  virtual BOOL OnIdle(LONG count);
  // Library unload: the engine goes. No export may be called afterwards.
  virtual int ExitInstance();

  CString m_helpFilePath;
  // Runs of OnIdle so far (the refresh rule of the counting exports is observable through it).
  int m_idleRuns = 0;
};

// The one application object of the library.
COstrelaCAD& CadApp();

namespace cad {
// The engine every export works on; null before InitInstance and after ExitInstance.
extern CDatosGraficos* g_motor;
}  // namespace cad
