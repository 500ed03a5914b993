// The model's import entry points: a file given or chosen in the import dialog, handed to the
// reader of its extension, with host event 45 around the imports that fire it.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ImportLog.h"
#include "OstrelaBIM/Document/XMLBuildingDatabaseReader.h"
#include "OstrelaBIM/Exchange/ExchangeTexts.h"
#include "OstrelaBIM/Exchange/ImportFileDialog.h"
#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"
#include "Platform/Ui/Runtime.h"

namespace {

constexpr const char* kSettings = "Settings";
// Host event 45: path, import kind, phase.
constexpr DISPID kImportEvent = 45;
constexpr int kPhaseFailed = 0, kPhaseStart = 1, kPhaseEnd = 2;
// These number the imports for the host. They are not the folder kinds below, though ImportToLayer
// also passes the drawing's 2 to ImportFolderSetting, which gives the drawing folder.
constexpr int kDatabaseImport = 1, kDrawingImport = 2, kIfcImport = 3, kSketchUpImport = 4, kCloudImport = 5;
// Folder kinds as ImportFolderSetting takes them. 3 is also the place of the XML filter in
// kImportFilter; 6 lies past its five filters and serves the cloud dialog alone.
constexpr int kXmlFolder = 3, kCloudFolder = 6;
// Layers a drawing import makes: shown in every pane, of the file's colour (7 when it names none).
constexpr DWORD kNewLayerFlags = layer_flags::kVisible;
constexpr short kDefaultLayerColour = 7;
// ImportToLayer's flag: the layer's entities make way for what the files bring.
constexpr int kEmptyLayerFirst = 0x1;
constexpr const char* kIfcFolderValue = "IfcImpDir";
// The outside converter from IFC to a building database.
constexpr const char* kIfcConverterValue = "IFCConverter";
constexpr const char* kIfcConverterMissing =
    "No se ha encontrado la herramienta de intercambio de ficheros IFC. Verifique que ha instalado correctamente "
    "Componentes Comunes";
// Above this many points a cloud enters the model as tiles.
constexpr double kMostPointsInOneCloud = 2.5e6;

// The filters of the import dialog; their 1-based indexes are the folder kinds.
constexpr const char* kImportFilter =
    "Todos los formatos (*.dxf;*.dwg;*.xml;*.sb3;*.skp)|*.dxf;*.dwg;*.xml;*.sb3;*.skp;|"
    "Dibujo de AutoCAD (*.dxf;*.dwg)|*.dxf;*.dwg;|Ostrela (*.xml)|*.xml|"
    "Librería de símbolos 3D (*.sb3)|*.sb3|Dibujo de SketchUp (*.skp)|*.skp||";

constexpr const char* kXmlFilter = "Ostrela (*.xml)|*.xml||";
constexpr const char* kCloudFilter =
    "Todos los formatos (*.pts;*.ptx;*.las)|*.pts;*.ptx;*.las;|"
    "Cyclone pointcloud export format (*.pts; *.ptx)|*.pts;*.ptx;|LAS file format (*.las)|*.las||";
constexpr const char* kIfcFilter = "Modelo del edificio IFC (*.ifc;*.ifx)|*.ifc;*.ifx||";
constexpr const char* kDrawingFilter = "Dibujo de AutoCAD (*.dxf;*.dwg)|*.dxf;*.dwg;||";

// A new reader needs a row in kImportKinds and a case in ImportByExtension; without the case its
// files match the row, run nothing and end in FALSE.
enum class ImportReader { Drawing, Database, SymbolLibrary, Ifc, SketchUp, PointsCloud };

// The extensions with a reader, compared without regard to case, first match first.
constexpr struct {
  const char* extension;
  ImportReader reader;
} kImportKinds[] = {
    {".dxf", ImportReader::Drawing},      {".dwg", ImportReader::Drawing}, {".xml", ImportReader::Database},
    {".sb3", ImportReader::SymbolLibrary}, {".ifc", ImportReader::Ifc},     {".ifx", ImportReader::Ifc},
    {".ifcXML", ImportReader::Ifc},        {".skp", ImportReader::SketchUp}, {".pts", ImportReader::PointsCloud},
    {".ptx", ImportReader::PointsCloud},   {".las", ImportReader::PointsCloud},
};

void FireImportEvent(CIGDoc& document, const CString& path, int kind, int phase) {
  const CComVariant args[] = {CComVariant(path), CComVariant(LONG(kind)), CComVariant(LONG(phase))};
  document.FireEvent(kImportEvent, args);
}

}  // namespace

CString CIGDoc::ImportFolderSetting(int kind) {
  static constexpr const char* kValues[] = {"XMLImportFolder", "SB3ImportFolder", "SKPImportFolder",
                                            "PointsCloudImportFolder"};
  // Kinds 3 to 6 index the table from 0, so 5 gives SKPImportFolder. Any other kind, such as the
  // "all formats" filter 1 or an unset 0, shares the drawing folder and never reaches the table.
  return kind >= 3 && kind <= 6 ? CString(kValues[kind - 3]) : CString("DrawingImportFolder");
}

// A given path returns its reader's result. With the dialog, TRUE means that files were chosen:
// one that fails does not stop the rest or change the return value.
BOOL CIGDoc::Import(const CString& path, int filterIndex, CWnd* parent) {
  if (!path.IsEmpty()) return ImportByExtension(path, parent);
  ImportFileChoice choice;
  if (!ChooseImportFiles(parent, kImportSeveralFiles, kImportFilter, filterIndex,
                         m_profile.GetProfileString(kSettings, ImportFolderSetting(filterIndex), ""), choice))
    return FALSE;
  for (const CString& chosen : choice.paths) ImportByExtension(chosen, parent);
  // The folder is remembered under the filter the user ended with, which may differ from the one
  // the dialog was opened with.
  m_profile.WriteProfileString(kSettings, ImportFolderSetting(choice.filterIndex), choice.folder);
  return TRUE;
}

BOOL CIGDoc::ImportByExtension(const CString& path, CWnd* parent) {
  if (!CFile::Exists(path)) return FALSE;
  const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
  const int dot = path.ReverseFind('.');
  // The dot must come after the last separator of either kind. In "/plans.v2/house" the dot is at
  // 6 and the slash at 9, so the name has no extension; with neither present both are -1 and the
  // file is refused as well.
  if (dot <= slash) return FALSE;
  const CString extension = path.Mid(dot);
  for (const auto& kind : kImportKinds) {
    if (extension.CompareNoCase(kind.extension) != 0) continue;
    switch (kind.reader) {
      case ImportReader::Drawing: return ImportDrawingFile(path, parent);
      case ImportReader::Database: return ImportXMLDatabase(path);
      case ImportReader::SymbolLibrary: return ImportSB3File(path, CString());
      case ImportReader::Ifc: return ImportIFCFile(path, 0);
      case ImportReader::PointsCloud: return ImportPointsCloudFile(path);
      case ImportReader::SketchUp: {
        // The events are fired here, around the call, and a failed read sends the failed phase in
        // place of the end phase.
        FireImportEvent(*this, path, kSketchUpImport, kPhaseStart);
        const BOOL imported = ImportSKPFile(path);
        FireImportEvent(*this, path, kSketchUpImport, imported ? kPhaseEnd : kPhaseFailed);
        return imported;
      }
    }
  }
  return FALSE;
}

BOOL CIGDoc::ImportDrawingFile(const CString& path, CWnd* parent) {
  FireImportEvent(*this, path, kDrawingImport, kPhaseStart);
  kv::CProgressDlg progress;
  // The bar is created only when the toolkit is running. Otherwise the reader gets a null
  // progress, so an import also works with no user interface.
  const bool shown = kv::ToolkitRunning() && progress.Create(parent);
  if (shown) progress.SetRange(0, 100);
  // Taken before anything is added: afterwards the count could no longer tell whether the model
  // was empty. Views are zoomed only for a first import, so a later one keeps the user's framing.
  const bool wasEmpty = m_layers.GetEntityCount() == 0;
  m_lastInputOutputFileName = path;
  std::vector<std::unique_ptr<CEntity>> brought;
  DrawingFileLayers layers;
  if (ReadDrawingFile(path, CMat4x4(), brought, shown ? &progress : nullptr, &layers)) {
    std::map<std::string, CLayer*> byName;
    // A layer frozen or off in the file comes in hidden.
    for (const kv::drawing::Layer& layer : layers.layers)
      byName[layer.name] =
          FindOrCreateLayer(layer.name.c_str(), IndexOfFileColour(m_colours, layer.colour, layer.trueColour),
                            layer.frozen || layer.off ? 0 : kNewLayerFlags);
    for (std::size_t i = 0; i < brought.size(); ++i) {
      // The lookup leaves a null entry for a layer the file's table did not list. It is filled
      // through the reference on first use, so later entities of that name land in the same layer.
      CLayer*& layer = byName[layers.layerOfEach[i]];
      if (!layer) layer = FindOrCreateLayer(layers.layerOfEach[i].c_str(), kDefaultLayerColour, kNewLayerFlags);
      // The model takes ownership only when the entity was added; a refused one stays in its
      // unique_ptr and is freed with the list.
      if (AddDrawingEntity(brought[i].get(), layer, layers.onHiddenLayer[i])) brought[i].release();
    }
  }
  FitViews(wasEmpty);
  RefreshAfterImport();
  FireImportEvent(*this, path, kDrawingImport, kPhaseEnd);
  return TRUE;
}

// What a new entity is given (ApplyCurrentProperties) made the file's colour for this one; an
// entity of a hidden layer that lands in a shown one is hidden itself, so the plan shows as drawn.
bool CIGDoc::AddDrawingEntity(CEntity* entity, CLayer* layer, bool hidden) {
  // The hidden flag is needed only when the target layer is shown in pane 0. It is set in the
  // flags to switch on and cleared from those to switch off, so the document's own setting cannot
  // undo it.
  const DWORD hide = hidden && layer->IsVisible(0) ? entity_flags::kHidden : 0;
  const short colour = std::exchange(m_newEntityColour, entity->GetColor());
  const DWORD on = std::exchange(m_newEntityFlagsOn, m_newEntityFlagsOn | hide);
  const DWORD off = std::exchange(m_newEntityFlagsOff, m_newEntityFlagsOff & ~hide);
  const bool added = AddEntity(entity, true, layer, 0) != 0;
  // The three settings belong to the document and apply to whatever is added next, so they go back
  // to the user's values after every entity, added or not.
  m_newEntityColour = colour;
  m_newEntityFlagsOn = on;
  m_newEntityFlagsOff = off;
  return added;
}

// Missing origin means 0 and missing scale means 1 on each axis. The origin is multiplied by the
// scale too, so points are moved first and scaled afterwards: with origin 10 and scale 2, row 3
// holds 20 and x = 5 goes to 5 * 2 + 20 = 30, the same as (5 + 10) * 2.
CMat4x4 CIGDoc::ImportPlacement(const double* origin, const double* scale) {
  CMat4x4 placement;
  for (int i = 0; i < 3; ++i) {
    const double factor = scale ? scale[i] : 1;
    placement.m[i][i] = factor;
    placement.m[3][i] = (origin ? origin[i] : 0) * factor;
  }
  return placement;
}

void CIGDoc::FitViews(bool zoomAll) const {
  for (CView* view : Views())
    if (auto* shown = dynamic_cast<CIGView*>(view)) {
      if (zoomAll) shown->DoZoom(2);
      shown->UpdateProjection();
    }
}

// Every file is read before the layer is touched: emptying it is asked of the host only when the
// files bring something to take its place, so an unreadable or empty file costs the layer nothing.
BOOL CIGDoc::ImportToLayer(const CString& path, int layerHandle, const double* origin, const double* scale,
                           int flags) {
  // Checked before the dialog opens, so the user is not asked for files that have nowhere to go.
  if (!m_layers.FindLayer(layerHandle)) return FALSE;
  std::vector<CString> files;
  if (!path.IsEmpty()) {
    files.push_back(path);
  } else {
    const CString folderValue = ImportFolderSetting(kDrawingImport);
    ImportFileChoice choice;
    if (ChooseImportFiles(nullptr, kImportSeveralFiles, kDrawingFilter, 0,
                          m_profile.GetProfileString(kSettings, folderValue, ""), choice)) {
      files = choice.paths;
      m_profile.WriteProfileString(kSettings, folderValue, choice.folder);
    }
  }
  if (files.empty()) return FALSE;
  const CMat4x4 placement = ImportPlacement(origin, scale);
  std::vector<std::unique_ptr<CEntity>> brought;
  DrawingFileLayers layers;
  bool read = false;
  for (const CString& file : files) {
    kv::CProgressDlg progress;
    const bool shown = kv::ToolkitRunning() && progress.Create(nullptr);
    if (shown) progress.SetRange(0, 100);
    m_lastInputOutputFileName = file;
    // The entities of all the files gather in one list, and a single readable file is enough to go
    // on.
    read |= ReadDrawingFile(file, placement, brought, shown ? &progress : nullptr, &layers);
  }
  if (!read) return FALSE;
  // Files that were read but brought no entity leave the layer as it is, and the call still
  // refreshes and succeeds.
  if (!brought.empty()) {
    if (flags & kEmptyLayerFirst) RemoveLayer(layerHandle, false);
    // The host may have removed the layer itself while it answered the removal.
    CLayer* layer = m_layers.FindLayer(layerHandle);
    if (!layer) return FALSE;
    // The same index runs over the entities and their hidden marks, so the two lists must stay in
    // step across files.
    for (std::size_t i = 0; i < brought.size(); ++i)
      if (AddDrawingEntity(brought[i].get(), layer, layers.onHiddenLayer[i])) brought[i].release();
  }
  RefreshAfterImport();
  return TRUE;
}

// ---- The single-format dialogs

BOOL CIGDoc::ImportGivenOrChosen(const CString& path, CWnd* parent, const char* filter, const CString& folderValue,
                                 const std::function<void(const CString&)>& import) {
  // A given path skips the dialog, leaves the remembered folder alone and returns the reader's
  // result. For a chosen file the callback runs instead, and TRUE says that a file was chosen, not
  // that it was imported.
  if (!path.IsEmpty()) return ImportByExtension(path, parent);
  ImportFileChoice choice;
  if (!ChooseImportFiles(parent, kImportOneFile, filter, 0, m_profile.GetProfileString(kSettings, folderValue, ""),
                         choice) ||
      choice.paths.empty())
    return FALSE;
  m_profile.WriteProfileString(kSettings, folderValue, choice.folder);
  import(choice.paths.front());
  return TRUE;
}

BOOL CIGDoc::ImportXML(const CString& path, CWnd* parent) {
  return ImportGivenOrChosen(path, parent, kXmlFilter, ImportFolderSetting(kXmlFolder),
                             [&](const CString& chosen) { ImportByExtension(chosen, parent); });
}

BOOL CIGDoc::ImportPointsCloud(const CString& path, CWnd* parent) {
  return ImportGivenOrChosen(path, parent, kCloudFilter, ImportFolderSetting(kCloudFolder),
                             [&](const CString& chosen) { ImportByExtension(chosen, parent); });
}

BOOL CIGDoc::ImportIFC(const CString& path, int option, CWnd* parent) {
  return ImportGivenOrChosen(path, parent, kIfcFilter, kIfcFolderValue,
                             [&](const CString& chosen) { ImportIFCFile(chosen, option); });
}

// ---- The readers

void CIGDoc::RefreshAfterImport() {
  UpdateAllViews(nullptr);
  RefreshLayersPage(1);
  RefreshPanels();
  SetModifiedFlag(TRUE);
  // Sets every dirty bit, as an import may touch anything the views' lists are built from.
  ViewListsDirty() = ~DWORD(0);
}

BOOL CIGDoc::ImportXMLDatabase(const CString& path) {
  FireImportEvent(*this, path, kDatabaseImport, kPhaseStart);
  CXMLBuildingDatabaseReader reader;
  reader.Import(path, *this);
  RefreshAfterImport();
  FireImportEvent(*this, path, kDatabaseImport, kPhaseEnd);
  // The end phase goes out whether or not a database was read; the return value is what tells the
  // two apart.
  return reader.HasReadDatabase();
}

BOOL CIGDoc::ImportIFCFile(const CString& path, int option) {
  FireImportEvent(*this, path, kIfcImport, kPhaseStart);
  const CString converter = m_profile.GetProfileString(kSettings, kIfcConverterValue, "");
  bool imported = false;
  if (converter.IsEmpty() || !CFile::Exists(converter)) {
    // Each way out of this chain still reaches the end event below, so the host gets an end for
    // every start. If no temporary file can be made, the import ends without a message.
    AfxMessageBox(kIfcConverterMissing, MB_OK);
  } else if (const CString xml = kv::CreateTempFile(CString(), "DIrod", ".xml"); !xml.IsEmpty()) {
    CString optionText;
    optionText.Format("%d", option);
    const kv::ProcessResult run = kv::RunProcess({converter, path, xml, "-IFC2XML", optionText}, true);
    // On failure file_size returns the largest value of its type, which also passes the test
    // against 0, so the error has to be checked after it.
    std::error_code error;
    // The temporary file starts empty: a converter that wrote nothing leaves it so.
    if (run.started && std::filesystem::file_size(kv::NativePath(xml), error) > 0 && !error) {
      CXMLBuildingDatabaseReader reader;
      reader.Import(xml, *this);
      imported = reader.HasReadDatabase();
      RefreshAfterImport();
    }
    // Removed whether or not the conversion worked, after the reader is done with it. The
    // error_code form keeps a failed removal from throwing.
    std::filesystem::remove(kv::NativePath(xml), error);
    // A converter that exists but cannot be started gets the same message as a missing one.
    if (!run.started) AfxMessageBox(kIfcConverterMissing, MB_OK);
  }
  FireImportEvent(*this, path, kIfcImport, kPhaseEnd);
  return imported ? TRUE : FALSE;
}

BOOL CIGDoc::ImportPointsCloudFile(const CString& path) {
  constexpr int kBody = 0, kNote = 2, kItem = 3;
  FireImportEvent(*this, path, kCloudImport, kPhaseStart);
  const std::time_t start = std::time(nullptr);
  std::unique_ptr<IImportLog> log = OpenImportLog(0, nullptr);
  bool imported = false;
  // Without a log nothing is read, though both events are still fired. With one, the log is
  // finished even when the cloud fails to load or is empty.
  if (log) {
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    WriteImportHeader(*log, "IMPORTACIÓN DE NUBE DE PUNTOS\r\n\r\n", path.Mid(slash + 1), start);
    log->AppendText("\r\n", kBody);
    auto cloud = std::make_unique<CScannerPointsCloud>();
    if (cloud->Import(path, log.get()) && !cloud->IsEmpty()) {
      imported = true;
      log->AppendText("\r\n", kNote);
      log->AppendText("Centrando en el origen...\r\n", kNote);
      cloud->UpdateBoundingCube();
      const CBoundingCube& box = *cloud->GetBoundingCube();
      const CVector bottom = box.GetBottomCenter();
      // The move is the negated bottom centre: one at (100, 50, 3) gives (-100, -50, -3). It is
      // done before any split, so the tiles share one shift and keep their places relative to each
      // other.
      const double dx = -bottom.x, dy = -bottom.y, dz = -bottom.z;
      cloud->Move(&dx, &dy, &dz);
      std::vector<std::unique_ptr<CScannerPointsCloud>> pieces;
      // The limit itself still fits in one cloud: 2,500,000 points stay whole and one more splits
      // them.
      if (double(cloud->GetPointCount()) > kMostPointsInOneCloud) {
        log->AppendText("Descomponiendo...\r\n", kNote);
        cloud->SplitIntoTiles(0, pieces);
        // The whole cloud is let go before the tiles enter the model, so it is not held in memory
        // through the rest of the import.
        cloud.reset();
      } else {
        pieces.push_back(std::move(cloud));
      }
      log->AppendText("Añadiendo al modelo...\r\n", kNote);
      for (auto& piece : pieces)
        if (AddEntity(piece.get(), true, nullptr, 0)) piece.release();
      RefreshAfterImport();
      if (CIGView* view = GetView()) view->DoZoom(2);
      log->AppendText("\r\nImportación finalizada...\r\n", kItem);
    }
    log->Finish(start, std::time(nullptr));
  }
  FireImportEvent(*this, path, kCloudImport, kPhaseEnd);
  return imported ? TRUE : FALSE;
}
