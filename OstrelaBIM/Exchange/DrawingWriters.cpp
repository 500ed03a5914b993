/*
 * Chooses the writer for an export type and shows the DWG notices. A type outside the DXF range
 * gives null, so callers must test the result before using it.
 */
#include "OstrelaBIM/Exchange/DrawingWriters.h"

#include "OstrelaBIM/Exchange/DxfWriter.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Ui/MessageBox.h"

std::unique_ptr<bim::COpenDWG> CreateDrawingWriter(const CString& path, int type) {
  if (type >= kFirstDxfType && type <= kLastDxfType)
    return std::make_unique<CDxfWriter>(path, kv::drawing::DxfVersionOfExportType(type));
  return nullptr;
}

void SayDwgNotAvailable() { AfxMessageBox(kv::drawing::texts::kDwgNotAvailable, MB_OK | MB_ICONEXCLAMATION); }

void SayDwgNotWritten() { AfxMessageBox(kv::drawing::texts::kDwgNotWritten, MB_OK | MB_ICONEXCLAMATION); }
