/*
 * Supplies the runtime class and archive support the serializable doubles declare.
 */
#include "OstrelaBIM/Document/tests/NetworkDoubles.h"

IMPLEMENT_SERIAL(CLineDouble, CEntity, 0)
IMPLEMENT_SERIAL(CNodeDouble, CEntity, 0)
IMPLEMENT_SERIAL(CHostDouble, CEntity, 0)
IMPLEMENT_SERIAL(CHeldDouble, CEntity, 0)
