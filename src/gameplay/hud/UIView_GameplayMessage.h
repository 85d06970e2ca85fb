#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "framework/ui/UIBehaviour_Component.h"

#include <string>
#include <vector>

namespace zolvane {

class Label;
class ParticleEmitter;

/// An announcement that springs up in the middle of the board, and goes by itself.
class UIView_GameplayMessage final : public UIBehaviour_Component {
public:
    static constexpr Seconds AnimationDuration = 1500ms;

    struct Parts {
        Node& view;
        Label& textView;
        /// Turns while the message shows.
        Node& rotateComponent;
        std::vector<Node*> flowersViews;
        ParticleEmitter& particleSystem;
    };

    UIView_GameplayMessage(Node& node, Parts parts);

    void Activated() override;

    void ShowMessage(const std::string& key);
    void HideMessage(bool immediately);

private:
    void SetShown(bool shown);

    Parts _parts;
    Task<> _pendingHide;
};

} // namespace zolvane
