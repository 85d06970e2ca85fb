/*
 * Turns a wording into its text, passing keys to `Localize` and returning verbatim or empty text
 * as it is.
 */
#include "framework/look/Wording.h"

#include "framework/localization/Localize.h"

namespace zolvane {

Wording Wording::Verbatim(std::string text) {
    Wording wording(std::move(text));
    wording._isKey = false;
    return wording;
}

std::string Wording::Resolve() const {
    return _isKey && !IsEmpty() ? Localize(_text, _case, _arguments) : _text;
}

} // namespace zolvane
