#pragma once

#include "engine/core/Owner.h"
#include "framework/purchases/Store.h"
#include "framework/purchases/TestStorePresenter.h"

namespace zolvane {

/// A store that asks for confirmation and charges nothing.
class TestStore : public Store, public Owner {
public:
    /// Prices are in euros where the device's culture, such as "fr-FR", suggests them, and in dollars elsewhere.
    explicit TestStore(std::string_view deviceCulture);

    /// Null takes it away again. Without one, every purchase fails.
    void SetPresenter(TestStorePresenter* presenter) { _presenter = presenter; }
    bool IsCoveringGame() const { return static_cast<bool>(_onAnswer); }

    float Price(const StoreProduct& product) const override;
    std::string PriceText(const StoreProduct& product) const override;
    void Purchase(const StoreProduct& product, OnAnswer onAnswer) override;

private:
    void Answer(bool buy);

    bool _usesEuros;
    TestStorePresenter* _presenter = nullptr;
    OnAnswer _onAnswer;
};

} // namespace zolvane
