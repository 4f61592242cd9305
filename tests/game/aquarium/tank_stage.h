#pragma once

#include <string>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "game/aquarium/kit/aquarium_save_item.h"
#include "game/aquarium/kit/draggable_and_droppable.h"
#include "game/aquarium/kit/hit_shop_chacker.h"
#include "game/aquarium/kit/item.h"
#include "game/aquarium/kit/item_scale_animation.h"
#include "game/aquarium/kit/purchasable_item_panel.h"
#include "tests/harness/empty_room.h"

namespace nursery::aquarium {

/// A panel without inventories, only to raise `Changing`.
class NoShelf final : public PurchasableItemPanel {
    RectTransform& GetInventoryPanelRectTransform(PurchasableItem&) override { throw std::logic_error("none"); }
    void SetStartInventoryPanelPosition(Vec2) override {}
};

/// A bare tank built in code: a column of five icons at the left and one drop target at the right.
class TankStage : public EmptyRoom {
protected:
    static constexpr Vec2 kColumn{-5, 3};
    static constexpr float kIconStep = 1.5f;
    static constexpr Vec2 kTarget{3, -1};
    static constexpr float kGlideSpeed = 20;

    TankStage() { room.Create("Checker").Add<HitShopChacker>(); }

    /// An icon at that place, waiting inactive for the caller to finish it.
    PurchasableItem& MakeIcon(const std::string& name, Vec2 place, ItemType type, SceneObject* parent = nullptr) {
        SceneObject& icon = parent ? parent->AddChild(name) : room.Create(name);
        icon.SetActive(false);
        icon.transform().SetPosition(place);
        icon.Add<SpriteRenderer>(Content::GetSprites("sheets/needs").front(), PurchasableItem::kRestingOrder);
        icon.Add<BoxCollider2D>().SetBox(Vec2(1.3f));
        auto& item = icon.Add<PurchasableItem>();
        item._type = type;
        return item;
    }

    /// Five icons of a group in a column, active.
    Icons MakeColumn(ItemType first) {
        SceneObject& column = room.Create("Inventory");
        column.transform().SetPosition(kColumn);
        Icons icons;
        for (int i = 0; i < 5; ++i) {
            PurchasableItem& icon =
                MakeIcon("Icon" + std::to_string(i + 1), kColumn - Vec2(0, kIconStep * static_cast<float>(i)),
                         ItemType(static_cast<int>(first) + i), &column);
            icon.object().SetActive(true);
            icons.push_back(icon);
        }
        return icons;
    }

    /// The target, its look and its pulse, inactive until `Open`.
    template <class Target>
    Target& MakeTarget(const Icons& icons) {
        SceneObject& target = room.Create("Target");
        target.SetActive(false);
        target.transform().SetPosition(kTarget);
        target.Add<SpriteRenderer>();
        target.Add<CircleCollider2D>(0.8f).isTrigger = true;
        auto& look = target.Add<ItemSpriteRenderer>();
        for (int i = 0; i < 5; ++i) look._sprites.push_back(Content::GetSprites("sheets/needs")[i]);
        auto& item = target.Add<Target>();
        item._purchasableItems = icons;
        auto& pulse = target.Add<ItemScaleAnimation>();
        pulse._duration = 0.2f;
        pulse._loopCount = 2;
        pulse._loopType = LoopType::Yoyo;
        return item;
    }

    /// A controller of the five icons of a group, on an object of its own, waiting inactive for `Open`.
    template <class Controller>
    Controller& MakeControls(const Icons& icons, const std::string& name) {
        SceneObject& object = room.Create(name);
        object.SetActive(false);
        auto& controls = object.Add<Controller>();
        controls._purchasableItems = icons;
        return controls;
    }

    template <class Controller>
    Controller& MakeController(Item& target, const Icons& icons) {
        auto& controller = MakeControls<Controller>(icons, "Controller");
        controller._item = target;
        controller._automaticFollowingSpeed = kGlideSpeed;
        target._draggableAndDroppable = controller;
        return controller;
    }

    static Vec2 Home(int index) { return kColumn - Vec2(0, kIconStep * static_cast<float>(index)); }

    static void Open(Component& component) { component.object().SetActive(true); }

    void DragTo(const PurchasableItem& icon, Vec2 place) {
        game.GrabAt(InWindow(Vec2(icon.transform().Position())));
        game.SlideTo(InWindow(place));
    }
};

}  // namespace nursery::aquarium
