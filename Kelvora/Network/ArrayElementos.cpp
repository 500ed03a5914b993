#include "Kelvora/Network/ArrayElementos.h"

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

CElemento* LeerElemento(CArchive& ar) {
  CObject* objeto = ar.ReadObject(RUNTIME_CLASS(CElemento));
  if (!objeto) return nullptr;
  for (const CRuntimeClass* clase : kClasesElemento)
    if (objeto->GetRuntimeClass() == clase) return static_cast<CElemento*>(objeto);
  delete objeto;
  AfxThrowArchiveException(CArchiveException::badClass, ar.GetFile()->GetFilePath());
}

}  // namespace

void EscribirElementos(CArchive& ar, const CListaElementos& elementos) {
  ar.WriteCount(ULONGLONG(elementos.GetSize()));
  for (const CElemento* elemento : elementos) ar << elemento;
}

void LeerElementos(CArchive& ar, CListaElementos& elementos) {
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  for (ULONGLONG i = 0; i < cuenta; ++i)
    if (CElemento* elemento = LeerElemento(ar)) elementos.Add(elemento);
}
