#pragma once
// Ed25519 key pairs for tests that play the signer of downloads.
#include <string>
#include <string_view>

#include "Platform/Net/Integrity.h"

struct evp_pkey_st;

namespace kv::net {

class TestSigner {
 public:
  TestSigner();  // a fresh key pair
  ~TestSigner();
  TestSigner(const TestSigner&) = delete;
  TestSigner& operator=(const TestSigner&) = delete;

  const Ed25519PublicKey& PublicKey() const { return m_public; }
  std::string PublicKeyHex() const;
  // The signature of message, in hex.
  std::string SignHex(std::string_view message) const;

 private:
  evp_pkey_st* m_key;
  Ed25519PublicKey m_public{};
};

std::string ToHex(const BYTE* data, std::size_t size);

}  // namespace kv::net
