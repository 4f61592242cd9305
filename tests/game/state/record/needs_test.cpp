/*
 * Sets, serves and reads babies' needs and checks the JSON text stored under each baby's name in
 * the preferences. Serving compares the stored need with the tasks a room offers and writes the
 * result back, so the order of the calls decides what is read later. A missing record and a
 * damaged one both read as no need, but a damaged one is also logged.
 */
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/needs/character_saver.h"
#include "tests/support/expected_log.h"

namespace nursery {
namespace {

using Needs = BabyNeedController;

TEST(Needs, ANeedIsSatisfiedOnlyByARoomThatServesIt) {
    Needs::SetNeed(Babyes::Kitty, Task::GameRoom);
    EXPECT_EQ(Preferences::GetString("Kitty"), R"({"NeedSatisfied":false,"Task":3,"Baby":1})");

    Needs::MarkServed(Babyes::Kitty, {Task::BathRoom, Task::GameRoom});
    EXPECT_EQ(Preferences::GetString("Kitty"), R"({"NeedSatisfied":true,"Task":3,"Baby":1})");
    EXPECT_EQ(CharacterSaver::prevBaby, Babyes::Kitty);

    // A room that does not serve the need turns the satisfied mark back to false but keeps the
    // task.
    Needs::MarkServed(Babyes::Kitty, {Task::BathRoom});
    EXPECT_FALSE(Needs::GetNeedSatisfied(Babyes::Kitty));
    EXPECT_EQ(Needs::GetNeed(Babyes::Kitty), Task::GameRoom);
}

TEST(Needs, EachNeedIsServedByItsRoom) {
    const std::pair<Task, Scenes> rooms[] = {
        {Task::None, Scenes::None},          {Task::BedoomNight, Scenes::Bedroom},
        {Task::Diapers, Scenes::Diapers},    {Task::KitchenBottle, Scenes::Kitchen},
        {Task::GameRoom, Scenes::GameRoom},  {Task::KitchenPorrige, Scenes::Kitchen},
        {Task::BathRoom, Scenes::BathsRoom}, {Task::BedRoomDay, Scenes::Bedroom},
    };
    for (const auto& [task, room] : rooms) EXPECT_EQ(Needs::GetTargetScene(task), room) << static_cast<int>(task);
}

TEST(Needs, ABabyWithoutARecordIsLeftAlone) {
    // With no record the need reads as None, which is also the task offered here. That match must
    // not create a record or change prevBaby.
    Needs::MarkServed(Babyes::Panda, {Task::None});

    EXPECT_EQ(Needs::GetNeed(Babyes::Panda), Task::None);
    EXPECT_FALSE(Preferences::HasKey("Panda"));
    EXPECT_EQ(CharacterSaver::prevBaby, Babyes::None);
}

TEST(Needs, WhatIsNoRecordIsDroppedWithOneWarning) {
    // 4294967299 is 2^32 + 3, which would pass as task 3 if cut to 32 bits before the range check.
    // A quoted number and a 1 for a flag are refused rather than converted.
    for (const char* damage : {"", "{\"Task\":", "[3]", R"({"Task":7})", R"({"Task":"3"})", R"({"Task":4294967299})",
                               R"({"NeedSatisfied":1,"Task":3})"}) {
        SCOPED_TRACE(damage);
        Preferences::SetString("Tiba", damage);
        const ExpectedLog complaint("need of Tiba");
        EXPECT_EQ(Needs::GetNeed(Babyes::Tiba), Task::None);
        EXPECT_FALSE(Needs::GetNeedSatisfied(Babyes::Tiba));
        // Both reads above meet the same damage, yet one warning is expected, because the first
        // read drops the record.
        EXPECT_EQ(complaint.count(), 1);
    }
}

}  // namespace
}  // namespace nursery
