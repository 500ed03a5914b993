// The exports of the symbol library: walking it, reading and changing a symbol, its picture and
// .sbl files.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "Platform/Gdi/DC.h"

using cad::g_motor;

namespace {

// Gives callers the engine's symbol library, mostly by symbol id and in places by name or
// category. Simbolo covers a missing engine as well as the lookup, so the exports built on it need
// one null test before they read or change the symbol in place. A walk starts with
// sgDamePrimerSimbolo and goes on by passing the last id to sgDameSiguienteSimbolo. Work on the
// drawing, such as making a block or drawing the table of blocks, is handed to the engine.
CSimbolo* Simbolo(DWORD id) { return g_motor ? g_motor->BuscarSimboloPorId(id) : nullptr; }

// A symbol's text into the caller's buffer: 1, or 0 for a missing symbol.
template <typename Texto>
int CopiaTextoSimbolo(DWORD id, char* buffer, int tamano, Texto texto) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (const CSimbolo* simbolo = Simbolo(id)) {
      // texto picks the field and returns a reference to it, so GetString points into the symbol's
      // own string while it is copied.
      cad::CopiaTextoBuffer(buffer, tamano, texto(*simbolo).GetString());
      r = 1;
    }
  });
}

}  // namespace

KV_EXPORT int sgDameNumeroSimbolos() {
  return cad::Exportacion<int>(0, [](int& r) { r = g_motor ? int(g_motor->m_simbolos.size()) : 0; });
}

KV_EXPORT DWORD sgDamePrimerSimbolo() {
  return cad::Exportacion<DWORD>(0, [](DWORD& r) {
    // The library may be empty, and front() is undefined then; the answer in that case is 0.
    if (g_motor && !g_motor->m_simbolos.empty()) r = g_motor->m_simbolos.front()->m_id;
  });
}

KV_EXPORT DWORD sgDameSiguienteSimbolo(DWORD id) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& r) { r = g_motor ? g_motor->DameSiguienteSimbolo(id) : 0; });
}

KV_EXPORT int sgBuscaPrimerSimbolo(unsigned short categoria, char* nombre, int tamano) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (!g_motor) return;
    // The first match in library order ends the search, so later symbols of the category are not
    // reported. When none matches, nombre is left untouched and the result stays 0.
    for (const auto& simbolo : g_motor->m_simbolos)
      if (simbolo->m_categoria == categoria) {
        cad::CopiaTextoBuffer(nombre, tamano, simbolo->m_nombre);
        r = 1;
        return;
      }
  });
}

KV_EXPORT DWORD sgGetIdSimbolo(const char* nombre) {
  return cad::Exportacion<DWORD>(0, [&](DWORD& r) {
    // The conditional binds more loosely than &&, so the search runs only when there are both an
    // engine and a name.
    if (const CSimbolo* simbolo = g_motor && nombre ? g_motor->BuscarSimbolo(nombre) : nullptr) r = simbolo->m_id;
  });
}

KV_EXPORT int sgDameExtensionSimbolo(const char* nombre, double* ancho, double* alto) {
  return cad::Exportacion<int>(0, [&](int& r) {
    const CSimbolo* simbolo = g_motor && nombre ? g_motor->BuscarSimbolo(nombre) : nullptr;
    if (!simbolo) return;
    // Both sizes are optional; with two null pointers the call just tells whether the symbol
    // exists.
    if (ancho) *ancho = simbolo->Ancho();
    if (alto) *alto = simbolo->Alto();
    r = 1;
  });
}

KV_EXPORT int sgDameNombreSimbolo(DWORD id, char* nombre, int tamano) {
  // The return type is spelled out because a lambda without it would return the CString by value
  // and make a temporary copy.
  return CopiaTextoSimbolo(id, nombre, tamano, [](const CSimbolo& s) -> const CString& { return s.m_nombre; });
}

KV_EXPORT int sgDameDatosAdjuntosSimbolo(DWORD id, char* datos, int tamano) {
  return CopiaTextoSimbolo(id, datos, tamano, [](const CSimbolo& s) -> const CString& { return s.m_datosAdjuntos; });
}

KV_EXPORT int sgGetClaveSimbolo(DWORD id, char* clave, int tamano) {
  return CopiaTextoSimbolo(id, clave, tamano, [](const CSimbolo& s) -> const CString& { return s.m_clave; });
}

KV_EXPORT int sgSetClaveSimbolo(DWORD id, const char* clave) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (CSimbolo* simbolo = Simbolo(id)) {
      // A null clave is stored as an empty text and still answers 1; the 0 is kept for a missing
      // symbol.
      simbolo->m_clave = clave ? clave : "";
      r = 1;
    }
  });
}

KV_EXPORT int sgDamePuntoBaseSimbolo(DWORD id, double* x, double* y) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (const CSimbolo* simbolo = Simbolo(id)) {
      // Either coordinate may be skipped with a null pointer, and the result is 1 all the same.
      if (x) *x = simbolo->m_base.x;
      if (y) *y = simbolo->m_base.y;
      r = 1;
    }
  });
}

KV_EXPORT int sgDameCategoriaSimbolo(DWORD id, unsigned short* categoria) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (const CSimbolo* simbolo = Simbolo(id)) {
      if (categoria) *categoria = simbolo->m_categoria;
      r = 1;
    }
  });
}

KV_EXPORT int sgCambiaCategoriaSimbolo(DWORD id, unsigned short categoria) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (CSimbolo* simbolo = Simbolo(id)) {
      simbolo->m_categoria = categoria;
      r = 1;
    }
  });
}

KV_EXPORT int sgBorraSimbolosCategoria(unsigned short categoria) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (g_motor) r = g_motor->BorrarSimbolosCategoria(categoria);
  });
}

KV_EXPORT int sgDameNumeroPuntosConexionSimbolo(DWORD id) {
  return cad::Exportacion<int>(0, [&](int& r) {
    // A 0 can mean a symbol without connection points or an id that is not found.
    if (const CSimbolo* simbolo = Simbolo(id)) r = simbolo->NumeroPuntosConexion();
  });
}

KV_EXPORT int sgDamePuntoConexion3DSimbolo(DWORD id, int indice, double* xyz) {
  return cad::Exportacion<int>(0, [&](int& r) {
    const CSimbolo* simbolo = Simbolo(id);
    // indice counts from 0: with 3 points, 0 to 2 are accepted and 3 answers 0. The test for
    // negative values has to come before the cast below, which would turn -1 into a huge index.
    if (!simbolo || !xyz || indice < 0 || indice >= simbolo->NumeroPuntosConexion()) return;
    const CPunto& p = *simbolo->m_puntos[std::size_t(indice)];
    // xyz must have room for three doubles, and it is written only after all the tests have
    // passed.
    xyz[0] = p.m_x;
    xyz[1] = p.m_y;
    xyz[2] = p.m_z;
    r = 1;
  });
}

KV_EXPORT int sgIsSimboloEnPoligono(DWORD id, double x, double y, double escalaX, double escalaY, double rotacion,
                                    const double* poligono, int vertices) {
  return cad::Exportacion<int>(0, [&](int& r) {
    // The engine takes the rotation before the two scales, while this export receives it after
    // them. All three are doubles, so a swapped order would compile without a warning.
    if (g_motor) r = g_motor->SimboloEnPoligono(id, x, y, rotacion, escalaX, escalaY, poligono, vertices);
  });
}

// The caller owns the bitmap (delete CBitmap::FromHandle of it).
KV_EXPORT HBITMAP sgCreaBitmapSimbolo(const DWORD& id, const int& ancho, const int& alto, const int& margen,
                                      const unsigned long& color, const unsigned long& flags) {
  return cad::Exportacion<HBITMAP>(nullptr, [&](HBITMAP& r) {
    CSimbolo* simbolo = Simbolo(id);
    std::unique_ptr<CBitmap> bitmap =
        simbolo ? simbolo->CrearBitmap(ancho, alto, margen, COLORREF(color), DWORD(flags)) : nullptr;
    // A missing symbol and a bitmap that could not be made both end here, with a null handle.
    if (!bitmap) return;
    // release() gives up the CBitmap without destroying it. If the pointer kept it, its destructor
    // would delete the GDI bitmap on return and the caller would receive a dead handle.
    r = bitmap.release()->GetSafeHandle();
  });
}

// Right of the drawing by a tenth of its width, level with its bottom.
KV_EXPORT int sgDrawBlockDefsTable() {
  return cad::ExportacionContada<int>(0, [](int& r) {
    if (!g_motor) return;
    // The zeros put the table at the origin if the call below leaves the extents alone.
    double e[4] = {0, 0, 0, 0};
    g_motor->CalculaExtensionEntidadesDibujo(e);
    constexpr double kSeparacionTabla = 0.1;
    // e[0] and e[2] are the left and right edges and e[3] the bottom: a drawing from 0 to 200 puts
    // the table at x = 200 + 0.1 * 200 = 220.
    r = g_motor->DibujarTablaBloques(e[2] + kSeparacionTabla * (e[2] - e[0]), e[3]);
  });
}

KV_EXPORT_CPP DWORD sgConvertirSeleccionEnBloque(const unsigned long& /*extra*/) {
  return cad::ExportacionContada<DWORD>(0, [](DWORD& r) {
    if (g_motor) r = g_motor->ConvertirSeleccionEnBloque();
  });
}

KV_EXPORT_CPP DWORD sgConvertirEnBloque(const std::vector<DWORD>& ids, const CString& nombre, const CString& datos,
                                        const double* punto, const unsigned short& categoria) {
  return cad::ExportacionContada<DWORD>(0, [&](DWORD& r) {
    // punto must hold three doubles; the fourth coordinate is filled in as 1. A null punto answers
    // 0 and converts nothing.
    if (g_motor && punto) r = g_motor->ConvertirEnBloque(ids, nombre, datos, {punto[0], punto[1], punto[2], 1}, categoria);
  });
}

KV_EXPORT int sgImportaSBL(const char* path) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (g_motor && path) r = g_motor->ImportarSBL(path);
  });
}

KV_EXPORT int sgExportaSBL(const char* path) {
  return cad::Exportacion<int>(0, [&](int& r) {
    if (g_motor && path) r = g_motor->ExportarSBL(path);
  });
}

KV_EXPORT int sgIsBlockDefEditMode() {
  return cad::ExportacionContada<int>(0, [](int& r) { r = g_motor ? g_motor->m_modoEdicionBloques : 0; });
}

KV_EXPORT int sgSetBlockDefEditMode(const int& activar) {
  return cad::ExportacionContada<int>(0, [&](int& r) {
    // Any nonzero value reaches the engine as 1.
    if (g_motor) r = g_motor->ModoEdicionBloques(activar ? 1 : 0);
  });
}
