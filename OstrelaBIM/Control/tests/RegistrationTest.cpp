// The library registered by its own entry points into a settings folder of the test's own, as
// the build's registration tool does.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

#include "OstrelaBIM/Control/ControlIdentity.h"
#include "OstrelaBIM/Render/tests/TempConfigHome.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Registry.h"

namespace {

using ServerFunction = HRESULT (*)();
using kv::Hive;
using kv::Registry;

// Every read below names the local machine hive, so these paths leave it out. The tests also
// append subkeys to them, such as InprocServer32.
const CString kClassKey = CString("Software\\Classes\\CLSID\\") + bim::kControlClassId;
const CString kPageKey = CString("Software\\Classes\\CLSID\\") + bim::kPropertyPageClassId;
const CString kTypeLibraryKey = CString("Software\\Classes\\TypeLib\\") + bim::kTypeLibraryId;

// Each test loads the library afresh and closes it in TearDown. The fixture's members outlive
// TearDown, so the library is closed while the temporary settings folder still stands.
class RegistrationTest : public testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the symbols at loading, so a missing one fails here with its name in
    // dlerror instead of in the middle of a test. RTLD_LOCAL keeps the library's own symbols out
    // of later lookups by other libraries.
    m_library = dlopen(KV_OSTRELABIM_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_library, nullptr) << dlerror();
    m_register = reinterpret_cast<ServerFunction>(dlsym(m_library, "DllRegisterServer"));
    m_unregister = reinterpret_cast<ServerFunction>(dlsym(m_library, "DllUnregisterServer"));
    ASSERT_NE(m_register, nullptr);
    ASSERT_NE(m_unregister, nullptr);
  }
  void TearDown() override {
    // A failed assertion in SetUp skips the test's body but not TearDown, so the handle may still
    // be null here.
    if (m_library) dlclose(m_library);
  }
  // An absent value comes back as a marker text, so a failed comparison shows that it was missing
  // and not that something else was stored.
  static CString Value(const CString& key, const char* name = "") {
    CString value;
    return Registry::ReadString(Hive::LocalMachine, key, name, value) ? value : CString("<missing>");
  }

  CTempConfigHome m_home;
  void* m_library = nullptr;
  ServerFunction m_register = nullptr;
  ServerFunction m_unregister = nullptr;
};

}  // namespace

TEST_F(RegistrationTest, WritesTheControlThePageAndTheTypeLibraryAndRemovesThemOnce) {
  ASSERT_EQ(m_register(), S_OK);
  // The path is compared as a file, not as text, since one file can be spelled in several ways.
  // The spelling read here is then what the bitmap, page and type library rows must repeat.
  const CString library = Value(kClassKey + "\\InprocServer32");
  EXPECT_TRUE(std::filesystem::equivalent(library.GetString(), KV_OSTRELABIM_PATH)) << library.GetString();
  struct Expected {
    CString key;
    const char* name;
    CString value;
  };
  const Expected values[] = {
      {kClassKey, "", "Ostrela Building Information Model Interface"},
      {kClassKey + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {kClassKey + "\\ProgID", "", bim::kControlProgId},
      {kClassKey + "\\Control", "", ""},
      {kClassKey + "\\ToolboxBitmap32", "", library + ", 411"},
      {kClassKey + "\\MiscStatus", "", "0"},
      {kClassKey + "\\MiscStatus\\1", "", "131473"},
      {kClassKey + "\\TypeLib", "", bim::kTypeLibraryId},
      {kClassKey + "\\Version", "", "1.0"},
      {CString("Software\\Classes\\") + bim::kControlProgId + "\\CLSID", "", bim::kControlClassId},
      {kPageKey, "", "Ostrela Building Information Model Interface Property Page"},
      {kPageKey + "\\InprocServer32", "", library},
      {kPageKey + "\\ProgID", "", bim::kPropertyPageProgId},
      {CString("Software\\Classes\\") + bim::kPropertyPageProgId + "\\CLSID", "", bim::kPropertyPageClassId},
      {kTypeLibraryKey + "\\1.0", "", "OstrelaBIMLib"},
      {kTypeLibraryKey + "\\1.0\\0\\linux", "", library},
  };
  // The rows are expectations, not assertions, so one wrong value doesn't hide those after it.
  for (const Expected& expected : values)
    EXPECT_EQ(Value(expected.key, expected.name), expected.value) << expected.key.GetString() << " " << expected.name;
  CString found;
  ASSERT_TRUE(kv::FindControlLibrary(bim::kControlClassId, found));
  // The lookup by program id overwrites the library path found just before, of which only the
  // success matters.
  ASSERT_TRUE(kv::ClassIdFromProgId(bim::kControlProgId, found));
  EXPECT_EQ(found, bim::kControlClassId);

  EXPECT_EQ(m_unregister(), S_OK);
  for (const CString& key : {kClassKey, kPageKey, kTypeLibraryKey})
    EXPECT_FALSE(Registry::KeyExists(Hive::LocalMachine, key)) << key.GetString();
  // Nothing left to remove: the type library is the first thing missing.
  EXPECT_EQ(m_unregister(), bim::kTypeLibraryFailure);
}

TEST_F(RegistrationTest, ATypeLibraryThatCannotBeWrittenStopsBeforeTheClasses) {
  // A folder where the machine hive's file should be: the store cannot write it.
  const std::filesystem::path hive = Registry::HivePath(Hive::LocalMachine);
  std::filesystem::create_directories(hive);
  EXPECT_EQ(m_register(), bim::kTypeLibraryFailure);
  // The folder goes before the keys are looked up, so the answers come from a store that can be
  // read again. This remove takes only an empty folder and throws on a full one.
  std::filesystem::remove(hive);
  EXPECT_FALSE(Registry::KeyExists(Hive::LocalMachine, kClassKey));
  EXPECT_FALSE(Registry::KeyExists(Hive::LocalMachine, kPageKey));
}

TEST_F(RegistrationTest, TheLibraryCreatesOnlyItsOwnClassAndSaysWhenItMayUnload) {
  using Factory = kv::ControlFactory (*)(const char*);
  auto classObject = reinterpret_cast<Factory>(dlsym(m_library, "DllGetClassObject"));
  auto canUnload = reinterpret_cast<ServerFunction>(dlsym(m_library, kv::kCanUnloadSymbol));
  ASSERT_NE(classObject, nullptr);
  ASSERT_NE(canUnload, nullptr);
  EXPECT_EQ(classObject(bim::kPropertyPageClassId), nullptr);
  kv::ControlFactory factory = classObject(bim::kControlClassId);
  ASSERT_NE(factory, nullptr);
  // The class id is checked twice: the library gives no factory for the property page, and the
  // control's factory refuses that id as well.
  EXPECT_EQ(factory(bim::kPropertyPageClassId), nullptr);
  kv::CDispatchObject* control = factory(bim::kControlClassId);
  ASSERT_NE(control, nullptr);
  // A control without a window holds nothing that keeps the library.
  EXPECT_EQ(canUnload(), S_OK);
  // The caller owns the control. It must be deleted before TearDown closes the library, which
  // holds the code of its destructor.
  delete control;
}
