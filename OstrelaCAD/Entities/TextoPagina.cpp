/*
 * Carries text settings between a set of texts and a dialog page, in both directions. Reading
 * takes the first text as the base and compares the others with it, turning a setting that differs
 * into a mixed mark. Writing skips what is still mixed, so texts that differ keep their own
 * values, and then puts the same choices into the text tool's model. A mark must stay outside the
 * range of real values, because writing tells the two apart by value or by a companion flag.
 */
#include "OstrelaCAD/Entities/TextoPagina.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"

namespace cad {
namespace {

// Only this exact LOGFONT weight reads as bold, and clearing the box writes 0, not 400.
constexpr LONG kPesoNegrita = 700;
// Justification values by the page's index.
constexpr int kJustificacionDeIndice[] = {kJustificacionIzquierda, kJustificacionCentro, kJustificacionDerecha};

// Inverse of the table above for its three values; any other justification reads as index 0.
int IndiceDeJustificacion(int justificacion) {
  switch (justificacion) {
    case kJustificacionCentro: return 1;
    case kJustificacionDerecha: return 2;
    default: return 0;
  }
}

int IndiceDeJustificacionVertical(int justificacion) {
  switch (justificacion) {
    case kAlineacionMedia: return 1;
    case kAlineacionInferior: return 2;
    default: return 0;
  }
}

// The four effects as the page's boxes read them: 1 exactly, else 0.
struct Efectos {
  int negrita, cursiva, subrayado, tachado;
};
Efectos EfectosDe(const LOGFONT& f) {
  return {f.lfWeight == kPesoNegrita ? 1 : 0, f.lfItalic == 1 ? 1 : 0, f.lfUnderline == 1 ? 1 : 0,
          f.lfStrikeOut == 1 ? 1 : 0};
}

// Once valor holds the mark it keeps it, because the mark equals no value a text can give: texts
// with 1, 0, 1 and mark 2 take valor through 1, 2, 2.
void MarcaSiDistinto(int& valor, int otro, int mixto) {
  if (valor != otro) valor = mixto;
}

// A value other than mixed set into a font byte.
void AsignaEfecto(int valor, BYTE& destino, bool& cambiado) {
  // cambiado is raised but not cleared here, so a change found earlier on the same text is kept.
  if (valor == kEfectoMixto || destino == BYTE(valor)) return;
  destino = BYTE(valor);
  cambiado = true;
}

}  // namespace

bool LlenaPaginaTexto(const std::vector<CTexto*>& textos, ValoresPaginaTexto& v) {
  if (textos.empty()) return false;
  const CTexto& primero = *textos.front();
  // Drops what an earlier call left: the common flags start true and the loop below can only lower
  // them.
  v = {};
  v.texto = primero.m_texto;
  v.fuente = primero.m_fuente.lfFaceName;
  v.justificacion = IndiceDeJustificacion(primero.DameJustificacion());
  v.justificacionVertical = IndiceDeJustificacionVertical(primero.DameJustificacionVertical());
  v.altura = primero.m_altura;
  const Efectos e = EfectosDe(primero.m_fuente);
  v.negrita = e.negrita, v.cursiva = e.cursiva, v.subrayado = e.subrayado, v.tachado = e.tachado;
  v.mayusculas = (primero.m_flags & kEFlagAlturaMayusculas) ? 1 : 0;
  // The first text's string and height stay in v after a difference is found, so later texts are
  // still compared with the first one and only the flag tells that they differ.
  for (std::size_t i = 1; i < textos.size(); ++i) {
    const CTexto& t = *textos[i];
    if (t.m_texto != v.texto) v.textoComun = false;
    // The flag is tested first because fuente is overwritten with the mixed word, which leaves no
    // face name to compare with.
    if (v.fuenteComun && v.fuente != t.m_fuente.lfFaceName) {
      v.fuenteComun = false;
      v.fuente = kFuentesVarias;
    }
    MarcaSiDistinto(v.justificacion, IndiceDeJustificacion(t.DameJustificacion()), kMixto);
    MarcaSiDistinto(v.justificacionVertical, IndiceDeJustificacionVertical(t.DameJustificacionVertical()), kMixto);
    if (std::fabs(t.m_altura - v.altura) > kTolerancia) v.alturaComun = false;
    const Efectos o = EfectosDe(t.m_fuente);
    MarcaSiDistinto(v.negrita, o.negrita, kEfectoMixto);
    MarcaSiDistinto(v.cursiva, o.cursiva, kEfectoMixto);
    MarcaSiDistinto(v.subrayado, o.subrayado, kEfectoMixto);
    MarcaSiDistinto(v.tachado, o.tachado, kEfectoMixto);
    MarcaSiDistinto(v.mayusculas, (t.m_flags & kEFlagAlturaMayusculas) ? 1 : 0, kMixto);
  }
  return true;
}

namespace {

// The page's values on one text; true when something changed.
bool AplicaATexto(CTexto& t, const ValoresPaginaTexto& v) {
  bool cambiado = false;
  // An empty string is not written, so clearing the page's text leaves the texts as they were.
  if (v.textoComun && !v.texto.IsEmpty() && t.m_texto != v.texto) {
    t.AsignarTexto(v.texto);
    cambiado = true;
  }
  // The mixed word is refused even when the flag is set, so it does not end up as a font name.
  if (v.fuenteComun && v.fuente != kFuentesVarias && v.fuente != t.m_fuente.lfFaceName) {
    t.AsignaNombreFuente(v.fuente);
    cambiado = true;
  }
  // The range test keeps the mark -1 from indexing the table.
  if (v.justificacion >= 0 && v.justificacion <= 2 && t.m_justificacion != kJustificacionDeIndice[v.justificacion]) {
    t.m_justificacion = kJustificacionDeIndice[v.justificacion];
    cambiado = true;
  }
  // Single-line texts skip this and do not count as changed by it.
  if (v.justificacionVertical >= 0 && v.justificacionVertical <= 2 && t.EsTextoMultilinea() &&
      t.DameJustificacionVertical() != JustificacionVerticalDeIndice(v.justificacionVertical)) {
    t.AsignaJustificacionVertical(JustificacionVerticalDeIndice(v.justificacionVertical));
    cambiado = true;
  }
  if (v.alturaComun && std::fabs(t.m_altura - v.altura) > kTolerancia) {
    t.m_altura = v.altura;
    cambiado = true;
  }
  // The comparison comes before the write, or the old weight would be lost. With the box at 0, a
  // text of weight 400 goes to 0 and counts as changed.
  if (v.negrita != kEfectoMixto) {
    const LONG peso = v.negrita ? kPesoNegrita : 0;
    cambiado = cambiado || t.m_fuente.lfWeight != peso;
    t.m_fuente.lfWeight = peso;
  }
  AsignaEfecto(v.cursiva, t.m_fuente.lfItalic, cambiado);
  AsignaEfecto(v.subrayado, t.m_fuente.lfUnderline, cambiado);
  AsignaEfecto(v.tachado, t.m_fuente.lfStrikeOut, cambiado);
  if (v.mayusculas != kMixto) {
    t.m_flags = v.mayusculas ? t.m_flags | kEFlagAlturaMayusculas : t.m_flags & ~kEFlagAlturaMayusculas;
    cambiado = true;  // the box follows the height's reading
  }
  return cambiado;
}

// The same choices, but the string, on the model text of the text tool.
void AplicaAPlantilla(PlantillaTexto& p, const ValoresPaginaTexto& v) {
  if (v.fuenteComun && v.fuente != kFuentesVarias) p.AsignaNombreFuente(v.fuente);
  if (v.justificacion >= 0 && v.justificacion <= 2) p.justificacion = kJustificacionDeIndice[v.justificacion];
  if (v.justificacionVertical >= 0 && v.justificacionVertical <= 2)
    p.justificacionVertical = JustificacionVerticalDeIndice(v.justificacionVertical);
  // A height of about zero is not passed on, so the tool keeps its own.
  if (v.alturaComun && std::fabs(v.altura) > kTolerancia) p.altura = v.altura;
  if (v.negrita != kEfectoMixto) p.peso = v.negrita ? kPesoNegrita : 0;
  if (v.cursiva != kEfectoMixto) p.cursiva = BYTE(v.cursiva);
  if (v.subrayado != kEfectoMixto) p.subrayado = BYTE(v.subrayado);
  if (v.tachado != kEfectoMixto) p.tachado = BYTE(v.tachado);
  if (v.mayusculas != kMixto)
    p.flags = v.mayusculas ? p.flags | kEFlagAlturaMayusculas : p.flags & ~kEFlagAlturaMayusculas;
}

// The model is a multiline text for the multiline tool, so that its vertical justification is kept too.
void GuardaComoPorDefecto(const PlantillaTexto& p, bool multilinea) {
  CMTexto modeloMultilinea;
  CTexto modeloTexto;
  // The reference names one of the two objects without copying it, so a multiline model keeps its
  // own type.
  CTexto& modelo = multilinea ? modeloMultilinea : modeloTexto;
  modelo.AsignaJustificacionVertical(p.justificacionVertical);
  modelo.AsignaNombreFuente(p.nombreFuente);
  modelo.m_altura = p.altura;
  modelo.m_flags = p.flags;
  modelo.m_fuente.lfWeight = p.peso;
  modelo.m_fuente.lfItalic = p.cursiva, modelo.m_fuente.lfUnderline = p.subrayado;
  modelo.m_fuente.lfStrikeOut = p.tachado;
  modelo.m_props.colorLinea = p.colorLinea;
  modelo.m_justificacion = p.justificacion;
  // Comes last, since the model is local and the values set above are what it has to store.
  modelo.GuardarFuentePorDefecto();
}

}  // namespace

int AplicaPaginaTexto(const std::vector<CTexto*>& textos, const ValoresPaginaTexto& v, CDatosGraficos* motor,
                      bool multilinea) {
  if (textos.empty()) return 0;
  // Extents are refreshed once per changed text, after all its values are in place.
  for (CTexto* t : textos)
    if (AplicaATexto(*t, v)) t->ActualizarExtension();
  // The texts are already done here: without an engine, a tool or a tool model, only the model and
  // the default font are skipped.
  CHerr* herr = motor ? motor->BuscaHerramienta(multilinea ? kHerrMTexto : kHerrTexto) : nullptr;
  if (PlantillaTexto* plantilla = herr ? herr->DamePlantillaTexto() : nullptr) {
    AplicaAPlantilla(*plantilla, v);
    if (v.porDefecto) GuardaComoPorDefecto(*plantilla, multilinea);
  }
  // Tells that there were texts to handle, not that one changed.
  return 1;
}

}  // namespace cad
