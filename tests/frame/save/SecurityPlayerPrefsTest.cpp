/*
 * Checks the encrypted store against an independent reading of it: the fixture sets the pass
 * phrases and salt, derives entry names and keys with the openssl command, and looks into
 * app.preferences under those names. Values go in through the Prefs setters and come back through
 * the getters, whose default stands for a value that is missing or refused.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "frame/save/SecurityPlayerPrefs.h"
#include "support/Damage.h"
#include "support/DataApp.h"
#include "support/Process.h"

namespace Prefs = SecurityPlayerPrefs;

namespace {

// Newlines are stripped because the output is spliced into further commands or compared whole. An
// empty output is reported as a failure, but the test runs on.
std::string Shell(const std::string& command) {
    const CommandResult result = RunCommand(command + " | tr -d '\\n'");
    EXPECT_NE(result.output, "") << command;
    return result.output;
}

// With -r the digest comes before the file name, so the first 32 characters are the hex digest.
// The text stands in single quotes and must not contain one.
std::string Md5(const std::string& text) {
    return Shell(fmt::format("printf %s '{}' | openssl md5 -r", text)).substr(0, 32);
}

/// The store as the `openssl` command sees it, under secrets of the test's own.
class SecureStore : public testing::Test {
protected:
    SecureStore() {
        app.settings.Set("store.namePassPhrase", "names");
        app.settings.Set("store.valuePassPhrase", "values");
        app.settings.Set("store.salt", "NaClNaCl");
    }

    static std::string Derive(const char* phrase, int length) {
        return fmt::format(
            "openssl kdf -keylen {} -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt salt:NaClNaCl -kdfopt iter:1000",
            length, phrase);
    }

    static std::string EntryName(const std::string& key) {
        return Md5(key + Shell(Derive("names", 16) + " -binary PBKDF2 | base64"));
    }

    DataApp app;
};

}  // namespace

TEST_F(SecureStore, OpensslFindsAndDecryptsAValue) {
    const std::string value = R"({"name":"별","coins":120})";
    Prefs::SetString("GameData", value);

    const std::optional<std::string> stored = app.preferences.Get(EntryName("GameData"));
    ASSERT_TRUE(stored);
    // 48 derived bytes make 96 hex digits: the first 64 are the AES-256 key, the last 32 the IV.
    const std::string hex = Shell(Derive("values", 48) + " PBKDF2 | tr -d :");
    EXPECT_EQ(Shell(fmt::format("echo {} | openssl enc -d -a -A -aes-256-cbc -K {} -iv {}", *stored, hex.substr(0, 64),
                                hex.substr(64))),
              value + Md5(value));
}

TEST_F(SecureStore, AChangedOrDamagedValueReadsAsMissing) {
    const std::string name = EntryName("key");
    Prefs::SetString("key", "a value of several blocks in length");
    const std::string sound = *app.preferences.Get(name);

    // In turn: a hash that belongs to another text, a plaintext too short to hold a hash, and a
    // text that cannot be decoded.
    for (const std::string& forged :
         {Prefs::Encrypt("9999" + Prefs::MakeHash("1000")), Prefs::Encrypt("short"), std::string("not Base64!")}) {
        app.preferences.Set(name, forged);
        EXPECT_EQ(Prefs::GetString("key", "default"), "default");
    }
    std::mt19937 random(1);
    for (int i = 0; i < 2000; ++i) {
        app.preferences.Set(name, Damaged(sound, random));
        const std::string read = Prefs::GetString("key", "default");
        ASSERT_TRUE(read == "default" || read == "a value of several blocks in length") << read;
    }
}

TEST_F(SecureStore, TypedValuesFallBackToTheirDefaults) {
    Prefs::SetLong("long", 5'000'000'000);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetBool("bool", false);
    Prefs::SetString("empty", "");
    EXPECT_EQ(Prefs::GetLong("long", 7), 5'000'000'000);
    EXPECT_EQ(Prefs::GetFloat("float", 7), 0.1f);
    EXPECT_FALSE(Prefs::GetBool("bool", true));
    // 5,000,000,000 exceeds the range of int, so the default comes back rather than a truncated
    // number.
    EXPECT_EQ(Prefs::GetInt("long", 7), 7);
    EXPECT_EQ(Prefs::GetInt("bool", 7), 7);
    EXPECT_TRUE(Prefs::GetBool("float", true));
    EXPECT_EQ(Prefs::GetString("empty", "default"), "default");
    Prefs::DeleteKey("long");
    EXPECT_EQ(Prefs::GetLong("long", 7), 7);
}

TEST_F(SecureStore, OtherSecretsReadNothing) {
    Prefs::SetInt("key", 1);
    // The entry name does not change, so the entry is still found but decrypted with another key.
    app.settings.Set("store.valuePassPhrase", "other");
    EXPECT_EQ(Prefs::GetInt("key", 7), 7);
}
