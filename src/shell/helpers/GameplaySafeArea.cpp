#include "shell/helpers/GameplaySafeArea.h"

#include "engine/scene/Node.h"

namespace zolvane {
namespace {

/// So that a finger aimed at the game does not land on the ad.
constexpr float kGapAboveBanner = 50;

} // namespace

GameplaySafeArea::GameplaySafeArea(Node& node, std::function<float()> bannerHeight)
    : UIBehaviour_Component(node), _minBottomOffset(node.OffsetMin().y), _bannerHeight(std::move(bannerHeight)) {}

void GameplaySafeArea::Activated() {
    UIBehaviour_Component::Activated();
    Process();
}

void GameplaySafeArea::Process() {
    const float banner = _bannerHeight();
    const float bottom = std::max(_minBottomOffset, banner) + (banner != 0 ? kGapAboveBanner : 0);
    GetNode().SetOffsets({0, bottom}, GetNode().OffsetMax());
}

} // namespace zolvane
