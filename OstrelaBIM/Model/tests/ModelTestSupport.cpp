/*
 * Gives the two serialisable test kinds their runtime class records.
 */
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"

IMPLEMENT_SERIAL(CTestKind, CEntity, 0)
IMPLEMENT_SERIAL(CTestKindB, CTestKind, 0)
