#pragma once

#include "framework/systems/QuillmoreSystem.h"

namespace zolvane {

class ConnectivityProbe {
public:
    virtual ~ConnectivityProbe() = default;

    /// One attempt to reach the internet.
    virtual Task<bool> Attempt() = 0;
};

/// Keeps checking whether the device is online.
class InternetReachability : public QuillmoreSystem {
public:
    explicit InternetReachability(ConnectivityProbe& probe) : QuillmoreSystem("InternetReachability"), _probe(probe) {}

    void Initialize() override;

    /// The last check's result; false until the first.
    bool HasInternet() const { return _hasInternet; }
    /// A debug switch that makes every check fail.
    void SetFakeNoInternet(bool fake) { _fakeNoInternet = fake; }

    BoolEvent OnInternetConnectionChanged;

private:
    Task<> KeepChecking();
    Task<bool> Check();

    ConnectivityProbe& _probe;
    bool _hasInternet = false;
    bool _fakeNoInternet = false;
};

} // namespace zolvane
