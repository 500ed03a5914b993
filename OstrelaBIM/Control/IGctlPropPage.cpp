/*
 * Builds the property page from its dialog template and caption resource identifiers.
 */
#include "OstrelaBIM/Control/IGctlPropPage.h"

#include "OstrelaBIM/Control/res/ControlStrings.h"

CIGctlPropPage::CIGctlPropPage() : CPropertyPage(bim::IDD_PROPPAGE, bim::IDS_PROPPAGE_CAPTION) {}
