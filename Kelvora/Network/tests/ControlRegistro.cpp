/*
 * Answers the calls meant for the drawing controls during a test and keeps a text log of them. A
 * call enters through Invoke, which notes the raw arguments in m_llamadas, looks the id up in
 * kTabla and lets the base class run the bound method. The drawing methods log their own line in
 * m_registro, and some update what later answers depend on: the last id, the layer names, the
 * current layer or the bounding box. Reading either log also empties it, so a test reads right
 * after the step it wants to examine.
 */
#include "Kelvora/Network/tests/ControlRegistro.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Platform/Core/Export.h"

namespace {

class CControlRegistro : public kv::CDispatchObject {
 public:
  std::span<const kv::DispatchEntry> DispatchTable() const override;
  HRESULT Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) override;

  CString Registro() {
    CString texto = m_registro;
    m_registro.Empty();
    return texto;
  }
  CString Llamadas() {
    CString texto = m_llamadas;
    m_llamadas.Empty();
    return texto;
  }
  void Rechazar(BOOL rechazar) { m_rechazar = rechazar != FALSE; }
  // Fills a rotation about Z, with the angle in radians. Indexes 0, 5, 10 and 15 are the diagonal,
  // hence the i % 5 test. The sine sits at 1 and its negative at 4 because points are row vectors:
  // with pi/2, (1, 0, 0) becomes (0, 1, 0), give or take rounding.
  BOOL SetOZRotationMatrix(double* matriz, double angulo) {
    for (int i = 0; i < 16; ++i) matriz[i] = (i % 5 == 0) ? 1 : 0;
    matriz[0] = matriz[5] = std::cos(angulo);
    matriz[1] = std::sin(angulo);
    matriz[4] = -std::sin(angulo);
    Anota("SetOZRotationMatrix %g", angulo);
    return TRUE;
  }
  // Points are row vectors: p' = p M.
  BOOL ApplyMatrixTransformation(double* punto, double* matriz, double* resultado) {
    // The point is copied first, so resultado may be the same array as punto without later sums
    // reading replaced values. The fourth coordinate is 1, which lets the translation in elements
    // 12 to 14 take effect.
    const double p[4] = {punto[0], punto[1], punto[2], 1};
    for (int j = 0; j < 3; ++j) resultado[j] = p[0] * matriz[j] + p[1] * matriz[4 + j] + p[2] * matriz[8 + j] + p[3] * matriz[12 + j];
    return TRUE;
  }
  // The box grows and the line is logged before NuevoId decides, so a refused block still leaves
  // both traces and only the returned 0 tells the caller. The axes go through Limpio to keep
  // rounding residue out of the text.
  LONG CreateBlockRefZY(const CString& bloque, LONG variante, double* punto, double* z, double* y, LONG valor, BOOL marca) {
    Abarca(punto);
    Anota("CreateBlockRefZY %s %d (%g %g %g) Z(%g %g %g) Y(%g %g %g) %d %d", bloque.GetString(), int(variante),
          punto[0], punto[1], punto[2], Limpio(z[0]), Limpio(z[1]), Limpio(z[2]), Limpio(y[0]), Limpio(y[1]),
          Limpio(y[2]), int(valor), marca ? 1 : 0);
    return NuevoId();
  }
  LONG CreateLine(double* p0, double* p1, BOOL marca1, BOOL marca2) {
    Abarca(p0);
    Abarca(p1);
    Anota("CreateLine (%g %g %g) (%g %g %g) %d %d", p0[0], p0[1], p0[2], p1[0], p1[1], p1[2], marca1 ? 1 : 0,
          marca2 ? 1 : 0);
    return NuevoId();
  }
  BOOL SetLineRenderInfoOffsets(LONG id, double inicio, double fin) {
    Anota("SetLineRenderInfoOffsets %d %g %g", int(id), inicio, fin);
    return TRUE;
  }
  BOOL SetLineTubeRenderInfo(LONG id, double exterior, double interior, SHORT color, LONG valor) {
    Anota("SetLineTubeRenderInfo %d %g %g %d %d", int(id), exterior, interior, int(color), int(valor));
    return TRUE;
  }
  LONG CreateBlockRef(const CString& bloque, LONG variante, double* punto, double* eje, double angulo, LONG valor, BOOL marca) {
    Abarca(punto);
    Anota("CreateBlockRef %s %d (%g %g %g) (%g %g %g) %g %d %d", bloque.GetString(), int(variante), punto[0], punto[1],
          punto[2], eje[0], eje[1], eje[2], Limpio(angulo), int(valor), marca ? 1 : 0);
    return NuevoId();
  }
  // Scales about centro rather than the origin: the translation centro * (1 - factor) keeps the
  // centre fixed. With centre 10 and factor 2 the translation is -10, so 10 maps to 20 - 10 = 10
  // and 11 maps to 12.
  BOOL SetScaleMatrix(double* matriz, double* centro, double* factores) {
    for (int i = 0; i < 16; ++i) matriz[i] = (i % 5 == 0) ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
      matriz[i * 5] = factores[i];
      matriz[12 + i] = centro[i] * (1 - factores[i]);
    }
    Anota("SetScaleMatrix (%g %g %g) (%g %g %g)", centro[0], centro[1], centro[2], factores[0], factores[1], factores[2]);
    return TRUE;
  }
  // The matrix is neither read nor logged, and the bounding box does not follow the
  // transformation.
  BOOL TransformEntity(LONG id, double*) {
    Anota("TransformEntity %d", int(id));
    return TRUE;
  }
  BOOL SetEntityParamValue(LONG id, const CString& nombre, double valor) {
    Anota("SetEntityParamValue %d %s %g", int(id), nombre.GetString(), valor);
    return TRUE;
  }
  BOOL ComputeEntityParams(LONG id) {
    Anota("ComputeEntityParams %d", int(id));
    return TRUE;
  }
  BOOL SetEntityColor(LONG id, SHORT color) {
    Anota("SetEntityColor %d %d", int(id), int(color));
    return TRUE;
  }
  // Layers by name, numbered from 1; layer 0 is current at first.
  LONG CreateLayer(const CString& nombre, SHORT color, LONG estilo) {
    Anota("CreateLayer %s %d %d", nombre.GetString(), int(color), int(estilo));
    // A known name gives back its existing number, and the colour and style are only logged. After
    // creating "A" and "B", asking for "B" again returns 2 and adds nothing.
    const auto capa = std::find(m_capas.begin(), m_capas.end(), nombre);
    if (capa != m_capas.end()) return LONG(capa - m_capas.begin()) + 1;
    m_capas.push_back(nombre);
    return LONG(m_capas.size());
  }
  BOOL RequestForRemoveLayerEntities(LONG capa) {
    Anota("RequestForRemoveLayerEntities %d", int(capa));
    return TRUE;
  }
  LONG SetCurrentLayer(LONG capa) {
    Anota("SetCurrentLayer %d", int(capa));
    // Returns the layer that was current before, so the caller can restore it; the number is not
    // checked against m_capas.
    return std::exchange(m_capaActual, capa);
  }
  // The box of every point the model was given; the outputs are left alone while it has none.
  BOOL GetBoundingCube(LONG modo, double* minimo, double* maximo) {
    Anota("GetBoundingCube %d", int(modo));
    if (!m_conCaja) return FALSE;
    std::copy(m_minimo, m_minimo + 3, minimo);
    std::copy(m_maximo, m_maximo + 3, maximo);
    return TRUE;
  }
  // puntos holds cuantos triples of x, y, z in a row. The id does not come from NuevoId, so
  // Rechazar has no effect on surfaces, and their points do not enter the bounding box.
  LONG CreateSurface(LONG cuantos, double* puntos, LONG valor, BOOL marca) {
    CString texto;
    for (LONG i = 0; i < cuantos; ++i) texto.AppendFormat(" (%g %g %g)", puntos[3 * i], puntos[3 * i + 1], puntos[3 * i + 2]);
    Anota("CreateSurface %d%s %d %d", int(cuantos), texto.GetString(), int(valor), marca ? 1 : 0);
    return ++m_ultimoId;
  }
  BOOL SetSurfaceRenderInfo(LONG id, double* vector, SHORT cuenta1, double* valores1, SHORT cuenta2, double* valores2,
                            SHORT* colores, LONG modo) {
    // Reads five doubles from vector and three colours, so both arrays must be at least that long.
    // The two value arrays may be null: only their presence is logged.
    Anota("SetSurfaceRenderInfo %d (%g %g %g %g %g) %d %s %d %s (%d %d %d) %d", int(id), vector[0], vector[1], vector[2],
          vector[3], vector[4], int(cuenta1), valores1 ? "array" : "null", int(cuenta2), valores2 ? "array" : "null",
          int(colores[0]), int(colores[1]), int(colores[2]), int(modo));
    return TRUE;
  }
  BOOL SetEntityTransparencyLevel(LONG id, SHORT nivel) {
    Anota("SetEntityTransparencyLevel %d %d", int(id), int(nivel));
    return TRUE;
  }
  void SetString(LONG id, const CString& texto) { Anota("SetString %d %s", int(id), texto.GetString()); }
  BOOL SetEntityState(LONG id, LONG estado, BOOL activar) {
    Anota("SetEntityState %d 0x%X %d", int(id), unsigned(estado), activar ? 1 : 0);
    return TRUE;
  }

 private:
  // Turns rounding noise, such as the 6e-17 that cos(pi/2) gives, into a plain 0, and drops the
  // sign of a negative zero, which %g would print as -0.
  static double Limpio(double valor) { return std::fabs(valor) < 1e-12 ? 0 : valor; }
  // A refusal does not use up a number: the first id given out is 101, and numbering resumes where
  // it stopped once refusing ends.
  LONG NuevoId() { return m_rechazar ? 0 : ++m_ultimoId; }
  void Abarca(const double* punto) {
    for (int i = 0; i < 3; ++i) {
      // The first point sets both corners, because comparing it with the initial zeros would pull
      // the origin into the box. After (5, 5, 0) and (7, 2, 0) the box runs from (5, 2, 0) to (7,
      // 5, 0).
      m_minimo[i] = m_conCaja ? std::min(m_minimo[i], punto[i]) : punto[i];
      m_maximo[i] = m_conCaja ? std::max(m_maximo[i], punto[i]) : punto[i];
    }
    m_conCaja = true;
  }
  // The attribute lets the compiler check the arguments against the format; its indexes are 2 and
  // 3 because the implicit this counts as 1. A line keeps at most 511 characters.
  void Anota(const char* formato, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, formato);
    char linea[512];
    std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    m_registro += linea;
    m_registro += "\n";
  }

  static CString TextoArgumento(const CComVariant& valor);

  CString m_registro;
  CString m_llamadas;
  LONG m_ultimoId = 100;
  std::vector<CString> m_capas;
  LONG m_capaActual = 0;
  bool m_conCaja = false;
  bool m_rechazar = false;
  double m_minimo[3] = {};
  double m_maximo[3] = {};
};

constexpr VARTYPE kPuntos = VT_R8 | VT_BYREF;

// Each row gives id, name, return type, argument types and bound method. The types have to agree
// with the C++ signature: VT_I4 with LONG, VT_I2 with SHORT, kPuntos with double*, VT_BSTR with
// CString. A change to a method's parameters needs the same change in its row.
const kv::DispatchEntry kTabla[] = {
    {kDispRegistro, "Registro", VT_BSTR, {}, KV_DISP_METHOD(CControlRegistro::Registro)},
    {kDispLlamadas, "Llamadas", VT_BSTR, {}, KV_DISP_METHOD(CControlRegistro::Llamadas)},
    {kDispRechazar, "Rechazar", VT_EMPTY, {VT_BOOL}, KV_DISP_METHOD(CControlRegistro::Rechazar)},
    {COstrelaBIM::kSetOZRotationMatrix, "SetOZRotationMatrix", VT_BOOL, {kPuntos, VT_R8},
     KV_DISP_METHOD(CControlRegistro::SetOZRotationMatrix)},
    {COstrelaBIM::kApplyMatrixTransformation, "ApplyMatrixTransformation", VT_BOOL, {kPuntos, kPuntos, kPuntos},
     KV_DISP_METHOD(CControlRegistro::ApplyMatrixTransformation)},
    {COstrelaBIM::kCreateBlockRefZY, "CreateBlockRefZY", VT_I4, {VT_BSTR, VT_I4, kPuntos, kPuntos, kPuntos, VT_I4, VT_BOOL},
     KV_DISP_METHOD(CControlRegistro::CreateBlockRefZY)},
    {COstrelaBIM::kCreateLine, "CreateLine", VT_I4, {kPuntos, kPuntos, VT_BOOL, VT_BOOL},
     KV_DISP_METHOD(CControlRegistro::CreateLine)},
    {COstrelaBIM::kSetLineRenderInfoOffsets, "SetLineRenderInfoOffsets", VT_BOOL, {VT_I4, VT_R8, VT_R8},
     KV_DISP_METHOD(CControlRegistro::SetLineRenderInfoOffsets)},
    {COstrelaBIM::kSetLineTubeRenderInfo, "SetLineTubeRenderInfo", VT_BOOL, {VT_I4, VT_R8, VT_R8, VT_I2, VT_I4},
     KV_DISP_METHOD(CControlRegistro::SetLineTubeRenderInfo)},
    {COstrelaBIM::kCreateBlockRef, "CreateBlockRef", VT_I4, {VT_BSTR, VT_I4, kPuntos, kPuntos, VT_R8, VT_I4, VT_BOOL},
     KV_DISP_METHOD(CControlRegistro::CreateBlockRef)},
    {COstrelaBIM::kSetScaleMatrix, "SetScaleMatrix", VT_BOOL, {kPuntos, kPuntos, kPuntos},
     KV_DISP_METHOD(CControlRegistro::SetScaleMatrix)},
    {COstrelaBIM::kTransformEntity, "TransformEntity", VT_BOOL, {VT_I4, kPuntos}, KV_DISP_METHOD(CControlRegistro::TransformEntity)},
    {COstrelaBIM::kSetEntityParamValue, "SetEntityParamValue", VT_BOOL, {VT_I4, VT_BSTR, VT_R8},
     KV_DISP_METHOD(CControlRegistro::SetEntityParamValue)},
    {COstrelaBIM::kComputeEntityParams, "ComputeEntityParams", VT_BOOL, {VT_I4},
     KV_DISP_METHOD(CControlRegistro::ComputeEntityParams)},
    {COstrelaBIM::kSetEntityColor, "SetEntityColor", VT_BOOL, {VT_I4, VT_I2}, KV_DISP_METHOD(CControlRegistro::SetEntityColor)},
    {COstrelaBIM::kSetEntityState, "SetEntityState", VT_BOOL, {VT_I4, VT_I4, VT_BOOL},
     KV_DISP_METHOD(CControlRegistro::SetEntityState)},
    {COstrelaBIM::kCreateLayer, "CreateLayer", VT_I4, {VT_BSTR, VT_I2, VT_I4}, KV_DISP_METHOD(CControlRegistro::CreateLayer)},
    {COstrelaBIM::kRequestForRemoveLayerEntities, "RequestForRemoveLayerEntities", VT_BOOL, {VT_I4},
     KV_DISP_METHOD(CControlRegistro::RequestForRemoveLayerEntities)},
    {COstrelaBIM::kSetCurrentLayer, "SetCurrentLayer", VT_I4, {VT_I4}, KV_DISP_METHOD(CControlRegistro::SetCurrentLayer)},
    {COstrelaBIM::kGetBoundingCube, "GetBoundingCube", VT_BOOL, {VT_I4, kPuntos, kPuntos},
     KV_DISP_METHOD(CControlRegistro::GetBoundingCube)},
    {COstrelaBIM::kCreateSurface, "CreateSurface", VT_I4, {VT_I4, kPuntos, VT_I4, VT_BOOL},
     KV_DISP_METHOD(CControlRegistro::CreateSurface)},
    {COstrelaBIM::kSetSurfaceRenderInfo, "SetSurfaceRenderInfo", VT_BOOL,
     {VT_I4, kPuntos, VT_I2, kPuntos, VT_I2, kPuntos, VT_I2 | VT_BYREF, VT_I4}, KV_DISP_METHOD(CControlRegistro::SetSurfaceRenderInfo)},
    {COstrelaBIM::kSetEntityTransparencyLevel, "SetEntityTransparencyLevel", VT_BOOL, {VT_I4, VT_I2},
     KV_DISP_METHOD(CControlRegistro::SetEntityTransparencyLevel)},
    {COstrelaDoc::kSetString, "SetString", VT_EMPTY, {VT_I4, VT_BSTR}, KV_DISP_METHOD(CControlRegistro::SetString)},
};

std::span<const kv::DispatchEntry> CControlRegistro::DispatchTable() const { return kTabla; }

CString CControlRegistro::TextoArgumento(const CComVariant& valor) {
  const bool referencia = (valor.vt & VT_BYREF) != 0;
  const VARTYPE tipo = VARTYPE(valor.vt & ~VT_BYREF);
  CString texto = referencia ? "&" : "";
  // A null pointer is reported before the switch could dereference it, as "&null" without a kind.
  // A double 2.5 gives "&R8 2.5" by reference and "R8 2.5" by value.
  if (referencia && !valor.Reference()) return texto + "null";
  switch (tipo) {
    case VT_I2:
      texto.AppendFormat("I2 %d", referencia ? *static_cast<SHORT*>(valor.Reference()) : valor.Short());
      break;
    case VT_I4:
      texto.AppendFormat("I4 %d", int(referencia ? *static_cast<LONG*>(valor.Reference()) : valor.Long()));
      break;
    case VT_R8:
      texto.AppendFormat("R8 %g", referencia ? *static_cast<double*>(valor.Reference()) : valor.Double());
      break;
    case VT_BSTR:
      texto.AppendFormat("BSTR %s", (referencia ? *static_cast<CString*>(valor.Reference()) : valor.Text()).GetString());
      break;
    case VT_BOOL: texto.AppendFormat("BOOL %d", valor.Short()); break;
    default: texto.AppendFormat("VT%d", int(tipo));
  }
  return texto;
}

HRESULT CControlRegistro::Invoke(DISPID id, std::span<CComVariant> args, CComVariant* result, CString* error) {
  // The test's own three methods stay out of this log, so reading it does not add to it. Arguments
  // are written before the method runs, so an output array shows the value it held on entry.
  if (id != kDispRegistro && id != kDispLlamadas && id != kDispRechazar) {
    m_llamadas.AppendFormat("%d", int(id));
    for (const CComVariant& valor : args) m_llamadas += " " + TextoArgumento(valor);
    m_llamadas += "\n";
  }
  // An id outside the table succeeds with an empty value, so callers of other control methods
  // carry on. result may be null in that case.
  const bool propio = std::any_of(kTabla, std::end(kTabla), [id](const kv::DispatchEntry& fila) { return fila.id == id; });
  if (propio) return CDispatchObject::Invoke(id, args, result, error);
  if (result) *result = CComVariant();
  return S_OK;
}

}  // namespace

// Both class ids get the same class but a new object per call, so logs, ids and layers are not
// shared between controls. Any other class id gives null.
KV_EXPORT kv::CDispatchObject* kvCreateControl(const char* classId) {
  const CString clase(classId);
  return clase == kClaseOstrelaBIM || clase == kClaseOstrelaDoc ? new CControlRegistro : nullptr;
}
