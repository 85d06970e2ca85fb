#pragma once

#include "engine/core/Time.h"
#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

/// A text that is no 32-bit number reads as 0.
struct IntSerializer {
    static std::string Serialize(int value) { return std::to_string(value); }
    static int Deserialize(std::string_view text);
};

/// "True" or "False". Anything but the former, in any letter case, reads as false.
struct BoolSerializer {
    static std::string Serialize(bool value) { return value ? "True" : "False"; }
    static bool Deserialize(std::string_view text);
};

struct StringSerializer {
    static std::string Serialize(const std::string& value) { return value; }
    static std::string Deserialize(std::string_view text) { return std::string(text); }
};

/// "03/20/2026 14:05:09"
struct DateTimeSerializer {
    static std::string Serialize(DateTime value);
    static DateTime Deserialize(const std::string& text);
};

/// Each item followed by a comma, so items cannot hold commas.
struct StringListSerializer {
    static std::string Serialize(const std::vector<std::string>& items);
    static std::vector<std::string> Deserialize(std::string_view text);
};

using IntVariable = ReactiveVariable<int, IntSerializer>;
using BoolVariable = ReactiveVariable<bool, BoolSerializer>;
using StringVariable = ReactiveVariable<std::string, StringSerializer>;
using DateTimeVariable = ReactiveVariable<DateTime, DateTimeSerializer>;
using DictionaryVariable_LongInt = ReactiveVariable<std::map<std::int64_t, int>>;

class ListVariable_String : public ReactiveVariable<std::vector<std::string>, StringListSerializer> {
public:
    using ReactiveVariable::ReactiveVariable;

    /// Notifies at once.
    void Add(std::string item);
};

} // namespace zolvane
