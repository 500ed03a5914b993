// The three walks of the SketchUp import: the model as a new block, directly as surfaces on
// layers named after the model's layers, or only its edges as linear elements on one layer.
#include <cmath>

#include "OstrelaBIM/Exchange/SKPContext.h"
#include "OstrelaBIM/Exchange/SKPImport.h"
#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/UserTempFolder.h"

using sketchup::Handle;

namespace {

constexpr short kNoMaterialColor = 253;
constexpr short kEdgesLayerColor = 7;
constexpr int kMinimumTransparency = 5;
constexpr DWORD kTransparentFlag = 4, kFlag40000000 = 0x40000000;
constexpr char kEdgesLayer[] = "SKP - Aristas";

// A texture's extension, letters and digits only, so that no name of the model reaches a path.
CString SafeExtension(const CString& fileName) {
  const int dot = fileName.ReverseFind('.');
  CString extension;
  if (dot < 0) return extension;
  // At most eight characters are kept: "wood.j-pg" gives ".jpg", and "wood." gives an empty text.
  // The cast is needed because std::isalnum is undefined for negative char values.
  for (int i = dot + 1; i < fileName.GetLength() && extension.GetLength() < 8; ++i)
    if (std::isalnum(static_cast<unsigned char>(fileName[i]))) extension += fileName[i];
  return extension.IsEmpty() ? extension : "." + extension;
}

}  // namespace

// Asks for the count, makes room and fetches the handles. The owner must fit the kind: a face for
// inner loops, a loop for vertices, an entities collection for the rest. A failed call gives an
// empty list, so callers treat failure and absence alike.
std::vector<Handle> CSKPContext::ListOf(Handle owner, ListKind kind) const {
  std::size_t count = 0;
  int asked = sketchup::kUnavailable;
  switch (kind) {
    case kFaces: asked = m_api.SUEntitiesGetNumFaces(owner, &count); break;
    case kGroups: asked = m_api.SUEntitiesGetNumGroups(owner, &count); break;
    case kInstances: asked = m_api.SUEntitiesGetNumInstances(owner, &count); break;
    // False asks for all edges, those bounding faces included, and not just the free-standing
    // ones. The fetch below must pass the same value, or the count would not match.
    case kEdges: asked = m_api.SUEntitiesGetNumEdges(owner, false, &count); break;
    case kInnerLoops: asked = m_api.SUFaceGetNumInnerLoops(owner, &count); break;
    case kVertices: asked = m_api.SULoopGetNumVertices(owner, &count); break;
  }
  std::vector<Handle> list;
  if (asked != sketchup::kNone || count == 0) return list;
  list.resize(count);
  std::size_t got = 0;
  switch (kind) {
    case kFaces: asked = m_api.SUEntitiesGetFaces(owner, count, list.data(), &got); break;
    case kGroups: asked = m_api.SUEntitiesGetGroups(owner, count, list.data(), &got); break;
    case kInstances: asked = m_api.SUEntitiesGetInstances(owner, count, list.data(), &got); break;
    case kEdges: asked = m_api.SUEntitiesGetEdges(owner, false, count, list.data(), &got); break;
    case kInnerLoops: asked = m_api.SUFaceGetInnerLoops(owner, count, list.data(), &got); break;
    case kVertices: asked = m_api.SULoopGetVertices(owner, count, list.data(), &got); break;
  }
  // Cut to what was really delivered, so that callers do not meet the zero handles resize put
  // there.
  list.resize(asked == sketchup::kNone ? std::min(got, count) : 0);
  return list;
}

// Instances of one definition share these entities; the walks go through them again for each
// instance, under that instance's own transform. 0 when the definition cannot be read.
Handle CSKPContext::DefinitionEntities(Handle instance) const {
  Handle definition = 0, entities = 0;
  if (m_api.SUComponentInstanceGetDefinition(instance, &definition) != sketchup::kNone) return 0;
  m_api.SUComponentDefinitionGetEntities(definition, &entities);
  return entities;
}

Handle CSKPContext::GroupEntities(Handle group) const {
  Handle entities = 0;
  m_api.SUGroupGetEntities(group, &entities);
  return entities;
}

// Counts placed elements, not distinct ones: a definition with 10 faces and 3 instances adds 30,
// as the walks reach its faces three times. Hidden branches are counted too.
int CSKPContext::CountInTree(Handle entities, ListKind kind) const {
  if (!entities) return 0;
  int n = int(ListOf(entities, kind).size());
  for (Handle group : ListOf(entities, kGroups)) n += CountInTree(GroupEntities(group), kind);
  for (Handle instance : ListOf(entities, kInstances)) n += CountInTree(DefinitionEntities(instance), kind);
  return n;
}

// Turns a transform of the API into the document's matrix and puts the parent's after it. An
// element without a readable transform of its own gets the parent's alone.
std::optional<CMat4x4> CSKPContext::Composed(const sketchup::Transformation* own,
                                             const std::optional<CMat4x4>& parent) const {
  CMat4x4 m;
  if (own) {
    // The 16 values fill the matrix row by row, which leaves the translation in row 3, where
    // ImportAsBlock writes its own too.
    for (int k = 0; k < 16; ++k) m.m[k / 4][k % 4] = (*own)[std::size_t(k)];
    // Only the translation is a length and needs the scale; the points it moves were scaled when
    // read, and the rotation part has no unit.
    for (int k = 12; k < 15; ++k) m.m[3][k - 12] *= kScale;
  }
  // The own transform acts first and the parent's second; the other order would turn and move
  // nested groups about the wrong origin.
  if (parent && !parent->IsIdentity()) m *= *parent;
  return m;
}

std::optional<CMat4x4> CSKPContext::GroupTransform(Handle group, const std::optional<CMat4x4>& parent) const {
  sketchup::Transformation t{};
  const bool read = m_api.SUGroupGetTransform(group, &t) == sketchup::kNone;
  return Composed(read ? &t : nullptr, parent);
}

std::optional<CMat4x4> CSKPContext::InstanceTransform(Handle instance, const std::optional<CMat4x4>& parent) const {
  sketchup::Transformation t{};
  const bool read = m_api.SUComponentInstanceGetTransform(instance, &t) == sketchup::kNone;
  return Composed(read ? &t : nullptr, parent);
}

bool CSKPContext::IsHidden(Handle element) const {
  bool hidden = false;
  // A null or unreadable element counts as visible, so it is imported and not silently dropped.
  return element && m_api.SUDrawingElementGetHidden(element, &hidden) == sketchup::kNone && hidden;
}

Handle CSKPContext::MaterialOf(Handle element) const {
  Handle material = 0;
  // 0 means no material of its own, and the walks then pass on the inherited one.
  return element && m_api.SUDrawingElementGetMaterial(element, &material) == sketchup::kNone ? material : 0;
}

// Works out colour and transparency. The opacity starts from the colour's alpha; when the
// use-opacity flag can be read it decides instead, giving 1 if unset and the material's own
// opacity if set. An alpha of 128 alone gives 0.50, so 50 percent transparency. Without a material
// the defaults of MaterialLook stay.
CSKPContext::MaterialLook CSKPContext::LookOf(Handle material, ISKPImportDocument& document) const {
  MaterialLook look;
  if (!material) return look;
  double opacity = 1;
  sketchup::Color color;
  if (m_api.SUMaterialGetColor(material, &color) == sketchup::kNone) {
    look.color = document.NearestColorIndex(RGB(color.red, color.green, color.blue));
    opacity = color.alpha / 255.0;
  }
  bool useOpacity = false;
  if (m_api.SUMaterialGetUseOpacity(material, &useOpacity) == sketchup::kNone) {
    if (!useOpacity) opacity = 1;
    else m_api.SUMaterialGetOpacity(material, &opacity);
  }
  look.transparency = TransparencyFromOpacity(opacity);
  return look;
}

// Only reads, making nothing in the document, so the block walk can use it as a filter. present
// stays false when the element has no readable layer.
CSKPContext::LayerInfo CSKPContext::ReadLayer(Handle element, const ISKPImportDocument& document) const {
  LayerInfo info;
  Handle layer = 0;
  if (!element || m_api.SUDrawingElementGetLayer(element, &layer) != sketchup::kNone || !layer) return info;
  info.present = true;
  std::string text;
  // The prefix keeps the model's layers apart from the document's own: "Muros" becomes "SKP -
  // Muros".
  info.name = m_api.SULayerGetName(layer, &text) == sketchup::kNone ? "SKP - " + FromSketchUpText(text)
                                                                   : CString("SKP - Defecto");
  Handle material = 0;
  if (m_api.SULayerGetMaterial(layer, &material) == sketchup::kNone && material) {
    sketchup::Color c;
    if (m_api.SUMaterialGetColor(material, &c) == sketchup::kNone)
      info.color = document.NearestColorIndex(RGB(c.red, c.green, c.blue));
  }
  if (m_api.SULayerGetVisibility(layer, &info.visible) != sketchup::kNone) info.visible = true;
  return info;
}

// A null result is no error: WalkDirect then tries the face's own layer and finally the document's
// current one.
CLayer* CSKPContext::DocumentLayerOf(Handle element, ISKPImportDocument& document) const {
  const LayerInfo info = ReadLayer(element, document);
  return info.present ? document.GetOrCreateLayer(info.name, info.color, info.visible) : nullptr;
}

// Gives the corners in document units. Unreadable vertices are left out, so the result can be
// shorter than the vertex list and callers must check its size again.
std::vector<CVector> CSKPContext::LoopPoints(Handle loop) const {
  std::vector<CVector> points;
  for (Handle vertex : ListOf(loop, kVertices)) {
    sketchup::Point3D p;
    if (m_api.SUVertexGetPosition(vertex, &p) == sketchup::kNone)
      points.emplace_back(p.x * kScale, p.y * kScale, p.z * kScale);
  }
  return points;
}

// Finds or loads the material's texture and returns its id, or 0 when textures were not asked for
// or none can be had. factor is written only once a texture is found; before that the caller's
// value stands.
int CSKPContext::TextureOf(Handle material, double& factor, ISKPImportDocument& document) const {
  if (!(m_importBits & CSKPImportOptions::kRecoverTextures) || !material) return 0;
  Handle texture = 0;
  if (m_api.SUMaterialGetTexture(material, &texture) != sketchup::kNone || !texture) return 0;
  std::string file;
  m_api.SUTextureGetFileName(texture, &file);
  const CString fileName = FromSketchUpText(file);
  std::size_t width = 0, height = 0;
  double s = 0, t = 0;
  // The scale is given per inch, so dividing by kScale makes it per document unit. 1 stands in
  // when the dimensions cannot be read.
  factor = m_api.SUTextureGetDimensions(texture, &width, &height, &s, &t) == sketchup::kNone ? s / kScale : 1;
  CString name;
  // File name and pixel size together are the key, so "wood.jpg" of 512 by 512 becomes "SKP - wood
  // - 512x512". Faces sharing a picture find it here and skip the export below.
  name.Format("SKP - %s - %dx%d", fileName.GetString(), int(width), int(height));
  name.Replace(".jpg", "");
  if (const int id = document.FindTexture(name); id > 0) return id;
  const CString folder = kv::UserTempFolder();
  const CString picture = folder.IsEmpty() ? CString() : kv::CreateTempFile(folder, "skptex", SafeExtension(fileName));
  if (picture.IsEmpty()) return 0;
  int id = 0;
  if (m_api.SUTextureWriteToFile(texture, kv::NativePath(picture)) == sketchup::kNone)
    id = document.LoadTexture(name, picture);
  // The picture is needed only while the table loads it and is removed whether or not that worked.
  RemoveTemporary(picture);
  return id;
}

// Builds the surface of one face with its holes, in the coordinates of its own group; the caller
// applies the transform. Null when fewer than three corners can be had. The block conversion
// passes textures as false and uses only the geometry.
std::unique_ptr<CSurface> CSKPContext::FaceToSurface(Handle face, Handle inherited, bool textures,
                                                     ISKPImportDocument& document) const {
  Handle outer = 0;
  if (m_api.SUFaceGetOuterLoop(face, &outer) != sketchup::kNone || ListOf(outer, kVertices).size() < 3) return nullptr;
  Handle front = 0, back = 0;
  m_api.SUFaceGetFrontMaterial(face, &front);
  m_api.SUFaceGetBackMaterial(face, &back);
  // The front material comes first, then the back, then the one inherited from the enclosing group
  // or instance.
  const Handle material = front ? front : back ? back : inherited;
  MaterialLook look = LookOf(material, document);
  bool frontSide = front != 0;
  double factor = 1;
  int texture = 0;
  if (textures) {
    texture = TextureOf(material, factor, document);
    // A front material without a texture gives way to a textured back. Texture, factor, look and
    // side change together, since UvFactor must read the coordinates of the side whose picture is
    // shown.
    if (texture <= 0 && front && back) {
      double backFactor = 1;
      if (const int backTexture = TextureOf(back, backFactor, document); backTexture > 0) {
        texture = backTexture, factor = backFactor, look = LookOf(back, document), frontSide = false;
      }
    }
  }
  const std::vector<CVector> contour = LoopPoints(outer);
  // Tested again because LoopPoints leaves out vertices it could not read.
  if (contour.size() < 3) return nullptr;
  auto surface = std::make_unique<CSurface>(contour);
  surface->RemoveFlags(kTransparentFlag | kFlag40000000);
  surface->SetColor(look.color);
  if (look.transparency > kMinimumTransparency) surface->SetTransparency(BYTE(look.transparency));
  if (textures && texture > 0) {
    surface->SetTexture(texture);
    const double uvFactor = UvFactor(face, frontSide, contour, factor);
    // A factor near zero, as when the first two corners fall on the same texture point, is not
    // applied and the surface keeps the one it has.
    if (std::fabs(uvFactor) > 1e-8) surface->SetTextureFactor(uvFactor);
  }
  for (Handle loop : ListOf(face, kInnerLoops)) {
    const std::vector<CVector> hole = LoopPoints(loop);
    // A hole needs three readable corners; a smaller one is ignored and the surface stays closed
    // there.
    if (hole.size() > 2) surface->AddShaft(hole);
  }
  return surface;
}

// Measures how much texture runs along the contour's first side, in repeats per document unit.
// When the helper, the coordinates or the side's length give nothing usable, the factor from the
// texture's dimensions is returned unchanged.
double CSKPContext::UvFactor(Handle face, bool frontSide, const std::vector<CVector>& contour, double factor) const {
  Handle helper = 0;
  if (contour.size() < 2 || m_api.SUFaceGetUVHelper(face, frontSide, !frontSide, &helper) != sketchup::kNone)
    return factor;
  const auto uvq = [&](const CVector& p, sketchup::Point3D& out) {
    // The contour is in document units but the helper takes these numbers as inches. For a linear
    // mapping the ratio below is therefore still per inch: 1 repeat over a distance of 2 gives
    // 0.5, and the division by kScale turns it into repeats per document unit.
    const sketchup::Point3D at{p.x, p.y, p.z};
    return (frontSide ? m_api.SUUVHelperGetFrontUVQ(helper, at, &out) : m_api.SUUVHelperGetBackUVQ(helper, at, &out)) ==
           sketchup::kNone;
  };
  sketchup::Point3D a, b;
  const double distance = contour[0].Distance(contour[1]);
  if (uvq(contour[0], a) && uvq(contour[1], b) && distance > 1e-8) {
    const double du = b.x - a.x, dv = b.y - a.y, dq = b.z - a.z;
    factor = std::sqrt(du * du + dv * dv + dq * dq) / distance / kScale;
  }
  // Reached whether or not the coordinates could be read, so the helper is released once it has
  // been obtained.
  m_api.SUUVHelperRelease(&helper);
  return factor;
}

// Adds the faces of this level to the document, then descends into groups and instances. On the
// way down placed gathers the transforms, inherited the nearest material, and layer the layer of
// the directly enclosing group or instance; all three are empty at the root.
void CSKPContext::WalkDirect(Handle entities, CLayer* layer, Handle inherited, const std::optional<CMat4x4>& placed,
                             ISKPImportDocument& document) {
  for (Handle face : ListOf(entities, kFaces)) {
    if (m_bCancel) return;
    std::unique_ptr<CSurface> surface = FaceToSurface(face, inherited, true, document);
    if (surface) {
      // The layer of the enclosing group or instance wins over the face's own.
      CLayer* target = layer ? layer : DocumentLayerOf(m_api.SUFaceToDrawingElement(face), document);
      if (!target) target = document.GetCurrentLayer();
      if (placed) surface->Transform(*placed);
      // AddEntity gives the entity the current colour, so the surface's colour must be made
      // current first or it would be lost.
      document.SetCurrentColor(surface->GetColor());
      document.AddEntity(surface.release(), target);
    }
    // Called also for a face that gave no surface, since the bar's range counted it.
    CheckCancel();
  }
  for (Handle group : ListOf(entities, kGroups)) {
    if (m_bCancel) return;
    const Handle element = m_api.SUGroupToDrawingElement(group);
    // Skipping a hidden group leaves out everything nested in it.
    if (IsHidden(element)) continue;
    const std::optional<CMat4x4> inner = GroupTransform(group, placed);
    const Handle material = MaterialOf(element);
    // The group's own layer is passed, not the parent's; when it has none, its faces go by their
    // own layers.
    WalkDirect(GroupEntities(group), DocumentLayerOf(element, document), material ? material : inherited, inner,
               document);
  }
  for (Handle instance : ListOf(entities, kInstances)) {
    if (m_bCancel) return;
    const Handle element = m_api.SUComponentInstanceToDrawingElement(instance);
    if (IsHidden(element)) continue;
    const std::optional<CMat4x4> inner = InstanceTransform(instance, placed);
    const Handle material = MaterialOf(element);
    WalkDirect(DefinitionEntities(instance), DocumentLayerOf(element, document), material ? material : inherited,
               inner, document);
  }
}

// Turns one face into the plain 3D faces a block holds. Three or four corners without a hole make
// a single face; five or more, or any hole, go through a surface that splits the outline into
// triangles.
void CSKPContext::FaceTo3DFaces(Handle face, Handle inherited, const std::optional<CMat4x4>& transform, CBlock& block,
                                ISKPImportDocument& document) const {
  Handle outer = 0;
  if (m_api.SUFaceGetOuterLoop(face, &outer) != sketchup::kNone) return;
  const std::size_t corners = ListOf(outer, kVertices).size();
  if (corners < 3) return;
  Handle front = 0, back = 0;
  m_api.SUFaceGetFrontMaterial(face, &front);
  m_api.SUFaceGetBackMaterial(face, &back);
  const MaterialLook look = LookOf(front ? front : back ? back : inherited, document);
  // Finishes an entity the same way on both roads and hands it to the block. The surface itself is
  // not transformed, so the transform is applied just once, here.
  const auto take = [&](CEntity* made) {
    if (transform) made->Transform(*transform);
    made->SetColor(look.color);
    if (look.transparency > kMinimumTransparency) made->SetTransparency(BYTE(look.transparency));
    block.AddEntity(made);
  };
  if (corners >= 5 || !ListOf(face, kInnerLoops).empty()) {
    std::unique_ptr<CSurface> surface = FaceToSurface(face, inherited, false, document);
    if (!surface) return;
    CObArray triangles;
    surface->AddFaces(triangles);
    for (INT_PTR i = 0; i < triangles.GetSize(); ++i) take(static_cast<CEntity*>(triangles[i]));
    return;
  }
  const std::vector<CVector> p = LoopPoints(outer);
  if (p.size() < 3) return;
  // A triangle repeats its third corner as the fourth.
  take(new CFace3D(p[0], p[1], p[2], p.size() > 3 ? p[3] : p[2], 0));
}

// Same descent as WalkDirect, but into the block: no layers are made in the document, and a group
// on an invisible layer is left out with all its contents.
void CSKPContext::WalkBlock(Handle entities, Handle inherited, const std::optional<CMat4x4>& transform, CBlock& block,
                            ISKPImportDocument& document) {
  for (Handle face : ListOf(entities, kFaces)) {
    if (m_bCancel) return;
    FaceTo3DFaces(face, inherited, transform, block, document);
    CheckCancel();
  }
  for (Handle group : ListOf(entities, kGroups)) {
    if (m_bCancel) return;
    const Handle element = m_api.SUGroupToDrawingElement(group);
    const LayerInfo layer = ReadLayer(element, document);
    // The terrain and its picture that a model brings from the map are left out of a block.
    if ((layer.present && !layer.visible) || layer.name.Find("Google Earth Snapshot") >= 0 ||
        layer.name.Find("Google Earth Terrain") >= 0 || IsHidden(element))
      continue;
    const Handle material = MaterialOf(element);
    WalkBlock(GroupEntities(group), material ? material : inherited, GroupTransform(group, transform), block, document);
  }
  for (Handle instance : ListOf(entities, kInstances)) {
    if (m_bCancel) return;
    const Handle element = m_api.SUComponentInstanceToDrawingElement(instance);
    if (IsHidden(element)) continue;
    const Handle material = MaterialOf(element);
    WalkBlock(DefinitionEntities(instance), material ? material : inherited, InstanceTransform(instance, transform),
              block, document);
  }
}

// Builds the block, moves it so that its base lies at the origin, stores it and starts its
// insertion. False when the block cannot be made, comes out empty, is cancelled or is refused by
// the table; the site data is then not set.
bool CSKPContext::ImportAsBlock(Handle root, ISKPImportDocument& document) {
  CString name;
  for (int number = 0;; ++number) {
    // Takes the first free name: SKP_00, SKP_01 and so on, running on to SKP_100 after SKP_99.
    name.Format("SKP_%02d", number);
    if (!document.HasBlockNamed(name)) break;
  }
  std::unique_ptr<CBlock> block = document.CreateBlock(name, m_strModelName);
  if (!block) return false;
  WalkBlock(root, 0, std::nullopt, *block, document);
  // The block is still owned here, so returning frees it and the document's table is untouched.
  if (m_bCancel || block->GetCount() == 0) return false;
  CBoundingCube box;
  block->UpdateBoundingCube(box);
  // The middle of the box's bottom becomes the insertion point: a box from (2, 0, 1) to (6, 4, 3)
  // has its base at (4, 2, 1) and after the move runs from (-2, -2, 0) to (2, 2, 2).
  const CVector base = box.GetBottomCenter();
  CMat4x4 move;
  move.m[3][0] = -base.x, move.m[3][1] = -base.y, move.m[3][2] = -base.z;
  block->Transform(move);
  // The move made the first box out of date, so it is worked out again before the table takes the
  // block.
  block->UpdateBoundingCube(box);
  if (!document.AddBlock(std::move(block))) return false;
  // Goes by name, so the block must already be in the table.
  document.StartBlockInsertion(name);
  return true;
}

// Adds the edges of this level as lines, then those of visible groups and instances. All levels
// ask for the same layer name, so the lines end up together; the layers and materials of the model
// are not looked at.
void CSKPContext::WalkEdges(Handle entities, const std::optional<CMat4x4>& placed, ISKPImportDocument& document) {
  CLayer* layer = document.GetOrCreateLayer(kEdgesLayer, kEdgesLayerColor, true);
  for (Handle edge : ListOf(entities, kEdges)) {
    if (m_bCancel) return;
    Handle start = 0, end = 0;
    sketchup::Point3D a, b;
    // An edge with an end that cannot be read is left out, but still moves the bar below.
    if (m_api.SUEdgeGetStartVertex(edge, &start) == sketchup::kNone &&
        m_api.SUEdgeGetEndVertex(edge, &end) == sketchup::kNone &&
        m_api.SUVertexGetPosition(start, &a) == sketchup::kNone && m_api.SUVertexGetPosition(end, &b) == sketchup::kNone) {
      auto line = std::make_unique<CLine>(CVector(a.x * kScale, a.y * kScale, a.z * kScale),
                                          CVector(b.x * kScale, b.y * kScale, b.z * kScale));
      if (placed) line->Transform(*placed);
      // Made current before the line is added, so the line follows its layer's colour and not that
      // of a material.
      document.SetCurrentColor(kColorByLayer);
      document.AddEntity(line.release(), layer);
    }
    CheckCancel();
  }
  for (Handle group : ListOf(entities, kGroups)) {
    if (m_bCancel) return;
    if (IsHidden(m_api.SUGroupToDrawingElement(group))) continue;
    const std::optional<CMat4x4> inner = GroupTransform(group, placed);
    WalkEdges(GroupEntities(group), inner, document);
  }
  for (Handle instance : ListOf(entities, kInstances)) {
    if (m_bCancel) return;
    if (IsHidden(m_api.SUComponentInstanceToDrawingElement(instance))) continue;
    const std::optional<CMat4x4> inner = InstanceTransform(instance, placed);
    WalkEdges(DefinitionEntities(instance), inner, document);
  }
}
