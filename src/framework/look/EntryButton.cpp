/*
 * Builds a round button with a name tag and, below that, one spot that a timer and a lock note
 * take in turn. Both tags sit at `kTimerPosition`, so `Lock` and `Unlock` must swap them, and
 * `SetLocked` does the part common to both.
 */
#include "framework/look/EntryButton.h"

#include "framework/look/Pictures.h"

namespace zolvane {
namespace {

constexpr float kDiameter = 137;
constexpr float kMaxTagWidth = 216;
constexpr Vec2 kNamePosition{0, -74};
constexpr Vec2 kTimerPosition{0, -120};
constexpr float kNameHeight = 48;
constexpr float kTimerHeight = 42;

Node& AddPadlock(Node& face) {
    Node& padlock = face.AddChild("Padlock");
    AddGlyph(padlock, "icon_lock", {0, 0}, 84, palette::kShadow.WithAlpha(0.7f));
    AddGlyph(padlock, "icon_lock", {0, 5}, 80);
    return padlock;
}

} // namespace

// The timer hangs under `_whileUnlocked`, so that node has to be initialised before it. The reach
// ends at the lower edge of the name tag: 74 + 24 - 68.5 = 29.5 beyond the circle.
EntryButton::EntryButton(Node& node, std::string control, const Sprite& icon, Wording name)
    : RoundButton(node, std::move(control), {.icon = icon, .diameter = kDiameter}), _padlock(AddPadlock(Face())),
      _name(AddTag(Face(), kNamePosition,
                   {.text = std::move(name), .look = TagLook::Ivory, .height = kNameHeight, .maxWidth = kMaxTagWidth})),
      _whileUnlocked(Face().AddChild("Unlocked")),
      _timer(AddTag(_whileUnlocked, kTimerPosition,
                    {.glyph = "icon_clock", .height = kTimerHeight, .maxWidth = kMaxTagWidth})),
      _note(AddTag(Face(), kTimerPosition, {.height = kTimerHeight, .maxWidth = kMaxTagWidth})) {
    // Its name is part of it.
    reach = -kNamePosition.y + kNameHeight / 2 - kDiameter / 2;
    Timer().SetActive(false);
    Unlock();
}

void EntryButton::Lock(Wording note) {
    SetLocked(true);
    // Asked before the note is moved from in the next line.
    _note.GetNode().SetActive(!note.IsEmpty());
    _note.GetLabel().Say(std::move(note));
}

void EntryButton::Unlock() {
    SetLocked(false);
    _note.GetNode().SetActive(false);
}

void EntryButton::SetLocked(bool locked) {
    SetGreyed(locked);
    _padlock.SetActive(locked);
    // Only the parent is switched, so the timer's own active flag survives a lock.
    _whileUnlocked.SetActive(!locked);
}

EntryButton& AddEntryButton(Node& parent, std::string control, Vec2 position, const Sprite& icon, Wording name) {
    return parent.AddChild(control, position, Vec2(kDiameter)).Add<EntryButton>(control, icon, std::move(name));
}

} // namespace zolvane
