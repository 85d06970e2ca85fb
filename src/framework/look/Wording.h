#pragma once

#include "framework/localization/FormatArgument.h"
#include "framework/localization/TextCase.h"

#include <string>

namespace zolvane {

/// What a label says: `"settings"`, `{"level_number", {12}}` or `Wording::Verbatim(price)`.
class Wording {
public:
    Wording() = default;
    Wording(const char* key) : _text(key) {}
    Wording(std::string key, FormatArguments arguments = {}, TextCase textCase = TextCase::AsIs)
        : _text(std::move(key)), _arguments(std::move(arguments)), _case(textCase) {}

    /// The same in every language.
    static Wording Verbatim(std::string text);
    static Wording Number(std::int64_t number) { return Verbatim(std::to_string(number)); }

    bool IsEmpty() const { return _text.empty(); }
    /// In the current language.
    std::string Resolve() const;

private:
    std::string _text;
    FormatArguments _arguments;
    TextCase _case = TextCase::AsIs;
    bool _isKey = true;
};

} // namespace zolvane
