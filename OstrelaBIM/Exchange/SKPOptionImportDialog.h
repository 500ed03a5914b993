#pragma once
// CSKPOptionImportDialog: what a SketchUp model holds (name, version, location, north, materials)
// and how to import it: as a block, directly into the drawing or only its edges, with the site
// data and textures to take over.
#include "Platform/Ui/Dialog.h"

class CSKPOptionImportDialog : public CDialog {
 public:
  enum ImportMode { kAsBlock = 0, kDirect = 1, kEdgesOnly = 2 };

  CSKPOptionImportDialog();

  int m_nImportMode = kAsBlock;
  double m_dLatitude = 0, m_dLongitude = 0;  // degrees
  double m_dNorth = 0;                       // degrees
  int m_nMaterials = 0, m_nTexturedMaterials = 0;
  int m_bHasLocation = 0, m_bHasNorth = 0;
  int m_bAssignLocation = 0, m_bRecoverTextures = 0;
  CString m_strModelName, m_strVersion;
  int m_bAssignNorth = 0;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnAsBlock();
  void OnDirect();
  void OnEdgesOnly();
  DECLARE_MESSAGE_MAP()

 private:
  // The texture option: open only in the direct mode of a model with textured materials.
  void OfferTextures(bool offered);
};

// "%d material%s con %d textura%s" with the Spanish plurals, 0 taking them too.
CString MaterialsText(int materials, int textured);
