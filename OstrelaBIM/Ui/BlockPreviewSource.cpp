#include "OstrelaBIM/Ui/BlockPreviewSource.h"

#include <memory>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/BlockThumbnail.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// The block's thumbnail angles for one picture, its own given back after.
class CThumbnailTurn {
 public:
  CThumbnailTurn(CBlock& block, double spin, double tilt)
      : m_block(block), m_spin(block.GetThumbnailSpin()), m_tilt(block.GetThumbnailTilt()) {
    m_block.SetThumbnailAngles(m_spin + spin, m_tilt + tilt);
  }
  ~CThumbnailTurn() { m_block.SetThumbnailAngles(m_spin, m_tilt); }
  CThumbnailTurn(const CThumbnailTurn&) = delete;
  CThumbnailTurn& operator=(const CThumbnailTurn&) = delete;

 private:
  CBlock& m_block;
  double m_spin, m_tilt;
};

}  // namespace

// The second axis is the upright one the thumbnail spins about, the first the one it tilts about.
void CBlockPreviewSource::SetAngles(double angleY, double angleX) {
  m_spin = angleY;
  m_tilt = angleX;
}

HBITMAP CBlockPreviewSource::Render(CIGDoc&, CSize size, COLORREF background, UINT flags) {
  const BYTE rgb[3] = {GetRValue(background), GetGValue(background), GetBValue(background)};
  std::unique_ptr<BTCImageData> picture;
  {
    const CThumbnailTurn turn(m_block, m_spin, m_tilt);
    picture = RenderThumbnail(m_block, nullptr, int(size.cx), int(size.cy), rgb, int(flags & block_thumbnail::kFramed));
  }
  return picture ? picture->ToHandle() : nullptr;
}
