#pragma once
// A document for the linear kinds' tests: the document flags and
// the host's answers to the renumbering's progress.
#include <vector>

#include "OstrelaBIM/Model/tests/QuietModelDocument.h"

class CLinearTestDocument : public CQuietModelDocument {
 public:
  const CBlockTable* GetBlockTable() const override { return blocks; }
  short FireRenumberingProgress(short percent) override {
    progress.push_back(percent);
    return progressAnswer;
  }
  bool HasDocFlags(DWORD mask) const override { return (flags & mask) == mask; }

  DWORD flags = 0;
  short progressAnswer = 1;
  std::vector<short> progress;
  const CBlockTable* blocks = nullptr;
};
