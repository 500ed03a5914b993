// The digest and signature checks against published test vectors and a key of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Net/Integrity.h"
#include "Platform/Net/tests/TestSigner.h"

namespace {

using kv::net::DecodeHex;
using kv::net::DecodeHexArray;
using kv::net::Ed25519PublicKey;
using kv::net::VerifyEd25519;

std::string HexOf(const kv::net::Sha256Digest& digest) { return kv::net::ToHex(digest.data(), digest.size()); }

// Checks a known digest first, then that the way the bytes are cut into pieces does not change the
// result.
TEST(Sha256, StreamedPiecesGiveTheDigestOfTheWhole) {
  const std::string text = "abc";
  kv::net::Sha256 whole;
  whole.Update(reinterpret_cast<const BYTE*>(text.data()), text.size());
  EXPECT_EQ(HexOf(whole.Final()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  const std::string long_text(100000, 'x');
  kv::net::Sha256 once, pieces;
  once.Update(reinterpret_cast<const BYTE*>(long_text.data()), long_text.size());
  // 777 does not divide 100000: 128 full pieces cover 99456 bytes and the last one has 544, which
  // is why the size is capped by what remains.
  for (std::size_t at = 0; at < long_text.size(); at += 777)
    pieces.Update(reinterpret_cast<const BYTE*>(long_text.data()) + at, std::min<std::size_t>(777, long_text.size() - at));
  EXPECT_EQ(HexOf(once.Final()), HexOf(pieces.Final()));
}

TEST(Ed25519, TheFirstPublishedVectorVerifies) {
  const auto key = DecodeHexArray<32>("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  const auto signature = DecodeHex(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe"
      "24655141438e7a100b");
  // Stops the test before the optionals are dereferenced, should either text fail to decode.
  ASSERT_TRUE(key && signature);
  EXPECT_TRUE(VerifyEd25519(*key, "", *signature));
  EXPECT_FALSE(VerifyEd25519(*key, "x", *signature));
}

TEST(Ed25519, OnlyTheSignerKeyAndTheSignedBytesVerify) {
  const kv::net::TestSigner signer, other;
  const std::string message = "paquete=kelvora.deb\n";
  // SignHex writes two hex digits for each byte, so the decoded optional holds a value.
  const std::vector<BYTE> good = *DecodeHex(signer.SignHex(message));
  std::vector<BYTE> flipped = good;
  // An exclusive or with 1 changes the byte whatever it was, so the copy differs from the good
  // signature in exactly one bit.
  flipped[10] ^= 0x01;
  const std::vector<BYTE> shortened(good.begin(), good.end() - 1);
  // The reference members point at the signers and vectors above, which outlive the table. The
  // empty signature is a temporary that brace initialisation keeps alive as long as the array.
  struct Case {
    const char* name;
    const Ed25519PublicKey& key;
    std::string message;
    const std::vector<BYTE>& signature;
    bool verifies;
  } cases[] = {
      {"good", signer.PublicKey(), message, good, true},
      {"another key", other.PublicKey(), message, good, false},
      {"a changed message", signer.PublicKey(), "paquete=kelvora.deb\r\n", good, false},
      {"a flipped bit", signer.PublicKey(), message, flipped, false},
      {"a short signature", signer.PublicKey(), message, shortened, false},
      {"no signature", signer.PublicKey(), message, {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(VerifyEd25519(c.key, c.message, c.signature), c.verifies) << c.name;
}

TEST(Hex, OnlyWholeHexPairsDecode) {
  EXPECT_EQ(*DecodeHex("00fFa1"), (std::vector<BYTE>{0x00, 0xFF, 0xA1}));
  // In turn: an odd length, a letter past f, a space inside an even length, and a 0x prefix, whose
  // x is no digit.
  for (const char* bad : {"0", "0g", "a b1", "0x12"}) EXPECT_FALSE(DecodeHex(bad)) << bad;
  // Three valid bytes for an array of two are refused, not cut short.
  EXPECT_FALSE(DecodeHexArray<2>("001122"));
}

}  // namespace
