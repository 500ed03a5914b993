/*
 * Wraps OpenSSL's EVP interface for a streamed SHA-256, an Ed25519 check and a strict hex decoder.
 * A Sha256 object owns one context from construction to destruction: pieces go in through Update
 * in stream order, then Final takes the digest. The other two functions keep no state and answer
 * false or nullopt for input of the wrong form.
 */
#include "Platform/Net/Integrity.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "Platform/Core/HexDigit.h"

namespace kv::net {

Sha256::Sha256() : m_context(EVP_MD_CTX_new()) {
  if (!m_context || EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) != 1) {
    // The destructor does not run when a constructor throws, so the context is freed here; freeing
    // a null one does nothing.
    EVP_MD_CTX_free(m_context);
    throw std::runtime_error("SHA-256 is not available");
  }
}

Sha256::~Sha256() { EVP_MD_CTX_free(m_context); }

void Sha256::Update(const BYTE* data, std::size_t size) { EVP_DigestUpdate(m_context, data, size); }

// Ends the computation. The context is not initialised again, so one object gives one digest and
// takes no more data after this.
Sha256Digest Sha256::Final() {
  Sha256Digest digest{};
  unsigned int length = 0;
  EVP_DigestFinal_ex(m_context, digest.data(), &length);
  return digest;
}

bool VerifyEd25519(const Ed25519PublicKey& key, std::string_view message, const std::vector<BYTE>& signature) {
  if (signature.size() != kEd25519SignatureSize) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> publicKey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!publicKey || !context) return false;
  // Ed25519 hashes the message itself: no digest is named and the message goes in one piece.
  return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publicKey.get()) == 1 &&
         EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::optional<std::vector<BYTE>> DecodeHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<BYTE> bytes(text.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigitValue(text[2 * i]), low = HexDigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The first digit is the upper half: "fF" gives 15 << 4 | 15 = 255.
    bytes[i] = BYTE(high << 4 | low);
  }
  return bytes;
}

}  // namespace kv::net
