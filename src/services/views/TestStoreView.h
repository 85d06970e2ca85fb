/*
 * Declares the sheet that asks the player to confirm a test purchase. Buy and Cancel both end in
 * Answer, and the hold, filled from Open to Close, is what IsOpen reads.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/purchases/TestStorePresenter.h"
#include "services/views/GameHold.h"

#include <optional>

namespace zolvane {

class Label;

/// Shows the test store's confirmation sheet. It belongs in a scene on the overlay timeline.
class TestStoreView final : public Component, public TestStorePresenter {
public:
    TestStoreView(Node& node, Node& sheet, Label& product, Label& price)
        : Component(node), _sheet(sheet), _product(product), _price(price) {}

    bool IsOpen() const { return _hold.has_value(); }

    void Open(const std::string& title, const std::string& price, std::function<void(bool buy)> answer) override;
    void Close() override;

    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }

private:
    void Answer(bool buy);

    // Kept apart from the view's own node: Open scales only the sheet, not the dimmer behind it.
    Node& _sheet;
    Label& _product;
    Label& _price;
    std::optional<GameHold> _hold;
    // Given by Open and used up by the first answer.
    std::function<void(bool)> _answer;
};

TestStoreView& BuildTestStoreView(Node& canvas);

} // namespace zolvane
