/*
 * Supplies the two directions of `Mapper`: `Reader` copies a parsed document into a record, and
 * `Writer` builds a document from one. Both keep a stack whose last entry is the current value;
 * entering a member or element pushes, and `Leave` pops, so the two must stay paired.
 * `detail::Read` and `detail::Write` set up the root and call `mapRoot`, which hides the record's
 * type from this code.
 */
#include "frame/data/Json.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "frame/Numbers.h"

namespace json {
namespace {

class Reader final : public Mapper {
public:
    Reader(const nlohmann::json& root, std::size_t longestList) : m_path{{&root}}, m_longestList(longestList) {}

private:
    /// One step from the root to the current value: by key, or by index when the key is null.
    struct Step {
        // Steps point into the parsed document, which therefore has to outlive the reader and stay
        // unchanged; `detail::Read` holds it as a local.
        const nlohmann::json* value;
        const std::string* key = nullptr;
        std::size_t index = 0;
    };

    const nlohmann::json& Current() const { return *m_path.back().value; }

    bool EnterMember(std::string_view key, bool) override {
        const auto member = Current().find(key);
        // Null counts as missing: nothing is pushed, the caller skips `Leave`, and the field keeps
        // its value.
        if (member == Current().end() || member->is_null()) return false;
        m_path.push_back({&*member, &member.key()});
        return true;
    }

    void EnterElement(std::size_t index) override { m_path.push_back({&Current()[index], nullptr, index}); }
    void Leave() override { m_path.pop_back(); }

    void MapObject() override {
        if (!Current().is_object()) Fail("expected an object");
    }

    void MapLength(std::size_t& length) override {
        if (!Current().is_array()) Fail("expected a list");
        // Checked before the mapper sizes its vector from the length, so an overlong list is
        // refused before any records are made for it.
        if (Current().size() > m_longestList) Fail("the list is too long");
        length = Current().size();
    }

    void MapKeys(std::vector<int>& keys) override {
        MapObject();
        keys.clear();
        for (const auto& member : Current().items()) {
            // The mapper looks each number up again through `std::to_string`, so a member is found
            // only if its key is spelt that way.
            const std::optional<int> key = ParseNumber<int>(member.key());
            if (!key) Fail("the key \"" + member.key() + "\" is not a number");
            keys.push_back(*key);
        }
    }

    void MapEnum(int& value, EnumTable names) override {
        // A value that is not a text must pass as a whole number.
        if (!Current().is_string()) return Map(value);
        const auto& name = Current().get_ref<const std::string&>();
        const EnumEntry* entry = FindEnumEntry(names, name);
        // Names come first, then digits in quotes. The number is not compared with the table, so
        // it need not belong to a named enumerator.
        const std::optional<int> number = entry ? entry->value : ParseNumber<int>(name);
        if (!number) Fail("unknown name \"" + name + "\"");
        value = *number;
    }

    void Map(bool& value) override {
        if (!Current().is_boolean()) Fail("expected true or false");
        value = Current().get<bool>();
    }

    void Map(int& value) override { value = Integer<int>(); }
    void Map(std::int64_t& value) override { value = Integer<std::int64_t>(); }

    void Map(std::string& value) override {
        if (!Current().is_string()) Fail("expected a text");
        value = Current().get<std::string>();
    }

    template <class T>
    T Integer() const {
        if (!Current().is_number_integer()) Fail("expected a whole number");
        // The parser stores whole numbers from zero up as unsigned and negative ones as signed, so
        // the range is tested in the stored type before narrowing. For an `int`, 3000000000 fails
        // in the first branch and -5 passes in the second. A value such as 1.0 is a float and was
        // refused above.
        const bool fits = Current().is_number_unsigned() ? std::in_range<T>(Current().get<std::uint64_t>())
                                                         : std::in_range<T>(Current().get<std::int64_t>());
        if (!fits) Fail("the number is out of range");
        return Current().get<T>();
    }

    bool IsReading() const override { return true; }

    [[noreturn]] void Fail(std::string_view problem) const override {
        std::string where;
        // The root is skipped, as it has neither key nor index. Steps "items", 4 and "kind" become
        // "items[4].kind"; a dot goes only before a key that follows something.
        for (const Step& step : std::span(m_path).subspan(1)) {
            if (step.key && !where.empty()) where += '.';
            where += step.key ? *step.key : '[' + std::to_string(step.index) + ']';
        }
        Mapper::Fail(where.empty() ? std::string(problem) : where.append(": ").append(problem));
    }

    std::vector<Step> m_path;
    std::size_t m_longestList;
};

class Writer final : public Mapper {
public:
    explicit Writer(nlohmann::ordered_json& root) : m_path{&root} {}

private:
    nlohmann::ordered_json& Current() { return *m_path.back(); }

    bool EnterMember(std::string_view key, bool fieldIsAbsent) override {
        if (fieldIsAbsent) return false;
        // Keys are unique already, so the member is appended without the search that inserting would make.
        auto& members = Current().get_ref<nlohmann::ordered_json::object_t&>();
        members.emplace_back(key, nullptr);
        // Members lie in a vector, so adding a sibling may move them. The pointer holds because
        // siblings are added only after `Leave` has popped it.
        m_path.push_back(&members.back().second);
        return true;
    }

    // Indexing just past the end makes the array grow by one, which works because elements are
    // entered in order from 0.
    void EnterElement(std::size_t index) override { m_path.push_back(&Current()[index]); }
    void Leave() override { m_path.pop_back(); }

    // Replaces the null that a new value starts as, so a record with no fields written still gives
    // {} and not null.
    void MapObject() override { Current() = nlohmann::ordered_json::object(); }
    void MapLength(std::size_t&) override { Current() = nlohmann::ordered_json::array(); }

    void MapKeys(std::vector<int>& keys) override {
        MapObject();
        // Only makes room. The keys stay as the caller collected them, and each member is added
        // when the mapper enters it.
        Current().get_ref<nlohmann::ordered_json::object_t&>().reserve(keys.size());
    }

    void MapEnum(int& value, EnumTable names) override { Current() = EnumName(names, value); }
    void Map(bool& value) override { Current() = value; }
    void Map(int& value) override { Current() = value; }
    void Map(std::int64_t& value) override { Current() = value; }
    void Map(std::string& value) override { Current() = value; }
    bool IsReading() const override { return false; }

    std::vector<nlohmann::ordered_json*> m_path;
};

/// Neither parsing nor freeing recurses, and the reader goes no deeper than its record: nesting cannot take the stack.
nlohmann::json Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view message = error.what();  // "[json.exception.parse_error.101] parse error at line 1, ..."
        // Cuts the bracketed code off, up to the first space. Without a space, `find` gives
        // `npos`, adding 1 wraps to 0, and the whole message is kept.
        throw Error(std::string(message.substr(message.find(' ') + 1)));
    }
}

}  // namespace

void Mapper::Fail(std::string_view problem) const {
    throw Error(std::string(problem));
}

// A `std::vector<bool>` has no real `bool` to refer to, so the value passes through a local. It is
// stored back only when reading, which keeps writing free of changes to the record.
void Mapper::Map(std::vector<bool>::reference bit) {
    bool value = bit;
    Map(value);
    if (IsReading()) bit = value;
}

void detail::Read(std::string_view text, MapRoot mapRoot, void* record, std::size_t longestList) {
    const nlohmann::json root = Parse(text);
    Reader reader(root, longestList);
    mapRoot(reader, record);
}

std::string detail::Write(MapRoot mapRoot, const void* record) {
    nlohmann::ordered_json root;
    Writer writer(root);
    mapRoot(writer, const_cast<void*>(record));  // A writer changes no field.
    // The -1 keeps the text on one line, and `false` leaves non-ASCII characters unescaped. With
    // `replace`, invalid UTF-8 becomes a replacement character; the default handler would throw.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace json
