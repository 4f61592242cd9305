#pragma once

#include <queue>

#include "engine/render/camera.h"
#include "game/state/minigames/base_mini_game.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::kitchen {

/// The child picks cookies from a panel, one at a time, and each flies to the baby's mouth.
class CookiesFeedingMinigame final : public BaseMiniGame {
public:
    /// A cookie: its icon in the panel, and the cookie that flies to the baby.
    class CookieSkin final : public IProduct {
    public:
        CookieSkin(Sprite shakeIcon, Sprite cookieSprite)
            : _shakeIcon(std::move(shakeIcon)), _cookieSprite(std::move(cookieSprite)) {}

        GameProductType GetProductType() const override { return _productTypeOfSkin; }
        Sprite GetProductIcon() const override { return _shakeIcon; }
        const Sprite& CookieSprite() const { return _cookieSprite; }

    private:
        GameProductType _productTypeOfSkin = GameProductType::Cookie;
        Sprite _shakeIcon;
        Sprite _cookieSprite;
    };

    static inline Ref<CookiesFeedingMinigame> Instance;

    // Set by the scene.
    Ref<ItemSelectionPanel> _cookiesPanel;
    Ref<SceneObject> _selectionTutorial;
    std::vector<CookieSkin> _availableCookies;
    /// On an overlay canvas, above the panel.
    Ref<SceneObject> _cookiesContainer;
    int _targetFeededCookies = 3;
    std::vector<std::string> _feedingAnimationsSequnce{"3_Cookie", "3_Like", "3_Idle"};

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    void ShowMinigame() override;

private:
    void Wake() override { Instance = this; }

    void FillCookiesQueue();
    void FeedCookie(int cookieIndex);
    void ThrowCookie(std::size_t index);
    Routine Munch();

    std::queue<Ref<Image>> _cookiesQueue;
    int _currentFeededCookies = 0;
    /// The baby's route to its mouth, taken when the minigame is handed the baby.
    Ref<SceneObject> _cookiesFeedingRoute;
    /// The camera that the route is seen through, to fly each cookie along it on the screen.
    Ref<Camera> _camera;
    bool _isMinigameSelected = false;
    bool _isFirstCookieSelected = false;
};

}  // namespace nursery::kitchen
