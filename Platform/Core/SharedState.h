#pragma once
// State of the platform that the whole process shares although every library links the platform
// statically (window table, settings store): one object per name, made by the first library
// that asks and kept for the life of the process.

extern "C" void* kvSharedState(const char* name, void* (*create)());

namespace kv {

template <typename T>
T& SharedState(const char* name) {
  // Cached per library after the first look-up.
  static T* state = static_cast<T*>(kvSharedState(name, []() -> void* { return new T; }));
  return *state;
}

}  // namespace kv
