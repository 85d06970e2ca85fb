#pragma once

#include "engine/core/Owner.h"
#include "framework/bus/Command.h"

#include <string>

namespace zolvane {

/// A screen that sells something, and hears how its purchases end.
class IPurchaseProcessor {
public:
    virtual ~IPurchaseProcessor() = default;

    virtual bool CanProcess(const std::string& productId) const = 0;
    /// Grants the pack, with `InstantAwardItems`, before it returns.
    virtual void ProcessSuccess(const std::string& productId) = 0;
    virtual void ProcessFailed(const std::string& productId) = 0;

    /// Expires with the processor, so that one destroyed while it is registered is never called.
    std::weak_ptr<void> Registration() const { return _registration.Lifetime(); }

private:
    Owner _registration;
};

struct IAPCommands {
    static constexpr Command<IAPCommands, void(IPurchaseProcessor*)> AddPurchaseProcessor{"AddPurchaseProcessor"};
    static constexpr Command<IAPCommands, void(IPurchaseProcessor*)> RemovePurchaseProcessor{"RemovePurchaseProcessor"};
};

} // namespace zolvane
