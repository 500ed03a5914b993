#include "OstrelaBIM/Exchange/DrawingWriters.h"

#include "OstrelaBIM/Exchange/DxfWriter.h"

std::unique_ptr<bim::COpenDWG> CreateDrawingWriter(const CString& path, int type) {
  if (type >= kFirstDxfType && type <= kLastDxfType) return std::make_unique<CDxfWriter>(path);
  return nullptr;
}
