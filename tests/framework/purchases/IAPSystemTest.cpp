/*
 * Follows a purchase from the store's answer to the saved reward and checks that it is granted
 * exactly once. A shop stands for one run of the game, with its own bus, store and system, while
 * the preferences outlive it as the saved data would. The reward is given by a screen registered
 * as a processor, or by the system when there is none. A copy of the preferences taken in the
 * middle of a purchase plays the part of a killed game.
 */
#include "engine/storage/Preferences.h"
#include "framework/items/Items.h"
#include "framework/items/Resource.h"
#include "framework/purchases/IAPSystem_Pack.h"
#include "framework/storage/QuillmoreGameData.h"
#include "framework/systems/QuillmoreAutoInitializer.h"
#include "support/FrameworkTest.h"

namespace zolvane {

namespace {

struct FakeStore : Store {
    float Price(const StoreProduct& product) const override { return product.priceUSD; }
    std::string PriceText(const StoreProduct&) const override { return {}; }
    // Only keeps the callback, so that the test decides when and how the store answers.
    void Purchase(const StoreProduct&, OnAnswer onAnswer) override { answer = std::move(onAnswer); }

    OnAnswer answer;
};

struct HintPack : IAPSystem_Pack {
    using IAPSystem_Pack::IAPSystem_Pack;
    const PackData& Data() const override { return data; }

    // No item is called unknown, so granting has to get past that reward to reach the hints.
    PackData data{.code = "hints", .priceUSD = 2, .rewards = {{"unknown", 1}, {"hint", 5}}, .noAds = true};
};

/// One run of a game that sells hints.
struct Shop {
    explicit Shop(Preferences& preferences) : data(preferences) {
        items.Add({"hint", &hints});
        data.Add(hints, variables.history, variables.pending, variables.boughtNoAds);
        data.SaveOn(save);
        // The saved values, pending purchases among them, must be back before the system starts.
        data.Load();
        system.Initialize();
        Facade::Instance().AddSystem(*system.CreateSubsystem());
    }

    void Buy(bool confirm = true) {
        pack.TryPurchase();
        store.answer(confirm);
    }

    // Each run has its own bus, built before anything that reaches it through Facade::Instance().
    Facade bus;
    Items items;
    Resource hints{"Hints", "hint"};
    PurchaseVariables variables;
    QuillmoreGameData data;
    SimpleEvent save;
    FakeStore store;
    IAPSystem system{store, variables, save};
    HintPack pack{system};
};

struct PurchaseScreen : IPurchaseProcessor {
    explicit PurchaseScreen(IAPSystem_Pack& pack) : pack(pack) {
        Facade::Instance().Execute(IAPCommands::AddPurchaseProcessor, this);
    }

    bool CanProcess(const std::string& productId) const override { return productId == pack.Code(); }
    void ProcessFailed(const std::string&) override { heard += "failed "; }
    // Awarding the items is the screen's task, so two screens told of one success would grant it
    // twice.
    void ProcessSuccess(const std::string&) override {
        heard += "bought ";
        pack.InstantAwardItems("purchase");
    }

    IAPSystem_Pack& pack;
    std::string heard;
};

struct IAPSystemTest : FrameworkTest {
    Preferences preferences;
};

TEST_F(IAPSystemTest, EachPurchaseIsGrantedOnceWithTwoScreensOrNone) {
    Shop shop(preferences);
    {
        PurchaseScreen older(shop.pack);
        PurchaseScreen newer(shop.pack);
        shop.Buy(false);
        EXPECT_EQ(shop.hints.Value(), 0);
        shop.Buy();
        EXPECT_EQ(older.heard, "failed ");
        // Both screens hear of a failure, but only the newer one of a success.
        EXPECT_EQ(newer.heard, "failed bought ");
    }
    shop.Buy();
    // The screen gave 5 hints for the first purchase and the system 5 for the second.
    EXPECT_EQ(preferences.GetString("Hints"), "10");
    EXPECT_EQ(preferences.GetString(shop.variables.pending.Key()), "[]");
    EXPECT_EQ(shop.variables.history->size(), 2u);
    EXPECT_TRUE(shop.system.BoughtNoAds.Value());
}

TEST_F(IAPSystemTest, APurchaseThatTheGameWasKilledInIsGrantedAtTheNextStartOnly) {
    Preferences killed;
    {
        Shop shop(preferences);
        // Subscribed after the shop's own saving, so the values are already written when they are
        // copied. The check for an empty copy keeps the earliest state, from before the hints were
        // granted.
        shop.save.Subscribe(owner, [&] {
            if (killed.All().empty())
                for (const auto& [key, value] : preferences.All())
                    killed.SetString(key, value);
        });
        shop.Buy();
    }
    ASSERT_FALSE(killed.HasKey("Hints"));

    // The first run grants the pending purchase and saves that, and the second must find nothing
    // left to grant.
    for (int run = 0; run < 2; ++run) {
        Shop shop(killed);
        shop.bus.Notify(InitializerEvents::OnMainSystemsInitialized);
        RunFrames(2);
        EXPECT_EQ(killed.GetString("Hints"), "5");
        EXPECT_EQ(shop.variables.history->size(), 1u);
    }
}

} // namespace

} // namespace zolvane
