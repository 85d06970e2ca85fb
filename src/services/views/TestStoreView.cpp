/*
 * Shows the sheet that confirms a test purchase. Open holds the game, fills in the texts and pops
 * the sheet up; each button leads to Answer, which passes the choice to the function given to
 * Open. Answer does not hide the sheet: that takes a call to Close, which also lets the game run
 * again.
 */
#include "services/views/TestStoreView.h"

#include "engine/tween/Tween.h"
#include "framework/look/Panels.h"
#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"

namespace zolvane {
namespace {

constexpr float kOpeningScale = 0.85f;

} // namespace

void TestStoreView::Open(const std::string& title, const std::string& price, std::function<void(bool)> answer) {
    // No audio is passed, so the sound is not held as it is during a test ad.
    _hold.emplace();
    _answer = std::move(answer);
    // Both texts arrive ready to show, so they are not looked up as localization keys.
    _product.Say(Wording::Verbatim(title));
    _price.Say(Wording::Verbatim(price));
    GetNode().SetActive(true);
    // A tween left from an earlier opening would work on the same scale.
    Tween::KillAll(_sheet);
    Tween::Scale(_sheet.SetLocalScale(kOpeningScale), 1, kTransitionDuration).SetEase(Ease::OutBack);
}

void TestStoreView::Close() {
    GetNode().SetActive(false);
    _hold.reset();
}

void TestStoreView::Answer(bool buy) {
    // Emptied before the call, so a second press finds nothing to answer.
    if (const auto answer = std::exchange(_answer, nullptr))
        answer(buy);
}

TestStoreView& BuildTestStoreView(Node& canvas) {
    Node& root = canvas.AddChild("TestStore").Stretch().SetActive(false);
    AddDimmer(root);
    const PopupPanel sheet = AddPopupPanel(root, {.title = "test_purchase", .size = {880, 1060}});

    Node& item = AddPanel(sheet.body, PanelLook::Card, {0, 260}, {700, 240});
    AddGlyph(item, "icon_cart", {-240, 4}, 150, palette::kJadeInk);
    Label& product = AddLabel(item, {}, {80, 46}, {480, 110}, styles::Body(50));
    Label& price = AddLabel(item, {}, {80, -48}, {480, 84}, styles::OneLine(styles::Body(66, palette::kVermilion)));
    AddLabel(sheet.body, "test_purchase_note", {0, 20}, {700, 150}, styles::Caption(42));

    auto& view = root.Add<TestStoreView>(sheet.body, product, price);
    AddPillButton(sheet.body, kNextControl, {0, -170}, {.text = "buy"}).OnClick.Subscribe(&view, &TestStoreView::Buy);
    AddPillButton(sheet.body, "cancel", {0, -350}, {.text = "cancel", .color = ButtonColor::Ivory})
        .OnClick.Subscribe(&view, &TestStoreView::Cancel);
    // Closing the sheet counts as declining.
    sheet.close.OnClick.Subscribe(&view, &TestStoreView::Cancel);
    return view;
}

} // namespace zolvane
