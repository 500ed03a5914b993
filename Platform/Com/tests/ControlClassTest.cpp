#include <gtest/gtest.h>

#include <vector>

#include "Platform/Com/DispatchDriver.h"
#include "Platform/Com/tests/TestControl.h"

namespace {

const kv::ControlClassInfo kCounterClass = {kTestControlClassId, "Tests.Counter.1", "Counter control"};

struct RecordingSink : kv::IEventSink {
  std::vector<LONG> values;
  void OnEvent(DISPID, std::span<const CComVariant> args) override { values.push_back(args[0].Long()); }
};

// The shape of a host's wrapper: every method a call by dispatch id.
class CCounter : public CDispatchDriver {
 public:
  LONG Add(LONG amount, SHORT times) { return InvokeHelper(kDispAdd, {CComVariant(amount), CComVariant(times)}).Long(); }
  CString Label(const char* prefix) { return InvokeHelper(kDispLabel, {CComVariant(prefix)}).Text(); }
};

class ControlClassTest : public testing::Test {
 protected:
  void TearDown() override {
    kv::UnregisterControlClass(kv::Hive::CurrentUser, kCounterClass);
    kv::UnregisterControlClass(kv::Hive::LocalMachine, kCounterClass);
  }
};

}  // namespace

TEST_F(ControlClassTest, RegisteredClassIsCreatedAndCalledById) {
  ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::LocalMachine, kCounterClass, KV_TEST_CONTROL_PATH));
  CString classId;
  ASSERT_TRUE(kv::ClassIdFromProgId("Tests.Counter.1", classId));
  EXPECT_EQ(classId, kTestControlClassId);

  CCounter counter;
  CString error;
  ASSERT_TRUE(counter.CreateDispatch(classId, &error)) << error;
  RecordingSink sink;
  counter.SetEventSink(&sink);
  EXPECT_EQ(counter.Add(5, 2), 10);
  EXPECT_EQ(counter.Add(1, 1), 11);
  EXPECT_EQ(counter.Label("#"), "#11");
  EXPECT_EQ(sink.values, (std::vector<LONG>{10, 11}));

  try {
    counter.InvokeHelper(kDispAdd, {CComVariant("many")});
    FAIL() << "a bad call must throw";
  } catch (const COleDispatchException& e) {
    EXPECT_EQ(e.m_scError, DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(e.m_dispid, kDispAdd);
  }
}

TEST_F(ControlClassTest, TheUserHiveIsReadBeforeTheMachineHive) {
  ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::LocalMachine, kCounterClass, "/nowhere/libMachine.so"));
  ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, kCounterClass, KV_TEST_CONTROL_PATH));
  CString path;
  ASSERT_TRUE(kv::FindControlLibrary(kTestControlClassId, path));
  EXPECT_EQ(path, KV_TEST_CONTROL_PATH);
}

TEST_F(ControlClassTest, CreationFailsCleanly) {
  CCounter counter;
  CString error;
  EXPECT_FALSE(counter.CreateDispatch(kTestControlClassId, &error));
  EXPECT_NE(error.Find("not registered"), -1);
  EXPECT_THROW(counter.Add(1, 1), COleDispatchException);

  ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, kCounterClass, "/nowhere/libMissing.so"));
  EXPECT_FALSE(counter.CreateDispatch(kTestControlClassId, &error));
  EXPECT_NE(error.Find("cannot be loaded"), -1);

  // The library loads but its factory does not serve this class id.
  const kv::ControlClassInfo other = {"{99999999-0000-0000-0000-000000000000}", "Tests.Other.1", "Other"};
  ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, other, KV_TEST_CONTROL_PATH));
  EXPECT_FALSE(counter.CreateDispatch(other.classId, &error));
  EXPECT_NE(error.Find("does not create"), -1);
  kv::UnregisterControlClass(kv::Hive::CurrentUser, other);
}

TEST_F(ControlClassTest, ADriverCallsAnAttachedObjectOfItsOwnProcessWithoutOwningIt) {
  CCounterCtrl counter;
  CCounter driver;
  EXPECT_FALSE(driver.IsCreated());
  driver.AttachDispatch(&counter);
  ASSERT_TRUE(driver.IsCreated());
  EXPECT_EQ(driver.InvokeHelper(kDispAdd, {CComVariant(LONG(4)), CComVariant(SHORT(2))}).Long(), 8);
  driver.ReleaseDispatch();
  EXPECT_FALSE(driver.IsCreated());
  EXPECT_THROW(driver.InvokeHelper(kDispIsPositive), COleDispatchException);
  // The object is the caller's still.
  EXPECT_TRUE(counter.IsPositive());
}
