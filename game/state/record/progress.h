#pragma once

#include "game/state/record/game_record.h"
#include "game/state/record/mollo_record.h"
#include "game/state/record/prices_record.h"
#include "game/state/record/store/progress_base.h"
#include "game/state/record/tutorial_record.h"

namespace nursery {

/// The child's saved game: `Progress::game().Score_Global`. It loads itself on first use and saves itself, so code
/// only reads and writes the fields. References to the four records stay valid for the whole run.
class Progress final : public ProgressBase<Progress> {
public:
    using Game = GameRecord;
    using Tutorial = TutorialRecord;
    using Mollo = MolloRecord;
    using Prices = PricesRecord;

    /// The integer preference that is 1 once the progress has been reset.
    static constexpr char kWasResetKey[] = "Hate";

    static Game& game() { return instance().p_game; }
    static Tutorial& tutorial() { return instance().p_tutorial; }
    static Mollo& mollo() { return instance().p_mollo; }
    static Prices& prices() { return instance().p_prices; }

    /// Deletes every preference, the sound and language settings too, and returns the records to their defaults.
    static void ResetProgress();

private:
    std::vector<StoredField> Fields() override;
    void Reset();

    Game p_game;
    Tutorial p_tutorial;
    Mollo p_mollo;
    Prices p_prices;
};

}  // namespace nursery
