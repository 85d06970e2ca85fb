#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace zolvane {

/// A named, observable value that knows its text form. This is all of it that does not depend on the value's type.
class Variable : public Owner {
public:
    /// In the preferences store or, for a configurable, at the remote service.
    const std::string& Key() const { return _key; }

    /// `Subscribe(this, &View::Refresh)` or `Subscribe(owner, [] { ... })`, as for a `Signal`.
    template <typename... Listener>
    void Subscribe(Listener&&... listener) const {
        _onValueChanged.Subscribe(std::forward<Listener>(listener)...);
    }

    template <typename Object, typename Member>
    void Unsubscribe(Object* object, Member member) const {
        _onValueChanged.Unsubscribe(object, member);
    }

    void UnsubscribeAll(const Owner& owner) const { _onValueChanged.UnsubscribeAll(owner); }

    /// After a change in place: has it saved, and tells the listeners at once.
    void ForceSerialize();
    /// After a change in place: has it written with the next save, and tells nobody.
    void SetDirty(bool isDirty = true) { _isDirty = isDirty; }
    bool IsDirty() const { return _isDirty; }

    /// The text to store, produced anew if the variable is dirty. It is then clean.
    const std::string& Serialized_Save();
    /// Replaces the value and notifies like a write, but leaves the variable clean. A text that cannot be read is
    /// logged and brings back the default.
    void Serialized_Load(std::string text);
    /// The text last saved or loaded.
    const std::string& Serialized() const { return _serialized; }

    /// Does not notify.
    void SetDefaultValue();
    const std::string& GetSerializedDefaultValue() const { return _defaultText; }
    /// The text form of the value as it is now.
    std::string DisplayValue() const { return Serialize(); }
    /// An ordinary write, from a text form. One that cannot be read throws and changes nothing.
    void SetText(const std::string& text) {
        Deserialize(text);
        SetDirty();
        ScheduleNotification();
    }

    /// Raised each time the variable is asked for its saved text.
    Signal<> OnSave;

protected:
    Variable(std::string key, std::string defaultText);

    virtual std::string Serialize() const = 0;
    /// Either replaces the value whole or throws.
    virtual void Deserialize(const std::string& text) = 0;

    /// Tells the listeners in the dispatcher's next pass, so that none runs inside a setter.
    void ScheduleNotification();

private:
    std::string _key;
    std::string _defaultText;
    std::string _serialized;
    bool _isDirty = false;
    /// Listening is no change, so those who may only read the variable may do it too.
    mutable Signal<> _onValueChanged;
};

} // namespace zolvane
