/*
 * Checks toggles, text fields and dropdowns by tapping them by name and typing through the input,
 * then comparing their state with the events they sent. ControlNames tells which controls a tap
 * could reach at that moment.
 */
#include "engine/text/Text.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleGroup.h"
#include "support/InterfaceTest.h"

namespace zolvane {
namespace {

using testing::ElementsAre;

using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    auto& group = canvas.Add<ToggleGroup>();
    auto& lone = canvas.AddChild("Lone", {0, 300}, {100, 100}).Add<Toggle>("lone", true);
    auto& first = canvas.AddChild("First", {}, {100, 100}).Add<Toggle>("first", true);
    auto& second = canvas.AddChild("Second", {200, 0}, {100, 100}).Add<Toggle>("second");
    first.SetGroup(group);
    second.SetGroup(group);
    Node& tick = first.Face().AddChild("Tick");
    first.SetViews(&tick);
    std::vector<bool> changes;
    first.OnValueChanged.Subscribe(owner, [&](bool isOn) { changes.push_back(isOn); });

    // The lone toggle has no group and may go off. Tapping the second one again leaves it on, as
    // the group won't be without a selection.
    for (const char* name : {"lone", "first", "second", "second"})
        TapControl(name);
    EXPECT_FALSE(lone.IsOn());
    EXPECT_EQ(group.Selected(), &second);
    EXPECT_FALSE(tick.IsActive());

    // Still switches the other toggle off, but the listener hears nothing, so the changes hold one
    // entry.
    first.SetIsOn(true, Notify::No);
    EXPECT_FALSE(second.IsOn());
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileItHasTheFocus) {
    Node& node = canvas.AddChild("Field", {}, {300, 100});
    auto& label = node.Add<Text>("", TextStyle{.wrap = false});
    auto& field = node.Add<TextInput>("field", label);
    std::vector<std::string> submitted;
    field.OnSubmit.Subscribe(owner, [&](const std::string& text) { submitted.push_back(text); });
    field.SetText("old");
    EXPECT_FALSE(input.TypeText("x"));

    TapControl("field");
    // Typing replaces "old". The tag is kept as plain characters, the line break is dropped, and
    // Backspace removes the two-byte é whole.
    input.TypeText("<br>\nt");
    input.TypeText("hé");
    input.PressKey(EditKey::Backspace);
    EXPECT_EQ(label.PlainText(), "<br>th");
    input.PressKey(EditKey::Enter);
    // The first Enter submitted the text and gave up the focus.
    EXPECT_FALSE(input.PressKey(EditKey::Enter));
    EXPECT_THAT(submitted, ElementsAre("<br>th"));

    TapControl("field");
    // Too long for the field, so the label shows the end, where typing goes on.
    input.TypeText(std::string(200, 'w') + "end");
    EXPECT_FALSE(label.IsClipped());
    EXPECT_THAT(label.GetText(), testing::EndsWith("wend"));
    Tap({0, 500});
    EXPECT_FALSE(field.IsFocused());

    TapControl("field");
    // Destroyed while focused: the input must let go of the field.
    node.Destroy();
    RunFrame();
    EXPECT_FALSE(input.TypeText("x"));
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndOutOfItsScrollView) {
    auto& view = canvas.AddChild("List", {0, 500}, {400, 100}).Add<ScrollView>();
    Node& node = view.Content().AddChild("Choice", {0, -50}, {400, 100});
    auto& dropdown = node.Add<Dropdown>("tea", DropdownLook{});
    auto& caption = dropdown.Face().Add<Text>();
    dropdown.SetCaption(caption);
    dropdown.SetOptions({"Green", "White", "Oolong"});
    canvas.AddChild("Below", {0, 300}, {400, 100}).Add<Button>("below");
    std::vector<int> values;
    dropdown.OnValueChanged.Subscribe(owner, [&](int value) { values.push_back(value); });

    TapControl("tea");
    // While open, the list covers the button below and isn't cut off by the scroll view, which is
    // just 100 high.
    EXPECT_THAT(ControlNames(), ElementsAre("close", "tea_0", "tea_1", "tea_2"));
    TapControl("tea_2");
    EXPECT_EQ(caption.GetText(), "Oolong");
    TapControl("tea");
    TapControl("close");
    EXPECT_THAT(ControlNames(), ElementsAre("tea", "below"));

    // Values are clamped to the options. 99 becomes 2, which is already selected and sends
    // nothing, and -1 becomes 0.
    dropdown.SetValue(99);
    dropdown.SetValue(-1);
    EXPECT_THAT(values, ElementsAre(2, 0));
}

} // namespace
} // namespace zolvane
