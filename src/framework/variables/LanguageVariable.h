#pragma once

#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

/// Stored by name, so members may be added anywhere. Each needs its name in the source file.
enum class SystemLanguage {
    Arabic = 1,
    English = 10,
    /// Stands in for Tagalog.
    Icelandic = 19,
    French = 100,
    German,
    Spanish,
};

/// The member's name: "English".
struct LanguageSerializer {
    static std::string Serialize(SystemLanguage language);
    static SystemLanguage Deserialize(std::string_view name);
};

class LanguageVariable : public ReactiveVariable<SystemLanguage, LanguageSerializer> {
public:
    explicit LanguageVariable(std::string key) : ReactiveVariable(std::move(key), SystemLanguage::English) {}
};

} // namespace zolvane
