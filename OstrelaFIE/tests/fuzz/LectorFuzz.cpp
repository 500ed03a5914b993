// libFuzzer target: any bytes as a .bc3 file (read, every record written back, read again) and
// as a database image. Outside the test run; see docs/fuzzing.md.
#include <cstddef>
#include <cstdint>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/FuzzInput.h"

// Runs the same bytes through two separate passes, each with its own file and database, inside a
// callback handed to kv::fuzz::RunInput, whose result is returned. The first pass gathers the text
// of all records into one string and reads that; the second loads an archive. No result is
// compared, so a run only shows whether the code gets through.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return kv::fuzz::RunInput([&] {
    {
      CMemFile file(data, UINT(size));
      CFiebdc db;
      db.LeeRegistros(file);
      CString all = db.version.Texto() + db.coeficiente.Texto(db.NumeroFormato()) + db.ambito.Texto();
      for (const auto& [code, record] : db.descomposiciones.Registros()) all += record->Texto(db.NumeroFormato());
      for (const auto& [code, record] : db.conceptos.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.textos.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.mediciones.Registros()) all += record->Texto(db.NumeroFormato());
      for (const auto& [code, record] : db.parametricos.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.pliegos.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.pliegos2.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.parrafos.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.graficas.Registros()) all += record->Texto();
      for (const auto& [code, record] : db.claves.Registros()) all += record->Texto();
      // Runs after the text was gathered, so the grouping does not change what is read again.
      db.AgrupaPartidasSinClasificar();
      // The file reads from the string's buffer, so the string has to outlive it and stay
      // unchanged.
      CMemFile again(reinterpret_cast<const BYTE*>(all.GetString()), UINT(all.GetLength()));
      CFiebdc second;
      second.LeeRegistros(again);
    }
    {
      CMemFile file(data, UINT(size));
      CFiebdc db;
      // Only these two kinds of exception count as a refusal; others leave this block.
      try {
        CArchive ar(&file, CArchive::load);
        db.Serialize(ar);
      } catch (const CArchiveException&) {  // a damaged image is refused with the archive's errors
      } catch (const CFileException&) {
      }
    }
  });
}
