#pragma once

#include <glm/glm.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zolvane {

/// A text is not the record it should be. The message says where and why.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A field of any shape, kept as its JSON text. Empty stands for null.
struct RawJson {
    std::string text;
};

class Archive;

template <typename T>
concept Record = requires(T& record, Archive& archive) {
    record.Fields(archive);
};

/// Carries a record's fields to or from JSON, depending on which archive it is. See Record.h.
class Archive {
public:
    virtual ~Archive() = default;

    /// For a record whose saved form differs from how it holds its data.
    bool IsReading() const { return _isReading; }

    /// The key is written as it is, so it must need no escaping. When reading, an absent key leaves the value as the
    /// record's constructor made it.
    template <typename T>
    void Field(std::string_view key, T& value) {
        if (!EnterField(key))
            return;
        Transfer(value);
        Leave();
    }

    template <Record T>
    void Transfer(T& record) {
        if (Null(false))
            return;
        BeginObject();
        record.Fields(*this);
        EndObject();
        if constexpr (requires { record.Validate(); })
            if (_isReading)
                record.Validate();
    }

    virtual void Transfer(bool& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(double& value) = 0;
    virtual void Transfer(std::string& value) = 0;
    virtual void Transfer(RawJson& value) = 0;

    template <std::integral T>
    void Transfer(T& value) {
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
        const std::int64_t number = Integer(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        if (_isReading)
            value = static_cast<T>(number);
    }

    /// As its number. Whether that names a member is for the record's `Validate` to say.
    template <typename T>
    requires std::is_enum_v<T>
    void Transfer(T& value) {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Transfer(number);
        if (_isReading)
            value = static_cast<T>(number);
    }

    template <glm::length_t Length, typename T>
    void Transfer(glm::vec<Length, T>& vector) {
        constexpr std::string_view kAxes = "xyzw";
        BeginObject();
        for (glm::length_t axis = 0; axis < Length; ++axis)
            Field(kAxes.substr(axis, 1), vector[axis]);
        EndObject();
    }

    template <typename T>
    void Transfer(std::optional<T>& value) {
        TransferNullable(value, [] { return T(); });
    }

    template <typename T>
    void Transfer(std::unique_ptr<T>& value) {
        TransferNullable(value, [] { return std::make_unique<T>(); });
    }

    template <typename T>
    void Transfer(std::shared_ptr<T>& value) {
        TransferNullable(value, [] { return std::make_shared<T>(); });
    }

    template <typename T>
    void Transfer(std::vector<T>& items) {
        const std::size_t count = BeginArray(items.size());
        if (_isReading)
            items = std::vector<T>(count);
        TransferItems(items, count);
    }

    /// Surplus items are dropped and missing ones keep their values.
    template <typename T, std::size_t Size>
    void Transfer(std::array<T, Size>& items) {
        const std::size_t count = BeginArray(Size);
        TransferItems(items, count < Size ? count : Size);
    }

    /// An object. Integer keys are written as strings.
    template <typename Key, typename T, typename Less>
    void Transfer(std::map<Key, T, Less>& map) {
        if (_isReading)
            map.clear();
        if (Null(false))
            return;
        BeginObject();
        if (_isReading)
            for (const std::string& key : Keys())
                Field(key, map[ParseKey<Key>(key)]);
        else
            for (auto& [key, value] : map)
                Field(KeyText(key), value);
        EndObject();
    }

protected:
    explicit Archive(bool isReading) : _isReading(isReading) {}

    /// A writer writes null if told that the value is; a reader looks. Both return whether the value is null.
    virtual bool Null(bool isNull) = 0;
    virtual std::int64_t Integer(std::int64_t value, std::int64_t min, std::int64_t max) = 0;

    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    /// The keys of the object being read.
    virtual std::vector<std::string> Keys() const { return {}; }
    /// Returns how many items there are to transfer.
    virtual std::size_t BeginArray(std::size_t size) = 0;
    virtual void EndArray() = 0;

    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;

private:
    template <typename Holder, typename Make>
    void TransferNullable(Holder& holder, Make make) {
        if (Null(!holder)) {
            if (_isReading)
                holder.reset();
            return;
        }
        if (_isReading)
            holder = make();
        Transfer(*holder);
    }

    template <typename Items>
    void TransferItems(Items& items, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            EnterItem(index);
            Transfer(items[index]);
            Leave();
        }
        EndArray();
    }

    template <typename Key>
    static Key ParseKey(const std::string& text) {
        if constexpr (std::integral<Key>)
            return static_cast<Key>(
                ParseIntegerKey(text, std::numeric_limits<Key>::min(), std::numeric_limits<Key>::max()));
        else
            return text;
    }

    static std::int64_t ParseIntegerKey(const std::string& text, std::int64_t min, std::int64_t max);
    /// Escaped, since a map's key may be any text.
    static std::string KeyText(const std::string& key);
    static std::string KeyText(std::int64_t key) { return std::to_string(key); }

    bool _isReading;
};

} // namespace zolvane
