/*
 * Writes JSON text as a transfer hands over its values through the `Archive` interface. `Room`
 * makes space at `_size`, the caller writes there and then advances `_size`, so the buffer's own
 * length is only the space at hand. Commas depend on the order of calls: a field looks at the
 * character before it, an item at its index. Each thread passes the buffer of a finished writer on
 * to the next.
 */
#include "engine/storage/Record.h"

#include <fmt/core.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zolvane {
namespace {

constexpr std::size_t kFirstBufferSize = 256;
// Enough for any number written here: the longest double, such as -1.7976931348623157e+308, takes
// 24 characters, so the conversion cannot run out of room.
constexpr std::size_t kLongestNumber = 32;
constexpr std::string_view kReplacementCharacter = "\uFFFD";

// Bytes from 0x80 up belong to longer UTF-8 characters, which have to be decoded before they can
// be copied.
bool IsPlain(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= ' ' && byte < 0x80 && byte != '"' && byte != '\\';
}

/// Streams straight into one buffer, with no document in between: a whole board is written on every move.
class JsonWriter final : public Archive {
public:
    JsonWriter() : Archive(false), _buffer(std::move(_spareBuffer)) {}
    ~JsonWriter() override { _spareBuffer = std::move(_buffer); }

    std::string Text() const { return _buffer.substr(0, _size); }

private:
    void Transfer(bool& value) override { value ? Put("true") : Put("false"); }
    // JSON has no way to write infinity or NaN.
    void Transfer(float& value) override { PutNumber(std::isfinite(value) ? value : 0.0f); }
    void Transfer(double& value) override { PutNumber(std::isfinite(value) ? value : 0.0); }
    void Transfer(std::string& value) override { PutString(value); }

    void Transfer(RawJson& value) override {
        // Empty text becomes null, which the reader turns back into empty text.
        if (!Null(value.text.empty()))
            Put(value.text);
    }

    bool Null(bool isNull) override {
        if (isNull)
            Put("null");
        return isNull;
    }

    std::int64_t Integer(std::int64_t value, std::int64_t, std::int64_t) override {
        PutNumber(value);
        return value;
    }

    void BeginObject() override { Put('{'); }
    void EndObject() override { Put('}'); }
    void EndArray() override { Put(']'); }

    std::size_t BeginArray(std::size_t size) override {
        Put('[');
        return size;
    }

    bool EnterField(std::string_view key) override {
        // Most of a saved board is keys, so each takes one check for room and one copy.
        constexpr std::size_t kPunctuation = 4;
        char* out = Room(key.size() + kPunctuation);
        // The character before tells whether this is the first field, so `BeginObject` must have
        // run. After an opening brace no comma is written; after an earlier value one is.
        if (out[-1] != '{')
            *out++ = ',';
        *out++ = '"';
        out = std::copy(key.begin(), key.end(), out);
        *out++ = '"';
        *out++ = ':';
        _size = out - _buffer.data();
        return true;
    }

    void EnterItem(std::size_t index) override {
        if (index > 0)
            Put(',');
    }

    void Leave() override {}

    /// Where the next bytes go, with room for that many.
    char* Room(std::size_t count) {
        // Growing may move the buffer, so a pointer from an earlier call is no longer good. A
        // first request for 4 bytes gives 256; one for 10 more at size 250 gives 520.
        if (_size + count > _buffer.size()) [[unlikely]]
            _buffer.resize(std::max(kFirstBufferSize, 2 * (_size + count)));
        return _buffer.data() + _size;
    }

    void Put(char character) {
        *Room(1) = character;
        ++_size;
    }

    void Put(std::string_view text) {
        std::copy(text.begin(), text.end(), Room(text.size()));
        _size += text.size();
    }

    template <typename Number>
    void PutNumber(Number number) {
        char* start = Room(kLongestNumber);
        _size += std::to_chars(start, start + kLongestNumber, number).ptr - start;
    }

    void PutString(std::string_view text) {
        Put('"');
        while (!text.empty()) {
            // Copies each run of plain characters at once and stops only for one that needs a
            // closer look.
            const std::size_t plain = std::ranges::find_if_not(text, [](char c) { return IsPlain(c); }) - text.begin();
            Put(text.substr(0, plain));
            text.remove_prefix(plain);
            if (!text.empty())
                text.remove_prefix(PutSpecialCharacter(text));
        }
        Put('"');
    }

    /// Writes the first character of the text and returns how many bytes it took.
    std::size_t PutSpecialCharacter(std::string_view text) {
        const int available = static_cast<int>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
        int length = 0;
        UChar32 character = 0;
        U8_NEXT(text.data(), length, available, character);
        if (character < 0)
            Put(kReplacementCharacter);
        else if (character < ' ')
            Put(fmt::format("\\u{:04x}", character));
        else if (character == '"' || character == '\\')
            Put(std::string{'\\', text.front()});
        else
            Put(text.substr(0, length));
        return length;
    }

    /// Handed from one writer to the next, because growing a fresh buffer costs more than filling it.
    static inline thread_local std::string _spareBuffer;

    std::string _buffer;
    std::size_t _size = 0;
};

} // namespace

std::string detail::WriteJson(const Transfer& transfer) {
    JsonWriter writer;
    transfer(writer);
    // The text is copied out, so that the larger buffer stays for the next writer.
    return writer.Text();
}

} // namespace zolvane
