/*
 * Turns typed values into text and keeps that text, encrypted, under a hashed entry name. The
 * typed setters end in SetSecurityValue and the typed getters start from GetSecurityValue, so
 * encryption and checking sit in one place. Both rely on CurrentKeys, which derives the key
 * material from the settings and holds on to it between calls.
 */
#include "frame/save/SecurityPlayerPrefs.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "frame/Numbers.h"
#include "platform/Crypto.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace SecurityPlayerPrefs {
namespace {

constexpr int keySize = 256;    // bits
constexpr int blockSize = 128;  // bits
// Must equal the length of what MakeHash returns, since GetSecurityValue cuts the hash off by this
// count.
constexpr std::size_t _hashLen = 32;
constexpr int kIterations = 1000;

struct Secrets {
    std::string namePassPhrase;
    std::string valuePassPhrase;
    std::string salt;

    bool operator==(const Secrets&) const = default;
};

struct Keys {
    explicit Keys(const Secrets& from) : secrets(from) {
        _saltForKey =
            platform::Base64Encode(platform::Pbkdf2Sha1(from.namePassPhrase, from.salt, kIterations, blockSize / 8));
        // One derivation yields both parts: (256 + 128) / 8 = 48 bytes, of which the first 32
        // become the key and the last 16 the initialization vector. Changing either size moves the
        // cut and makes stored values unreadable.
        const std::string stream =
            platform::Pbkdf2Sha1(from.valuePassPhrase, from.salt, kIterations, (keySize + blockSize) / 8);
        _keys = stream.substr(0, keySize / 8);
        _iv = stream.substr(keySize / 8);
    }

    Secrets secrets;
    std::string _saltForKey;
    std::string _keys;
    std::string _iv;
};

/// Deriving is slow by design, so it is done again only for an application with other settings.
const Keys& CurrentKeys() {
    // Shared by all callers. A change of settings replaces the contents in place, so a returned
    // reference should not be held across one.
    static std::optional<Keys> derived;
    const platform::Settings& settings = engine::App().Settings();
    const Secrets secrets{settings.Text("store.namePassPhrase"), settings.Text("store.valuePassPhrase"),
                          settings.Text("store.salt")};
    if (!derived || derived->secrets != secrets) derived.emplace(secrets);
    return *derived;
}

platform::Preferences& Store() {
    return engine::App().Preferences();
}

// The same key and settings give the same name, which is how a later read, HasKey or DeleteKey
// finds the entry again.
std::string EntryName(std::string_view key) {
    return MakeHash(std::string(key) + CurrentKeys()._saltForKey);
}

}  // namespace

std::string MakeHash(std::string_view original) {
    return platform::Md5Hex(original);
}

std::string Encrypt(std::string_view input) {
    const Keys& keys = CurrentKeys();
    return platform::Base64Encode(platform::AesEncrypt(input, keys._keys, keys._iv));
}

std::optional<std::string> Decrypt(std::string_view input) {
    const Keys& keys = CurrentKeys();
    const std::optional<std::string> cipher = platform::Base64Decode(input);
    return cipher ? platform::AesDecrypt(*cipher, keys._keys, keys._iv) : std::nullopt;
}

void SetSecurityValue(std::string_view key, std::string_view value) {
    // The hash covers the plain value and goes behind it: "12" becomes 2 + 32 = 34 characters
    // before encryption.
    Store().Set(EntryName(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string GetSecurityValue(std::string_view key) {
    const std::optional<std::string> stored = Store().Get(EntryName(key));
    const std::optional<std::string> text = stored ? Decrypt(*stored) : std::nullopt;
    // Without the length check the unsigned subtraction below would wrap around for a text shorter
    // than a hash.
    if (!text || text->size() < _hashLen) return {};
    std::string value = text->substr(0, text->size() - _hashLen);
    return text->ends_with(MakeHash(value)) ? value : std::string();
}

bool HasKey(std::string_view key) {
    return Store().Get(EntryName(key)).has_value();
}

void SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

void SetInt(std::string_view key, int value) {
    SetLong(key, value);
}

void SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
    // Writes the shortest text that reads back as the same float, so 0.1f is stored as "0.1".
    SetSecurityValue(key, fmt::format("{}", value));
}

void SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetSecurityValue(key);
    return value.empty() ? std::string(defaultValue) : value;
}

int GetInt(std::string_view key, int defaultValue) {
    return ParseNumber<int>(GetSecurityValue(key)).value_or(defaultValue);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(GetSecurityValue(key)).value_or(defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(defaultValue);
}

bool GetBool(std::string_view key, bool defaultValue) {
    const std::string value = GetSecurityValue(key);
    // Text other than the two words, including the empty text of a missing entry, gives the
    // default.
    return value == "True" || (value != "False" && defaultValue);
}

void DeleteKey(std::string_view key) {
    Store().Delete(EntryName(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

bool Save() {
    return Store().Save();
}

}  // namespace SecurityPlayerPrefs
