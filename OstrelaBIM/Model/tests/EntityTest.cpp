/*
 * Checks what a plain entity stores, copies and answers when no derived kind overrides it. A
 * sample with known values is compared byte by byte with a record built by hand, then read back
 * from the layouts of several file versions. Other tests follow the flags through copying,
 * selection and the dialog pages, and the colour and description through the owner. Small
 * recording classes show how calls on the base are passed on to other virtual methods.
 */
#include <gtest/gtest.h>

#include <set>

#include "OstrelaBIM/Geometry/Random15.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"

using namespace entity_flags;

namespace {

// The values differ from the defaults, so a field lost in the archive shows up. Selected and
// Isolated are included because loading must drop them.
CEntity Sample() {
  CEntity entity;
  entity.SetHandle(0x01020304);
  entity.SetAllFlags(kLocked | kSelected | kIsolated | kAlwaysSolid);
  entity.SetColor(5);
  entity.SetLabel("ab");
  entity.SetToolData(9);
  entity.SetTexture(101);
  entity.SetTextureFactor(2.0);
  entity.SetTransparencyValue(40);
  return entity;
}

// Joins the parts in order with no padding, as the fields lie in the archive.
std::vector<BYTE> Bytes(std::initializer_list<std::vector<BYTE>> parts) {
  std::vector<BYTE> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
// Gives the bytes of a value as they lie in memory. The type of the argument sets the width, so
// the casts at the calls matter: short(5) gives two bytes where a plain 5 would give four.
template <typename T>
std::vector<BYTE> Raw(T value) {
  const BYTE* p = reinterpret_cast<const BYTE*>(&value);
  return std::vector<BYTE>(p, p + sizeof value);
}

// The record of Sample() as a file of the given version holds it.
std::vector<BYTE> GoldenRecord(int version) {
  const DWORD flags = kLocked | kSelected | kIsolated | kAlwaysSolid;
  // The leading int exists from version 12 on. In older records the handle comes first, so a
  // reader with the wrong version would misread every field after it.
  std::vector<BYTE> record = version >= 12 ? Raw(int(1)) : std::vector<BYTE>{};
  record = Bytes({record, Raw(0x01020304), Raw(flags), Raw(short(5)), {2, 'a', 'b'}});
  if (version >= 3) record = Bytes({record, Raw(9)});
  if (version >= 8) record = Bytes({record, Raw(101), Raw(2.0)});
  if (version >= 12) record = Bytes({record, Raw(BYTE(40))});
  for (int i = 0; i < 6; ++i) record = Bytes({record, Raw(0.0)});
  return record;
}

}  // namespace

TEST(Entity, RecordOfEachVersion) {
  CRecordingDocument document;
  CEntity sample = Sample();
  EXPECT_EQ(StoreFor(document, [&](CArchive& ar) { sample.Serialize(ar); }), GoldenRecord(12));
  struct Case {
    int version;
    int toolData, texture;
    double factor;
    BYTE transparency;
  } const cases[] = {{12, 9, 101, 2.0, 40}, {11, 9, 101, 2.0, 21}, {7, 9, 0, 1.0, 21}, {2, 0, 0, 1.0, 21}};
  // A field the version does not hold must come back as its default: transparency 21 up to version
  // 11, texture 0 and factor 1.0 at version 7, and tool data 0 at version 2.
  for (const Case& c : cases) {
    // The version applies while this object lives, so it is made anew for each row and must exist
    // before the load begins.
    const CArchiveVersionScope versionInForce(c.version);
    CTestKind loaded;
    // The qualified call bypasses any override in the derived kind, because the hand-built record
    // holds the base fields alone.
    LoadFor(document, GoldenRecord(c.version), [&](CArchive& ar) { loaded.CEntity::Serialize(ar); });
    EXPECT_EQ(loaded.GetHandle(), 0x01020304) << c.version;
    // Selected and Isolated never come back; every other bit does.
    EXPECT_EQ(loaded.GetFlags(), kLocked | kAlwaysSolid) << c.version;
    EXPECT_EQ(*loaded.GetLabel(), "ab");
    EXPECT_EQ(loaded.GetToolData(), c.toolData) << c.version;
    EXPECT_EQ(loaded.GetTexture(), c.texture) << c.version;
    EXPECT_EQ(loaded.GetTextureFactor(), c.factor) << c.version;
    EXPECT_EQ(loaded.GetTransparency(), c.transparency) << c.version;
    EXPECT_EQ(loaded.SolidState(), 1) << c.version;  // Always solid
  }
}

TEST(Entity, ShortRecordRaisesEndOfFile) {
  CRecordingDocument document;
  std::vector<BYTE> record = GoldenRecord(12);
  // Cuts into the last of the six closing doubles, so all earlier fields can be read and the error
  // arises at the very end.
  record.resize(record.size() - 3);
  CEntity loaded;
  try {
    LoadFor(document, record, [&](CArchive& ar) { loaded.Serialize(ar); });
    FAIL() << "a short record loaded";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
  }
}

// Duplicate clears the selection and Clone keeps it. Both return an object of the source's real
// class, owned by the caller.
TEST(Entity, CopiesKeepOrDropTheSelection) {
  CTestKind source;
  source.SetHandle(8);
  source.SetColor(3);
  source.Select();
  std::unique_ptr<CEntity> duplicate(source.Duplicate());
  std::unique_ptr<CEntity> clone(source.Clone());
  EXPECT_EQ(duplicate->GetRuntimeClass(), RUNTIME_CLASS(CTestKind));
  EXPECT_FALSE(duplicate->IsSelected());
  EXPECT_TRUE(clone->IsSelected());
  EXPECT_EQ(duplicate->GetHandle(), 8);
  EXPECT_EQ(clone->GetColor(), 3);
  CEntity& self = source;
  self = source;
  EXPECT_TRUE(source.IsSelected());  // assignment onto itself changes nothing

  CTestKind detached;
  source.SetAllFlags(kSynchronised | kReadOnly | kHidden | kLocked);
  // The detached copy keeps Locked but loses the synchronised, read-only and hidden flags. The
  // source's handle is kept as the link handle, 8.
  detached.CopyAttributesDetached(source);
  EXPECT_EQ(detached.GetFlags(), kLocked);
  EXPECT_EQ(detached.GetLinkHandle(), 8);
}

// If the pointer were copied along with the other members, both entities would hold the same label
// object.
TEST(Entity, ACopyStartsWithoutTheLabelObject) {
  CTestKind source;
  source.GiveLabelObject();
  CTestKind copy(source);
  EXPECT_TRUE(source.HasLabelObject());
  EXPECT_FALSE(copy.HasLabelObject());  // no second owner of one label
}

TEST(Entity, SmallAccessors) {
  CEntity entity;
  // Without a texture there is no index to shift, so 0 stays 0. Once a texture is set the offset
  // is added, 100 + 5.
  entity.OffsetTexture(5);
  EXPECT_EQ(entity.GetTexture(), 0);
  entity.SetTexture(100);
  entity.OffsetTexture(5);
  EXPECT_EQ(entity.GetTexture(), 105);
  // Setting a transparency also turns the transparent state on.
  entity.SetTransparency(30);
  EXPECT_TRUE(entity.IsTransparent());
  entity.AddFlags(kAlwaysSolid);
  // Always wireframe and always solid exclude each other: setting one takes the other away.
  entity.SetAlwaysWireframe();
  EXPECT_TRUE(entity.IsAlwaysWireframe());
  EXPECT_FALSE(entity.IsAlwaysSolid());
  entity.AddFlags(kLocked);
  // A locked entity refuses both calls with 0 and its flags stay as they were.
  EXPECT_EQ(entity.Select(), 0);
  EXPECT_EQ(entity.Isolate(), 0);
  EXPECT_EQ(entity.GetFlags() & (kSelected | kIsolated), 0u);
  EXPECT_EQ(entity.GetHostName(), "");  // no document
  CRecordingDocument document;
  entity.SetHandle(12);
  entity.SetDocument(&document);
  EXPECT_EQ(entity.GetHostName(), "host 12");
  entity.SetTextureFactor(1.5);
  // The scale is twice the factor: 1.5 * 2 = 3.
  EXPECT_EQ(entity.GetTextureScaleT(), 3.0);
}

TEST(Entity, RandomColoursAreTensOrTensPlusOne) {
  // A fixed seed makes the sequence the same on every run, so the count of distinct colours below
  // cannot vary by chance.
  SeedRandom15(89);
  std::set<short> seen;
  CEntity entity;
  for (int i = 0; i < 10000; ++i) {
    entity.SetRandomColor(3);
    const short color = entity.GetColor();
    ASSERT_EQ(color % 10, 1) << color;
    ASSERT_TRUE(color >= 11 && color <= 231) << color;
    seen.insert(color);
  }
  // From 11 to 231 in steps of 10 there are (231 - 11) / 10 + 1 = 23 values, and all of them must
  // turn up.
  EXPECT_EQ(seen.size(), 23u);
  entity.SetRandomColor(2);
  EXPECT_EQ(entity.GetColor() % 10, 0);
}

// These defaults are what a derived kind inherits for any method it does not override. Length and
// volume are 0, while the measure is -1. The document and the owner are both absent, and the
// questions about them must cope with that.
TEST(Entity, BaseAnswers) {
  CEntity entity;
  CVector point;
  CPlane plane;
  CMat4x4 m;
  EXPECT_EQ(entity.GetEntityType(), 1u);
  EXPECT_EQ(entity.GetEntityType64(), 1u);
  EXPECT_EQ(entity.GetImageIndex(), 20);
  EXPECT_EQ(entity.GetTypeName(), "Entidad");
  EXPECT_EQ(entity.GetPointCount(), 0);
  EXPECT_FALSE(entity.GetPoint(0, point));
  EXPECT_EQ(entity.GetPlane(plane), 0);
  EXPECT_EQ(entity.GetLength(), 0);
  EXPECT_EQ(entity.GetVolume(), 0);
  EXPECT_EQ(entity.GetMeasure(), -1.0);
  EXPECT_EQ(entity.Transform(m), 0);
  EXPECT_EQ(entity.ResolveReferences(nullptr, 0), 1);
  EXPECT_EQ(entity.GetModelEntity(0), &entity);
  EXPECT_TRUE(entity.HasGeometry());
  EXPECT_TRUE(entity.AcceptsOpenings());
  EXPECT_TRUE(entity.IsParametric());
  const bool kindTests[] = {entity.IsNode(), entity.IsBar(), entity.IsArc(), entity.IsCircle(), entity.IsWall(),
                            entity.IsSurface(), entity.IsFace3D(), entity.IsBlockRef(), entity.IsText(),
                            entity.IsLabel(), entity.IsCalculationEntity(), entity.IsDegenerate(),
                            entity.IsReservedKind(), entity.IsParametricKind()};
  for (bool answer : kindTests) EXPECT_FALSE(answer);
  entity.Draw(0, nullptr);  // draws nothing
  EXPECT_FALSE(entity.IsInLayer());
  EXPECT_FALSE(entity.IsOwnerHidden(0));
  EXPECT_FALSE(entity.CanLeaveOwner(0));
  EXPECT_EQ(entity.GetOwnerHandle(), 0);
  EXPECT_EQ(entity.GetColorRGB(), 0u);

  CTestKind arc;  // code 64
  // The kind's code 64 is 0x40. The mask 0x60 contains that bit together with 0x20, and 0x20 alone
  // does not.
  const DWORD both = 0x60, other = 0x20;
  EXPECT_TRUE(arc.IsKindInMask(&both));
  EXPECT_FALSE(arc.IsKindInMask(&other));
}

TEST(Entity, DescriptionAndColoursThroughTheOwner) {
  CLayer layer("Muros");
  layer.SetColor(4);
  CEntity entity;
  entity.SetHandle(5);
  EXPECT_EQ(entity.GetDescription(), "Id 5");
  // Only the owner pointer is set and the layer does not file the entity, so the layer will not
  // try to delete this local object.
  entity.SetOwner(&layer);
  EXPECT_EQ(entity.GetDescription(), "Id 5 en capa Muros");
  EXPECT_TRUE(entity.IsInLayer());
  CColorMap colors;
  entity.SetColor(300);
  // Colour 300 is not added to the map. The by-layer colour is added as the layer's own, 4.
  entity.CollectColor(colors);
  EXPECT_EQ(colors.GetCount(), 0);
  entity.SetColor(kColorByLayer);
  entity.CollectColor(colors);
  // Index 0 resolves to the layer's colour too, so the map still has one entry.
  entity.CollectColorOf(colors, 0);
  ASSERT_EQ(colors.GetCount(), 1);
  EXPECT_NE(colors.PLookup(4), nullptr);
}

TEST(Entity, MemoryEstimate) {
  CEntity entity;
  entity.SetLabel("abcd");
  // The last term is the length of the label, four letters, so the estimate grows with the text.
  EXPECT_EQ(entity.GetMemorySize(), 71 + 64 + 4);
}

namespace {

// Records how the base routes picking and solid drawing.
class CDrawRecorder : public CEntity {
 public:
  void Draw(DWORD viewOptions, const CMat4x4* m) override { calls.push_back({'D', viewOptions, m}); }
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override { calls.push_back({'O', viewOptions, m}); }
  struct Call {
    char which;
    DWORD options;
    const CMat4x4* m;
  };
  std::vector<Call> calls;
};

}  // namespace

// The answers are cast to double so that one table can hold methods of different return types. The
// neutral answer differs from slot to slot, 1, -1 or 0, so a caller cannot test all of them in the
// same way.
TEST(Entity, FamilySlotsAnswerThatNothingApplies) {
  CEntity entity;
  CObArray pieces;
  CRecordingSKP skp;
  CRecordingProjector projector;
  struct Case {
    const char* slot;
    double answer, expected;
  } const cases[] = {
      {"WallOpeningQuery1", double(entity.WallOpeningQuery1()), 1},
      {"KindQuery10", double(entity.KindQuery10()), -1},
      {"KindQuery12", double(entity.KindQuery12()), 1},
      {"KindQuery13", double(entity.KindQuery13()), 1},
      {"KindQuery32", double(entity.KindQuery32()), 1},
      {"KindQuery38", double(entity.KindQuery38()), 1},
      {"SurfaceWallQuery17", double(entity.SurfaceWallQuery17()), -1},
      {"RemoveClosePoints", double(entity.RemoveClosePoints(0.01)), -1},
      {"KindQuery1", double(entity.KindQuery1()), 0},
      {"NodeQuery6", entity.NodeQuery6(), 0},
      {"LineQuery27", entity.LineQuery27(), 0},
      {"GetSectorVolumen", entity.GetSectorVolumen(), 0},
      {"PlacedQuery16", double(entity.PlacedQuery16()), 0},
      {"Explode", double(entity.Explode(pieces)), 0},
      {"CollectEdgeLines", double(entity.CollectEdgeLines(pieces)), 0},
      {"WriteSKP", double(entity.WriteSKP(skp, nullptr)), 0},
      {"AddToProjection", double(entity.AddToProjection(projector, nullptr, kViewSolid)), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected) << c.slot;
  EXPECT_FALSE(entity.NodeQuery12());
  EXPECT_FALSE(entity.SurfaceWallQuery37());
  EXPECT_FALSE(entity.IsSurfaceLike());
  EXPECT_EQ(entity.GetBlockDefinition(), nullptr);
  // The array was handed to Explode and CollectEdgeLines, and neither may add a piece for the
  // base.
  EXPECT_EQ(pieces.GetSize(), 0);
}

// Both routes add the bit 0x8 to the caller's options: 0x100 becomes 0x108 and 0x1 becomes 0x9.
// Picking goes to the outline, solid drawing to the full Draw, and each passes a null matrix.
TEST(Entity, PickingDrawsTheOutlineAndSolidDrawingTheEntityWithoutMatrix) {
  CDrawRecorder entity;
  entity.DrawForPicking(0x100);
  entity.DrawSolidNoMatrix(0x1);
  ASSERT_EQ(entity.calls.size(), 2u);
  EXPECT_EQ(entity.calls[0].which, 'O');
  EXPECT_EQ(entity.calls[0].options, 0x108u);
  EXPECT_EQ(entity.calls[1].which, 'D');
  EXPECT_EQ(entity.calls[1].options, 0x9u);
  for (const auto& call : entity.calls) EXPECT_EQ(call.m, nullptr);
}

// The second argument gives the direction: false fills the page from the entity, true writes the
// page back. Filling first matters, because writing back takes all fields of the page, including
// those the test leaves alone.
TEST(Entity, DialogPagesExchangeTheirFields) {
  CEntity entity;
  entity.SetLabel("Pilar");
  entity.SetColor(5);
  entity.AddFlags(kAlwaysSolid | kDrawLocalAxes | kSelected | kMixTexture);
  entity.SetTexture(3);
  entity.SetTextureFactor(2.5);
  EntityGeneralData general;
  entity.ExchangeGeneralData(general, false);
  EXPECT_EQ(general.label, "Pilar");
  EXPECT_EQ(general.color, 5);
  EXPECT_EQ(general.transparency, 21);
  EXPECT_TRUE(general.alwaysSolid);
  EXPECT_TRUE(general.drawLocalAxes);
  EXPECT_FALSE(general.alwaysWireframe);
  EXPECT_EQ(general.entity, &entity);
  EntityTextureData texture;
  entity.ExchangeTextureData(texture, false);
  EXPECT_EQ(texture.texture, 3);
  EXPECT_EQ(texture.factor, 2.5);
  EXPECT_TRUE(texture.mixWithColor);

  general.label = "Viga";
  general.alwaysSolid = false;
  general.castsNoShadow = true;
  general.transparentFaces = true;
  general.transparency = 40;
  entity.ExchangeGeneralData(general, true);
  texture.mixWithColor = false;
  texture.texture = 0;
  entity.ExchangeTextureData(texture, true);
  EXPECT_EQ(*entity.GetLabel(), "Viga");
  EXPECT_EQ(entity.GetTransparency(), 40);
  // Always solid and the texture mix were switched off, the shadow and transparency flags came on,
  // and the local axes stayed. Selected has no field on the checked pages and must survive the
  // exchange.
  EXPECT_EQ(entity.GetFlags(), kDrawLocalAxes | kSelected | kCastsNoShadow | kTransparent);
  EXPECT_EQ(entity.GetTexture(), 0);
}
