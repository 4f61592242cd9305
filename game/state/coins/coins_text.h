#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "framework/core/localization/localization_manager.h"

namespace nursery {

/// Writes amounts like "50 coins" on labels, in the language of the moment at which it is enabled.
class CoinsText final : public Component {
public:
    struct Data {
        int coinAmount = 0;
        Ref<Text> text;
    };

    // Set by the scene.
    std::vector<Data> localizedMoneyTexts;

private:
    void OnEnable() override {
        const std::string word = LocalizationManager::GetString("S2-Coins");
        for (const Data& label : localizedMoneyTexts) label.text->text = std::to_string(label.coinAmount) + " " + word;
    }
};

}  // namespace nursery
