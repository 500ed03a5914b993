/*
 * Maps the first byte of a fuzz input to a newly made, empty entity, whose Serialize then reads
 * the remaining bytes. The fuzzer and the seed tests share the table, so both agree on what each
 * kind number means.
 */
#pragma once
// The entity records the records fuzzer reads, by the first byte of an input (modulo 13).
#include <memory>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Entities/Torus.h"
#include "Platform/Core/tests/RecordFuzzing.h"

// The position is the kind stored in the seed files: byte 6 makes a sphere, and so does 19.
// Reordering or inserting entries changes what existing seeds mean, and the modulo follows the
// table's size.
inline const kv::test::RecordMaker kEntityRecordMakers[] = {
    [] { return std::make_unique<CArc>(); },         [] { return std::make_unique<CCircle>(); },
    [] { return std::make_unique<CPolygonMesh>(); }, [] { return std::make_unique<CCameraPath>(); },
    [] { return std::make_unique<CLight>(); },       [] { return std::make_unique<CPrism>(); },
    [] { return std::make_unique<CSphere>(); },      [] { return std::make_unique<CTorus>(); },
    [] { return std::make_unique<CPyramid>(); },     [] { return std::make_unique<CQ4Label>(); },
    [] { return std::make_unique<CText>(); },        [] { return std::make_unique<CExternalLink>(); },
    [] { return std::make_unique<CRasterImage>(); },
};
