#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The running application's preference store, made opaque: entries are named by a hash of their key, and values are
/// encrypted together with a hash of their text, so that a changed or damaged value reads as missing. So does an empty
/// one. The pass phrases and the salt are settings, and must stay the same from one version to the next.
namespace SecurityPlayerPrefs {

/// MD5, as 32 lowercase hexadecimal digits.
std::string MakeHash(std::string_view original);
/// Base64 of the AES-256-CBC cipher text.
std::string Encrypt(std::string_view input);
/// Nothing when the input is not Base64 or does not decrypt.
std::optional<std::string> Decrypt(std::string_view input);

/// Changes reach the disk only with Save().
void SetSecurityValue(std::string_view key, std::string_view value);
/// Empty when the value is missing or fails its check.
std::string GetSecurityValue(std::string_view key);
/// Whether there is an entry, readable or not.
bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);

std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);

void DeleteKey(std::string_view key);
void DeleteAll();
/// False when the store could not be written.
bool Save();

}  // namespace SecurityPlayerPrefs
