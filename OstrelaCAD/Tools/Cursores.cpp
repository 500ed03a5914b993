#include "OstrelaCAD/Tools/Cursores.h"

#include <map>
#include <string>

#include "Platform/Core/Embedded.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"

HCURSOR CargaCursor(int recurso) {
  static std::map<int, HCURSOR> cargados;
  if (const auto it = cargados.find(recurso); it != cargados.end()) return it->second;
  const std::string ruta = "res/cursors/" + std::to_string(recurso) + ".png";
  HCURSOR cursor = CreateCursorFromPng(kv::FindEmbedded("OstrelaCAD", ruta), POINT{kPuntoActivoCursor, kPuntoActivoCursor});
  if (!cursor) {
    CWinApp* app = AfxGetApp();
    return app ? app->LoadStandardCursor(IDC_ARROW) : nullptr;
  }
  cargados.emplace(recurso, cursor);
  return cursor;
}
