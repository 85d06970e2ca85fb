/*
 * Builds the trophy picture and the light behind it, and fills the picture in for a given month,
 * so the calendar, the collection and the rewards popup show trophies alike.
 */
#include "meta/daily/trophies/TrophyPictures.h"

#include "framework/look/Particles.h"
#include "framework/look/Pictures.h"
#include "meta/daily/DailyChallengeHandler.h"
#include "shell/helpers/UI_Rotate.h"

namespace zolvane {

namespace {

constexpr float kTrophyRaysScale = 1.45f;
constexpr float kTrophyRaysSpeed = -12;

} // namespace

Image& AddTrophyPicture(Node& parent, Vec2 position, float side) {
    auto& picture = parent.AddChild("TrophyPicture", position, Vec2(side)).Add<Image>();
    picture.fit = Image::Fit::KeepAspect;
    return picture;
}

Node& AddTrophyRadiance(Node& parent, Vec2 position, float side) {
    Node& radiance = parent.AddChild("Radiance", position);
    // The rays reach beyond the trophy: for a side of 560 they are 812 across.
    AddGlyph(radiance, "rays", {}, side * kTrophyRaysScale, palette::kHalo).GetNode().Add<UI_Rotate>(kTrophyRaysSpeed);
    AddParticles(radiance, {}, Twinkles(Vec2(side)));
    return radiance;
}

void ShowMonthTrophy(Image& picture, const DailyChallengeHandler& handler, CalendarDate date) {
    picture.sprite = handler.GetTrophySprite(date);
    // Set on each call, true or false, so a picture that is reused for another month also loses
    // its fade.
    SetFaded(picture, handler.GetTrophyMaterial(date) == TrophyMaterial::NotCompleted);
}

} // namespace zolvane
