/*
 * Registers CTestPiece with the archive's runtime classes under schema 0.
 */
#include "OstrelaBIM/Model/tests/BlockTestSupport.h"

IMPLEMENT_SERIAL(CTestPiece, CEntity, 0)
