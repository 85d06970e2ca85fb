/*
 * Opens a list of options over the scene and keeps track of the chosen one. Open builds the list
 * anew under the button's node, with a backdrop that closes it and a button for each option; Close
 * destroys it. A picked option goes through Close and then SetValue, which does nothing when the
 * index stays the same.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StackLayout.h"

#include <fmt/core.h>

#include <limits>
#include <utility>

namespace zolvane {
namespace {

/// From anywhere on the canvas to beyond the edge of any window.
constexpr float kBackdropReach = 100 * kCanvasHeight;

/// Lifts a subtree over all else in its scene, and out of any mask it is in.
class Floating : public Component {
public:
    using Component::Component;

    void Affect(Inherited& inherited) const override {
        inherited.sorting = {std::numeric_limits<std::int16_t>::max(), 0};
        inherited.clip.reset();
        inherited.mask = nullptr;
    }
};

} // namespace

Dropdown::Dropdown(Node& node, std::string name, DropdownLook look)
    : Button(node, std::move(name)), _look(std::move(look)) {
    OnClick.Subscribe(this, &Dropdown::Open);
}

void Dropdown::SetCaption(Text& caption) {
    _caption = &caption;
    RefreshCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The list goes first because its buttons hold indices into the old options.
    Close();
    _options = std::move(options);
    _value = 0;
    RefreshCaption();
}

void Dropdown::SetValue(int index, Notify notify) {
    // The lower bound is applied last, so that with no options the upper bound of -1 still gives
    // 0.
    index = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_value, index) == index)
        return;
    RefreshCaption();
    if (notify == Notify::Yes)
        OnValueChanged.Invoke(index);
}

void Dropdown::Open() {
    if (_options.empty() || _list)
        return;
    Node& list = GetNode().AddChild("List").Stretch();
    _list = &list;
    list.Add<Floating>();
    auto& backdrop = list.AddChild("Backdrop").Add<HitArea>("close");
    backdrop.reach = kBackdropReach;
    backdrop.OnClick.Subscribe(this, &Dropdown::Close);

    auto& scroll = AddPanel(list).AddChild("Options").Stretch().Add<ScrollView>();
    scroll.Content().Add<StackLayout>(StackOptions{.stretchAcross = true, .fitContent = true});
    for (int index = 0; index < std::ssize(_options); ++index)
        AddOption(scroll.Content(), index);
    // Relies on the options being the content's children in the order of their index, and so comes
    // after the loop.
    scroll.CentreOn(*scroll.Content().Children()[_value]);
}

void Dropdown::Close() {
    // The member is emptied first, so a call made during the destruction finds nothing to do.
    if (const WeakRef<Node> list = std::exchange(_list, {}))
        list->Destroy();
}

Node& Dropdown::AddPanel(Node& list) const {
    const int visible = std::min(static_cast<int>(_options.size()), _look.maxVisibleOptions);
    // Towards the middle of the screen, where the room is.
    const bool opensUp = GetNode().WorldPosition().y < 0;
    Node& panel = list.AddChild("Panel", {}, {0, _look.optionHeight * static_cast<float>(visible)},
                                opensUp ? Anchors::TopEdge() : Anchors::BottomEdge());
    // The pivot is on the side of the button: the panel's lower edge meets the button's top when
    // it opens upwards, and its upper edge the button's bottom otherwise.
    panel.SetPivot({0.5f, opensUp ? 0 : 1});
    if (_look.buildPanel)
        _look.buildPanel(panel);
    return panel;
}

void Dropdown::AddOption(Node& parent, int index) {
    Node& node = parent.AddChild("Option", {}, {parent.Size().x, _look.optionHeight});
    auto& button = node.Add<Button>(fmt::format("{}_{}", Name(), index));
    if (_look.buildOption)
        _look.buildOption(button.Face(), _options[index], index == _value);
    button.OnClick.Subscribe(*this, [this, index] {
        // Closed before OnValueChanged runs, so a subscriber that opens the list again keeps it
        // open.
        Close();
        SetValue(index);
    });
}

void Dropdown::RefreshCaption() {
    // Until SetCaption has been given a text, changes of the value have nothing to show them.
    if (_caption)
        _caption->SetText(SelectedOption());
}

} // namespace zolvane
