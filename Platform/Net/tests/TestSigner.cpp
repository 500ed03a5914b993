/*
 * Makes a fresh Ed25519 key pair for each signer and signs messages with it, giving text in hex.
 * The constructor fills both the OpenSSL key, which the object owns until its destructor, and the
 * raw public key that VerifyEd25519 takes. Signing uses a new context for each call and leaves the
 * key pair as it was.
 */
#include "Platform/Net/tests/TestSigner.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace kv::net {

TestSigner::TestSigner() : m_key(nullptr) {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                      EVP_PKEY_CTX_free);
  // On entry the buffer's size, on return the number of bytes written.
  std::size_t length = m_public.size();
  // The order matters: keygen needs an initialised context, and the public key can be read only
  // once m_key exists.
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &m_key) != 1 ||
      EVP_PKEY_get_raw_public_key(m_key, m_public.data(), &length) != 1)
    throw std::runtime_error("test signer: no Ed25519 key");
}

TestSigner::~TestSigner() { EVP_PKEY_free(m_key); }

std::string TestSigner::PublicKeyHex() const { return ToHex(m_public.data(), m_public.size()); }

std::string TestSigner::SignHex(std::string_view message) const {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  BYTE signature[kEd25519SignatureSize];
  // Goes in as the buffer's size and comes back as the signature's length: 64 bytes, so 128 hex
  // digits.
  std::size_t length = sizeof signature;
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key) != 1 ||
      EVP_DigestSign(context.get(), signature, &length, reinterpret_cast<const unsigned char*>(message.data()),
                     message.size()) != 1)
    throw std::runtime_error("test signer: cannot sign");
  return ToHex(signature, length);
}

std::string ToHex(const BYTE* data, std::size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    // Upper half first, as DecodeHex reads it: 0xA7 becomes "a7".
    text += digits[data[i] >> 4];
    text += digits[data[i] & 0xF];
  }
  return text;
}

}  // namespace kv::net
