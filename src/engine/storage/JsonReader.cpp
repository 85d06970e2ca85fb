/*
 * Parses JSON text into a tree and lets a transfer pull its values out through the `Archive`
 * interface. The reader keeps a path of steps from the root, whose last step is the value being
 * read: entering a field or an item pushes a step, and leaving pops it. Each conversion checks the
 * kind of value and throws `RecordError` on a mismatch, and the path then tells where that
 * happened. Null reads as empty for strings, raw JSON and lists, but is refused as the whole text.
 */
#include "engine/storage/Record.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace zolvane {
namespace {

using Json = nlohmann::json;

/// Far more than any record needs, and far less than would exhaust the stack.
constexpr int kMaxDepth = 128;
/// Up to here a double holds every whole number exactly.
constexpr double kLargestExactDouble = 0x1p53;

// Runs ahead of the parser, so that the limit applies before any tree is built. Brackets inside
// strings do not count, and a backslash there skips the next character, so that an escaped quote
// does not end the string. Unbalanced brackets are left for the parser to refuse.
void RefuseDeepNesting(std::string_view text) {
    std::ptrdiff_t depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"')
            inString = !inString;
        else if (inString)
            at += character == '\\';
        else if (character == ']' || character == '}')
            --depth;
        else if ((character == '[' || character == '{') && ++depth > kMaxDepth)
            throw RecordError(fmt::format("The text is nested more than {} deep", kMaxDepth));
    }
}

Json Parse(std::string_view text) {
    RefuseDeepNesting(text);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw RecordError(fmt::format("The text is not JSON: {}", error.what()));
    }
}

std::optional<std::int64_t> WholeNumber(const Json& json) {
    // This comes first because an unsigned number also counts as an integer below, where one above
    // the signed range would wrap to a negative value.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>()))
        return {};
    if (json.is_number_integer())
        return json.get<std::int64_t>();
    const double number = json.get<double>();
    if (std::abs(number) > kLargestExactDouble || number != std::trunc(number))
        return {};
    // A number written with a fraction or an exponent passes if it is whole: 3.0 gives 3, while
    // 2.5 gives nothing.
    return static_cast<std::int64_t>(number);
}

class JsonReader final : public Archive {
public:
    explicit JsonReader(const Json& root) : Archive(true), _path{{&root}} {}

    /// Such as "$.offers[2].id".
    std::string Path() const {
        std::string path = "$";
        for (const Step& step : std::span(_path).subspan(1))
            path += step.key ? "." + *step.key : fmt::format("[{}]", step.index);
        return path;
    }

private:
    // The pointers lead into the parsed tree, which must outlive the reader. Only a field has a
    // key, which is how `Path` tells it from an item.
    struct Step {
        const Json* json;
        const std::string* key = nullptr;
        std::size_t index = 0;
    };

    void Transfer(bool& value) override { value = Expect(Current().is_boolean(), "true or false").get<bool>(); }
    void Transfer(double& value) override { value = Expect(Current().is_number(), "a number").get<double>(); }
    void Transfer(RawJson& value) override { value.text = Current().is_null() ? "" : Current().dump(); }

    void Transfer(float& value) override {
        // The shortest text of the largest float reads as a slightly larger double, which still rounds back to it.
        constexpr double kRoundsToInfinity = 0x1.ffffffp127;
        constexpr double kLargest = std::numeric_limits<float>::max();
        double number = 0;
        Transfer(number);
        if (std::abs(number) >= kRoundsToInfinity)
            throw RecordError(fmt::format("{} is too large", number));
        // Converting a double beyond the range of float is undefined, hence the clamp:
        // 3.4028235e38 becomes the largest float, while 3.5e38 has already thrown.
        value = static_cast<float>(std::clamp(number, -kLargest, kLargest));
    }

    void Transfer(std::string& value) override {
        value = Current().is_null() ? "" : Expect(Current().is_string(), "a string").get<std::string>();
    }

    bool Null(bool) override { return Current().is_null(); }

    std::int64_t Integer(std::int64_t, std::int64_t min, std::int64_t max) override {
        const auto number = WholeNumber(Expect(Current().is_number(), "a whole number"));
        if (!number || *number < min || *number > max)
            throw RecordError(fmt::format("{} is not a whole number from {} to {}", Current().dump(), min, max));
        return *number;
    }

    void BeginObject() override { Expect(Current().is_object(), "an object"); }
    void EndObject() override {}
    void EndArray() override {}

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : Current().get_ref<const Json::object_t&>())
            keys.push_back(key);
        return keys;
    }

    std::size_t BeginArray(std::size_t) override {
        // The size of a null is 0, so a null list has no items to enter.
        return Expect(Current().is_array() || Current().is_null(), "a list").size();
    }

    bool EnterField(std::string_view key) override {
        const auto& object = Current().get_ref<const Json::object_t&>();
        const auto found = object.find(key);
        // Nothing is pushed for a missing key, so `Leave` may follow only a true result; otherwise
        // it would pop the enclosing object.
        if (found == object.end())
            return false;
        _path.push_back({&found->second, &found->first});
        return true;
    }

    // The index is not checked here, so it must be below the size that `BeginArray` returned.
    void EnterItem(std::size_t index) override { _path.push_back({&Current()[index], nullptr, index}); }
    void Leave() override { _path.pop_back(); }

    const Json& Current() const { return *_path.back().json; }

    const Json& Expect(bool isRightKind, std::string_view kind) const {
        if (!isRightKind)
            throw RecordError(fmt::format("expected {}, found {}", kind, Current().type_name()));
        return Current();
    }

    std::vector<Step> _path;
};

} // namespace

void detail::ReadJson(std::string_view text, const Transfer& transfer) {
    const Json root = Parse(text);
    // Without this, a record that is a list or a string would read as empty.
    if (root.is_null())
        throw RecordError("The text is null");

    // Declared outside the `try`, so that the handler can still ask for the path.
    JsonReader reader(root);
    try {
        transfer(reader);
    } catch (const RecordError& error) {
        throw RecordError(fmt::format("At {}: {}", reader.Path(), error.what()));
    }
}

} // namespace zolvane
