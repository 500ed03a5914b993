#pragma once
// The block-definition dialog's preview: the block drawn as its library thumbnail is, turned
// further by the preview button's drags. The block keeps its own thumbnail angles.
#include "OstrelaBIM/Ui/ButtonImgEl.h"

class CBlock;

class CBlockPreviewSource : public bim::IButtonImageSource {
 public:
  explicit CBlockPreviewSource(CBlock& block) : m_block(block) {}

  void SetAngles(double angleY, double angleX) override;
  HBITMAP Render(CIGDoc& document, CSize size, COLORREF background, UINT flags) override;

 private:
  CBlock& m_block;
  double m_spin = 0, m_tilt = 0;
};
