#pragma once
// A model document for the kinds' tests that asks nothing and answers as a plain main document
// with no textures, no block table and a host that lets every bar be taken; a test overrides
// what it looks at.
#include "OstrelaBIM/Model/ModelDocument.h"

class CQuietModelDocument : public IModelDocument {
 public:
  bool IsMainDocument() const override { return true; }
  CString GetHostName(int) override { return CString(); }
  double GetTextureAspect(int) const override { return 1.0; }
  bool HasTexture(int) const override { return false; }
  DWORD GetViewOptions(int) const override { return 0; }
  int GetActivePane() const override { return 0; }
  const CBlockTable* GetBlockTable() const override { return nullptr; }
  void FireLayerCalculationChanged(const int*, int, int) override {}
  short FireClaimBar(int) override { return 0; }
  short FireAcceptBar(int) override { return 1; }
};
