// The exports that write texts: single-line ones at a point with the current text properties or an
// explicit font, centred, and placed at another entity by its position code; multiline ones. Each
// hands its arguments to the engine's text creation. Runs of texts can hold the measuring context.
#include "OstrelaCAD/Engine/ContextoMedida.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Fuentes.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

using cad::g_motor;

namespace {

constexpr LONG kPesoNegrita = 700;

// The font and effects of the text tool's template (the current text properties): bold only at
// weight 700, each other effect only at 1.
struct PropiedadesTexto {
  // Held as a string of its own, not as a pointer into the template, so the name lasts as long as
  // this struct does.
  CString fuente;
  bool negrita = false;
  BYTE cursiva = 0, subrayado = 0, tachado = 0;
  DWORD flags = 0;

  // An empty name becomes null, so "no font" reaches the engine in one form. The pointer leads
  // into fuente: keep the struct alive until the call that uses it returns.
  const char* Fuente() const { return fuente.IsEmpty() ? nullptr : fuente.GetString(); }
  // CreaTextoEnEntidad takes the effects as one bit mask, while CreaTexto takes them one by one.
  // This packs the same four fields for the former.
  int Efectos() const {
    return (negrita ? cad::kEfectoNegrita : 0) | (cursiva ? cad::kEfectoCursiva : 0) |
           (subrayado ? cad::kEfectoSubrayado : 0) | (tachado ? cad::kEfectoTachado : 0);
  }
};

PropiedadesTexto PropiedadesActuales(const CDatosGraficos& motor) {
  PropiedadesTexto p;
  // Without a template the defaults stay: no font name, no effects and flags 0.
  if (const PlantillaTexto* plantilla = motor.DamePlantillaTextoActual()) {
    p.fuente = plantilla->nombreFuente;
    // An equality, not a threshold: weights 600 and 900 both give negrita false.
    p.negrita = plantilla->peso == kPesoNegrita;
    // The comparisons also reduce the fields to 0 or 1, so a stored 2 counts as off.
    p.cursiva = plantilla->cursiva == 1, p.subrayado = plantilla->subrayado == 1, p.tachado = plantilla->tachado == 1;
    p.flags = plantilla->flags;
  }
  return p;
}

// A guarded text export: crea() runs the engine's operation.
template <typename Crea>
DWORD CreaTextoExportado(Crea&& crea) {
  // The result starts at 0 and stays so without an engine. crea is not called then, which is why
  // it receives the engine by reference.
  return cad::Exportacion<DWORD>(0, [&](DWORD& resultado) {
    if (g_motor) resultado = crea(*g_motor);
  });
}

DWORD CreaTextoActual(double x, double y, int justificacion, const char* texto, double altura, double angulo) {
  return CreaTextoExportado([&](CDatosGraficos& motor) {
    // Read on every call, so a change to the template shows in the next text. The local p also
    // keeps the font name alive while CreaTexto runs.
    const PropiedadesTexto p = PropiedadesActuales(motor);
    return motor.CreaTexto({x, y, 0, 1}, justificacion, texto, p.Fuente(), p.negrita, p.cursiva, p.subrayado,
                           p.tachado, altura, angulo);
  });
}

DWORD CreaTextoDado(double x, double y, int justificacion, const char* texto, double altura, double angulo,
                    const char* fuente, int negrita, int cursiva, int subrayado, int tachado) {
  return CreaTextoExportado([&](CDatosGraficos& motor) {
    // Any non-zero negrita means bold, but the other three are cut to a byte: 1 stays 1, while 256
    // would arrive as 0. Pass values from 0 to 255.
    return motor.CreaTexto({x, y, 0, 1}, justificacion, texto, fuente, negrita != 0, BYTE(cursiva), BYTE(subrayado),
                           BYTE(tachado), altura, angulo);
  });
}

}  // namespace

KV_EXPORT_CPP DWORD sgTexto(double x, double y, const char* texto, double altura, double angulo) {
  // This overload has no justification argument, so the text is left-justified; the next one lets
  // the caller choose.
  return CreaTextoActual(x, y, cad::kJustificacionIzquierda, texto, altura, angulo);
}

KV_EXPORT_CPP DWORD sgTexto(const double& x, const double& y, const int& justificacion, const char* texto,
                            const double& altura, const double& angulo) {
  return CreaTextoActual(x, y, justificacion, texto, altura, angulo);
}

KV_EXPORT_CPP DWORD sgTextoEx(double x, double y, const char* texto, double altura, double angulo, const char* fuente,
                              int negrita, int cursiva, int subrayado, int tachado) {
  // The font and effects come from the caller here, so the text tool's template is not consulted.
  return CreaTextoDado(x, y, cad::kJustificacionIzquierda, texto, altura, angulo, fuente, negrita, cursiva,
                       subrayado, tachado);
}

KV_EXPORT_CPP DWORD sgTextoEx(const double& x, const double& y, const int& justificacion, const char* texto,
                              const double& altura, const double& angulo, const char* fuente, const int& negrita,
                              const int& cursiva, const int& subrayado, const int& tachado) {
  return CreaTextoDado(x, y, justificacion, texto, altura, angulo, fuente, negrita, cursiva, subrayado, tachado);
}

KV_EXPORT DWORD sgTextoCentrado(double x, double y, const char* texto, double altura, double angulo) {
  return CreaTextoExportado([&](CDatosGraficos& motor) {
    const PropiedadesTexto p = PropiedadesActuales(motor);
    // The argument order differs from CreaTexto: the angle comes before the font and the height
    // comes last. Both are doubles, so swapping them would still compile.
    return motor.CreaTextoCentrado({x, y, 0, 1}, texto, angulo, p.Fuente(), p.negrita, p.cursiva, p.subrayado,
                                   p.tachado, altura);
  });
}

KV_EXPORT_CPP DWORD sgTexto(DWORD id, const char* texto, double altura, int codigo) {
  return CreaTextoExportado([&](CDatosGraficos& motor) {
    const PropiedadesTexto p = PropiedadesActuales(motor);
    // The template supplies the font, the effects as a mask and the flags. No draw properties are
    // passed, unlike in the overload below, where the caller supplies them.
    return motor.CreaTextoEnEntidad(id, texto, altura, codigo, p.Fuente(), p.Efectos(), nullptr, p.flags);
  });
}

KV_EXPORT_CPP DWORD sgTexto(const DWORD& id, const char* texto, const double& altura, const int& codigo,
                            const char* fuente, const int& efectos, const tagLOGDRAWPROP* propiedades,
                            const DWORD& flags) {
  return CreaTextoExportado([&](CDatosGraficos& motor) {
    // Nothing is taken from the template: font, effects, draw properties and flags go on exactly
    // as given.
    return motor.CreaTextoEnEntidad(id, texto, altura, codigo, fuente, efectos, propiedades, flags);
  });
}

KV_EXPORT DWORD sgMTexto(const double* punto, const double& ancho, const int& justificacion,
                         const int& justificacionVertical, const char* texto, const double& altura,
                         const double& angulo, const char* fuente, const int& efectos,
                         const tagLOGDRAWPROP* propiedades, const DWORD& flags) {
  return CreaTextoExportado([&](CDatosGraficos& motor) -> DWORD {
    // The point must hold three doubles and its z is kept, whereas the single-line exports that
    // take x and y place their text at z 0.
    if (!punto) return 0;
    return motor.CreaMTexto({punto[0], punto[1], punto[2], 1}, ancho, justificacion, justificacionVertical, texto,
                            altura, angulo, fuente, efectos, propiedades, flags);
  });
}

KV_EXPORT void sgRetenContextoMedida(int retener) {
  // Any non-zero value asks to hold the context and 0 passes false. The call is static, so it does
  // not depend on g_motor.
  cad::ExportacionSinResultado([&] { CContextoMedida::Retener(retener != 0); });
}
