// The surface's property sheet: the entity sheet, with a radiant floor's page first among the
// kind's pages when the surface carries a pipe layout.
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Surfaces/DlgTabRadiantSurface.h"
#include "OstrelaBIM/Surfaces/Spiral.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Ui/Messages.h"

namespace {

using Page = CDlgTabRadiantSurface;
// The layout's option bits and the page's check boxes that show them.
struct OptionCheck {
  int flag;
  int Page::*check;
};
// FillPage and ReadPage both walk this table, so a row added here is shown and stored without
// touching either function.
constexpr OptionCheck kOptionChecks[] = {
    {CSpiral::kInvertDirection, &Page::m_invert},  {CSpiral::kEntryStep, &Page::m_entryStep},
    {CSpiral::kBranchLimit, &Page::m_limitBranches}, {CSpiral::kNoCurves, &Page::m_noCurves},
    {CSpiral::kDrawPipes, &Page::m_drawPipes},      {CSpiral::kDrawAxis, &Page::m_drawAxis},
    {CSpiral::kDrawLabels, &Page::m_drawLabels},
};

void FillPage(const CSpiral::Parameters& p, Page& page) {
  // Index 0 is the spiral; a layout without that bit shows as 1, whatever else its flags hold.
  page.m_distribution = (p.flags & CSpiral::kSpiral) ? 0 : 1;
  page.m_spacing = p.spacing;
  page.m_edgeDistance = p.edgeDistance;
  page.m_diameter = p.pipeDiameter;
  page.m_enlargement = p.enlargement;
  page.m_bendRadius = p.bendRadiusFactor;
  page.m_branchLimit = p.branchLimit;
  page.m_supplyColour = p.supplyColour;
  page.m_returnColour = p.returnColour;
  for (const OptionCheck& option : kOptionChecks) page.*option.check = (p.flags & option.flag) ? 1 : 0;
}

void ReadPage(const Page& page, CSpiral::Parameters& p) {
  // Both layout bits are cleared before one is set, so exactly one remains. A double serpentine
  // switched to index 0 would otherwise keep its old bit beside kSpiral.
  p.flags &= ~(CSpiral::kSpiral | CSpiral::kDoubleSerpentine);
  p.flags |= page.m_distribution == 0 ? CSpiral::kSpiral : CSpiral::kDoubleSerpentine;
  p.spacing = page.m_spacing;
  p.edgeDistance = page.m_edgeDistance;
  p.pipeDiameter = page.m_diameter;
  p.enlargement = page.m_enlargement;
  p.bendRadiusFactor = page.m_bendRadius;
  p.branchLimit = page.m_branchLimit;
  p.supplyColour = page.m_supplyColour;
  p.returnColour = page.m_returnColour;
  for (const OptionCheck& option : kOptionChecks) {
    if (page.*option.check)
      p.flags |= option.flag;
    else
      p.flags &= ~option.flag;
  }
}

}  // namespace

bool CSurface::EditProperties(int) {
  Page page;
  EntitySheet sheet;
  // The sheet holds a pointer to the page, so the page is declared outside this block and lives
  // until RunEntitySheet has returned.
  if (m_pSpiral) {
    FillPage(m_pSpiral->GetParameters(), page);
    sheet.pages = {&page};
  }
  // The page works on copies, so leaving the sheet without OK changes nothing in the layout.
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  if (m_pSpiral) {
    // Starting from the current parameters keeps whatever ReadPage does not write, such as flags
    // outside the table.
    CSpiral::Parameters parameters = m_pSpiral->GetParameters();
    ReadPage(page, parameters);
    m_pSpiral->SetParameters(parameters);
    // Comes after SetParameters, so that the layout is rebuilt from the edited values.
    RegenerateRadiantLayout();
  }
  return true;
}
