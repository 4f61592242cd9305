#include <gtest/gtest.h>

#include "engine/animation/rig_bones.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

// A rig file is baked, but a broken one must stop the rig with a message rather than reach past its bones.
TEST(RigBones, OneWhoseBoneComesBeforeItsParentIsRefused) {
    Scene& scene = NewScene();
    for (int parent : {1, 7, -5}) {
        auto art = std::make_shared<LoadedArt>();
        art->baked.nodes.resize(2);
        for (baked::Node& node : art->baked.nodes) node.bone.emplace();
        art->baked.nodes[0].name = "Hand";
        art->baked.nodes[0].parent = parent;
        EXPECT_THROW(RigBones(art, scene.Create("Doll")), std::runtime_error) << parent;
    }
}

}  // namespace
}  // namespace nursery
