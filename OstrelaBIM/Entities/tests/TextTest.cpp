// The text: its placement matrix, corners, label score, transforms that keep a text a text, and
// its record.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Entities/Text.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

const CVector kUp(0, 0, 1);

TEST(Text, DefaultPlacement) {
  const CText text;
  // The expected diagonal is the height over 0.64, with x also multiplied by the width factor:
  // 1.09375, 1.5625 and 1.5625 for height 1 and factor 0.7.
  const CMat4x4 m = text.GetTextMatrix(nullptr);
  CMat4x4 expected;
  expected.m[0][0] = 0.7 / 0.64;
  expected.m[1][1] = expected.m[2][2] = 1 / 0.64;
  EXPECT_TRUE(m.IsEqualTol(expected, 1e-15));
  // A null normal places it as an upright one, and makes it degenerate.
  const CText flat("A", CVector(0, 0, 0), CVector(0, 0, 0), 1, 0.7, 0, 0);
  EXPECT_TRUE(flat.GetTextMatrix(nullptr).IsEqualTol(expected, 1e-15));
  EXPECT_TRUE(flat.IsDegenerate());
  EXPECT_TRUE(CText().IsDegenerate()) << "empty";
  EXPECT_FALSE(CText("A", CVector(0, 0, 0), kUp, 1, 0.7, 0, 0).IsDegenerate());
}

TEST(Text, LabelScore) {
  struct Case {
    const char* text;
    // The scores fit three points for a letter strictly between A and Z, one for a digit strictly
    // between 0 and 9, and none for anything else. "Zebra 10" earns 9 for e, b and r and 1 for the
    // digit 1. Bytes above 127 must score 0 whether char is signed or not.
    int score;
  } cases[] = {{"Zebra 10", 10}, {"AZaz09", 0}, {"Byby", 12}, {"\xE1\xE9", 0}, {"12345678", 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CText(c.text, CVector(0, 0, 0), kUp, 1, 0.7, 0, 0).GetLabelScore(), c.score);
  }
}

TEST(Text, Corners) {
  const CText text("Tubo", CVector(1, 2, 3), kUp, 0.2, 0.75, 0, 0);
  EXPECT_EQ(text.GetPointCount(), 4);
  CVector corner;
  ASSERT_TRUE(text.GetPoint(0, corner));
  EXPECT_TRUE(corner.IsEqual(CVector(1, 2, 3), 1e-12)) << "the insertion point";
  CVector base, top;
  ASSERT_TRUE(text.GetPoint(2, base));
  // GetPoint answers for indexes 0 to 7 even when GetPointCount is 4; without thickness the upper
  // four coincide with the lower ones.
  ASSERT_TRUE(text.GetPoint(6, top));
  EXPECT_TRUE(base.IsEqual(top, 1e-12)) << "no thickness: the top is the base";
  EXPECT_FALSE(text.GetPoint(8, corner));
  EXPECT_FALSE(text.GetPoint(-1, corner));
  EXPECT_EQ(CText("T", CVector(0, 0, 0), kUp, 1, 0.7, 0, 0.5).GetPointCount(), 8);
}

TEST(Text, TransformsKeepAText) {
  const double theta = 0.6;
  CMat4x4 turn;
  turn.SetRotationZ(theta);
  CText turned("Sala", CVector(1, 0, 0), kUp, 0.5, 0.7, 0.3, 0.1);
  turned.Transform(turn);
  // Turning about the normal adds to the text's own angle, 0.3 + 0.6 = 0.9, while the insertion
  // point travels round the origin.
  EXPECT_NEAR(turned.GetAngle(), 0.3 + theta, 1e-12);
  EXPECT_NEAR(turned.GetHeight(), 0.5, 1e-12);
  EXPECT_TRUE(turned.GetInsertion().IsEqual(CVector(std::cos(theta), std::sin(theta), 0), 1e-12));

  CMat4x4 twice;
  for (int i = 0; i < 3; ++i) twice.m[i][i] = 2;
  CText scaled("Sala", CVector(1, 0, 0), kUp, 0.5, 0.7, 0.3, 0.1);
  scaled.Transform(twice);
  EXPECT_NEAR(scaled.GetHeight(), 1, 1e-12);
  // The width factor is a proportion of the height, so scaling leaves it alone. The thickness also
  // stays as it was.
  EXPECT_DOUBLE_EQ(scaled.GetWidthFactor(), 0.7);
  EXPECT_DOUBLE_EQ(scaled.GetThicknessValue(), 0.1);
  EXPECT_NEAR(scaled.GetAngle(), 0.3, 1e-12);

  // Even an identity transform normalises: the normal of length 3 becomes a unit vector and the
  // angle 7 becomes 7 - 2 pi, about 0.717.
  CText wound("Sala", CVector(0, 0, 0), CVector(0, 0, 3), 1, 0.7, 7, 0);
  wound.Transform(CMat4x4());
  EXPECT_NEAR(wound.GetNormalRef().Length(), 1, 1e-12);
  EXPECT_NEAR(wound.GetAngle(), std::remainder(7, 2 * kPi), 1e-12);
}

TEST(Text, Record) {
  CText source("Cuarto de máquinas", CVector(1, 2, 3), CVector(0, 1, 0), 0.3, 0.7, 0.5, 0.05);
  std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Copying the text into a plain CEntity keeps just its base part, whose stored length is the
  // offset of the text's version.
  const std::vector<BYTE> entityPart = kv::test::StoreBytes([&](CArchive& ar) { CEntity(source).Serialize(ar); });
  bytes[entityPart.size()] = 9;  // any record version reads the same layout
  CText back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetText(), source.GetText());
  EXPECT_DOUBLE_EQ(back.GetAngle(), 0.5);
  EXPECT_DOUBLE_EQ(back.GetThicknessValue(), 0.05);
  // A tolerance of 0 demands the stored doubles back bit for bit in value.
  EXPECT_TRUE(back.GetNormalRef().IsEqual(CVector(0, 1, 0), 0));
  std::vector<BYTE> truncated(bytes.begin(), bytes.end() - 10);
  EXPECT_THROW(kv::test::LoadBytes(truncated, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

}  // namespace
