#include "shell/debug/QADeviceOnly.h"

#include "engine/scene/Node.h"
#include "framework/bus/Facade.h"
#include "framework/device/GamesManagerSystem.h"

namespace zolvane {

QADeviceOnly::QADeviceOnly(Node& node) : Component(node) {
    node.SetActive(false);
    // The list may answer long after the screen is built.
    Facade::Instance().ExecuteLazy(GamesManagerCommands::IsQADevice, *this, [this](bool isQADevice) {
        if (isQADevice)
            GetNode().SetActive(true);
    });
}

} // namespace zolvane
