/*
 * Lays small graphs of waypoints and compares the path found between two of them, written as a
 * string of names. Place must come before Link, since links are made between points already
 * placed. A path leaves out its start, so an empty string means already there, while "none" means
 * that no way exists.
 */
#include <gtest/gtest.h>
#include <map>

#include "engine/scene/scene_manager.h"
#include "game/hub/paths/pathfinder.h"

namespace nursery::hub {

namespace {

/// Waypoints named by a letter.
class HousePaths : public testing::Test {
protected:
    void Place(const std::map<char, Vec2>& places) {
        for (const auto& [name, place] : places) {
            SceneObject& marker = SceneManager::Persistent().Create({name});
            marker.transform().SetPosition(place);
            _points[name] = marker.Add<Point>();
        }
    }

    void Link(char from, std::string_view to) {
        // Links run one way: the road back from B to A needs its own Link.
        for (const char name : to) _points[from]->AddNeighbor(*_points[name]);
    }

    std::string Way(Point& from, char to) {
        const auto path = Pathfinder::CalculatePath(from, *_points[to]);
        if (!path) return "none";
        std::string names;
        for (const auto& point : *path) names += point->object().name();
        return names;
    }

    std::string Way(char from, char to) { return Way(*_points[from], to); }

    std::map<char, Ref<Point>> _points;
};

TEST_F(HousePaths, BacksOutOfADeadEndAndLeavesNoMarks) {
    Place({{'A', {0, 0}}, {'B', {1, 0}}, {'C', {0, 3}}, {'D', {4, 0}}, {'X', {9, 9}}});
    // B lies 3 from D and C lies 5, yet B leads only back to A, so the answer must not keep B.
    Link('A', "BC");
    Link('B', "A");
    Link('C', "D");
    EXPECT_EQ(Way('A', 'D'), "CD");
    EXPECT_EQ(Way('A', 'A'), "");
    EXPECT_EQ(Way('A', 'X'), "none");
    EXPECT_EQ(Way('B', 'D'), "ACD");

    // This point stands outside the map with B as its one neighbour, so its path begins with B.
    Point offTheGraph({5, 5}, *_points['B']);
    EXPECT_EQ(Way(offTheGraph, 'C'), "BAC");
}

TEST_F(HousePaths, TakesTheFirstOfEqualsAndTheLastWayToAnUnvisitedPoint) {
    // B and C lie equally far from A and from D, so the order of linking decides: B goes first,
    // and the path passes through C although A links to C directly.
    Place({{'A', {0, 0}}, {'B', {1, 1}}, {'C', {1, -1}}, {'D', {2, 0}}});
    Link('A', "BC");
    Link('B', "C");
    Link('C', "D");
    EXPECT_EQ(Way('A', 'D'), "BCD");
}

}  // namespace

}  // namespace nursery::hub
