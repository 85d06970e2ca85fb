#pragma once

#include "engine/core/Task.h"
#include "framework/purchases/PurchaseData.h"
#include "framework/ui/UIBehaviour_Component.h"
#include "framework/variables/Variables.h"

namespace zolvane {

class StarterPackHandler;
class TimerWithOffsetVariable;

/// The home screen's way to the starter pack while it is on offer. It also opens the popup there when that is due.
class UIButton_StarterPack final : public UIBehaviour_Component {
public:
    struct References {
        TimerWithOffsetVariable& timerVariable;
        const IntVariable& playerLevelVariable;
        StarterPackHandler& starterPackHandler;
        const PurchasesDataVariable& purchasesDataVariable;
    };

    UIButton_StarterPack(Node& node, const References& references)
        : UIBehaviour_Component(node), _references(references) {}

    void Activated() override;
    void Deactivated() override;

private:
    void ReloadView();

    References _references;
    Task<> _offer;
};

} // namespace zolvane
