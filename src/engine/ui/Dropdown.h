#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Notify.h"

#include <functional>
#include <vector>

namespace zolvane {

class Text;

/// Draws a drop-down's open list.
struct DropdownLook {
    std::function<void(Node& panel)> buildPanel;
    std::function<void(Node& face, const std::string& option, bool isSelected)> buildOption;
    float optionHeight = 96;
    /// A longer list scrolls.
    int maxVisibleOptions = 8;
};

/// A button that opens a list of options over everything else. Each option is a control named after the drop-down and
/// its index ("difficulty_2"); the control "close", all round the list, dismisses it.
class Dropdown : public Button {
public:
    Dropdown(Node& node, std::string name, DropdownLook look);

    /// A text below it, which then shows the selected option.
    void SetCaption(Text& caption);

    const std::vector<std::string>& Options() const { return _options; }
    /// Selects the first, and tells no listener.
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    /// Clamped to the options there are.
    void SetValue(int index, Notify notify = Notify::Yes);
    /// Empty while there are no options.
    std::string SelectedOption() const { return _options.empty() ? std::string() : _options[_value]; }

    Signal<int> OnValueChanged;

protected:
    void OnDisable() override { Close(); }

private:
    void Open();
    void Close();
    Node& AddPanel(Node& list) const;
    void AddOption(Node& parent, int index);
    void RefreshCaption();

    DropdownLook _look;
    Text* _caption = nullptr;
    std::vector<std::string> _options;
    int _value = 0;
    WeakRef<Node> _list;
};

} // namespace zolvane
