// Dimension-style files (.eac): the table's record alone, with no header and no class tag.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"

int CTablaEstilosAcotacion::ImportarEAC(const char* ruta) {
  CWaitCursor espera;
  // The whole file is read before anything changes, so a broken file changes nothing.
  CTablaEstilosAcotacion leida;
  {
    CFile archivo(ruta, CFile::modeRead | CFile::shareDenyWrite);
    CArchive ar(&archivo, CArchive::load, cad::kTamanoBufferEAC);
    leida.Serialize(ar);
    ar.Close();
  }
  for (const auto& importado : leida.aEstilos) {
    if (CEstiloAcotacion* mismo = BuscarEstiloPorNombre(importado->strNombre)) {
      const DWORD id = mismo->nId;
      *mismo = *importado;
      mismo->nId = id;
      continue;
    }
    auto copia = std::make_unique<CEstiloAcotacion>();
    *copia = *importado;
    Anade(std::move(copia));
  }
  if (cad::g_motor) cad::g_motor->NotificaDibujoModificado();
  return 1;
}

int CTablaEstilosAcotacion::ExportarEAC(const char* ruta) {
  CWaitCursor espera;
  CMemFile memoria;
  {
    CArchive ar(&memoria, CArchive::store, cad::kTamanoBufferEAC);
    Serialize(ar);
    ar.Close();
  }
  // Written beside the old file and renamed over it: a failed save leaves the old file whole.
  if (!kv::WriteFileAtomically(ruta, memoria.Detach())) AfxThrowFileException(CFileException::accessDenied, 0, ruta);
  return 1;
}
