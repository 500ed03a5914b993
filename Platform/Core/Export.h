#pragma once
// Flat interfaces are plain C symbols with default visibility, so a library can be loaded by file
// name and a function found by its name. Everything else in a module stays hidden.
#define KV_EXPORT extern "C" __attribute__((visibility("default")))
#define KV_EXPORT_CPP __attribute__((visibility("default")))
