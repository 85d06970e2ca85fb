/*
 * Assembles the typing fields and the dropdown from shared sprites and one text style. Both typing
 * fields go through `AddInput`, which builds the views first and then hands them to a `TextInput`.
 * The dropdown instead takes two builder functions, from which its list panel and options are
 * made.
 */
#include "framework/look/Fields.h"

#include "framework/look/Label.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "framework/look/Sounds.h"

namespace zolvane {
namespace {

constexpr float kTextMargin = 30;
// Right margin of a dropdown's caption, wider than the usual one so that long text stops short of
// the chevron.
constexpr float kChevronWidth = 92;
constexpr TextStyle kFieldStyle = styles::OneLine(styles::Aligned(TextAlign::Left, styles::Body(40)));

Label& AddFieldLabel(Node& parent, Wording wording, float rightMargin = kTextMargin) {
    return parent.AddChild("Label")
        .Stretch({kTextMargin, 0, rightMargin, 4})
        .Add<Label>(std::move(wording), kFieldStyle);
}

/// Lights the rim of a field while it has the focus.
class FocusRim final : public Component {
public:
    FocusRim(Node& node, const TextInput& field, Image& rim) : Component(node), _field(field), _rim(rim) {}

protected:
    // Focus is polled each frame, so the rim needs no event from the field.
    void LateUpdate() override { _rim.SetEnabled(_field.IsFocused()); }

private:
    const TextInput& _field;
    Image& _rim;
};

void BuildListPanel(Node& panel) {
    AddPanel(panel, PanelLook::Card, {}, {}).Stretch();
}

void BuildListOption(Node& face, const std::string& option, bool isSelected) {
    if (isSelected)
        AddPanel(face, PanelLook::Row, {}, {}).Stretch(Insets::All(8));
    // Options are shown as given and are not looked up as translation keys.
    AddFieldLabel(face, Wording::Verbatim(option));
}

// Margins and style go to the placeholder and the typed text alike, so the two line up.
TextInput& AddInput(Node& node, std::string control, Wording placeholder, const Insets& margins,
                    const TextStyle& style) {
    AddBacking(node, CommonSprite("text_field"));
    Image& rim = AddBacking(node, CommonSprite("text_field_focused"));
    auto& hint = node.AddChild("Placeholder").Stretch(margins).Add<Label>(std::move(placeholder), style);
    hint.color.a = 0.45f;
    // The empty wording matters: `Label` then leaves the text alone when the language changes or
    // the node is enabled, and what was typed stays.
    auto& label = node.AddChild("Label").Stretch(margins).Add<Label>(Wording(), style);
    Image& caret = AddPicture(label.GetNode(), {}, {}, {4, 48});
    caret.color = palette::kJadeInk;

    auto& field = node.Add<TextInput>(std::move(control), label);
    field.SetViews(&hint.GetNode(), &caret.GetNode());
    node.Add<FocusRim>(field, rim);
    return field;
}

} // namespace

TextInput& AddTextField(Node& parent, std::string control, Vec2 position, float width, Wording placeholder) {
    Node& node = parent.AddChild(control, position, {width, kFieldHeight});
    return AddInput(node, std::move(control), std::move(placeholder), {kTextMargin, 0, kTextMargin, 4}, kFieldStyle);
}

// Takes only the size from `kFieldStyle`, since that style is held to one line and this text has
// to wrap.
TextInput& AddTextArea(Node& parent, std::string control, Vec2 position, Vec2 size, Wording placeholder) {
    TextStyle style = styles::Aligned(TextAlign::Reading, styles::Body(kFieldStyle.size));
    style.verticalAlign = VerticalAlign::Top;
    Node& node = parent.AddChild(control, position, size);
    // `control` is moved only here, after the node has been named with it.
    TextInput& area = AddInput(node, std::move(control), std::move(placeholder), Insets::All(kTextMargin), style);
    area.replacesOnTap = false;
    return area;
}

// `control` is used twice within one expression, so it is passed on without a move.
Dropdown& AddDropdown(Node& parent, std::string control, Vec2 position, float width) {
    auto& dropdown = parent.AddChild(control, position, {width, kFieldHeight})
                         .Add<Dropdown>(control, DropdownLook{BuildListPanel, BuildListOption});
    AddBacking(dropdown.Face(), CommonSprite("drop_down"));
    dropdown.SetCaption(AddFieldLabel(dropdown.Face(), {}, kChevronWidth));
    dropdown.OnClick.Subscribe(dropdown, [] { PlaySound(kClickSound); });
    return dropdown;
}

} // namespace zolvane
