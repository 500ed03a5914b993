// The program's clipboard format: the elements of the copied entities as one object array, read
// back by a paste into the map the pasted entities' duplicates take their elements from.
#include <cstring>
#include <unordered_set>

#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/ArrayElementos.h"
#include "Kelvora/Network/Prontuario.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr int kTamanoBufferArchivo = 4096;

void Borra(CListaElementos& elementos) {
  for (CElemento* elemento : elementos) delete elemento;
  elementos.RemoveAll();
}

HWND VentanaPrincipal() {
  CWnd* principal = AfxGetMainWnd();
  return principal ? principal->GetSafeHwnd() : nullptr;
}

}  // namespace

int CProntuario::CopiarElementos() {
  CListaElementos copiados;  // not owned
  // An element answers for its symbol and its incidence mark: selected with both, it goes once, as
  // a paste refuses a block that names one element twice.
  std::unordered_set<const CElemento*> vistos;
  for (DWORD id : ListarSeleccion())
    if (CElemento* elemento = BuscarElemento(id); elemento && vistos.insert(elemento).second) copiados.Add(elemento);
  if (copiados.IsEmpty()) return 0;
  CMemFile archivo;
  {
    CArchive ar(&archivo, CArchive::store, kTamanoBufferArchivo);
    EscribirElementos(ar, copiados);
    ar.Close();
  }
  const std::vector<BYTE> bytes = archivo.Detach();
  HGLOBAL bloque = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  void* destino = bloque ? GlobalLock(bloque) : nullptr;
  if (!destino) {
    if (bloque) GlobalFree(bloque);
    return 0;
  }
  std::memcpy(destino, bytes.data(), bytes.size());
  GlobalUnlock(bloque);
  if (!OpenClipboard(VentanaPrincipal())) {
    GlobalFree(bloque);
    return 0;
  }
  EmptyClipboard();
  if (!SetClipboardData(RegisterClipboardFormat(kFormatoPortapapeles), bloque)) GlobalFree(bloque);
  CloseClipboard();
  return 1;
}

void CProntuario::VaciarPegado() {
  for (POSITION pos = m_mapPegado.GetStartPosition(); pos;) {
    DWORD id = 0;
    CElemento* elemento = nullptr;
    m_mapPegado.GetNextAssoc(pos, id, elemento);
    delete elemento;
  }
  m_mapPegado.RemoveAll();
}

bool CProntuario::LeerPegado(const BYTE* datos, std::size_t tamano) {
  VaciarPegado();
  if (!datos || !tamano) return true;
  CListaElementos leidos;
  try {
    CMemFile archivo(datos, UINT(tamano));
    CArchive ar(&archivo, CArchive::load, kTamanoBufferArchivo);
    ar.RefuseObjectReferences();
    LeerElementos(ar, leidos);
  } catch (const CException&) {
    Borra(leidos);
    return false;
  } catch (const std::bad_alloc&) {
    Borra(leidos);
    return false;
  }
  for (CElemento* elemento : leidos) {
    CElemento* anterior = nullptr;
    if (m_mapPegado.Lookup(elemento->DameIdEntidad(), anterior)) delete anterior;
    m_mapPegado.SetAt(elemento->DameIdEntidad(), elemento);
  }
  return true;
}

void CProntuario::PegarElementos() {
  CWaitCursor espera;
  std::vector<BYTE> bytes;
  if (OpenClipboard(VentanaPrincipal())) {
    if (HGLOBAL bloque = GetClipboardData(RegisterClipboardFormat(kFormatoPortapapeles))) {
      if (const void* datos = GlobalLock(bloque)) {
        const auto* inicio = static_cast<const BYTE*>(datos);
        bytes.assign(inicio, inicio + GlobalSize(bloque));
        GlobalUnlock(bloque);
      }
    }
    CloseClipboard();
  }
  LeerPegado(bytes.data(), bytes.size());  // a damaged block leaves the map empty
  // The engine reports the pasted entities as duplicates of the copied ones until its paste ends.
  m_bPegando = true;
}
