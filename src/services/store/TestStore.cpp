/*
 * Runs a purchase as a question to the player: Purchase keeps the caller's callback and has the
 * presenter show title and price, and Answer passes the choice back. The kept callback doubles as
 * the mark of a purchase in progress, so a second one is refused meanwhile.
 */
#include "services/store/TestStore.h"

#include "engine/core/Waits.h"
#include "framework/localization/Localize.h"
#include "framework/util/ListExtensions.h"

namespace zolvane {

namespace {

constexpr std::array<std::string_view, 21> kEuroRegions{"AT", "BE", "BG", "CY", "DE", "EE", "ES",
                                                        "FI", "FR", "GR", "HR", "IE", "IT", "LT",
                                                        "LU", "LV", "MT", "NL", "PT", "SI", "SK"};

} // namespace

// The region is what follows the last hyphen: "fr-FR" gives "FR". Without a hyphen, npos plus 1
// wraps to 0 and the whole text is compared.
TestStore::TestStore(std::string_view deviceCulture)
    : _usesEuros(ListExtensions::Contains(kEuroRegions, deviceCulture.substr(deviceCulture.rfind('-') + 1))) {}

float TestStore::Price(const StoreProduct& product) const {
    return _usesEuros ? product.priceEUR : product.priceUSD;
}

std::string TestStore::PriceText(const StoreProduct& product) const {
    return fmt::format("{}{:.2f}", _usesEuros ? "€" : "$", Price(product));
}

void TestStore::Purchase(const StoreProduct& product, OnAnswer onAnswer) {
    if (!_presenter || IsCoveringGame() || product.code.empty()) {
        // A refusal is answered on the next frame, not inside this call.
        CallNextFrame(*this, [onAnswer] { onAnswer(false); });
        return;
    }
    const std::string title = Localize(product.titleKey, {product.titleAmount});
    _onAnswer = std::move(onAnswer);
    _presenter->Open(title, PriceText(product), [this](bool buy) { Answer(buy); });
}

void TestStore::Answer(bool buy) {
    // Emptied first, so a second answer does nothing and the callback may start another purchase.
    if (const OnAnswer onAnswer = std::exchange(_onAnswer, nullptr)) {
        _presenter->Close();
        onAnswer(buy);
    }
}

} // namespace zolvane
