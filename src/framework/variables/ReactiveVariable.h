#pragma once

#include "engine/storage/Record.h"
#include "framework/variables/Variable.h"

namespace zolvane {

/// The text form of records, and of lists and maps of them.
template <typename T>
struct JsonSerializer {
    static std::string Serialize(const T& value) { return ToJson(value); }
    static T Deserialize(std::string_view text) { return FromJson<T>(text); }
};

/// A variable with its value. The default is kept as text, so no change in place can reach it.
template <typename T, typename Serializer = JsonSerializer<T>>
class ReactiveVariable : public Variable {
public:
    explicit ReactiveVariable(std::string key, T defaultValue = T())
        : Variable(std::move(key), Serializer::Serialize(defaultValue)), _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }
    const T* operator->() const { return &_value; }

    /// For a change in place. Follow it with `ForceSerialize` or `SetDirty`, or it is not saved.
    T& Edit() { return _value; }

    /// Listeners hear of it in the dispatcher's next pass, even if the value is the same as before.
    void SetValue(T value) {
        _value = std::move(value);
        SetDirty();
        ScheduleNotification();
    }

protected:
    std::string Serialize() const override { return Serializer::Serialize(_value); }
    void Deserialize(const std::string& text) override { _value = Serializer::Deserialize(text); }

private:
    T _value;
};

} // namespace zolvane
