#pragma once
// A document for the linear kinds' tests: the archive version being read, the document flags and
// the host's answers to the renumbering's progress.
#include <vector>

#include "OstrelaBIM/Model/ModelDocument.h"

class CLinearTestDocument : public IModelDocument {
 public:
  bool IsMainDocument() const override { return true; }
  int GetArchiveVersion() const override { return version; }
  CString GetHostName(int) override { return CString(); }
  double GetTextureAspect(int) const override { return 1.0; }
  bool HasTexture(int) const override { return false; }
  DWORD GetViewOptions(int) const override { return 0; }
  int GetActivePane() const override { return 0; }
  const CBlockTable* GetBlockTable() const override { return blocks; }
  void FireLayerCalculationChanged(const int*, int, int) override {}
  short FireClaimBar(int) override { return 0; }
  short FireAcceptBar(int) override { return 1; }
  short FireRenumberingProgress(short percent) override {
    progress.push_back(percent);
    return progressAnswer;
  }
  bool HasDocFlags(DWORD mask) const override { return (flags & mask) == mask; }

  int version = kModelArchiveVersion;
  DWORD flags = 0;
  short progressAnswer = 1;
  std::vector<short> progress;
  const CBlockTable* blocks = nullptr;
};
