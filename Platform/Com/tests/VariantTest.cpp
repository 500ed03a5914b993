/*
 * Checks how a variant converts between kinds, and what it refuses to convert. ChangeType works in
 * place and reports success as a bool, so the tests convert first and then read the value back
 * through the accessors. References and host pointers are covered apart, since they stand for the
 * caller's own variables and objects.
 */
#include <gtest/gtest.h>

#include "Platform/Com/Variant.h"

TEST(Variant, ChangeTypeConvertsBetweenKinds) {
  struct Case {
    CComVariant from;
    VARTYPE to;
    bool ok;
    double number;     // read back as a double (or the text's length when the target is a text)
    const char* text;  // expected text for VT_BSTR targets
  };
  // Failing rows hold text that is not wholly a number, such as "4x", or values out of range:
  // 70000 exceeds a SHORT's 32767, 1e19 exceeds the 64-bit limit of about 9.22e18, and 256 exceeds
  // a byte's 255. Any nonzero number becomes the boolean -1, as 5 does here.
  const Case cases[] = {
      {CComVariant(LONG(7)), VT_R8, true, 7.0, nullptr},
      {CComVariant(2.5), VT_I4, true, 2.0, nullptr},  // half to even
      {CComVariant(3.5), VT_I4, true, 4.0, nullptr},
      {CComVariant("12"), VT_I4, true, 12.0, nullptr},
      {CComVariant(" 1.25"), VT_R8, true, 1.25, nullptr},
      {CComVariant("abc"), VT_I4, false, 0.0, nullptr},
      {CComVariant("4x"), VT_R8, false, 0.0, nullptr},
      {CComVariant(LONG(70000)), VT_I2, false, 0.0, nullptr},
      {CComVariant(LONG(5)), VT_BOOL, true, -1.0, nullptr},
      {CComVariant(LONG(0)), VT_BOOL, true, 0.0, nullptr},
      {CComVariant("true"), VT_BOOL, true, -1.0, nullptr},
      {CComVariant(LONG(-3)), VT_BSTR, true, 0.0, "-3"},
      {CComVariant(0.1), VT_BSTR, true, 0.0, "0.1"},
      {CComVariant::Bool(true), VT_BSTR, true, 0.0, "True"},
      {CComVariant(SHORT(-2)), VT_I8, true, -2.0, nullptr},
      {CComVariant(1e19), VT_I8, false, 0.0, nullptr},
      {CComVariant(LONG(256)), VT_UI1, false, 0.0, nullptr},
      {CComVariant(LONG(255)), VT_UI1, true, 255.0, nullptr},
      {CComVariant(LONGLONG(1) << 40), VT_I4, false, 0.0, nullptr},
  };
  for (const Case& c : cases) {
    // Works on a copy because ChangeType alters the variant and the table is const.
    CComVariant v = c.from;
    SCOPED_TRACE(testing::Message() << "to " << c.to << " from kind " << c.from.vt);
    ASSERT_EQ(v.ChangeType(c.to), c.ok);
    // After a refused conversion the content is not checked.
    if (!c.ok) continue;
    EXPECT_EQ(v.vt, c.to);
    if (c.to == VT_BSTR) EXPECT_EQ(v.Text(), c.text);
    else if (c.to == VT_R8) EXPECT_DOUBLE_EQ(v.Double(), c.number);
    else EXPECT_EQ(v.Long(), LONG(c.number));
  }
}

TEST(Variant, ReferencesDoNotConvertToValues) {
  double d = 1.0;
  CComVariant ref(&d);
  EXPECT_EQ(ref.vt, VT_R8 | VT_BYREF);
  // The refusal must leave the variant intact: the next lines still find the same kind and the
  // same address.
  EXPECT_FALSE(ref.ChangeType(VT_R8));
  EXPECT_TRUE(ref.ChangeType(VT_R8 | VT_BYREF));
  EXPECT_EQ(ref.Reference(), &d);
}

TEST(Variant, SixtyFourBitIntegersKeepEveryDigit) {
  CComVariant v(LONGLONG(9007199254740993));  // 2^53 + 1: a double would lose the last bit
  ASSERT_TRUE(v.ChangeType(VT_I8));
  EXPECT_EQ(v.LongLong(), 9007199254740993LL);
  // The text must be made from the integer itself; a detour through double would end in 2 instead
  // of 3.
  ASSERT_TRUE(v.ChangeType(VT_BSTR));
  EXPECT_EQ(v.Text(), "9007199254740993");
}

TEST(Variant, HostPointersComeBackOnlyAsTheirOwnType) {
  struct Window {};
  struct Printer {};
  Window window;
  const CComVariant pointer = CComVariant::HostPointer(&window);
  // A host pointer shows VT_EMPTY as its kind, so code that looks only at vt takes it for an empty
  // variant.
  EXPECT_EQ(pointer.vt, VT_EMPTY);
  EXPECT_EQ(pointer.HostPointer<Window>(), &window);
  EXPECT_EQ(pointer.HostPointer<Printer>(), nullptr);
  EXPECT_EQ(CComVariant(LONG(1234)).HostPointer<Window>(), nullptr);
  EXPECT_EQ(CComVariant::HostPointer<Window>(nullptr).HostPointer<Window>(), nullptr);
  BYTE bytes[2] = {1, 2};
  // The array decays to a BYTE pointer, which makes a by-reference variant; that is not a host
  // pointer, even when asked for as BYTE.
  CComVariant byReference(bytes);
  EXPECT_EQ(byReference.vt, VT_UI1 | VT_BYREF);
  EXPECT_EQ(byReference.HostPointer<BYTE>(), nullptr);
}
