#pragma once

#include <string>
#include <utility>

namespace zolvane {

class UISystem;

/// Something the interface can be showing. Views never open each other: they activate a state, and whichever
/// `UIBehaviour` lists that state shows itself.
class UIStateBase {
public:
    UIStateBase(const UIStateBase&) = delete;
    UIStateBase& operator=(const UIStateBase&) = delete;

    /// Makes it the current state.
    void Activate();

    /// As analytics and the driver report it.
    const std::string& Name() const { return _name; }
    UISystem& GetSystem() const { return _system; }
    bool IsCurrent() const;
    bool IsPopup() const { return _kind != Kind::Screen; }
    bool IsPassivePopup() const { return _kind == Kind::PassivePopup; }

protected:
    enum class Kind { Screen, Popup, PassivePopup };

    UIStateBase(UISystem& system, std::string name, Kind kind) : _system(system), _name(std::move(name)), _kind(kind) {}
    ~UIStateBase() = default;

private:
    UISystem& _system;
    std::string _name;
    Kind _kind;
};

/// A whole screen. It replaces the screen before it and closes every popup.
class UIState final : public UIStateBase {
public:
    UIState(UISystem& system, std::string name) : UIStateBase(system, std::move(name), Kind::Screen) {}
};

/// Opens over the screen, in place of any other popup.
class UIStatePopup : public UIStateBase {
public:
    UIStatePopup(UISystem& system, std::string name) : UIStateBase(system, std::move(name), Kind::Popup) {}

protected:
    using UIStateBase::UIStateBase;
};

/// Opens over the screen and over any open popup, which stays open.
class UIStatePassivePopup final : public UIStatePopup {
public:
    UIStatePassivePopup(UISystem& system, std::string name)
        : UIStatePopup(system, std::move(name), Kind::PassivePopup) {}
};

} // namespace zolvane
