/*
 * Declares the call that builds the reward screen and returns its behaviour.
 */
#pragma once

#include "shell/rewards/UIBehaviour_Rewards.h"

namespace zolvane {

UIBehaviour_Rewards& BuildRewardsScreen(Node& canvas, UIStateBase& state,
                                        const UIBehaviour_Rewards::References& references);

} // namespace zolvane
