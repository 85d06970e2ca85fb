/*
 * Carries a purchase from the store's answer to its grant. Complete enters the code in the history
 * and the pending list and fires the save event before Deliver runs. Deliver offers the code to
 * one live processor, and falls back on the matching pack if the pending count has not changed.
 * The pack's call to ConfirmGranted lowers that count, so the pending list is both the record of
 * what is owed and the sign that it was granted. DeliverLeftOvers sends codes still pending at
 * start-up down the same path.
 */
#include "framework/purchases/IAPSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "framework/analytics/CustomAnalyticsShortcuts.h"
#include "framework/bus/Facade.h"
#include "framework/purchases/IAPSystem_Pack.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "framework/util/DateTimeExtensions.h"

namespace zolvane {

namespace {

constexpr Logger kLog{"Purchases"};

/// The object of the first entry that is still alive and passes the test, or null.
template <typename Entries, typename Test>
auto* FindLive(const Entries& entries, Test test) {
    // The lifetime is tested first, because the object pointer of an expired entry dangles.
    const auto found =
        std::ranges::find_if(entries, [&](const auto& each) { return !each.lifetime.expired() && test(*each.object); });
    return found == entries.end() ? nullptr : found->object;
}

} // namespace

// BoughtNoAds is a reference into the variables, so a pack that sets it writes the saved value
// directly.
IAPSystem::IAPSystem(Store& store, PurchaseVariables& variables, const SimpleEvent& saveEvent)
    : QuillmoreSystem("IAPSystem"), BoughtNoAds(variables.boughtNoAds), _store(store), _variables(variables),
      _saveEvent(saveEvent) {}

void IAPSystem::Initialize() {
    QuillmoreSystem::Initialize();
    // A frame later, when the handlers that a pack feeds have started too.
    Facade::Instance().AddSubscriber(InitializerEvents::OnMainSystemsInitialized, *this,
                                     [this] { CallNextFrame(*this, [this] { DeliverLeftOvers(); }); });
    MarkInitialized();
}

std::optional<Subsystem> IAPSystem::CreateSubsystem() {
    Subsystem subsystem;
    subsystem.Serve(IAPCommands::AddPurchaseProcessor, [this](IPurchaseProcessor* processor) {
        // Adding a processor again moves it to the front instead of listing it twice, and FindLive
        // then meets it first.
        RemoveProcessor(processor);
        _processors.insert(_processors.begin(), {processor, processor->Registration()});
    });
    subsystem.Serve(IAPCommands::RemovePurchaseProcessor, std::bind_front(&IAPSystem::RemoveProcessor, this));
    return subsystem;
}

void IAPSystem::Register(IAPSystem_Pack& pack) {
    _packs.push_back({&pack, pack.Lifetime()});
}

void IAPSystem::RemoveProcessor(const IPurchaseProcessor* processor) {
    std::erase_if(_processors, [&](const auto& each) { return each.object == processor || each.lifetime.expired(); });
}

void IAPSystem::Purchase(const StoreProduct& product) {
    // The answer comes after this call has returned, so the callback holds its own copy of the
    // product.
    _store.Purchase(product, [this, product](bool purchased) {
        kLog.Guard([&] { purchased ? Complete(product) : Fail(product.code); });
        OnPurchaseEnded.Invoke();
    });
}

void IAPSystem::Complete(const StoreProduct& product) {
    const float price = _store.Price(product);
    _variables.history.Edit().push_back(
        {product.code, DateTimeExtensions::ToTimestamp(Clock::Current().UtcNow()), price});
    _variables.pending.Edit().push_back(product.code);
    _variables.pending.SetDirty();
    _variables.history.SetDirty();
    _saveEvent.Invoke();

    CustomAnalyticsShortcuts::LogEvent("purchase", {{"product_id", product.code}, {"price", price}});
    Deliver(product.code);
    _variables.history.ForceSerialize();
}

void IAPSystem::Fail(const std::string& code) {
    // A processor may close its screen, and so change the list.
    for (const auto& [processor, lifetime] : std::vector(_processors))
        if (!lifetime.expired() && processor->CanProcess(code))
            processor->ProcessFailed(code);
}

void IAPSystem::Deliver(const std::string& code) {
    const auto pendingBefore = PendingCount(code);
    // Only one, however many screens sell the same pack.
    if (auto* processor = FindLive(_processors, [&](const auto& each) { return each.CanProcess(code); }))
        kLog.Guard([&] { processor->ProcessSuccess(code); });

    // Counts are compared because one code can be pending twice: with 2 entries before, a
    // processor that grants one leaves 1, and the fallback is skipped.
    if (PendingCount(code) == pendingBefore) {
        if (auto* pack = FindLive(_packs, [&](const auto& each) { return each.Code() == code; }))
            pack->InstantAwardItems(kPurchaseSource);
        else
            kLog.Warning("No pack has the code {}. Its purchase stays pending.", code);
    }
    _saveEvent.Invoke();
}

void IAPSystem::DeliverLeftOvers() {
    // Loops over a copy, because each grant erases from the pending list. A code listed twice is
    // delivered twice.
    for (const std::string& code : std::vector(_variables.pending.Value()))
        Deliver(code);
}

void IAPSystem::ConfirmGranted(const std::string& code) {
    std::vector<std::string>& pending = _variables.pending.Edit();
    // Erases one entry, so a second purchase of the same pack stays owed. A pack awarded with
    // nothing pending changes nothing here.
    if (const auto found = std::ranges::find(pending, code); found != pending.end()) {
        pending.erase(found);
        _variables.pending.SetDirty();
    }
}

std::ptrdiff_t IAPSystem::PendingCount(const std::string& code) const {
    return std::ranges::count(_variables.pending.Value(), code);
}

} // namespace zolvane
