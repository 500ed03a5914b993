/*
 * Stands in for the SketchUp library in memory, in both directions. For an export, the create and
 * set methods store objects in maps under handles from one counter, and parents refer to their
 * children by handle, so a test can walk from Root() down. For an import, the test fills served
 * first; SUModelCreateFromFile then walks it once and gives its objects handles, which the get
 * methods look up. The nodes built there point into served, so it must not be changed between the
 * opening and the last query. Most lookups use at(), so a handle of the wrong kind throws
 * std::out_of_range.
 */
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

// The indices refer to the point array given with the face or the geometry input. softEdges lists
// edge positions that were set soft; a call with false leaves no trace.
struct Loop {
  std::vector<std::size_t> indices;
  std::vector<std::size_t> softEdges;
};
// points is the outer loop already resolved through its indices. Holes are counted in innerLoops,
// but their shape is not kept.
struct Face {
  std::vector<sketchup::Point3D> points;
  Loop loop;
  // 0 means no material was set, since handles start at 1.
  Handle front = 0, back = 0;
  int innerLoops = 0;
};
struct Edge {
  sketchup::Point3D start, end;
  // Starts as true, so a false here shows that SUEdgeSetSoft was really called.
  bool soft = true;
  sketchup::Color color;
};
// Used twice: as the geometry input being built, and as the copy kept once it is filled into some
// entities.
struct Fill {
  std::vector<sketchup::Point3D> vertices;
  std::vector<Loop> faces;
  bool weld = false;
};
// The handles are keys into the recorder's maps of the same names; fills have no handle and are
// held by value.
struct Entities {
  std::vector<Handle> groups, faces, curves, instances;
  std::vector<Fill> fills;
};
struct Group {
  Handle entities = 0;
  Handle material = 0;
  sketchup::Transformation transform{};
  // Tells a group that was given a transform from one still holding the value-initialised matrix.
  bool transformed = false;
};
struct Material {
  sketchup::Color color;
  // True until the export sets it, so a test can see an explicit false.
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


// ---- A model the recorder serves to the import; -1 is no material or layer.
struct ServedMaterial {
  sketchup::Color color;
  // An int so that it has three states: no answer, 0 for false and 1 for true.
  int useOpacity = -1;  // -1: the query fails
  double opacity = 1;
  bool textured = false;
  std::string textureFile = "ladrillo.jpg";
};
struct ServedLayer {
  std::string name;
  bool visible = true;
  // An index into ServedModel::materials, as are the material, front and back fields below; layer
  // fields index ServedModel::layers in the same way.
  int material = -1;
};
struct ServedFace {
  std::vector<sketchup::Point3D> outer;
  std::vector<std::vector<sketchup::Point3D>> holes;
  int front = -1, back = -1, layer = -1;
};
struct ServedEdge {
  sketchup::Point3D start, end;
};
// Declared ahead because groups and entities contain each other: ServedEntities can hold a vector
// of a type that is still incomplete, while ServedGroup holds a whole ServedEntities.
struct ServedGroup;
struct ServedInstance {
  // An index into ServedModel::definitions; one out of range throws when the model is opened.
  int definition = 0;
  // The identity matrix, so an instance stays in place unless the test moves it.
  sketchup::Transformation transform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  int layer = -1, material = -1;
  bool hidden = false;
};
struct ServedEntities {
  std::vector<ServedFace> faces;
  std::vector<ServedEdge> edges;
  std::vector<ServedGroup> groups;
  std::vector<ServedInstance> instances;
};
struct ServedGroup {
  ServedEntities entities;
  sketchup::Transformation transform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  int layer = -1, material = -1;
  bool hidden = false;
};
struct ServedModel {
  std::string name;
  int units = 0;
  // While a flag is false its query answers kNoData and leaves the output untouched, whatever the
  // numbers below hold.
  bool hasLocation = false, hasNorth = false;
  double latitude = 0, longitude = 0, north = 0;
  int version[3] = {17, 2, 2555};
  std::vector<ServedMaterial> materials;
  std::vector<ServedLayer> layers;
  // A definition must not contain an instance of itself, even through others, because opening
  // expands instances recursively and would not end.
  std::vector<ServedEntities> definitions;
  ServedEntities root;
};

class Recorder : public sketchup::Api {
 public:
  // Code under test reaches the recorder through the current Api, so the recorder must be alive
  // for as long as that code runs.
  Recorder() { sketchup::SetCurrentApi(this); }
  // Clears the current Api instead of restoring an earlier one, so the lifetimes of two recorders
  // must not overlap.
  ~Recorder() override { sketchup::SetCurrentApi(nullptr); }

  // ---- What a test sets
  int saveResult = sketchup::kNone;

  // ---- What was written
  std::vector<std::string> calls;
  std::string modelName, savedPath;
  // Stays -1 until a save is attempted.
  int savedVersion = -1;
  double geoReference[3] = {};
  std::vector<std::string> sceneNames;
  int scenesAdded = 0;
  // What was added to the model, in order of adding. A material that was created but not added
  // appears in materials and not here.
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
  // initialized drops back to false on SUTerminate, while released stays true once set.
  bool initialized = false, released = false;

  // Counts exact matches among the names passed to Call. Methods that do not use Call, such as
  // SUSceneSetName or SUEntitiesAddGroup, count as 0 here and are checked through the stored data.
  int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
  // The only group of the model's entities: the root group the document writes into.
  const Entities& Root() const { return entities.at(groups.at(entities.at(modelEntities).groups.at(0)).entities); }
  // Every fill made in any group, in the order made.
  std::vector<const Fill*> AllFills() const {
    // The map is walked by handle, so fills come out grouped by entities, earliest created
    // entities first, and in order of filling within each. The pointers hold until another fill is
    // added to the same entities.
    std::vector<const Fill*> all;
    for (const auto& [handle, e] : entities)
      for (const Fill& fill : e.fills) all.push_back(&fill);
    return all;
  }

  // ---- The model served to the import
  ServedModel served;
  // The open's answer for a path (the served model for any other); the paths asked, in order.
  std::map<std::string, int> openResults;
  std::vector<std::string> openedPaths;

  // The path is noted before the result is chosen, so failed attempts are listed too.
  int SUModelCreateFromFile(Handle* model, const std::string& path) override {
    Call("SUModelCreateFromFile");
    openedPaths.push_back(path);
    // A failing path returns before anything is changed: the model handle and the tables of an
    // earlier opening stay as they were. An entry of 0 counts as no entry.
    if (const auto it = openResults.find(path); it != openResults.end() && it->second != 0) return it->second;
    *model = Next();
    // Drops the handles of an earlier opening. The counter is not reset, so an old handle cannot
    // come to mean a new object.
    m_served.clear(), m_groupEntities.clear(), m_loops.clear(), m_vertices.clear(), m_edgeEnds.clear();
    m_materials.clear(), m_layers.clear();
    m_root = Serve(served.root);
    // The handle at position i stands for served.materials[i]; MaterialAt relies on this order,
    // and LayerAt on the same order for layers.
    for (std::size_t i = 0; i < served.materials.size(); ++i) m_materials.push_back(Next());
    for (std::size_t i = 0; i < served.layers.size(); ++i) m_layers.push_back(Next());
    return 0;
  }
  // The comma expression stores the value first and then returns 0, the success code; many methods
  // below use this form.
  int SUModelGetName(Handle, std::string* name) override { return *name = served.name, 0; }
  int SUModelGetUnits(Handle, int* units) override { return *units = served.units, 0; }
  int SUModelGetLocation(Handle, Handle* location) override {
    // The new handle is not stored anywhere, because SULocationGetLatLong ignores the one it is
    // given.
    return served.hasLocation ? (*location = Next(), 0) : int(sketchup::kNoData);
  }
  int SULocationGetLatLong(Handle, double* latitude, double* longitude) override {
    return *latitude = served.latitude, *longitude = served.longitude, 0;
  }
  int SUModelGetNorthCorrection(Handle, double* degrees) override {
    return served.hasNorth ? (*degrees = served.north, 0) : int(sketchup::kNoData);
  }
  int SUModelGetNumMaterials(Handle, std::size_t* count) override { return *count = m_materials.size(), 0; }
  int SUModelGetMaterials(Handle, std::size_t count, Handle* out, std::size_t* got) override {
    *got = std::min(count, m_materials.size());
    std::copy_n(m_materials.begin(), *got, out);
    return 0;
  }
  int SUModelGetVersion(Handle, int* major, int* minor, int* build) override {
    return *major = served.version[0], *minor = served.version[1], *build = served.version[2], 0;
  }
  int SUMaterialGetTexture(Handle material, Handle* texture) override {
    const ServedMaterial* m = MaterialAt(material);
    // The texture gets its material's handle, which lets SUTextureGetFileName find the file name
    // through MaterialAt.
    return m && m->textured ? (*texture = material, 0) : int(sketchup::kNoData);
  }
  int SUMaterialGetColor(Handle material, sketchup::Color* color) override {
    const ServedMaterial* m = MaterialAt(material);
    return m ? (*color = m->color, 0) : int(sketchup::kInvalidInput);
  }
  int SUMaterialGetUseOpacity(Handle material, bool* use) override {
    const ServedMaterial* m = MaterialAt(material);
    // With useOpacity at -1 the answer is kNoData, with 0 it is success and false, with 1 success
    // and true.
    return m && m->useOpacity >= 0 ? (*use = m->useOpacity != 0, 0) : int(sketchup::kNoData);
  }
  int SUMaterialGetOpacity(Handle material, double* opacity) override {
    const ServedMaterial* m = MaterialAt(material);
    return m ? (*opacity = m->opacity, 0) : int(sketchup::kInvalidInput);
  }
  int SUTextureGetFileName(Handle texture, std::string* name) override {
    // The handle must come from SUMaterialGetTexture, since the result of MaterialAt is used
    // without a null check.
    return *name = MaterialAt(texture)->textureFile, 0;
  }
  int SUTextureGetDimensions(Handle, std::size_t* width, std::size_t* height, double* s, double* t) override {
    // The same size for any texture; width and height differ, so a caller that swaps them gets a
    // visible result.
    return *width = 64, *height = 32, *s = 2, *t = 2, 0;
  }
  int SUTextureWriteToFile(Handle, const std::string& path) override {
    // Notes the path but writes no file, so code that needs the image on disk will not find it.
    texturePaths.push_back(path);
    return 0;
  }
  std::vector<std::string> texturePaths;

  // Node accepts handles made while opening the served model; entities created by an export are
  // kept in another map and make it throw.
  int SUEntitiesGetNumFaces(Handle e, std::size_t* count) override { return *count = Node(e).faces.size(), 0; }
  int SUEntitiesGetFaces(Handle e, std::size_t count, Handle* out, std::size_t* got) override {
    return Fetch(Node(e).faces, count, out, got);
  }
  int SUEntitiesGetNumGroups(Handle e, std::size_t* count) override { return *count = Node(e).groups.size(), 0; }
  int SUEntitiesGetGroups(Handle e, std::size_t count, Handle* out, std::size_t* got) override {
    return Fetch(Node(e).groups, count, out, got);
  }
  int SUEntitiesGetNumInstances(Handle e, std::size_t* count) override {
    return *count = Node(e).instances.size(), 0;
  }
  int SUEntitiesGetInstances(Handle e, std::size_t count, Handle* out, std::size_t* got) override {
    return Fetch(Node(e).instances, count, out, got);
  }
  // The flag is ignored: the count and the list both cover the edges served, so the two calls
  // agree.
  int SUEntitiesGetNumEdges(Handle e, bool, std::size_t* count) override { return *count = Node(e).edges.size(), 0; }
  int SUEntitiesGetEdges(Handle e, bool, std::size_t count, Handle* out, std::size_t* got) override {
    return Fetch(Node(e).edges, count, out, got);
  }
  int SUGroupGetTransform(Handle group, sketchup::Transformation* t) override {
    return *t = m_served.at(group).group->transform, 0;
  }
  int SUComponentInstanceGetDefinition(Handle instance, Handle* definition) override {
    // Each instance acts as its own definition. Its handle leads to the definition's contents
    // through m_groupEntities, so two instances of one served definition report different
    // definition handles.
    return *definition = instance, 0;
  }
  int SUComponentInstanceGetTransform(Handle instance, sketchup::Transformation* t) override {
    return *t = m_served.at(instance).instance->transform, 0;
  }
  // Drawing elements share the handle of their face, group or instance, which is why the element
  // queries can look in m_served directly.
  Handle SUComponentInstanceToDrawingElement(Handle instance) override { return instance; }
  Handle SUFaceToDrawingElement(Handle face) override { return face; }
  int SUDrawingElementGetHidden(Handle element, bool* hidden) override {
    const ServedNode& node = m_served.at(element);
    // Groups and instances answer with their own flag; a face has neither pointer set and is
    // reported as visible.
    return *hidden = node.group ? node.group->hidden : node.instance && node.instance->hidden, 0;
  }
  int SUDrawingElementGetMaterial(Handle element, Handle* material) override {
    // For a face this gives kNoData, because ServeFace fills in the layer but no material; a
    // face's materials come from the front and back queries.
    const int index = ElementOf(element, &ServedNode::material);
    return index >= 0 ? (*material = m_materials.at(std::size_t(index)), 0) : int(sketchup::kNoData);
  }
  int SUDrawingElementGetLayer(Handle element, Handle* layer) override {
    const int index = ElementOf(element, &ServedNode::layer);
    return index >= 0 ? (*layer = m_layers.at(std::size_t(index)), 0) : int(sketchup::kNoData);
  }
  int SULayerGetName(Handle layer, std::string* name) override { return *name = LayerAt(layer).name, 0; }
  int SULayerGetVisibility(Handle layer, bool* visible) override { return *visible = LayerAt(layer).visible, 0; }
  int SULayerGetMaterial(Handle layer, Handle* material) override {
    const int index = LayerAt(layer).material;
    return index >= 0 ? (*material = m_materials.at(std::size_t(index)), 0) : int(sketchup::kNoData);
  }
  // ServeFace puts the outer loop first and the holes after it, and the inner loop methods below
  // depend on that.
  int SUFaceGetOuterLoop(Handle face, Handle* loop) override { return *loop = m_served.at(face).loops.at(0), 0; }
  int SUFaceGetNumInnerLoops(Handle face, std::size_t* count) override {
    // Cannot wrap below zero, as a served face has at least its outer loop.
    return *count = m_served.at(face).loops.size() - 1, 0;
  }
  int SUFaceGetInnerLoops(Handle face, std::size_t count, Handle* out, std::size_t* got) override {
    const auto& loops = m_served.at(face).loops;
    const std::vector<Handle> inner(loops.begin() + 1, loops.end());
    return Fetch(inner, count, out, got);
  }
  int SUFaceGetFrontMaterial(Handle face, Handle* material) override {
    const int index = m_served.at(face).face->front;
    return index >= 0 ? (*material = m_materials.at(std::size_t(index)), 0) : int(sketchup::kNoData);
  }
  int SUFaceGetBackMaterial(Handle face, Handle* material) override {
    const int index = m_served.at(face).face->back;
    return index >= 0 ? (*material = m_materials.at(std::size_t(index)), 0) : int(sketchup::kNoData);
  }
  // A loop served without points has no entry in m_loops, so asking about it throws.
  int SULoopGetNumVertices(Handle loop, std::size_t* count) override { return *count = m_loops.at(loop).size(), 0; }
  int SULoopGetVertices(Handle loop, std::size_t count, Handle* out, std::size_t* got) override {
    return Fetch(m_loops.at(loop), count, out, got);
  }
  int SUVertexGetPosition(Handle vertex, sketchup::Point3D* p) override { return *p = m_vertices.at(vertex), 0; }
  int SUEdgeGetStartVertex(Handle edge, Handle* vertex) override { return *vertex = m_edgeEnds.at(edge).first, 0; }
  int SUEdgeGetEndVertex(Handle edge, Handle* vertex) override { return *vertex = m_edgeEnds.at(edge).second, 0; }

  void SUInitialize() override { Call("SUInitialize"), initialized = true; }
  void SUTerminate() override { Call("SUTerminate"), initialized = false; }

  int SUModelCreate(Handle* model) override {
    Call("SUModelCreate");
    *model = Next();
    // The entities exist from the start, so SUModelGetEntities has something to return right after
    // this call.
    modelEntities = NewEntities();
    return 0;
  }
  int SUModelRelease(Handle* model) override {
    Call("SUModelRelease");
    *model = 0;
    // What was written is kept after the release, so a test can read it once the export has
    // finished.
    released = true;
    return 0;
  }
  int SUModelGetEntities(Handle, Handle* out) override {
    // Once a model has been opened its root is returned, even if SUModelCreate is called later, so
    // a test that imports and then exports needs a new recorder for the export.
    return Call("SUModelGetEntities"), *out = m_root ? m_root : modelEntities, 0;
  }
  int SUModelSetName(Handle, const std::string& name) override { return Call("SUModelSetName"), modelName = name, 0; }
  int SUModelSetGeoReference(Handle, double latitude, double longitude, double altitude, bool, bool) override {
    Call("SUModelSetGeoReference");
    geoReference[0] = latitude, geoReference[1] = longitude, geoReference[2] = altitude;
    return 0;
  }
  int SUModelAddMaterials(Handle, std::size_t count, const Handle* added) override {
    Call("SUModelAddMaterials");
    // Appends, so materials added over several calls collect in one list.
    modelMaterials.insert(modelMaterials.end(), added, added + count);
    return 0;
  }
  // Counts scenes added through SUModelAddScenes; creating or naming a scene does not change it.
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
    // Path and version are noted even when saveResult makes the save fail.
    savedPath = path, savedVersion = version;
    return saveResult;
  }

  int SUSceneCreate(Handle* scene) override { return Call("SUSceneCreate"), *scene = Next(), 0; }
  // Names are kept in call order without their scene, since scene handles are not stored.
  int SUSceneSetName(Handle, const std::string& name) override { return sceneNames.push_back(name), 0; }
  int SUSceneGetCamera(Handle, Handle* camera) override { return *camera = Next(), 0; }
  int SUCameraSetOrientation(Handle, const sketchup::Point3D&, const sketchup::Point3D&,
                             const sketchup::Vector3D&) override {
    // Notes that the camera was set, but not the values it was given.
    return Call("SUCameraSetOrientation"), 0;
  }
  int SUCameraSetPerspective(Handle, bool) override { return Call("SUCameraSetPerspective"), 0; }
  int SUCameraSetOrthographicFrustumHeight(Handle, double) override {
    return Call("SUCameraSetOrthographicFrustumHeight"), 0;
  }
  int SUSceneGetRenderingOptions(Handle, Handle* options) override { return *options = Next(), 0; }
  int SURenderingOptionsSetValue(Handle, const std::string& key, int value) override {
    // One map serves the options of any scene, so a later value for the same key replaces the
    // earlier one.
    return renderingOptions[key] = value, 0;
  }

  int SUEntitiesGetBoundingBox(Handle handle, sketchup::BoundingBox3D* box) override {
    bool first = true;
    BoxOf(handle, *box, first);
    // If no point was found, first is still true, the box is unchanged and the answer is kNoData.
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
    // Takes a copy, so the caller can release the input afterwards without losing the fill.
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
  int SUGroupGetEntities(Handle group, Handle* out) override {
    const auto it = groups.find(group);
    // Serves both directions: groups made by an export are found in groups, those of an opened
    // model in m_groupEntities. Both draw handles from the same counter, so one handle cannot be
    // in both.
    return *out = it != groups.end() ? it->second.entities : m_groupEntities.at(group), 0;
  }
  int SUGroupSetTransform(Handle group, const sketchup::Transformation& t) override {
    groups.at(group).transform = t;
    groups.at(group).transformed = true;
    return 0;
  }
  Handle SUGroupToDrawingElement(Handle group) override { return group; }
  int SUDrawingElementSetMaterial(Handle element, Handle material) override {
    // Looks among the groups, so an element made from anything else throws.
    return groups.at(element).material = material, 0;
  }

  int SUMaterialCreate(Handle* material) override { return Call("SUMaterialCreate"), *material = Next(), 0; }
  int SUMaterialSetColor(Handle material, const sketchup::Color& color) override {
    // The entry is created by the first setter; a material without a colour or opacity setting has
    // none in materials.
    return materials[material].color = color, 0;
  }
  int SUMaterialSetUseOpacity(Handle material, bool use) override { return materials[material].useOpacity = use, 0; }

  int SULoopInputCreate(Handle* loop) override { return *loop = Next(), loops[*loop] = {}, 0; }
  int SULoopInputAddVertexIndex(Handle loop, std::size_t index) override {
    return loops.at(loop).indices.push_back(index), 0;
  }
  int SULoopInputEdgeSetSoft(Handle loop, std::size_t edge, bool soft) override {
    // Clearing does not remove an edge that was set soft before.
    if (soft) loops.at(loop).softEdges.push_back(edge);
    return 0;
  }
  int SUFaceCreate(Handle* face, const sketchup::Point3D* points, Handle* loop) override {
    Call("SUFaceCreate");
    *face = Next();
    Face& made = faces[*face];
    made.loop = loops.at(*loop);
    // Copies the points in loop order: indices 2, 0, 1 give points[2], points[0], points[1]. The
    // number of points is not passed in, so the indices must lie within the caller's array.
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
    // The fields in order are start, end, soft and a default colour.
    edges[*edge] = {start, end, true, {}};
    return 0;
  }
  int SUEdgeSetSoft(Handle edge, bool soft) override { return edges.at(edge).soft = soft, 0; }
  int SUEdgeSetColor(Handle edge, const sketchup::Color& color) override { return edges.at(edge).color = color, 0; }
  // The entry is erased before the handle is zeroed, because the erase needs its value.
  int SUEdgeRelease(Handle* edge) override { return edges.erase(*edge), *edge = 0, 0; }
  int SUCurveCreateWithEdges(Handle* curve, const Handle* made, std::size_t count) override {
    *curve = Next();
    // Keeps the handles; the edges themselves stay in edges, where a test looks them up.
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
    // The index returned is the size before this line, so the first face gets 0. The loop is
    // copied, so indices added to it later do not reach the face.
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
    const auto it = definitions.find(definition);
    // An import passes the instance's own handle here, as given by
    // SUComponentInstanceGetDefinition, and reaches its contents through m_groupEntities.
    return *out = it != definitions.end() ? it->second.entities : m_groupEntities.at(definition), 0;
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
  // Counts up before returning, so the first handle is 1 and 0 stays free to mean none.
  Handle Next() { return ++m_next; }
  Handle NewEntities() {
    const Handle handle = Next();
    // The empty entry must exist, because the add methods use at() and would throw without it.
    entities[handle] = {};
    return handle;
  }
  // Collects the points of faces and fills, then those of nested groups. Group transforms are not
  // applied, and curves and instances do not contribute, so the box is in the untransformed
  // coordinates of each group.
  void BoxOf(Handle handle, sketchup::BoundingBox3D& box, bool& first) const {
    const auto add = [&](const sketchup::Point3D& p) {
      // The first point replaces whatever the caller's box held. After (5, 1, 0) and then (2, 3,
      // 0) the box runs from (2, 1, 0) to (5, 3, 0).
      if (first) box.min = box.max = p, first = false;
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
    };
    const Entities& e = entities.at(handle);
    for (Handle face : e.faces)
      for (const auto& p : faces.at(face).points) add(p);
    for (const Fill& fill : e.fills)
      for (const auto& p : fill.vertices) add(p);
    // first is passed on by reference, so a nested group widens the box already begun instead of
    // starting a new one.
    for (Handle group : e.groups) BoxOf(groups.at(group).entities, box, first);
  }

  // Each served object under a handle of its own.
  struct ServedNode {
    // One of these four pointers is set, according to the kind of object. They point into served
    // and do not own it.
    const ServedEntities* entities = nullptr;
    const ServedFace* face = nullptr;
    const ServedGroup* group = nullptr;
    const ServedInstance* instance = nullptr;
    // Child handles in the order of the served vectors, so a test can predict which one an import
    // sees first.
    std::vector<Handle> faces, groups, instances, edges, loops;
    int material = -1, layer = -1;
  };
  // Registers a set of entities and everything below it, and returns its handle. Objects are
  // numbered on the way down, but the node itself is stored last, once its lists of children are
  // complete.
  Handle Serve(const ServedEntities& e) {
    const Handle handle = Next();
    ServedNode node;
    node.entities = &e;
    for (const ServedFace& face : e.faces) node.faces.push_back(ServeFace(face));
    for (const ServedEdge& edge : e.edges) {
      // Both ends get vertices of their own, so edges that meet at a point share its position but
      // not its vertex handle.
      const Handle h = Next(), a = Vertex(edge.start), b = Vertex(edge.end);
      m_edgeEnds[h] = {a, b};
      node.edges.push_back(h);
    }
    for (const ServedGroup& group : e.groups) {
      const Handle h = Next();
      ServedNode g;
      g.group = &group, g.material = group.material, g.layer = group.layer;
      m_served[h] = g;
      // The group's own node holds its transform, material and layer; its contents form a separate
      // node, linked through this map.
      m_groupEntities[h] = Serve(group.entities);
      node.groups.push_back(h);
    }
    for (const ServedInstance& instance : e.instances) {
      const Handle h = Next();
      ServedNode i;
      i.instance = &instance, i.material = instance.material, i.layer = instance.layer;
      m_served[h] = i;
      // The definition is expanded again for each instance: three instances of one definition give
      // three separate trees of handles.
      m_groupEntities[h] = Serve(served.definitions.at(std::size_t(instance.definition)));
      node.instances.push_back(h);
    }
    m_served[handle] = node;
    return handle;
  }
  Handle ServeFace(const ServedFace& face) {
    const Handle h = Next();
    ServedNode node;
    node.face = &face, node.layer = face.layer;
    const auto loop = [&](const std::vector<sketchup::Point3D>& points) {
      const Handle l = Next();
      // The entry for the loop is created by its first point, so a loop needs at least one.
      for (const auto& p : points) m_loops[l].push_back(Vertex(p));
      node.loops.push_back(l);
    };
    // The outer loop must come first, as position 0 in loops is read as the outer one.
    loop(face.outer);
    for (const auto& hole : face.holes) loop(hole);
    m_served[h] = node;
    return h;
  }
  Handle Vertex(const sketchup::Point3D& p) {
    const Handle h = Next();
    m_vertices[h] = p;
    return h;
  }
  const ServedNode& Node(Handle e) const { return m_served.at(e); }
  int ElementOf(Handle element, int ServedNode::*field) const {
    const auto it = m_served.find(element);
    // The member pointer selects material or layer. An unknown handle gives -1, the same as an
    // element that has none.
    return it == m_served.end() ? -1 : it->second.*field;
  }
  const ServedMaterial* MaterialAt(Handle material) const {
    const auto it = std::find(m_materials.begin(), m_materials.end(), material);
    // The position of the handle is the index in served.materials; a handle not found gives null,
    // which most callers turn into an error code.
    return it == m_materials.end() ? nullptr : &served.materials[std::size_t(it - m_materials.begin())];
  }
  const ServedLayer& LayerAt(Handle layer) const {
    // The handle must come from SUDrawingElementGetLayer, since the search result is used as an
    // index without a check.
    return served.layers[std::size_t(std::find(m_layers.begin(), m_layers.end(), layer) - m_layers.begin())];
  }
  static int Fetch(const std::vector<Handle>& from, std::size_t count, Handle* out, std::size_t* got) {
    *got = std::min(count, from.size());
    // Copies no more than the caller has room for: of five handles, a count of 3 yields the first
    // three and a count of 8 yields five.
    std::copy_n(from.begin(), *got, out);
    return 0;
  }

  std::map<Handle, ServedNode> m_served;
  // From a served group or instance to the handle of its contents.
  std::map<Handle, Handle> m_groupEntities;
  std::map<Handle, std::vector<Handle>> m_loops;
  std::map<Handle, sketchup::Point3D> m_vertices;
  std::map<Handle, std::pair<Handle, Handle>> m_edgeEnds;
  std::vector<Handle> m_materials, m_layers;
  // Stays 0 until a model is opened, which is how SUModelGetEntities tells an import from an
  // export.
  Handle m_root = 0;
  Handle m_next = 0;
  // Loops being built for the export. They are not erased when a face uses them, since faces take
  // copies.
  std::map<Handle, Loop> loops;
  // Geometry inputs that have been created and not yet released.
  std::map<Handle, Fill> inputs;
};

}  // namespace sketchup_test
