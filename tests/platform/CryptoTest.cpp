/*
 * Compares key derivation, AES and Base64 with the openssl command in both directions, and pins
 * MD5 and strict Base64 decoding to fixed values.
 */
#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "support/Process.h"

namespace platform {
namespace {

TEST(Crypto, DerivesAndEncryptsAsTheOpensslCommandDoes) {
    // One 48-byte stream gives the 32-byte key and then the 16-byte IV, as openssl splits it; its
    // -S option is "saltsalt" in hex.
    const std::string stream = Pbkdf2Sha1("phrase", "saltsalt", 1000, 48);
    const std::string key = stream.substr(0, 32);
    const std::string iv = stream.substr(32);
    for (const std::string plain : {"", "short", "exactly 16 bytes", "something longer than one block"}) {
        const std::string theirs =
            RunCommand("printf %s '" + plain +
                       "' | openssl enc -aes-256-cbc -pbkdf2 -md sha1 -iter 1000 -pass pass:phrase"
                       " -S 73616c7473616c74 -base64 -A")
                .output;
        EXPECT_EQ(Base64Encode(AesEncrypt(plain, key, iv)), theirs);
        EXPECT_EQ(AesDecrypt(Base64Decode(theirs).value(), key, iv), plain);
    }
}

TEST(Crypto, ACipherOfTheWrongLengthOrPaddingDoesNotDecrypt) {
    const std::string key(32, 'k');
    const std::string iv(16, 'v');
    const std::string cipher = AesEncrypt("exactly 16 bytes", key, iv);
    // The 16-byte text encrypts to 32 bytes, the second block being all padding. Lengths 15 and 31
    // are no whole number of blocks, and 16 leaves a block ending in "s", 115, which is no padding
    // length.
    for (const std::size_t length : {0, 15, 16, 31}) {
        EXPECT_EQ(AesDecrypt(cipher.substr(0, length), key, iv), std::nullopt) << length;
    }
}

TEST(Crypto, Md5IsLowercaseHexWithLeadingZeros) {
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Crypto, Base64TakesOnlyItsStrictForm) {
    EXPECT_EQ(Base64Decode(""), "");
    EXPECT_EQ(Base64Decode("AA=="), std::string(1, '\0'));
    EXPECT_EQ(Base64Decode("Zm8="), "fo");
    for (const char* text : {"Zm8", "Z===", "====", "Zm=v", "Zg==Zg==", " Zm8", "Zm9v\n", "Zm9!"}) {
        EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace platform
