/*
 * Builds two popups from one layout, which differ only in their name and the state they belong to.
 * Each gets a picture, a text, an ok button and a custom close button, and both buttons call the
 * same Close.
 */
#include "shell/ads/MissingAdPopups.h"

#include "framework/look/Pictures.h"
#include "framework/look/Screens.h"
#include "framework/ui/BackKey.h"
#include "shell/helpers/UIBehaviour_CustomPassivePopup.h"

namespace zolvane {

namespace {

/// The name is that of its illustration and its title, and begins that of its text.
void BuildMissingAdPopup(Node& canvas, UIStatePopup& state, const std::string& name) {
    PopupFrame popup = AddPopup(canvas, state, {.title = name, .size = {880, 1030}, .close = CloseButton::Custom});
    AddPicture(popup.body, LoadSprite("ui/popups", name), {0, 190});
    AddLabel(popup.body, name + "_text", {0, -135}, {700, 220}, styles::Body());
    PillButton& ok = AddPillButton(popup.body, kNextControl, {0, -350}, {.text = "ok"});
    // The buttons subscribe with the behaviour's address, so Finish has to create it before the
    // two lines below.
    auto& behaviour = popup.Finish<UIBehaviour_CustomPassivePopup>();
    ok.OnClick.Subscribe(&behaviour, &UIBehaviour_CustomPassivePopup::Close);
    popup.close.OnClick.Subscribe(&behaviour, &UIBehaviour_CustomPassivePopup::Close);
}

} // namespace

void BuildMissingAdPopups(Node& canvas, UIStatePopup& noAdsState, UIStatePopup& noConnectionState) {
    BuildMissingAdPopup(canvas, noAdsState, "no_ad");
    BuildMissingAdPopup(canvas, noConnectionState, "no_connection");
}

} // namespace zolvane
