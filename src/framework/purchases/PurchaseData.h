#pragma once

#include "framework/variables/ReactiveVariable.h"

namespace zolvane {

struct PurchaseData {
    /// The store's product id.
    std::string packCode;
    /// Unix seconds.
    std::int64_t purchaseTimeStamp = 0;
    float price = 0;

    void Fields(Archive& archive) {
        archive.Field("packCode", packCode);
        archive.Field("purchaseTimeStamp", purchaseTimeStamp);
        archive.Field("price", price);
    }
};

/// Every completed purchase, oldest first.
using PurchasesDataVariable = ReactiveVariable<std::vector<PurchaseData>>;

} // namespace zolvane
