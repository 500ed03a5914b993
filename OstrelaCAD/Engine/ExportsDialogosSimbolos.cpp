// The symbol dialogs the host opens: choosing a symbol to insert.
#include <cstring>

#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Engine/TextoBuffer.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/SymbolInsertDialog.h"

using cad::g_motor;

namespace {

// Option bits of sgSeleccionarSimbolo: what the dialog hides.
constexpr unsigned long kOcultarCategorias = 0x1, kOcultarEscala = 0x2, kOcultarCapa = 0x4;

}  // namespace

KV_EXPORT int sgSeleccionarSimbolo(HWND owner, char* nombre, int tamano, double* escala, const unsigned short* categorias,
                                   int numeroCategorias, unsigned short categoria, unsigned long opciones) {
  return cad::Exportacion<int>(0, [&](int& r) {
    // nombre is both input and output: it brings the initial name and receives the chosen one, so
    // it must be writable for tamano characters.
    if (!g_motor || !nombre || tamano <= 0) return;
    CSymbolInsertDialog dialogo(*g_motor, CWnd::FromHandle(owner ? owner : g_motor->m_hWndFrame));
    // Declared after dialogo, so it is destroyed first, while the dialog it refers to still
    // exists.
    cad::DialogoMotorAbierto abierto(*g_motor, dialogo, true);
    if (!abierto.Abierto()) return;
    // The length is bounded by tamano because a name that fills the buffer may have no terminator.
    dialogo.m_nombre = CString(nombre, int(strnlen(nombre, std::size_t(tamano))));
    dialogo.m_escala = escala ? *escala : 1.0;
    dialogo.m_selector = categoria;
    if (categorias && numeroCategorias > 0) dialogo.m_categorias.assign(categorias, categorias + numeroCategorias);
    dialogo.m_ocultarCategorias = (opciones & kOcultarCategorias) != 0;
    // Without an output pointer a chosen scale could not be returned, so the field is hidden even
    // if the option bit is clear.
    dialogo.m_ocultarEscala = !escala || (opciones & kOcultarEscala);
    dialogo.m_ocultarCapa = (opciones & kOcultarCapa) != 0;
    // Leaving by anything but OK answers 0, with nombre and escala untouched.
    if (dialogo.DoModal() != IDOK) return;
    cad::CopiaTextoBuffer(nombre, tamano, dialogo.m_nombre.GetString());
    if (escala) *escala = dialogo.m_escala;
    r = 1;
  });
}
