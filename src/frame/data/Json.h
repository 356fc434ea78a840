#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame/EnumNames.h"
#include "frame/data/JsonFwd.h"

/// The JSON form of the game's records. A record lists its fields once, and that list serves reading and writing:
///
///     void MissionInfo::MapFields(json::Mapper& map) {
///         map("kind", kind);
///         map("count", count);
///     }
///
/// The writer keeps that order, names enumerators, and leaves out empty texts and absent records. The reader takes an
/// enumerator's name or number, ignores unknown keys, and leaves a field alone whose key is missing or null.
namespace json {

/// A text that is not JSON, or not the JSON of the record asked for. The message says where: "items[4]: ...".
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires(T& record, Mapper& map) {
    record.MapFields(map);
};

/// A value that is stored as one text, such as a date. `Parse` gives nothing for a text that it cannot read.
template <class T>
concept Textual = requires(const T& value, std::string_view text) {
    { value.ToString() } -> std::same_as<std::string>;
    { T::Parse(text) } -> std::same_as<std::optional<T>>;
};

/// Walks a record and a document side by side, and copies each field one way or the other.
class Mapper {
public:
    template <class T>
    void operator()(std::string_view key, T& field) {
        if (!EnterMember(key, IsAbsent(field))) return;
        Map(field);
        Leave();
    }

    template <Record T>
    void Map(T& record) {
        MapObject();
        record.MapFields(*this);
    }

protected:
    ~Mapper() = default;

    /// False when there is nothing to copy; otherwise the member is the current value until Leave().
    virtual bool EnterMember(std::string_view key, bool fieldIsAbsent) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;

    virtual void MapObject() = 0;
    virtual void MapLength(std::size_t& length) = 0;
    virtual void MapKeys(std::vector<int>& keys) = 0;
    virtual void MapEnum(int& value, EnumTable names) = 0;
    virtual void Map(bool& value) = 0;
    virtual void Map(int& value) = 0;
    virtual void Map(std::int64_t& value) = 0;
    virtual void Map(std::string& value) = 0;

    virtual bool IsReading() const = 0;
    [[noreturn]] virtual void Fail(std::string_view problem) const;

private:
    static bool IsAbsent(const auto&) { return false; }
    static bool IsAbsent(const std::string& text) { return text.empty(); }
    template <class T>
    static bool IsAbsent(const std::optional<T>& value) {
        return !value;
    }

    void Map(std::vector<bool>::reference bit);

    template <NamedEnum T>
    void Map(T& value) {
        int number = static_cast<int>(value);
        MapEnum(number, NamesOf(value));
        if (IsReading()) value = static_cast<T>(number);
    }

    template <Textual T>
    void Map(T& value) {
        std::string text = value.ToString();
        Map(text);
        if (!IsReading()) return;
        const std::optional<T> parsed = T::Parse(text);
        if (!parsed) Fail("the text cannot be read");
        value = *parsed;
    }

    template <class T>
    void Map(std::optional<T>& value) {
        Map(IsReading() ? value.emplace() : *value);
    }

    template <class T>
    void Map(std::vector<T>& list) {
        std::size_t length = list.size();
        MapLength(length);
        if (IsReading()) list = std::vector<T>(length);
        MapElements(list, length);
    }

    /// An array keeps its length: what the text lacks stays as it is, and what it has too much is ignored.
    template <class T, std::size_t N>
    void Map(std::array<T, N>& list) {
        std::size_t length = N;
        MapLength(length);
        MapElements(list, length < N ? length : N);
    }

    void MapElements(auto& list, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            EnterElement(i);
            Map(list[i]);
            Leave();
        }
    }

    template <class T>
    void Map(std::map<int, T>& entries) {
        std::vector<int> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries) keys.push_back(entry.first);
        MapKeys(keys);
        if (IsReading()) entries.clear();
        for (int key : keys) {
            if (!EnterMember(std::to_string(key), false)) continue;
            Map(entries[key]);
            Leave();
        }
    }
};

namespace detail {
using MapRoot = void (*)(Mapper& map, void* record);

template <Record T>
void MapAs(Mapper& map, void* record) {
    map.Map(*static_cast<T*>(record));
}

void Read(std::string_view text, MapRoot mapRoot, void* record, std::size_t longestList);
std::string Write(MapRoot mapRoot, const void* record);
}  // namespace detail

/// A new record with the values of `text`, which may begin with a byte-order mark. Throws Error.
template <Record T>
T Read(std::string_view text) {
    T record{};
    detail::Read(text, detail::MapAs<T>, &record, kLongestListIn<T>);
    return record;
}

template <Record T>
std::string Write(const T& record) {
    return detail::Write(detail::MapAs<T>, &record);
}

}  // namespace json
