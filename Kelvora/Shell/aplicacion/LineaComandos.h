#pragma once
// The program's command line: switches ("/name" or "-name") with the value that follows them, and
// the first plain argument as the project to open. On this system a path starts with "/" too: an
// argument that names a file or holds a second "/" is a path, never a switch.
#include <map>

#include "Platform/Core/String.h"

class CCommandLineInfoEx {
 public:
  // One argument; switches come without their leading "/" or "-".
  void ParseParam(const CString& argumento, bool esSwitch, bool ultimo);
  // Every argument after the program's name, in order.
  void Analizar(int argc, const char* const* argv);

  std::map<CString, CString> m_mapParametros;  // switch name to its value ("TRUE" until one follows)
  CString m_strUltimoParametro;  // the switch still waiting for its value
  CString m_strFileName;         // the first plain argument, as a full path: the file to open
};
