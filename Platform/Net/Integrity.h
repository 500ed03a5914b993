#pragma once
// Checks on downloaded bytes through OpenSSL: a SHA-256 taken while the bytes stream in, and
// Ed25519 signatures by a known public key.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Types.h"

struct evp_md_ctx_st;

namespace kv::net {

using Sha256Digest = std::array<BYTE, 32>;
using Ed25519PublicKey = std::array<BYTE, 32>;
inline constexpr std::size_t kEd25519SignatureSize = 64;

class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Update(const BYTE* data, std::size_t size);
  Sha256Digest Final();

 private:
  evp_md_ctx_st* m_context;
};

// Whether signature is key's Ed25519 signature of message.
bool VerifyEd25519(const Ed25519PublicKey& key, std::string_view message, const std::vector<BYTE>& signature);

// Bytes written as hexadecimal digits (either case, no separators); nothing for any other text.
std::optional<std::vector<BYTE>> DecodeHex(std::string_view text);
// A key or digest of its exact size written in hex.
template <std::size_t N>
std::optional<std::array<BYTE, N>> DecodeHexArray(std::string_view text) {
  const auto bytes = DecodeHex(text);
  if (!bytes || bytes->size() != N) return std::nullopt;
  std::array<BYTE, N> result{};
  std::copy(bytes->begin(), bytes->end(), result.begin());
  return result;
}

}  // namespace kv::net
