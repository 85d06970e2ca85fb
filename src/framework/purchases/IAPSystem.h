#pragma once

#include "framework/purchases/IPurchaseProcessor.h"
#include "framework/purchases/PurchaseData.h"
#include "framework/purchases/Store.h"
#include "framework/systems/QuillmoreSystem.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class IAPSystem_Pack;

/// What the purchase system keeps. It must be in the same data set as all that a pack grants.
struct PurchaseVariables {
    PurchasesDataVariable history{"PlayerData_Purchases"};
    /// The codes of the packs that are paid for and not yet granted.
    ReactiveVariable<std::vector<std::string>> pending{"PlayerData_PendingPurchases"};
    BoolVariable boughtNoAds{"PlayerData_BoughtNoAds"};
};

/// Runs purchases, and sees to it that each completed one is granted exactly once.
///
/// A completed purchase is first saved as pending. Granting its pack clears that mark, and both reach the disk in one
/// save. If no screen takes the purchase, the pack is granted here; if the game is killed first, at the next start.
class IAPSystem : public QuillmoreSystem {
public:
    static constexpr const char* kPurchaseSource = "purchase";

    IAPSystem(Store& store, PurchaseVariables& variables, const SimpleEvent& saveEvent);

    void Initialize() override;
    std::optional<Subsystem> CreateSubsystem() override;

    /// Every pack does this itself.
    void Register(IAPSystem_Pack& pack);
    void Purchase(const StoreProduct& product);
    std::string PriceText(const StoreProduct& product) const { return _store.PriceText(product); }
    /// A pack says that it has been granted.
    void ConfirmGranted(const std::string& code);

    BoolVariable& BoughtNoAds;
    IntEvent DaysWithNoAdsAwarded;
    /// After every purchase, however it ended and whoever heard of it.
    SimpleEvent OnPurchaseEnded;

private:
    template <typename T>
    struct Entry {
        T* object;
        std::weak_ptr<void> lifetime;
    };

    void RemoveProcessor(const IPurchaseProcessor* processor);
    void Complete(const StoreProduct& product);
    void Fail(const std::string& code);
    void Deliver(const std::string& code);
    void DeliverLeftOvers();
    std::ptrdiff_t PendingCount(const std::string& code) const;

    Store& _store;
    PurchaseVariables& _variables;
    const SimpleEvent& _saveEvent;
    /// Newest first.
    std::vector<Entry<IPurchaseProcessor>> _processors;
    std::vector<Entry<IAPSystem_Pack>> _packs;
};

} // namespace zolvane
