/*
 * Turns a press of the quit button into a popup whose red choice quits the application and whose
 * green one closes the popup again; a press outside the main state is dropped.
 */
#include "shell/home/UIButton_ApplicationQuit.h"

#include "engine/platform/Application.h"
#include "framework/ui/UISystem.h"

namespace zolvane {

void UIButton_ApplicationQuit::OnButtonClick() {
    if (!_references.mainState.IsCurrent())
        return;
    _references.popupOpen.Invoke("exit", "sys_quit_game",
                                 {{"quit", [this] { Quit(); }, GenericButtonColor::Red},
                                  {"cancel", [this] { _references.popupClose.Invoke(); }, GenericButtonColor::Green}});
}

void UIButton_ApplicationQuit::Quit() {
    kInterfaceLog.Info("QUITTING!");
    _references.application.Quit();
}

} // namespace zolvane
