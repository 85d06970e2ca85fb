// The layout of the settings popup.
#include "engine/ui/StackLayout.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/look/Toggles.h"
#include "shell/debug/UIView_ApplicationVersion.h"
#include "shell/settings/SettingsHandler.h"
#include "shell/settings/UIBehaviour_Settings.h"
#include "shell/settings/UIToggle_Setting.h"

namespace zolvane {

namespace {

constexpr float kSettingsWidth = 900;
// The gap is what the pitch leaves over once the row's own height is taken off, so neighbouring
// rows start one pitch apart.
constexpr float kSettingsSpacing = kListRowPitch - kListRowSize.y;
constexpr Insets kSettingsPadding{0, 136, 0, 66};
constexpr Vec2 kVersionSize{500, 48};

/// The name is both the control's and the text's key.
Node& AddSettingRow(Node& list, const std::string& name, std::string_view glyph, BoolVariable& variable) {
    // The switch sits in the row's slot, while the component that ties it to the variable sits on
    // the row itself. The row is returned so that it can be hidden later.
    const ListRow row = AddListRow(list, {}, glyph, name);
    row.node.Add<UIToggle_Setting>(AddSwitch(row.slot, name), variable);
    return row.node;
}

/// A whole row that opens another popup.
Node& AddLinkRow(Node& list, std::string control, std::string_view glyph, Wording text, UIStateBase& state) {
    // The button is as large as a row and the row is drawn on its face, so a tap anywhere on it
    // counts. The button's node is returned, not the inner row's, because that is the item the
    // list lays out and measures.
    GameButton& button = AddButton(list, std::move(control), {}, kListRowSize);
    const ListRow row = AddListRow(button.Face(), {}, glyph, std::move(text));
    AddGlyph(row.slot, "icon_arrow_right", {44, 0}, 60, palette::kJadeInk);
    // Keeps a reference to the state, which must therefore outlive the button.
    button.OnClick.Subscribe(button, [&state] { state.Activate(); });
    return button.GetNode();
}

float HeightOfItems(const Node& list) {
    // The loop adds a gap for each item, but there is one gap fewer than items, so one is taken
    // off in advance. Three items of 100 with gaps of 10 add 330 - 10 = 320 to the padding.
    float height = kSettingsPadding.top + kSettingsPadding.bottom - kSettingsSpacing;
    for (const auto& item : list.Children())
        height += item->Size().y + kSettingsSpacing;
    return height;
}

} // namespace

void BuildSettingsScreen(Node& canvas, UIStatePopup& state, const UIBehaviour_Settings::References& references,
                         UIStateBase& debugState) {
    // The height of 0 is provisional, and is replaced once all the rows are in.
    PopupFrame popup = AddPopup(canvas, state, {.title = "settings", .size = {kSettingsWidth, 0}});
    Node& list = popup.body.AddChild("Rows").Stretch();
    auto& layout = list.Add<StackLayout>(StackOptions{.spacing = kSettingsSpacing, .padding = kSettingsPadding});
    const auto addSetting = [&](const char* name, std::string_view glyph, Settings setting) {
        return &AddSettingRow(list, name, glyph, references.settingsHandler.VariableOf(setting));
    };

    addSetting("sounds", "icon_sound", Settings::Sounds);
    addSetting("music", "icon_music", Settings::Music);
    addSetting("vibrations", "icon_vibration", Settings::Vibrations);
    AddDivider(list, {});
    addSetting("highlight_free_tiles", "icon_highlight", Settings::HighlightFreeTiles);
    Node* autoComplete = addSetting("auto_complete", "icon_auto_complete", Settings::AutoComplete);
    addSetting("drag_and_drop", "icon_drag", Settings::DragAndDrop);
    AddDivider(list, {});
    AddLinkRow(list, "languages", "icon_language", "language", references.languagesState);
    Node* support = &AddLinkRow(list, "support", "icon_support", "support", references.supportState);
    // Silent: a tester taps it five times, and nobody else can tap it at all.
    GameButton& version = AddButton(list, "version", {}, kVersionSize, "");
    Label& versionText = AddLabel(version.Face(), {}, {}, kVersionSize, styles::Caption(32));
    version.GetNode().Add<UIView_ApplicationVersion>(true, versionText, version, debugState);

    // Belongs after the last row and before Finish: the behaviour's constructor reads this height
    // and takes it as the height with every row shown.
    popup.body.SetHeight(HeightOfItems(list));
    // Only the auto-complete and support rows can be hidden. The layout goes along because a
    // hidden row also gives up its spacing.
    popup.Finish<UIBehaviour_Settings>(UIBehaviour_Settings::Views{popup.body, {autoComplete}, {support}, layout},
                                       references);
}

} // namespace zolvane
