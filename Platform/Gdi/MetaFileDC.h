#pragma once
// A metafile device context: records the drawing calls as a Windows metafile (WMF, with
// Create) or an enhanced metafile (EMF, with CreateEnhanced) while drawing them, so text measures
// as on the reference device. Close writes the file (or keeps the bytes when no file was named).
#include <memory>
#include <vector>

#include "Platform/Gdi/DC.h"

namespace kv::gdi {
class MetaWriter;
}

struct HMETAFILE__;
struct HENHMETAFILE__;
using HMETAFILE = HMETAFILE__*;
using HENHMETAFILE = HENHMETAFILE__*;

class CMetaFileDC : public CDC {
 public:
  CMetaFileDC();
  ~CMetaFileDC() override;

  BOOL Create(LPCTSTR fileName = nullptr);
  // bounds: the picture's frame in 0.01 mm, or null for the drawn extents; description: the
  // application and picture names, each ending with a zero, then a final zero.
  BOOL CreateEnhanced(CDC* reference, LPCTSTR fileName, LPCRECT bounds, LPCTSTR description,
                      int descriptionLength = -1);
  // Finish the file; the handles only tell success (null on failure) and need no deleting beyond
  // DeleteMetaFile / DeleteEnhMetaFile, which do nothing.
  HMETAFILE Close();
  HENHMETAFILE CloseEnhanced();
  // The finished file's bytes.
  const std::vector<BYTE>& GetBytes() const { return m_bytes; }

 private:
  bool Start(bool enhanced, CDC* reference, LPCTSTR fileName, LPCRECT bounds, const std::string& description);
  bool Finish();

  std::unique_ptr<kv::gdi::MetaWriter> m_writer;
  CString m_fileName;
  std::vector<BYTE> m_bytes;
};

inline BOOL DeleteMetaFile(HMETAFILE) { return TRUE; }
inline BOOL DeleteEnhMetaFile(HENHMETAFILE) { return TRUE; }
