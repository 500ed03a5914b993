#pragma once
// The model's drawing writer of the exchange format: what the drawing walk hands over, passed to
// the platform's writer both engines share (in the layout of the version asked, in the
// Windows-1252 texts the model keeps).
#include "OstrelaBIM/Model/OpenDWG.h"
#include "Platform/Drawing/DxfWriter.h"

class CDxfWriter : public bim::COpenDWG {
 public:
  explicit CDxfWriter(const CString& path, kv::drawing::DxfVersion version = kv::drawing::DxfVersion::R2000)
      : m_path(path), m_writer(version) {}

  void AddLayer(const CString& name, short colour, bool off) override;
  void BeginBlock(const CString& name, const CVector& base) override;
  void EndBlock() override { m_writer.EndBlock(); }
  void AddFace(const CVector* corners, int count, short colour, const CString& layer) override;
  void AddLine(const CVector& a, const CVector& b, short colour, const CString& layer) override;
  void AddPolyline(const std::vector<CVector>& points, bool closed, bool flat, short colour,
                   const CString& layer) override;
  void AddText(const CString& text, const CVector& at, const CVector& baseline, const CVector& up, short colour,
               const CString& layer) override;
  void AddPoint(const CVector& at, short colour, const CString& layer) override;
  bool AddInsert(const CString& block, const CMat4x4& placement, const CString& layer) override;
  void SetViewDirection(const CVector& direction) override;
  // Written beside the path and renamed over it; false, with Failure() saying why, when the file
  // could not be written.
  bool Save() override { return m_writer.Save(m_path.GetString()); }
  CString Failure() const override { return CString(m_writer.Failure().c_str()); }

  // A layer or block name as the format allows it: characters it reserves become '_'.
  static CString SafeName(const CString& name) {
    return CString(kv::drawing::CDxfWriter::SafeName(name.GetString()).c_str());
  }

 private:
  CString m_path;
  kv::drawing::CDxfWriter m_writer;
};
