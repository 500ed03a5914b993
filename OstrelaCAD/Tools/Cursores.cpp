#include "OstrelaCAD/Tools/Cursores.h"

#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"

HCURSOR CargaCursor(int recurso) {
  if (HCURSOR cursor = LoadEmbeddedCursor("OstrelaCAD", recurso, POINT{kPuntoActivoCursor, kPuntoActivoCursor}))
    return cursor;
  CWinApp* app = AfxGetApp();
  return app ? app->LoadStandardCursor(IDC_ARROW) : nullptr;
}
