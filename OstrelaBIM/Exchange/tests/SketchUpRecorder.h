#pragma once
// A SketchUp interface for tests: every call is recorded by name, and what the export writes is
// kept as a tree (entities with their groups, faces, curves, fills and instances; materials,
// component definitions, scenes) that the test reads back.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "OstrelaBIM/Exchange/SketchUpApi.h"

namespace sketchup_test {

using sketchup::Handle;

struct Loop {
  std::vector<std::size_t> indices;
  std::vector<std::size_t> softEdges;
};
struct Face {
  std::vector<sketchup::Point3D> points;
  Loop loop;
  Handle front = 0, back = 0;
  int innerLoops = 0;
};
struct Edge {
  sketchup::Point3D start, end;
  bool soft = true;
  sketchup::Color color;
};
struct Fill {
  std::vector<sketchup::Point3D> vertices;
  std::vector<Loop> faces;
  bool weld = false;
};
struct Entities {
  std::vector<Handle> groups, faces, curves, instances;
  std::vector<Fill> fills;
};
struct Group {
  Handle entities = 0;
  Handle material = 0;
  sketchup::Transformation transform{};
  bool transformed = false;
};
struct Material {
  sketchup::Color color;
  bool useOpacity = true;
};
struct Definition {
  std::string name;
  Handle entities = 0;
};
struct Instance {
  Handle definition = 0;
  sketchup::Transformation transform{};
};

class Recorder : public sketchup::Api {
 public:
  Recorder() { sketchup::SetCurrentApi(this); }
  ~Recorder() override { sketchup::SetCurrentApi(nullptr); }

  // ---- What a test sets
  int saveResult = sketchup::kNone;

  // ---- What was written
  std::vector<std::string> calls;
  std::string modelName, savedPath;
  int savedVersion = -1;
  double geoReference[3] = {};
  std::vector<std::string> sceneNames;
  int scenesAdded = 0;
  std::vector<Handle> modelMaterials, modelDefinitions;
  Handle modelEntities = 0;
  std::map<Handle, Entities> entities;
  std::map<Handle, Group> groups;
  std::map<Handle, Face> faces;
  std::map<Handle, Edge> edges;
  std::map<Handle, std::vector<Handle>> curves;
  std::map<Handle, Material> materials;
  std::map<Handle, Definition> definitions;
  std::map<Handle, Instance> instances;
  std::map<std::string, int> renderingOptions;
  bool initialized = false, released = false;

  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
  // The only group of the model's entities: the root group the document writes into.
  const Entities& Root() const { return entities.at(groups.at(entities.at(modelEntities).groups.at(0)).entities); }
  // Every fill made in any group, in the order made.
  std::vector<const Fill*> AllFills() const {
    std::vector<const Fill*> all;
    for (const auto& [handle, e] : entities)
      for (const Fill& fill : e.fills) all.push_back(&fill);
    return all;
  }

  void SUInitialize() override { Call("SUInitialize"), initialized = true; }
  void SUTerminate() override { Call("SUTerminate"), initialized = false; }

  int SUModelCreate(Handle* model) override {
    Call("SUModelCreate");
    *model = Next();
    modelEntities = NewEntities();
    return 0;
  }
  int SUModelRelease(Handle* model) override {
    Call("SUModelRelease");
    *model = 0;
    released = true;
    return 0;
  }
  int SUModelGetEntities(Handle, Handle* out) override { return Call("SUModelGetEntities"), *out = modelEntities, 0; }
  int SUModelSetName(Handle, const std::string& name) override { return Call("SUModelSetName"), modelName = name, 0; }
  int SUModelSetGeoReference(Handle, double latitude, double longitude, double altitude, bool, bool) override {
    Call("SUModelSetGeoReference");
    geoReference[0] = latitude, geoReference[1] = longitude, geoReference[2] = altitude;
    return 0;
  }
  int SUModelAddMaterials(Handle, std::size_t count, const Handle* added) override {
    Call("SUModelAddMaterials");
    modelMaterials.insert(modelMaterials.end(), added, added + count);
    return 0;
  }
  int SUModelGetNumScenes(Handle, std::size_t* count) override { return *count = std::size_t(scenesAdded), 0; }
  int SUModelAddScenes(Handle, std::size_t count, const Handle*) override {
    Call("SUModelAddScenes");
    scenesAdded += int(count);
    return 0;
  }
  int SUModelAddComponentDefinitions(Handle, std::size_t count, const Handle* added) override {
    Call("SUModelAddComponentDefinitions");
    modelDefinitions.insert(modelDefinitions.end(), added, added + count);
    return 0;
  }
  int SUModelSaveToFileWithVersion(Handle, const std::string& path, int version) override {
    Call("SUModelSaveToFileWithVersion");
    savedPath = path, savedVersion = version;
    return saveResult;
  }

  int SUSceneCreate(Handle* scene) override { return Call("SUSceneCreate"), *scene = Next(), 0; }
  int SUSceneSetName(Handle, const std::string& name) override { return sceneNames.push_back(name), 0; }
  int SUSceneGetCamera(Handle, Handle* camera) override { return *camera = Next(), 0; }
  int SUCameraSetOrientation(Handle, const sketchup::Point3D&, const sketchup::Point3D&,
                             const sketchup::Vector3D&) override {
    return Call("SUCameraSetOrientation"), 0;
  }
  int SUCameraSetPerspective(Handle, bool) override { return Call("SUCameraSetPerspective"), 0; }
  int SUCameraSetOrthographicFrustumHeight(Handle, double) override {
    return Call("SUCameraSetOrthographicFrustumHeight"), 0;
  }
  int SUSceneGetRenderingOptions(Handle, Handle* options) override { return *options = Next(), 0; }
  int SURenderingOptionsSetValue(Handle, const std::string& key, int value) override {
    return renderingOptions[key] = value, 0;
  }

  int SUEntitiesGetBoundingBox(Handle handle, sketchup::BoundingBox3D* box) override {
    bool first = true;
    BoxOf(handle, *box, first);
    return first ? sketchup::kNoData : 0;
  }
  int SUEntitiesAddGroup(Handle e, Handle group) override { return entities.at(e).groups.push_back(group), 0; }
  int SUEntitiesAddFaces(Handle e, std::size_t count, const Handle* added) override {
    auto& list = entities.at(e).faces;
    list.insert(list.end(), added, added + count);
    return 0;
  }
  int SUEntitiesAddCurves(Handle e, std::size_t count, const Handle* added) override {
    auto& list = entities.at(e).curves;
    list.insert(list.end(), added, added + count);
    return 0;
  }
  int SUEntitiesAddInstance(Handle e, Handle instance, const std::string*) override {
    return entities.at(e).instances.push_back(instance), 0;
  }
  int SUEntitiesFill(Handle e, Handle input, bool weld) override {
    Fill fill = inputs.at(input);
    fill.weld = weld;
    return entities.at(e).fills.push_back(fill), 0;
  }
  int SUGroupCreate(Handle* group) override {
    Call("SUGroupCreate");
    *group = Next();
    groups[*group].entities = NewEntities();
    return 0;
  }
  int SUGroupGetEntities(Handle group, Handle* out) override { return *out = groups.at(group).entities, 0; }
  int SUGroupSetTransform(Handle group, const sketchup::Transformation& t) override {
    groups.at(group).transform = t;
    groups.at(group).transformed = true;
    return 0;
  }
  Handle SUGroupToDrawingElement(Handle group) override { return group; }
  int SUDrawingElementSetMaterial(Handle element, Handle material) override {
    return groups.at(element).material = material, 0;
  }

  int SUMaterialCreate(Handle* material) override { return Call("SUMaterialCreate"), *material = Next(), 0; }
  int SUMaterialSetColor(Handle material, const sketchup::Color& color) override {
    return materials[material].color = color, 0;
  }
  int SUMaterialSetUseOpacity(Handle material, bool use) override { return materials[material].useOpacity = use, 0; }

  int SULoopInputCreate(Handle* loop) override { return *loop = Next(), loops[*loop] = {}, 0; }
  int SULoopInputAddVertexIndex(Handle loop, std::size_t index) override {
    return loops.at(loop).indices.push_back(index), 0;
  }
  int SULoopInputEdgeSetSoft(Handle loop, std::size_t edge, bool soft) override {
    if (soft) loops.at(loop).softEdges.push_back(edge);
    return 0;
  }
  int SUFaceCreate(Handle* face, const sketchup::Point3D* points, Handle* loop) override {
    Call("SUFaceCreate");
    *face = Next();
    Face& made = faces[*face];
    made.loop = loops.at(*loop);
    for (std::size_t i : made.loop.indices) made.points.push_back(points[i]);
    return 0;
  }
  int SUFaceSetFrontMaterial(Handle face, Handle material) override { return faces.at(face).front = material, 0; }
  int SUFaceSetBackMaterial(Handle face, Handle material) override { return faces.at(face).back = material, 0; }
  int SUFaceAddInnerLoop(Handle face, const sketchup::Point3D*, Handle*) override {
    return ++faces.at(face).innerLoops, 0;
  }
  int SUEdgeCreate(Handle* edge, const sketchup::Point3D& start, const sketchup::Point3D& end) override {
    *edge = Next();
    edges[*edge] = {start, end, true, {}};
    return 0;
  }
  int SUEdgeSetSoft(Handle edge, bool soft) override { return edges.at(edge).soft = soft, 0; }
  int SUEdgeSetColor(Handle edge, const sketchup::Color& color) override { return edges.at(edge).color = color, 0; }
  int SUEdgeRelease(Handle* edge) override { return edges.erase(*edge), *edge = 0, 0; }
  int SUCurveCreateWithEdges(Handle* curve, const Handle* made, std::size_t count) override {
    *curve = Next();
    curves[*curve] = std::vector<Handle>(made, made + count);
    return 0;
  }

  int SUGeometryInputCreate(Handle* input) override { return *input = Next(), inputs[*input] = {}, 0; }
  int SUGeometryInputSetVertices(Handle input, std::size_t count, const sketchup::Point3D* points) override {
    inputs.at(input).vertices.assign(points, points + count);
    return 0;
  }
  int SUGeometryInputAddFace(Handle input, Handle* loop, std::size_t* index) override {
    *index = inputs.at(input).faces.size();
    inputs.at(input).faces.push_back(loops.at(*loop));
    return 0;
  }
  int SUGeometryInputRelease(Handle* input) override { return inputs.erase(*input), *input = 0, 0; }

  int SUComponentDefinitionCreate(Handle* definition) override {
    Call("SUComponentDefinitionCreate");
    *definition = Next();
    definitions[*definition].entities = NewEntities();
    return 0;
  }
  int SUComponentDefinitionSetName(Handle definition, const std::string& name) override {
    return definitions.at(definition).name = name, 0;
  }
  int SUComponentDefinitionGetEntities(Handle definition, Handle* out) override {
    return *out = definitions.at(definition).entities, 0;
  }
  int SUComponentDefinitionCreateInstance(Handle definition, Handle* instance) override {
    Call("SUComponentDefinitionCreateInstance");
    *instance = Next();
    instances[*instance].definition = definition;
    return 0;
  }
  int SUComponentInstanceSetTransform(Handle instance, const sketchup::Transformation& t) override {
    return instances.at(instance).transform = t, 0;
  }

 private:
  void Call(const char* name) { calls.emplace_back(name); }
  Handle Next() { return ++m_next; }
  Handle NewEntities() {
    const Handle handle = Next();
    entities[handle] = {};
    return handle;
  }
  void BoxOf(Handle handle, sketchup::BoundingBox3D& box, bool& first) const {
    const auto add = [&](const sketchup::Point3D& p) {
      if (first) box.min = box.max = p, first = false;
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    };
    const Entities& e = entities.at(handle);
    for (Handle face : e.faces)
      for (const auto& p : faces.at(face).points) add(p);
    for (const Fill& fill : e.fills)
      for (const auto& p : fill.vertices) add(p);
    for (Handle group : e.groups) BoxOf(groups.at(group).entities, box, first);
  }

  Handle m_next = 0;
  std::map<Handle, Loop> loops;
  std::map<Handle, Fill> inputs;
};

}  // namespace sketchup_test
