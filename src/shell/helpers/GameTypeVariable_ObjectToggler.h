#pragma once

#include "engine/scene/Component.h"
#include "framework/config/GameType.h"

namespace zolvane {

class BoardManager;

/// Shows an object only in games of one type or, inverted, only in all others. It goes on a node that stays active.
class GameTypeVariable_ObjectToggler final : public Component {
public:
    GameTypeVariable_ObjectToggler(Node& node, const BoardManager& boardManager, Node& object, GameType gameType,
                                   bool invert = false)
        : Component(node), _boardManager(boardManager), _object(object), _gameType(gameType), _invert(invert) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void ApplyValue();

    const BoardManager& _boardManager;
    Node& _object;
    GameType _gameType;
    bool _invert;
};

} // namespace zolvane
