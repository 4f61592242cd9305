#pragma once

#include "game/state/coins/coin_anim_ctrl.h"
#include "game/state/coins/score_panel_and_purshase.h"
#include "game/state/coins/video_for_2x_panel.h"

namespace nursery {

// `canvas` is an overlay or a camera canvas, or a rectangle that fills one. Both counters are at its top right.

ScorePanelAndPurshase& AddRoomCoinCounter(SceneObject& canvas);
CoinAnimCtrl& AddHubCoinCounter(SceneObject& canvas);

/// "RewardPanel", closed; its tick is "RewardPanel/Panel/Box/Ok". While open it stops every touch meant for what was
/// added to the canvas before it, and for the world.
VideoFor2xPanel& AddRewardPanel(SceneObject& canvas, CoinAnimCtrl& counter);

}  // namespace nursery
