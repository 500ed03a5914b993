#include "Kelvora/Network/ArrayElementos.h"

#include <algorithm>
#include <iterator>

#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Platform/Core/Archive.h"

namespace {

const CRuntimeClass* const kClasesElemento[] = {
    RUNTIME_CLASS(CElmCompresor), RUNTIME_CLASS(CElmConducto),   RUNTIME_CLASS(CElmMontante), RUNTIME_CLASS(CElmAccesorio),
    RUNTIME_CLASS(CElmComponente), RUNTIME_CLASS(CElmValvula), RUNTIME_CLASS(CElmAparato)};

// An element is written (or freed) from fields spread over its whole object, and a project's
// elements lie apart in memory: waiting for each line in turn costs more than writing them. The
// element a few places ahead is asked for while this one is written or freed (pipe runs, most of
// a network, set the size).
constexpr INT_PTR kAdelantoLectura = 2;
constexpr std::size_t kLineaCache = 64;

void TraerDeMemoria(const CElemento* elemento) {
  const auto* bytes = reinterpret_cast<const char*>(elemento);
#pragma GCC unroll 32
  for (std::size_t desde = 0; desde < sizeof(CElmConducto); desde += kLineaCache) __builtin_prefetch(bytes + desde);
}

// Hands each element in order to the work, the element kAdelantoLectura places ahead asked for.
template <typename Trabajo>
void RecorrerTrayendo(const CListaElementos& elementos, Trabajo trabajo) {
  const INT_PTR cuenta = elementos.GetSize();
  for (INT_PTR i = 0; i < cuenta; ++i) {
    if (i + kAdelantoLectura < cuenta) TraerDeMemoria(elementos[i + kAdelantoLectura]);
    trabajo(elementos[i]);
  }
}

CElemento* LeerElemento(CArchive& ar) {
  const CRuntimeClass* clase = nullptr;
  CObject* objeto = ar.ReadObject(RUNTIME_CLASS(CElemento), &clase);
  if (!objeto) return nullptr;
  if (!clase) clase = objeto->GetRuntimeClass();  // an object read before: the archive tells no class
  if (std::ranges::find(kClasesElemento, clase) != std::end(kClasesElemento))
    return static_cast<CElemento*>(objeto);
  delete objeto;
  AfxThrowArchiveException(CArchiveException::badClass, ar.GetFile()->GetFilePath());
}

}  // namespace

void EscribirElementos(CArchive& ar, const CListaElementos& elementos) {
  ar.WriteCount(ULONGLONG(elementos.GetSize()));
  RecorrerTrayendo(elementos, [&ar](CElemento* elemento) { ar << elemento; });
}

void BorrarElementos(CListaElementos& elementos) {
  RecorrerTrayendo(elementos, [](CElemento* elemento) { delete elemento; });
  elementos.RemoveAll();
}

void LeerElementos(CArchive& ar, CListaElementos& elementos) {
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  for (ULONGLONG i = 0; i < cuenta; ++i)
    if (CElemento* elemento = LeerElemento(ar)) elementos.Add(elemento);
}
