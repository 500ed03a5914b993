#pragma once
// The model's entities of each shape the drawing converter reads: polylines as lines, faces as 3D
// faces, texts and points as theirs, hatches as the lines of their outlines (the model has no
// filled region), placed by the caller's matrix (row vectors, as the model's).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "Platform/Drawing/Drawing.h"

class CColorTable;
class CMat4x4;

// The entities of the shape with its colour (a true colour as the table's nearest entry, by layer
// when it has none), or none for a shape the model has no kind for.
std::vector<std::unique_ptr<CEntity>> EntitiesOfShape(const kv::drawing::Entity& shape, const CMat4x4* placement,
                                                      const CColorTable& colours);
