// The model's import entry points: a file given or chosen in the import dialog, handed to the
// reader of its extension, with host event 45 around the imports that fire it.
#include <algorithm>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/ExchangeTexts.h"
#include "OstrelaBIM/Exchange/ImportFileDialog.h"
#include "Platform/Core/File.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr const char* kSettings = "Settings";
// Host event 45: path, import kind, phase.
constexpr DISPID kImportEvent = 45;
constexpr int kPhaseFailed = 0, kPhaseStart = 1, kPhaseEnd = 2;
constexpr int kDrawingImport = 2, kSketchUpImport = 4;

// The filters of the import dialog; their 1-based indexes are the folder kinds.
constexpr const char* kImportFilter =
    "Todos los formatos (*.dxf;*.dwg;*.xml;*.sb3;*.skp)|*.dxf;*.dwg;*.xml;*.sb3;*.skp;|"
    "Dibujo de AutoCAD (*.dxf;*.dwg)|*.dxf;*.dwg;|Ostrela (*.xml)|*.xml|"
    "Librería de símbolos 3D (*.sb3)|*.sb3|Dibujo de SketchUp (*.skp)|*.skp||";

enum class ImportReader { Drawing, SymbolLibrary, SketchUp };

// The extensions with a reader, compared without regard to case, first match first.
constexpr struct {
  const char* extension;
  ImportReader reader;
} kImportKinds[] = {
    {".dxf", ImportReader::Drawing},
    {".dwg", ImportReader::Drawing},
    {".sb3", ImportReader::SymbolLibrary},
    {".skp", ImportReader::SketchUp},
};

void FireImportEvent(CIGDoc& document, const CString& path, int kind, int phase) {
  const CComVariant args[] = {CComVariant(path), CComVariant(LONG(kind)), CComVariant(LONG(phase))};
  document.FireEvent(kImportEvent, args);
}

}  // namespace

CString CIGDoc::ImportFolderSetting(int kind) {
  static constexpr const char* kValues[] = {"XMLImportFolder", "SB3ImportFolder", "SKPImportFolder",
                                            "PointsCloudImportFolder"};
  return kind >= 3 && kind <= 6 ? CString(kValues[kind - 3]) : CString("DrawingImportFolder");
}

BOOL CIGDoc::Import(const CString& path, int filterIndex, CWnd* parent) {
  if (!path.IsEmpty()) return ImportByExtension(path, parent);
  ImportFileChoice choice;
  if (!ChooseImportFiles(parent, kImportSeveralFiles, kImportFilter, filterIndex,
                         m_profile.GetProfileString(kSettings, ImportFolderSetting(filterIndex), ""), choice))
    return FALSE;
  for (const CString& chosen : choice.paths) ImportByExtension(chosen, parent);
  m_profile.WriteProfileString(kSettings, ImportFolderSetting(choice.filterIndex), choice.folder);
  return TRUE;
}

BOOL CIGDoc::ImportByExtension(const CString& path, CWnd* parent) {
  if (!CFile::Exists(path)) return FALSE;
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  const int dot = path.ReverseFind('.');
  if (dot <= slash) return FALSE;
  const CString extension = path.Mid(dot);
  for (const auto& kind : kImportKinds) {
    if (extension.CompareNoCase(kind.extension) != 0) continue;
    switch (kind.reader) {
      case ImportReader::Drawing: return ImportDrawingFile(path, parent);
      case ImportReader::SymbolLibrary: return ImportSB3File(path, CString());
      case ImportReader::SketchUp: {
        FireImportEvent(*this, path, kSketchUpImport, kPhaseStart);
        const BOOL imported = ImportSKPFile(path);
        FireImportEvent(*this, path, kSketchUpImport, imported ? kPhaseEnd : kPhaseFailed);
        return imported;
      }
    }
  }
  return FALSE;
}

BOOL CIGDoc::ImportDrawingFile(const CString& path, CWnd*) {
  FireImportEvent(*this, path, kDrawingImport, kPhaseStart);
  m_lastInputOutputFileName = path;
  // No reader of drawing files ships with this system: the import brings nothing.
  AfxMessageBox(exchange_text::kFormatNotAvailable, MB_OK | MB_ICONEXCLAMATION);
  FireImportEvent(*this, path, kDrawingImport, kPhaseEnd);
  return FALSE;
}
