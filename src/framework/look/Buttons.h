#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "framework/look/Badge.h"
#include "framework/look/Label.h"
#include "framework/look/Sounds.h"

#include <string>

namespace zolvane {

class Image;

/// Jade leads on, ivory is the alternative, amber is for rewards and ads, vermilion gives something up.
enum class ButtonColor { Jade, Ivory, Amber, Vermilion };

/// A button with a sound and a badge, which the others are built on. `control` is the name by which tools and tests
/// tap it.
class GameButton : public Button {
public:
    GameButton(Node& node, std::string control, std::string sound = kClickSound);

    /// On its top right corner; made when first asked for.
    Badge& GetBadge();

protected:
    /// From the top right corner.
    Vec2 _badgeOffset{-16, -16};

private:
    Badge* _badge = nullptr;
};

/// A `GameButton` with nothing on its `Face()` yet, for a button with a look of its own.
GameButton& AddButton(Node& parent, std::string control, Vec2 position, Vec2 size, std::string sound = kClickSound);

inline constexpr Vec2 kPillSize{700, 136};
inline constexpr Vec2 kLargePillSize{700, 160};
inline constexpr Vec2 kSmallPillSize{320, 88};

struct PillOptions {
    Wording text;
    ButtonColor color = ButtonColor::Jade;
    /// Without its shadow. The text's size follows the height.
    Vec2 size = kPillSize;
    /// Before the text: either a white shape of the shared atlas, which takes the text's colour, or a painted icon.
    std::string glyph;
    Sprite icon;
    /// Empty is silent.
    std::string sound = kClickSound;
};

/// It turns pale while it is not interactable.
class PillButton final : public GameButton {
public:
    PillButton(Node& node, std::string control, const PillOptions& options);

    void SetColor(ButtonColor color);
    Label& GetLabel() const { return _label; }

protected:
    void LateUpdate() override;

private:
    void Repaint();

    ButtonColor _color;
    bool _tintsIcon;
    bool _isSmall;
    Image& _plate;
    Image* _icon = nullptr;
    Label& _label;
};

/// `AddPillButton(body, "restart", {0, -400}, {.text = "restart", .color = ButtonColor::Vermilion})`
PillButton& AddPillButton(Node& parent, std::string control, Vec2 position, const PillOptions& options);

inline constexpr float kRoundButtonDiameter = 110;

struct RoundOptions {
    /// Either a white shape of the shared atlas or a painted icon.
    std::string glyph;
    Sprite icon;
    ButtonColor color = ButtonColor::Jade;
    float diameter = kRoundButtonDiameter;
    std::string sound = kClickSound;
};

/// It loses its colour while it is not interactable.
class RoundButton : public GameButton {
public:
    RoundButton(Node& node, std::string control, const RoundOptions& options);

    Image& Icon() const { return _icon; }
    /// The look alone, for a control that still answers taps.
    void SetGreyed(bool greyed);

private:
    Image& _plate;
    Image& _icon;
};

/// `AddRoundButton(stage, "settings", kTopLeftButton, {.glyph = "icon_settings"})`
RoundButton& AddRoundButton(Node& parent, std::string control, Vec2 position, const RoundOptions& options);

/// Where the corner buttons of a screen go, on the stage.
inline constexpr Vec2 kTopLeftButton{-436, 1030};
inline constexpr Vec2 kTopRightButton{436, 1030};

/// A screen's "close" control, in its top left corner.
RoundButton& AddBackButton(Node& stage);

} // namespace zolvane
