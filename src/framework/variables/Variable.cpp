#include "framework/variables/Variable.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Log.h"
#include "framework/systems/Dispatcher.h"

namespace zolvane {
namespace {

/// A saved board runs to many kilobytes; its start is enough to recognise it in the log.
constexpr std::size_t kLoggedTextLength = 200;

std::string_view Excerpt(std::string_view text) {
    return text.substr(0, kLoggedTextLength);
}

} // namespace

Variable::Variable(std::string key, std::string defaultText)
    : _key(std::move(key)), _defaultText(std::move(defaultText)), _serialized(_defaultText) {}

void Variable::ForceSerialize() {
    _isDirty = true;
    _onValueChanged.Invoke();
}

const std::string& Variable::Serialized_Save() {
    if (_isDirty) {
        _serialized = Serialize();
        _isDirty = false;
    }
    OnSave.Invoke();
    return _serialized;
}

void Variable::Serialized_Load(std::string text) {
    _serialized = std::move(text);
    try {
        Deserialize(_serialized);
        ScheduleNotification();
    } catch (const std::exception& error) {
        kCoreLog.Exception(
            error,
            fmt::format(
                "Error deserializing {0} with value {1} and default value {2} with exception {3} and stacktrace {4}",
                _key, Excerpt(_serialized), Excerpt(_defaultText), error.what(), StackTrace()));
        SetDefaultValue();
    }
    _isDirty = false;
}

void Variable::SetDefaultValue() {
    _serialized = _defaultText;
    Deserialize(_defaultText);
}

void Variable::ScheduleNotification() {
    // The game builds its dispatcher before any variable. Only tools have none, and there nobody listens.
    if (Dispatcher::Exists())
        Dispatcher::Current().RunOnMain(*this, [this] { _onValueChanged.Invoke(); });
}

} // namespace zolvane
