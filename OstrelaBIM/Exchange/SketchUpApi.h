#pragma once
// The SketchUp C API as the exchange calls it, behind an interface: SketchUp's own library does
// not exist on this platform, so the product's answer to every call is kUnavailable (the base
// class), and tests serve and record models of their own. Handles are ids; 0 is no object.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace sketchup {

using Handle = std::uint32_t;

// Results of the calls; the model loads with kNone, and the two marked want the converter first.
enum Result : int {
  kNone = 0,
  kNullPointerInput = 1,
  kInvalidInput = 2,
  kNoData = 5,
  kSerialization = 7,     // the file could not be read: the converter may make it readable
  kModelVersion = 13,     // the file is newer than the library: the converter may make it readable
  kUnavailable = 100,     // there is no SketchUp library to answer
};

struct Point3D {
  double x = 0, y = 0, z = 0;
};
struct Vector3D {
  double x = 0, y = 0, z = 0;
};
// A 4x4 transformation in SketchUp's order: row vectors, translation in elements 12 to 14.
using Transformation = std::array<double, 16>;
// Red, green, blue and alpha, in that byte order.
struct Color {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 255;
};
struct BoundingBox3D {
  Point3D min, max;
};

class Api {
 public:
  virtual ~Api() = default;

  virtual void SUInitialize() {}
  virtual void SUTerminate() {}

  // ---- Model
  virtual int SUModelCreate(Handle* /*model*/) { return kUnavailable; }
  virtual int SUModelCreateFromFile(Handle* /*model*/, const std::string& /*path*/) { return kUnavailable; }
  virtual int SUModelRelease(Handle* /*model*/) { return kUnavailable; }
  virtual int SUModelGetEntities(Handle /*model*/, Handle* /*entities*/) { return kUnavailable; }
  virtual int SUModelGetName(Handle /*model*/, std::string* /*name*/) { return kUnavailable; }
  virtual int SUModelSetName(Handle /*model*/, const std::string& /*name*/) { return kUnavailable; }
  virtual int SUModelGetUnits(Handle /*model*/, int* /*units*/) { return kUnavailable; }
  virtual int SUModelGetLocation(Handle /*model*/, Handle* /*location*/) { return kUnavailable; }
  virtual int SULocationGetLatLong(Handle /*location*/, double* /*latitude*/,
                                   double* /*longitude*/) { return kUnavailable; }
  virtual int SUModelGetNorthCorrection(Handle /*model*/, double* /*degrees*/) { return kUnavailable; }
  virtual int SUModelSetGeoReference(Handle /*model*/, double /*latitude*/, double /*longitude*/,
                                     double /*altitude*/, bool /*zCentred*/,
                                     bool /*onOceanFloor*/) { return kUnavailable; }
  virtual int SUModelGetNumMaterials(Handle /*model*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SUModelGetMaterials(Handle /*model*/, std::size_t /*count*/, Handle* /*materials*/,
                                  std::size_t* /*got*/) { return kUnavailable; }
  virtual int SUModelAddMaterials(Handle /*model*/, std::size_t /*count*/,
                                  const Handle* /*materials*/) { return kUnavailable; }
  virtual int SUModelGetVersion(Handle /*model*/, int* /*major*/, int* /*minor*/,
                                int* /*build*/) { return kUnavailable; }
  virtual int SUModelGetNumScenes(Handle /*model*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SUModelAddScenes(Handle /*model*/, std::size_t /*count*/,
                               const Handle* /*scenes*/) { return kUnavailable; }
  virtual int SUModelAddComponentDefinitions(Handle /*model*/, std::size_t /*count*/,
                                             const Handle* /*definitions*/) { return kUnavailable; }
  virtual int SUModelSaveToFileWithVersion(Handle /*model*/, const std::string& /*path*/,
                                           int /*version*/) { return kUnavailable; }

  // ---- Scenes
  virtual int SUSceneCreate(Handle* /*scene*/) { return kUnavailable; }
  virtual int SUSceneSetName(Handle /*scene*/, const std::string& /*name*/) { return kUnavailable; }
  virtual int SUSceneGetCamera(Handle /*scene*/, Handle* /*camera*/) { return kUnavailable; }
  virtual int SUCameraSetOrientation(Handle /*camera*/, const Point3D& /*eye*/, const Point3D& /*target*/,
                                     const Vector3D& /*up*/) { return kUnavailable; }
  virtual int SUCameraSetPerspective(Handle /*camera*/, bool /*perspective*/) { return kUnavailable; }
  virtual int SUCameraSetOrthographicFrustumHeight(Handle /*camera*/, double /*height*/) { return kUnavailable; }
  virtual int SUSceneGetRenderingOptions(Handle /*scene*/, Handle* /*options*/) { return kUnavailable; }
  virtual int SURenderingOptionsSetValue(Handle /*options*/, const std::string& /*key*/,
                                         int /*value*/) { return kUnavailable; }

  // ---- Entities and groups
  virtual int SUEntitiesGetBoundingBox(Handle /*entities*/, BoundingBox3D* /*box*/) { return kUnavailable; }
  virtual int SUEntitiesAddGroup(Handle /*entities*/, Handle /*group*/) { return kUnavailable; }
  virtual int SUEntitiesAddFaces(Handle /*entities*/, std::size_t /*count*/,
                                 const Handle* /*faces*/) { return kUnavailable; }
  virtual int SUEntitiesAddCurves(Handle /*entities*/, std::size_t /*count*/,
                                  const Handle* /*curves*/) { return kUnavailable; }
  virtual int SUEntitiesAddInstance(Handle /*entities*/, Handle /*instance*/,
                                    const std::string* /*name*/) { return kUnavailable; }
  virtual int SUEntitiesFill(Handle /*entities*/, Handle /*geometryInput*/, bool /*weld*/) { return kUnavailable; }
  virtual int SUGroupCreate(Handle* /*group*/) { return kUnavailable; }
  virtual int SUGroupGetEntities(Handle /*group*/, Handle* /*entities*/) { return kUnavailable; }
  virtual int SUGroupSetTransform(Handle /*group*/, const Transformation& /*transform*/) { return kUnavailable; }
  virtual Handle SUGroupToDrawingElement(Handle /*group*/) { return 0; }
  virtual int SUDrawingElementSetMaterial(Handle /*element*/, Handle /*material*/) { return kUnavailable; }

  // ---- Materials
  virtual int SUMaterialCreate(Handle* /*material*/) { return kUnavailable; }
  virtual int SUMaterialSetColor(Handle /*material*/, const Color& /*color*/) { return kUnavailable; }
  virtual int SUMaterialSetUseOpacity(Handle /*material*/, bool /*use*/) { return kUnavailable; }

  // ---- Faces, loops, edges and curves
  virtual int SULoopInputCreate(Handle* /*loop*/) { return kUnavailable; }
  virtual int SULoopInputAddVertexIndex(Handle /*loop*/, std::size_t /*index*/) { return kUnavailable; }
  virtual int SULoopInputEdgeSetSoft(Handle /*loop*/, std::size_t /*edge*/, bool /*soft*/) { return kUnavailable; }
  virtual int SULoopInputRelease(Handle* /*loop*/) { return kUnavailable; }
  virtual int SUFaceCreate(Handle* /*face*/, const Point3D* /*points*/, Handle* /*outerLoop*/) { return kUnavailable; }
  virtual int SUFaceSetFrontMaterial(Handle /*face*/, Handle /*material*/) { return kUnavailable; }
  virtual int SUFaceSetBackMaterial(Handle /*face*/, Handle /*material*/) { return kUnavailable; }
  virtual int SUFaceAddInnerLoop(Handle /*face*/, const Point3D* /*points*/, Handle* /*loop*/) { return kUnavailable; }
  virtual int SUEdgeCreate(Handle* /*edge*/, const Point3D& /*start*/, const Point3D& /*end*/) { return kUnavailable; }
  virtual int SUEdgeSetSoft(Handle /*edge*/, bool /*soft*/) { return kUnavailable; }
  virtual int SUEdgeSetColor(Handle /*edge*/, const Color& /*color*/) { return kUnavailable; }
  virtual int SUEdgeRelease(Handle* /*edge*/) { return kUnavailable; }
  virtual int SUCurveCreateWithEdges(Handle* /*curve*/, const Handle* /*edges*/,
                                     std::size_t /*count*/) { return kUnavailable; }

  // ---- Geometry input: many faces over one list of vertices
  virtual int SUGeometryInputCreate(Handle* /*input*/) { return kUnavailable; }
  virtual int SUGeometryInputSetVertices(Handle /*input*/, std::size_t /*count*/,
                                         const Point3D* /*points*/) { return kUnavailable; }
  virtual int SUGeometryInputAddFace(Handle /*input*/, Handle* /*loop*/,
                                     std::size_t* /*faceIndex*/) { return kUnavailable; }
  virtual int SUGeometryInputRelease(Handle* /*input*/) { return kUnavailable; }

  // ---- Component definitions and instances
  virtual int SUComponentDefinitionCreate(Handle* /*definition*/) { return kUnavailable; }
  virtual int SUComponentDefinitionSetName(Handle /*definition*/, const std::string& /*name*/) { return kUnavailable; }
  virtual int SUComponentDefinitionGetEntities(Handle /*definition*/, Handle* /*entities*/) { return kUnavailable; }
  virtual int SUComponentDefinitionCreateInstance(Handle /*definition*/, Handle* /*instance*/) { return kUnavailable; }
  virtual int SUComponentInstanceSetTransform(Handle /*instance*/,
                                              const Transformation& /*transform*/) { return kUnavailable; }

  // ---- Reading: lists are read by asking their count, then that many handles
  virtual int SUMaterialGetTexture(Handle /*material*/, Handle* /*texture*/) { return kUnavailable; }
  virtual int SUMaterialGetColor(Handle /*material*/, Color* /*color*/) { return kUnavailable; }
  virtual int SUMaterialGetUseOpacity(Handle /*material*/, bool* /*use*/) { return kUnavailable; }
  virtual int SUMaterialGetOpacity(Handle /*material*/, double* /*opacity*/) { return kUnavailable; }
  virtual int SUTextureGetFileName(Handle /*texture*/, std::string* /*name*/) { return kUnavailable; }
  virtual int SUTextureGetDimensions(Handle /*texture*/, std::size_t* /*width*/, std::size_t* /*height*/,
                                     double* /*sScale*/, double* /*tScale*/) { return kUnavailable; }
  virtual int SUTextureWriteToFile(Handle /*texture*/, const std::string& /*path*/) { return kUnavailable; }
  virtual int SUEntitiesGetNumFaces(Handle /*entities*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SUEntitiesGetFaces(Handle /*entities*/, std::size_t /*count*/, Handle* /*faces*/,
                                 std::size_t* /*got*/) { return kUnavailable; }
  virtual int SUEntitiesGetNumGroups(Handle /*entities*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SUEntitiesGetGroups(Handle /*entities*/, std::size_t /*count*/, Handle* /*groups*/,
                                  std::size_t* /*got*/) { return kUnavailable; }
  virtual int SUEntitiesGetNumInstances(Handle /*entities*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SUEntitiesGetInstances(Handle /*entities*/, std::size_t /*count*/, Handle* /*instances*/,
                                     std::size_t* /*got*/) { return kUnavailable; }
  virtual int SUEntitiesGetNumEdges(Handle /*entities*/, bool /*standaloneOnly*/, std::size_t* /*count*/) {
    return kUnavailable;
  }
  virtual int SUEntitiesGetEdges(Handle /*entities*/, bool /*standaloneOnly*/, std::size_t /*count*/,
                                 Handle* /*edges*/, std::size_t* /*got*/) { return kUnavailable; }
  virtual int SUGroupGetTransform(Handle /*group*/, Transformation* /*transform*/) { return kUnavailable; }
  virtual int SUComponentInstanceGetDefinition(Handle /*instance*/, Handle* /*definition*/) { return kUnavailable; }
  virtual int SUComponentInstanceGetTransform(Handle /*instance*/, Transformation* /*transform*/) {
    return kUnavailable;
  }
  virtual Handle SUComponentInstanceToDrawingElement(Handle /*instance*/) { return 0; }
  virtual Handle SUFaceToDrawingElement(Handle /*face*/) { return 0; }
  virtual int SUDrawingElementGetHidden(Handle /*element*/, bool* /*hidden*/) { return kUnavailable; }
  virtual int SUDrawingElementGetMaterial(Handle /*element*/, Handle* /*material*/) { return kUnavailable; }
  virtual int SUDrawingElementGetLayer(Handle /*element*/, Handle* /*layer*/) { return kUnavailable; }
  virtual int SULayerGetName(Handle /*layer*/, std::string* /*name*/) { return kUnavailable; }
  virtual int SULayerGetVisibility(Handle /*layer*/, bool* /*visible*/) { return kUnavailable; }
  virtual int SULayerGetMaterial(Handle /*layer*/, Handle* /*material*/) { return kUnavailable; }
  virtual int SUFaceGetOuterLoop(Handle /*face*/, Handle* /*loop*/) { return kUnavailable; }
  virtual int SUFaceGetNumInnerLoops(Handle /*face*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SUFaceGetInnerLoops(Handle /*face*/, std::size_t /*count*/, Handle* /*loops*/, std::size_t* /*got*/) {
    return kUnavailable;
  }
  virtual int SUFaceGetFrontMaterial(Handle /*face*/, Handle* /*material*/) { return kUnavailable; }
  virtual int SUFaceGetBackMaterial(Handle /*face*/, Handle* /*material*/) { return kUnavailable; }
  virtual int SULoopGetNumVertices(Handle /*loop*/, std::size_t* /*count*/) { return kUnavailable; }
  virtual int SULoopGetVertices(Handle /*loop*/, std::size_t /*count*/, Handle* /*vertices*/, std::size_t* /*got*/) {
    return kUnavailable;
  }
  virtual int SUVertexGetPosition(Handle /*vertex*/, Point3D* /*position*/) { return kUnavailable; }
  virtual int SUEdgeGetStartVertex(Handle /*edge*/, Handle* /*vertex*/) { return kUnavailable; }
  virtual int SUEdgeGetEndVertex(Handle /*edge*/, Handle* /*vertex*/) { return kUnavailable; }
  virtual int SUFaceGetUVHelper(Handle /*face*/, bool /*front*/, bool /*back*/, Handle* /*helper*/) {
    return kUnavailable;
  }
  virtual int SUUVHelperGetFrontUVQ(Handle /*helper*/, const Point3D& /*point*/, Point3D* /*uvq*/) {
    return kUnavailable;
  }
  virtual int SUUVHelperGetBackUVQ(Handle /*helper*/, const Point3D& /*point*/, Point3D* /*uvq*/) {
    return kUnavailable;
  }
  virtual int SUUVHelperRelease(Handle* /*helper*/) { return kUnavailable; }
};

// The API of this platform: no SketchUp library exists, so every call answers kUnavailable.
Api& ProductApi();
bool IsProductApi(const Api& api);
// The API the exchange uses: the product's unless a test put another in its place (null puts the
// product's back).
Api& CurrentApi();
void SetCurrentApi(Api* api);

}  // namespace sketchup
