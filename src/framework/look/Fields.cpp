#include "framework/look/Fields.h"

#include "framework/look/Label.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "framework/look/Sounds.h"

namespace zolvane {
namespace {

constexpr float kTextMargin = 30;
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
    AddFieldLabel(face, Wording::Verbatim(option));
}

} // namespace

TextInput& AddTextField(Node& parent, std::string control, Vec2 position, float width, Wording placeholder) {
    Node& node = parent.AddChild(control, position, {width, kFieldHeight});
    AddBacking(node, CommonSprite("text_field"));
    Image& rim = AddBacking(node, CommonSprite("text_field_focused"));
    Label& hint = AddFieldLabel(node, std::move(placeholder));
    hint.color.a = 0.45f;
    Label& label = AddFieldLabel(node, {});
    Image& caret = AddPicture(label.GetNode(), {}, {}, {4, 48});
    caret.color = palette::kJadeInk;

    auto& field = node.Add<TextInput>(control, label);
    field.SetViews(&hint.GetNode(), &caret.GetNode());
    node.Add<FocusRim>(field, rim);
    return field;
}

Dropdown& AddDropdown(Node& parent, std::string control, Vec2 position, float width) {
    auto& dropdown = parent.AddChild(control, position, {width, kFieldHeight})
                         .Add<Dropdown>(control, DropdownLook{BuildListPanel, BuildListOption});
    AddBacking(dropdown.Face(), CommonSprite("drop_down"));
    dropdown.SetCaption(AddFieldLabel(dropdown.Face(), {}, kChevronWidth));
    dropdown.OnClick.Subscribe(dropdown, [] { PlaySound(kClickSound); });
    return dropdown;
}

} // namespace zolvane
