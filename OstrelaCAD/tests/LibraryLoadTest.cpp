// The shipped library loads by file name and offers its exports by their plain names, as
// OstrelaXML finds its colour functions at run time.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LibraryLoad, ExportsAreFoundByPlainName) {
  const std::string path = std::string(KV_BINARY_DIR) + "/libOstrelaCADL.so";
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  for (const char* name : {"sgIsInitialized", "sgOnCreateMainFrame", "sgCreaBarraPropiedades", "sgModificaGFlag",
                           "sgSetConfigOpt", "sgGetCurrentToolState"})
    EXPECT_NE(dlsym(library, name), nullptr) << name;
  // Its own engine exists from the load on; without host windows it is not yet bound.
  auto isInitialized = reinterpret_cast<int (*)()>(dlsym(library, "sgIsInitialized"));
  auto toolState = reinterpret_cast<int (*)()>(dlsym(library, "sgGetCurrentToolState"));
  EXPECT_EQ(isInitialized(), 0);
  EXPECT_EQ(toolState(), 0);
  dlclose(library);
}

}  // namespace
