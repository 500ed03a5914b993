// The edits of texts, labels and multiline texts by id (reading, string, face, height,
// justification, effects, fit) and of the dimension style of dimensions and pointers. Each
// follows the edit sequence; an unchanged value answers without filing anything.
#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/EdicionEntidad.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/OstrelaCAD.h"

using cad::EditaEntidad;
using cad::g_motor;
using cad::kEditar;

namespace {

// Changes text entities and dimension styles by id through EditaEntidad, which receives the steps
// to follow the edit, a check and the change. The check answers kEditar to let the change run, or
// another value that becomes the result. EditaTexto narrows this to CTexto and refreshes the
// extents after each change, while the edits that CEntidad offers itself are called on the entity
// directly.
constexpr unsigned kTrasEditarTexto = cad::kTrasEdicionAviso | cad::kTrasEdicionMarco;
// Passed as the justification, this value keeps the current one; other values are compared and
// stored.
constexpr DWORD kMantenerJustificacion = 0xFFFFFFFF;
constexpr LONG kPesoNegrita = 700;

// Null for an entity that is not a CTexto or derived from it, which is how EditaTexto refuses it
// with 0.
CTexto* Texto(CEntidad& e) { return dynamic_cast<CTexto*>(&e); }

// An edit of a CTexto (or derived) only; `igual` answers the result when nothing would change.
template <typename Igual, typename Cambio>
int EditaTexto(DWORD id, Igual&& igual, Cambio&& cambio) {
  return EditaEntidad(
      id, kTrasEditarTexto,
      [&](CEntidad& e) {
        CTexto* texto = Texto(e);
        return !texto ? 0 : igual(*texto);
      },
      [&](CEntidad& e) {
        // The pointer cannot be null here, because the change runs only after the check above has
        // found a CTexto.
        cambio(*Texto(e));
        // The extents are computed last, since the change may have altered the string, the height
        // or the justification.
        e.ActualizarExtension();
        return 1;
      });
}

bool Activo(LONG valor) { return valor != 0; }

}  // namespace

KV_EXPORT int sgEnsureTextReading(DWORD id) {
  // A 0 from the check covers both an entity that is no text and a text that already reads
  // properly.
  return EditaEntidad(
      id, cad::kTrasEdicionNada, [](CEntidad& e) { return e.EsTexto() && !e.EsLegible() ? kEditar : 0; },
      [](CEntidad& e) { return e.HacerLegible(); });
}

KV_EXPORT_CPP int sgCambiaTexto(DWORD id, const char* texto) {
  // A null texto counts as an empty string, so it clears the text.
  const CString nuevo(texto ? texto : "");
  return EditaEntidad(
      id, kTrasEditarTexto, [&](CEntidad& e) { return e.TextoIgual(nuevo) ? 0 : kEditar; },
      [&](CEntidad& e) { return e.CambiarTexto(nuevo) ? 1 : 0; });
}

KV_EXPORT_CPP int sgCambiaTexto(DWORD id, const char* texto, const double& altura, const char* fuente,
                                const DWORD& justificacion, tagLOGDRAWPROP* props, const DWORD& ponerFlags,
                                const DWORD& quitarFlags) {
  const CString nuevo(texto ? texto : ""), cara(fuente ? fuente : "");
  return EditaTexto(
      id,
      [&](const CTexto& t) {
        // Every part must match for the edit to be skipped; a null props and
        // kMantenerJustificacion count as matching. Flags match when all bits to set are on and
        // all bits to clear are off: with m_flags 5, setting 4 and clearing 2 changes nothing, but
        // clearing 1 does.
        const bool igual =
            t.TextoIgual(nuevo) && t.TieneAltura(altura) && t.FuenteIgual(cara) &&
            (justificacion == kMantenerJustificacion || DWORD(t.DameJustificacion()) == justificacion) &&
            (!props ||
             t.TienePropiedades(&props->colorLinea, &props->estiloLinea, &props->colorRelleno, &props->estiloRelleno)) &&
            (t.m_flags & ponerFlags) == ponerFlags && !(t.m_flags & quitarFlags);
        return igual ? 0 : kEditar;
      },
      [&](CTexto& t) {
        // The justification is stored first, so it is already in place when AsignarDatos takes the
        // other values.
        if (justificacion != kMantenerJustificacion) t.m_justificacion = int(justificacion);
        t.AsignarDatos(nuevo, altura, cara, -1, props, ponerFlags, quitarFlags);
      });
}

KV_EXPORT_CPP int sgAjustaTexto(DWORD id, const double& ancho, const DWORD& /*opciones*/) {
  // No check is passed here: AjustarTexto itself reports whether the text was fitted.
  return EditaEntidad(id, kTrasEditarTexto, [&](CEntidad& e) { return e.AjustarTexto(&ancho) ? 1 : 0; });
}

KV_EXPORT int sgCambiaFuente(DWORD id, const char* fuente) {
  const CString cara(fuente ? fuente : "");
  return EditaEntidad(
      id, kTrasEditarTexto, [&](CEntidad& e) { return e.FuenteIgual(cara) ? 0 : kEditar; },
      [&](CEntidad& e) { return e.AsignarFuente(cara) ? 1 : 0; });
}

KV_EXPORT int sgCambiaAlturaTexto(DWORD id, double altura) {
  // Heights within kTolerancia count as equal, so a rounding difference does not file an edit.
  return EditaTexto(
      id, [&](const CTexto& t) { return std::fabs(t.m_altura - altura) <= cad::kTolerancia ? 0 : kEditar; },
      [&](CTexto& t) { t.m_altura = altura; });
}

KV_EXPORT_CPP int sgCambiaJustificacion(DWORD id, const unsigned int& justificacion) {
  // An equal value answers 1 here, as in sgCambiaEfectos and sgCambiaEstiloAcotacion, whereas an
  // equal string, face or height answers 0.
  return EditaTexto(
      id, [&](const CTexto& t) { return unsigned(t.DameJustificacion()) == justificacion ? 1 : kEditar; },
      [&](CTexto& t) { t.m_justificacion = int(justificacion); });
}

KV_EXPORT int sgCambiaEfectos(DWORD id, int negrita, int cursiva, int subrayado, int tachado) {
  return EditaTexto(
      id,
      [&](const CTexto& t) {
        const LOGFONT& f = t.m_fuente;
        // Effects are compared as on or off, not by stored value: a text with weight 400 already
        // counts as not bold, so asking for no bold changes nothing if the other three match too.
        const bool igual = (f.lfWeight == kPesoNegrita) == Activo(negrita) && (f.lfItalic == 1) == Activo(cursiva) &&
                           (f.lfUnderline == 1) == Activo(subrayado) && (f.lfStrikeOut == 1) == Activo(tachado);
        return igual ? 1 : kEditar;
      },
      [&](CTexto& t) {
        // One difference is enough to write all four effects, so a weight of 400 becomes 0 when
        // only the italic was to change.
        t.m_fuente.lfWeight = negrita ? kPesoNegrita : 0;
        t.m_fuente.lfItalic = BYTE(cursiva);
        t.m_fuente.lfUnderline = BYTE(subrayado);
        t.m_fuente.lfStrikeOut = BYTE(tachado);
      });
}

KV_EXPORT_CPP DWORD sgDameEstiloAcotacion(const DWORD& id) {
  return cad::ConEntidad<DWORD>(id, [](CEntidad& e) { return e.DameIdEstilo(); });
}

KV_EXPORT_CPP int sgCambiaEstiloAcotacion(const DWORD& id, const DWORD& estilo) {
  return EditaEntidad(
      id, kTrasEditarTexto,
      [&](CEntidad& e) {
        // The style must exist before it is assigned; an unknown one answers 0 and leaves the
        // entity alone.
        if (!g_motor->m_estilosAcotacion.BuscarEstilo(estilo)) return 0;
        return e.DameIdEstilo() == estilo ? 1 : kEditar;
      },
      [&](CEntidad& e) {
        e.AsignarEstilo(estilo);
        // This edit does not go through EditaTexto, so it has to refresh the extents itself.
        e.ActualizarExtension();
        return 1;
      });
}
