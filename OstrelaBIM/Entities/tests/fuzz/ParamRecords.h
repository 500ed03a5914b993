#pragma once
// The records of the parameter model and its placed and parametric kinds, the first byte of a
// fuzz input choosing one: a block reference, a parametric prism, cylinder, sphere, torus or 3D
// face, a point table and a parameter table.
#include <memory>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "Platform/Core/tests/RecordFuzzing.h"

inline const kv::test::RecordMaker kParamRecordMakers[] = {
    [] { return std::make_unique<CBlockRef>(); },        [] { return std::make_unique<CParamPrism>(); },
    [] { return std::make_unique<CParamCircle>(); },     [] { return std::make_unique<CParamPointTable>(); },
    [] { return std::make_unique<CParamTable>(); },      [] { return std::make_unique<CParamSphere>(); },
    [] { return std::make_unique<CParamTorus>(); },      [] { return std::make_unique<CParamFace3D>(); },
};
