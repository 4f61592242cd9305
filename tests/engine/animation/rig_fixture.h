/*
 * Bakes a small world from text for the animation tests: a doll with skins, a slot and clips, a
 * ball that shares the bone Arm and the clip name wave, and clips for a plain object. The files
 * are written and baked first, then the scene is opened, then the doll loads its rig and the
 * constructor subscribes to it. Starts, completions and events all go to one string, so a single
 * comparison checks both their order and their number.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/core/clock.h"
#include "tests/support/bakery.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {

/// A baked doll, whose skeleton writes what it raises into `log`.
class RigFixture : public testing::Test {
protected:
    RigFixture() {
        // A plus marks a start, a minus a completion, and a bare word an event. A loop adds a
        // minus for each pass but no further plus.
        doll.OnClipStarted += Unowned([this](const TrackEntry& entry) { log += "+" + std::string(entry.name) + " "; });
        doll.OnClipCompleted +=
            Unowned([this](const TrackEntry& entry) { log += "-" + std::string(entry.name) + " "; });
        doll.OnClipEvent += Unowned([this](const TrackEntry&, const std::string& name) { log += name + " "; });
    }

    // Angles and heights have the opposite sign in the files: a keyed -100 reads as 100 degrees
    // here.
    float ArmTurn() const { return doll.Bone("Arm").transform().LocalRotation(); }
    // 100 pixels make one unit, so the head rests at 1, and nod lifts it by another 100 pixels to
    // 2.
    float HeadHeight() const { return doll.Bone("Head").transform().LocalPosition().y; }

    Bakery bakery;
    // Must stay between `bakery` and `doll`: members are initialised in this order, baking needs
    // the first, and the second needs the baked rigs.
    Scene& scene = BakeAndOpen();
    Skeleton& doll = scene.Create("Doll").Add<Skeleton>("rigs/doll");
    std::string log;

private:
    Scene& BakeAndOpen() const {
        bakery.WriteSvg("rigs/doll/rig.svg", R"svg(
            <g id="Body"><circle r="20" data-skin="Plain"/><circle r="40" data-skin="Big"/>
              <g id="Arm"><circle r="10"/><g id="Hand"/></g>
              <g id="Bib"/>
              <g id="Head" transform="translate(0 -100)" data-depth="2"><circle r="10"/>
                <g id="Pupil" transform="translate(10 0)"/>
                <g id="Hat" data-slot="cap"><g id="cap"><circle r="5"/></g><g id="crown"><circle r="5"/></g></g>
              </g>
            </g>)svg",
                        R"(data-skins="Plain Big" data-skin-aliases="large=Big")");
        // raise has no length: it is a pose, complete as soon as it plays.
        bakery.Write("rigs/doll/arms.yaml", R"(
wave: {length: 1, keys: {Arm.rotate: {0: 0, 1: -100 linear}}, events: {0: first, 0.5: middle, 1: last}}
raise: {keys: {Arm.rotate: -90, Arm.depth: 3}}
spin: {length: 1, keys: {Arm.rotate: {0: 0, 1: -360 linear}}}
)");
        bakery.Write("rigs/doll/head.yaml", R"(
nod: {length: 1, keys: {Head.move: 0 -100}}
doff: {length: 0.5, keys: {Hat.show: none, Head.alpha: 0.5}}
both: {with: [wave, nod]}
)");
        bakery.WriteSvg("rigs/ball/rig.svg", R"(<g id="Arm"><circle r="20"/></g>)");
        bakery.Write("rigs/ball/clips.yaml", "wave: {length: 2, keys: {Arm.rotate: -7}}");
        bakery.Write("clips/cloud.yaml", R"(
Open: {length: 0.5, keys: {..scale: {0: 0, 0.5: 1}}, events: {0.5: Opened}}
Idle: {length: 1, keys: {Icon.move: {0: 0 0, 1: 100 0 linear}}}
Close: {length: 1, keys: {..alpha: {0: 1, 1: 0 linear}, ..show: Puff}}
)");
        bakery.BakeAndUse();
        return NewScene();
    }
};

}  // namespace nursery
