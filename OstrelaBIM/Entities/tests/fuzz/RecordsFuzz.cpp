// Any bytes after the first as the record of an arc, a circle, a polygon mesh, a camera path, a
// light, a prism, a sphere, a torus, a pyramid, a label, a text, an external link with its filter
// or a raster image with its picture (the first byte chooses, modulo 13): it reads whole or ends
// in the archive's error; one that reads stores, loads and stores the same bytes again.
#include <cstdint>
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

namespace {

const kv::test::RecordMaker kMakers[] = {
    [] { return std::make_unique<CArc>(); },         [] { return std::make_unique<CCircle>(); },
    [] { return std::make_unique<CPolygonMesh>(); }, [] { return std::make_unique<CCameraPath>(); },
    [] { return std::make_unique<CLight>(); },       [] { return std::make_unique<CPrism>(); },
    [] { return std::make_unique<CSphere>(); },      [] { return std::make_unique<CTorus>(); },
    [] { return std::make_unique<CPyramid>(); },     [] { return std::make_unique<CQ4Label>(); },
    [] { return std::make_unique<CText>(); },        [] { return std::make_unique<CExternalLink>(); },
    [] { return std::make_unique<CRasterImage>(); },
};

}  // namespace

// A label's panel measures its faces: fontconfig keeps the patterns of every face and size it met,
// and Cairo the font faces made of them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libcairo.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return kv::test::FuzzRecordRoundTrip(kMakers, data, size);
}
