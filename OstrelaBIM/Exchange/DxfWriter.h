#pragma once
// The ASCII drawing-exchange writer of the model's drawing exports: every version the export
// dialog offers is written in the R12 layout (layers, blocks with their inserts, 3D faces,
// lines, 2D and 3D polylines), in the Windows-1252 texts the model keeps.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "OstrelaBIM/Model/OpenDWG.h"

class CDxfWriter : public bim::COpenDWG {
 public:
  explicit CDxfWriter(const CString& path);

  void AddLayer(const CString& name, short colour) override;
  void BeginBlock(const CString& name, const CVector& base) override;
  void EndBlock() override;
  void AddFace(const CVector* corners, int count, short colour, const CString& layer) override;
  void AddLine(const CVector& a, const CVector& b, short colour, const CString& layer) override;
  void AddPolyline(const std::vector<CVector>& points, bool closed, bool flat, short colour,
                   const CString& layer) override;
  bool AddInsert(const CString& block, const CMat4x4& placement, const CString& layer) override;
  void SetViewDirection(const CVector& direction) override;
  // Written beside the path and renamed over it; false when the file could not be written.
  bool Save() override;

  // A layer or block name as the format allows it: characters it reserves become '_'.
  static CString SafeName(const CString& name);

 private:
  std::string& Out() { return m_inBlock ? m_blocks : m_entities; }
  void Group(int code, const char* text);
  void Group(int code, const CString& text) { Group(code, text.GetString()); }
  void Group(int code, int value);
  void Group(int code, double value);
  void Point(int code, const CVector& p);
  // Start of an entity: its kind, layer and colour; the layer defined when it was not.
  void Entity(const char* kind, const CString& layer, short colour);
  void Include(const CVector& p);

  CString m_path;
  std::vector<std::pair<CString, short>> m_layers;
  std::set<CString> m_layerNames;
  std::set<CString> m_blockNames;
  std::string m_blocks, m_entities;
  bool m_inBlock = false;
  CVector m_viewDirection{0, 0, 1};
  CVector m_min{0, 0, 0}, m_max{0, 0, 0};
  bool m_hasExtent = false;
};
