/*
 * Builds the splash as a tree of pictures from one atlas and sets them moving. Nearly all motion
 * goes through `Cycle`, which hands a share of the period to a small function that poses its node
 * from that share alone. `Swing` and `Swell` turn the share into smooth curves that end where they
 * began. Different starts and periods keep the pictures from moving in step.
 */
#include "shell/loading/SplashScreen.h"

#include "engine/render/AtlasCache.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <numbers>

namespace zolvane {

namespace {
/// Everything comes from this one atlas, so that the first frame decodes a single page.
constexpr const char* kAtlas = "ui/splash";

Image& AddPicture(Node& parent, const char* sprite, Vec2 position) {
    return parent.AddChild(sprite, position).Add<Image>(LoadSprite(kAtlas, sprite)).SetNativeSize();
}

/// Runs through the shares from 0 to 1 without end, starting partway.
void Cycle(Owner& owner, Seconds period, float start, std::function<void(float share)> show) {
    // Poses the node at once, so that it does not wait for the first tween step.
    show(start);
    // A start of 0.37 runs to 1.37, shown as 0.37 up to 1 and then 0 up to 0.37. Both ends give
    // the same share, so the restart does not show.
    Tween::Value(owner, start, start + 1, period, [show](float turns) { show(glm::fract(turns)); })
        .SetEase(Ease::Linear)
        .SetLoops(kForever);
}

/// One full swing, from 0 through 1 and -1 back to 0.
float Swing(float share) {
    return std::sin(share * 2 * std::numbers::pi_v<float>);
}

/// From 0 up to 1 and back.
float Swell(float share) {
    // Half a swing: a share of 0.5 becomes 0.25, where the sine peaks at 1.
    return Swing(share / 2);
}

void AddStars(Node& parent) {
    constexpr Vec2 kPlaces[] = {{-380, 990}, {330, 1040}, {420, 800}, {-150, 860}, {110, 930}, {-440, 330}};
    float start = 0;
    for (const Vec2& place : kPlaces) {
        Node& star = AddPicture(parent, "star", place).GetNode();
        // The start grows before use: 0.37, 0.74, 1.11 and so on, and passing 1 does no harm.
        // Squaring the swell shortens the bright moment.
        Cycle(star, 2.6s, start += 0.37f, [&star](float share) { star.SetLocalScale(Swell(share) * Swell(share)); });
    }
}

void AddMist(Node& parent, Vec2 centre, Seconds period, float start) {
    constexpr float kDrift = 130;
    Image& mist = AddPicture(parent, "mist", centre);
    mist.color.a = 0.55f;
    Cycle(mist, period, start, [&node = mist.GetNode(), centre](float share) {
        node.SetAnchoredPosition(centre + Vec2(kDrift * Swing(share), 0));
    });
}

void AddPetals(Node& parent) {
    constexpr int kCount = 9;
    constexpr Vec2 kFall{620, -1250};
    constexpr float kFlutter = 36;
    for (int i = 0; i < kCount; ++i) {
        // Steps that never line up, in place of chance: the picture is the same at every start.
        const Vec2 from = Vec2(-760, 380) + glm::fract(Vec2(0.618f, 0.414f) * static_cast<float>(i)) * Vec2(820, 560);
        // For petal 4 the fractions are 0.472 and 0.656, which puts it at about (-373, 747).
        Image& petal = AddPicture(parent, "falling_petal", from);
        petal.GetNode().SetLocalScale(0.7f + 0.2f * static_cast<float>(i % 3));
        Cycle(petal, 9s + 700ms * (i % 4), static_cast<float>(i) / kCount, [&petal, from, kFall](float share) {
            // Full by about a ninth of the way and fading over the last ninth. At both ends the
            // petal is invisible, which hides its jump back to the top and the half turn left over
            // from 540 degrees.
            petal.color.a = Clamp01(3 * Swell(share));
            petal.GetNode()
                .SetAnchoredPosition(from + kFall * share + Vec2(kFlutter * Swing(3 * share), 0))
                .SetLocalEuler({55 * Swing(4 * share), 0, 540 * share});
        });
    }
}

void AddLotus(Node& parent) {
    constexpr Vec2 kPlace{0, -850};
    constexpr Vec2 kWaterLine = kPlace + Vec2(0, -62);
    constexpr int kRipples = 3;
    for (int i = 0; i < kRipples; ++i) {
        Image& ripple = AddPicture(parent, "ripple", kWaterLine);
        // The ripples run a third of a period apart, and each has faded out by the time it shrinks
        // back.
        Cycle(ripple, 4.2s, static_cast<float>(i) / kRipples, [&ripple](float share) {
            ripple.GetNode().SetLocalScale(Lerp(0.45f, 1.1f, share));
            ripple.color.a = 1 - share;
        });
    }
    Node& lotus = AddPicture(parent, "lotus", kPlace).GetNode();
    Cycle(lotus, 4.2s, 0, [&lotus, kPlace](float share) {
        // The tilt runs a quarter period ahead of the bobbing: it is greatest as the flower passes
        // its middle height.
        lotus.SetAnchoredPosition(kPlace + Vec2(0, 6 * Swing(share))).SetLocalEuler({0, 0, 2 * Swing(share + 0.25f)});
    });
}

void AddLoadingLights(Node& parent) {
    constexpr float kSpacing = 56;
    for (const float place : {-1.0f, 0.0f, 1.0f}) {
        Image& light = AddPicture(parent, "light", {place * kSpacing, -1070});
        // Starts of 0.68, 0.5 and 0.32 from left to right make the glow travel rightwards, about
        // 0.22 s from light to light.
        Cycle(light, 1.2s, 0.5f - 0.18f * place, [&light](float share) {
            const float glow = Swell(share) * Swell(share);
            light.color.a = Lerp(0.35f, 1.0f, glow);
            light.GetNode().SetLocalScale(Lerp(0.75f, 1.1f, glow));
        });
    }
}

void AddTitle(Node& parent) {
    constexpr Vec2 kPlace{0, 560};
    Node& title = AddPicture(parent, "title", kPlace).GetNode();
    // This tween touches the scale and the cycle below the position, so the two can overlap.
    Tween::Scale(title.SetLocalScale(0.9f), 1, 450ms).SetEase(Ease::OutBack);
    Cycle(title, 5s, 0,
          [&title, kPlace](float share) { title.SetAnchoredPosition(kPlace + Vec2(0, 9 * Swing(share))); });
}
} // namespace

void BuildSplashScreen(Node& canvas) {
    Node& splash = canvas.AddChild("Splash").Stretch();
    Image& background = AddPicture(splash, "background", {});
    background.fit = Image::Fit::Cover;
    // A wide window shows only a band of the picture: the one with the sun and the pavilion.
    background.GetNode().SetPivot({0.5f, 0.38f}).Stretch();

    AddStars(splash);
    AddMist(splash, {-260, -320}, 17s, 0);
    // Half a period apart, both banks begin at their centres but drift in opposite directions.
    AddMist(splash, {300, -365}, 23s, 0.5f);
    AddLotus(splash);
    AddLoadingLights(splash);
    AddPetals(splash);
    AddTitle(splash);
}

} // namespace zolvane
