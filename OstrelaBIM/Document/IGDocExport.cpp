// The model's export entry points: the output file and type chosen (or given), then the writer
// of that type.
#include <iterator>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/ExchangeTexts.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectExportFile.h"

namespace {

// The drawings, PDF, symbol library, SketchUp and KML entries of the export dialog.
constexpr DWORD kModelExportTypes = 0x393, kSketchUpTypes = kv::kFamiliaSKP;
constexpr int kDefaultExportType = kv::kTipoUltimoDWG;
// The SketchUp versions of the types 26 to 34.
constexpr int kSketchUpVersions[] = {2015, 2014, 2013, 8, 7, 6, 5, 4, 3};

}  // namespace

bool CIGDoc::ChooseExportFile(CWnd* parent, DWORD types, CString& path, int& type) {
  if (!path.IsEmpty()) return true;
  return kv::SelectExportFile(parent, types, CString(), model_ids::kExport, path, type, m_profile);
}

BOOL CIGDoc::Export(const CString& path, CWnd* parent) {
  CString target = path;
  int type = kDefaultExportType;
  if (!ChooseExportFile(parent, kModelExportTypes, target, type)) return FALSE;
  return ExportByType(parent, target, type, nullptr, nullptr, nullptr);
}

BOOL CIGDoc::ExportLayer(int layerHandle, const CString& path, int type, CWnd* parent) {
  CLayer* layer = m_layers.FindLayer(layerHandle);
  if (!layer) return FALSE;
  CString target = path;
  if (!ChooseExportFile(parent, kModelExportTypes, target, type)) return FALSE;
  return ExportByType(parent, target, type, layer, nullptr, nullptr);
}

BOOL CIGDoc::ExportBlock(const CString& blockName, const CString& path, int type, const double* transform,
                         CWnd* parent) {
  CBlock* block = m_blocks.FindBlockByName(blockName);
  if (!block) return FALSE;
  CMat4x4 placement;
  if (transform)
    for (int i = 0; i < 16; ++i) placement.m[i / 4][i % 4] = transform[i];
  CString target = path;
  if (!ChooseExportFile(parent, kModelExportTypes, target, type)) return FALSE;
  return ExportByType(parent, target, type, nullptr, block, &placement);
}

BOOL CIGDoc::ExportCommand(const CString& path, CWnd* parent) {
  CString target = path;
  int type = kv::kTipoPrimerDWG;
  if (!ChooseExportFile(parent, kSketchUpTypes, target, type)) return FALSE;
  return ExportByType(parent, target, type, nullptr, nullptr, nullptr);
}

BOOL CIGDoc::ExportByType(CWnd* parent, const CString& path, int type, CLayer* layer, CBlock* block,
                          const CMat4x4* transform) {
  if (type >= kv::kTipoPrimerDWG && type <= kv::kTipoUltimoDXF)
    return ExportDrawingFile(path, type, layer, block, transform, parent);
  if (type == kv::kTipoWMF) return ExportWMF(path);
  if (type == kv::kTipoSB3) return m_blocks.ExportBlocks(path) != 0;
  if (type == kv::kTipoKML) return WriteKML(path);
  if (type == kv::kTipoPDF) return ExportPDFFile(path, parent);
  if (type == kv::kTipoDAE) return ExportDrawingOther(path, parent);
  if (type >= kv::kTipoPrimerSKP && type <= kv::kTipoUltimoSKP)
    return ExportSKPFile(path, kSketchUpVersions[type - kv::kTipoPrimerSKP]);
  AfxMessageBox(exchange_text::kUnreadableFile, MB_OK);
  return FALSE;
}
