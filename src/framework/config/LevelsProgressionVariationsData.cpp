/*
 * Finds one adventure's progression among those loaded, by its `variation_id`.
 */
#include "framework/config/LevelsProgressionVariationsData.h"

#include "framework/util/ListExtensions.h"

namespace zolvane {

// The result points into `data`, so it must not be kept across a change to that list.
const LevelsProgressionData* LevelsProgressionVariationsData::GetData(std::string_view variationId) const {
    return ListExtensions::FindBy(data, &LevelsProgressionData::variation_id, variationId);
}

} // namespace zolvane
