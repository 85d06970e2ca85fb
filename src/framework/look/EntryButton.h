#pragma once

#include "framework/look/Buttons.h"
#include "framework/look/Tag.h"

namespace zolvane {

/// A feature's way in on the home screen: a round icon over its name, with a timer below while it has one.
class EntryButton final : public RoundButton {
public:
    EntryButton(Node& node, std::string control, const Sprite& icon, Wording name);

    /// Under a padlock, with a note in place of the timer, such as the level that opens it. It still answers taps.
    void Lock(Wording note = {});
    void Unlock();

    /// The pill with the clock; inactive at first.
    Node& Timer() const { return _timer.GetNode(); }
    Label& TimerLabel() const { return _timer.GetLabel(); }

private:
    void SetLocked(bool locked);

    Node& _padlock;
    Tag& _name;
    /// Holds the timer, so that locking and the feature's own switching of the timer do not undo each other.
    Node& _whileUnlocked;
    Tag& _timer;
    Tag& _note;
};

/// `position` is the middle of the round icon.
EntryButton& AddEntryButton(Node& parent, std::string control, Vec2 position, const Sprite& icon, Wording name);

} // namespace zolvane
