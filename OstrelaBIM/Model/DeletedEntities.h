#pragma once
// How many entities the process has deleted so far: caches that hold entity pointers compare it
// with the count they were made at.
#include <cstdint>

std::uint64_t DeletedEntityCount();
