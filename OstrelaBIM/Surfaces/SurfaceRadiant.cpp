// The surface as a radiant floor: the parameters of its pipe layout taken into the plane frame
// and the layer's colours, the layout generated from the outer contour, and its points read back.
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Colours of a layout on a surface without a layer, and their indexes without a colour table.
constexpr unsigned kSupplyWithoutLayer = 255, kReturnWithoutLayer = 0xFF0000;
constexpr short kSupplyIndexWithoutTable = 1, kReturnIndexWithoutTable = 150;

CSpiral::Parameters LayoutParameters(const CSurface& surface, const SurfaceRadiantParams& p) {
  CSpiral::Parameters layout;
  layout.startPoint = surface.ToLocal(p.pt3D);
  layout.startPoint.z = 0;
  layout.spacing = p.dOffset;
  layout.edgeDistance = p.dBorderOffset;
  layout.pipeDiameter = p.dDiam;
  layout.enlargement = p.dFctAmp;
  const bool layered = surface.GetOwner() != nullptr;
  layout.supplyColour = layered ? surface.GetColorRGBOf(p.nC1) : kSupplyWithoutLayer;
  layout.returnColour = layered ? surface.GetColorRGBOf(p.nC2) : kReturnWithoutLayer;
  layout.bendRadiusFactor = p.nRadCur;
  layout.flags = p.nFlags;
  layout.branchLimit = p.nMaxBranchs;
  return layout;
}

}  // namespace

int CSurface::SetRadiantParams(const SurfaceRadiantParams& params) {
  const CSpiral::Parameters layout = LayoutParameters(*this, params);
  if (m_pSpiral) m_pSpiral->SetParameters(layout);
  else m_pSpiral = std::make_unique<CSpiral>(layout);
  // A contour without a layout leaves the paths empty; the host is still told the values are set.
  RegenerateRadiantLayout();
  return 1;
}

bool CSurface::IsSameRadiantParams(const SurfaceRadiantParams& params) const {
  return m_pSpiral && m_pSpiral->HasSameParameters(LayoutParameters(*this, params));
}

int CSurface::RegenerateRadiantLayout() {
  if (!m_pSpiral) return 0;
  return m_pSpiral->Generate(m_pPoints.get(), m_nPoints) ? 1 : 0;
}

int CSurface::GenerateDefaultPipeLayout(const CVector& point) {
  SurfaceRadiantParams params;
  params.pt3D = point;
  SetRadiantParams(params);
  UpdateDisplayList();
  return 1;
}

int CSurface::GetRadiantPointsCount() const { return m_pSpiral ? int(m_pSpiral->GetPipePath().size()) : 0; }

bool CSurface::GetRadiantPoints(double* points, int max, int* colourChangeIndex, double* normal, double* d) const {
  if (!m_pSpiral) return false;
  m_pSpiral->GetPathPoints(points, max);
  if (colourChangeIndex) *colourChangeIndex = m_pSpiral->GetTurningIndex();
  if (normal) {
    normal[0] = m_vNormal.x;
    normal[1] = m_vNormal.y;
    normal[2] = m_vNormal.z;
  }
  if (d) *d = m_dPlaneD;
  return true;
}

void CSurface::GetRadiantColourIndexes(short& supply, short& back) const {
  const CColorTable* table = GetOwner() ? GetOwner()->GetColorTable() : nullptr;
  if (!m_pSpiral || !table) {
    supply = kSupplyIndexWithoutTable;
    back = kReturnIndexWithoutTable;
    return;
  }
  supply = table->FindIndex(m_pSpiral->GetSupplyColour());
  back = table->FindIndex(m_pSpiral->GetReturnColour());
}
