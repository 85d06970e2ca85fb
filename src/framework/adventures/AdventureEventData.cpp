/*
 * Lists the fields of the adventure record for the archive and checks the ranges that the
 * adventure code relies on. The check throws at the first number out of range and changes nothing.
 */
#include "framework/adventures/AdventureEventData.h"

namespace zolvane {

void AdventureEventData::Fields(Archive& archive) {
    // The string names the value in the archive, so a member can be renamed as long as its string
    // stays.
    archive.Field("Id", Id);
    archive.Field("ProgressionId", ProgressionId);
    archive.Field("SpecialId", SpecialId);
    archive.Field("Level", Level);
    archive.Field("MaxReachedLevel", MaxReachedLevel);
    archive.Field("TotalLevels", TotalLevels);
    archive.Field("AnimationLevel", AnimationLevel);
    archive.Field("ClaimedRewardsLevel", ClaimedRewardsLevel);
    archive.Field("ClaimedStickerLevel", ClaimedStickerLevel);
    archive.Field("IsOpened", IsOpened);
    archive.Field("IsNewEventPopupShown", IsNewEventPopupShown);
    archive.Field("IsPostcardInfoShown", IsPostcardInfoShown);
    archive.Field("StartTimestamp", StartTimestamp);
    archive.Field("EndTimestamp", EndTimestamp);
    archive.Field("Background", Background);
    archive.Field("FloatingItem", FloatingItem);
    archive.Field("FloatingItems", FloatingItems);
}

void AdventureEventData::Validate() const {
    if (TotalLevels < 0 || TotalLevels > kMaxLevels)
        throw RecordError("an adventure's length is out of range");
    // These count levels already passed, so 0 means none yet.
    for (const int level : {MaxReachedLevel, AnimationLevel, ClaimedRewardsLevel, ClaimedStickerLevel})
        if (level < 0 || level > TotalLevels)
            throw RecordError("an adventure's progress is out of range");
    // With 20 levels this allows 1 to 21, where 21 means all are won. A default record passes with
    // level 1 of 0.
    if (Level < 1 || Level > TotalLevels + 1)
        throw RecordError("an adventure's level is out of range");
    if (StartTimestamp < 0 || EndTimestamp < StartTimestamp)
        throw RecordError("an adventure's times are out of range");
}

} // namespace zolvane
