#pragma once
// What the reader's tests share: a folder of this run's own for the plans they write, and the
// shapes a drawing's blocks place, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Drawing/Explode.h"

namespace kv::drawing::test {

inline std::filesystem::path PlanFolder(const std::string& prefix) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::vector<Entity> PlacedShapes(const Drawing& drawing) {
  std::vector<Entity> shapes;
  std::string message;
  EXPECT_TRUE(Explode(drawing, [&](const Entity& e) { shapes.push_back(e); }, message)) << message;
  return shapes;
}

}  // namespace kv::drawing::test
