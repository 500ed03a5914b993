// The parametric cylinder's texts on the circle page in its parametric form.
#include <utility>
#include <vector>

#include "OstrelaBIM/Entities/DlgTabCircle.h"
#include "OstrelaBIM/Entities/ParamCircle.h"

namespace {

// Each text of the cylinder beside the page's text that shows it.
std::vector<std::pair<CString*, CString*>> TextPairs(CParamCircle& c, CDlgTabCircle& page) {
  return {{&c.directionX, &page.m_directionTexts[0]}, {&c.directionY, &page.m_directionTexts[1]},
          {&c.directionZ, &page.m_directionTexts[2]}, {&c.originX, &page.m_originTexts[0]},
          {&c.originY, &page.m_originTexts[1]},       {&c.originZ, &page.m_originTexts[2]},
          {&c.height, &page.m_heightText},            {&c.radius, &page.m_radiusText},
          {&c.repetitions, &page.m_repetitionsText},  {&c.divisions, &page.m_divisionsText}};
}

}  // namespace

std::unique_ptr<CPropertyPage> CParamCircle::MakeGeometryPage(EntitySheet&) {
  auto page = std::make_unique<CDlgTabCircle>(true);
  for (const auto& [mine, shown] : TextPairs(*this, *page)) *shown = *mine;
  page->m_open = IsOpen();
  return page;
}

bool CParamCircle::TakeGeometryPage(CPropertyPage& page) {
  auto& circle = static_cast<CDlgTabCircle&>(page);
  for (const auto& [mine, shown] : TextPairs(*this, circle)) *mine = *shown;
  SetFlags(kOpen, circle.m_open != FALSE);
  return circle.m_resetTransform != FALSE;
}
