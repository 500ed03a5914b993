/*
 * Gives CRenderLine its run-time class and archive support, with schema 0.
 */
#include "OstrelaBIM/Document/tests/AppearanceDoubles.h"

IMPLEMENT_SERIAL(CRenderLine, CLineDouble, 0)
