/*
 * Compiles clips from YAML texts against a small rig built in code, decodes the bytes again and
 * samples the curves. The tests thus cover the compiler and the baked format together. Expected
 * rotations and vertical moves have the opposite sign to the YAML, as the compiler turns them into
 * the game's directions.
 */
#include "tools/bake/clips/compile_clips.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/content/baked/clips.h"

namespace nursery::bake {
namespace {

using baked::Channel;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Indices into the nodes of `MakeRig`, which must add them in this same order.
enum Bones { kBody, kEyeL, kOpen, kClosed, kPupilL, kEyeR, kPupilR };

// The two bones named "Pupil" make that bare name ambiguous, and only "EyeL" is a slot, with
// "open" and "closed" as its attachments. The fault cases rely on both.
baked::Art MakeRig() {
    baked::Art rig;
    const auto add = [&rig](const char* name, int parent, bool isSlot = false) {
        // The size before the node is added is the index that it will get. The parent is updated
        // first, as adding a node may move the others.
        if (parent != baked::kNone) rig.nodes[parent].children.push_back(static_cast<int>(rig.nodes.size()));
        baked::Node& node = rig.nodes.emplace_back();
        node.name = name;
        node.parent = parent;
        node.bone.emplace().isSlot = isSlot;
    };
    add("Body", baked::kNone);
    add("EyeL", kBody, true);
    add("open", kEyeL);
    add("closed", kEyeL);
    add("Pupil", kOpen);
    add("EyeR", kBody);
    add("Pupil", kEyeR);
    return rig;
}

class Clips : public testing::Test {
protected:
    ~Clips() override { std::filesystem::remove_all(_folder); }

    void Compile(const std::vector<std::string>& texts, bool hasRig = true) {
        std::filesystem::create_directories(_folder);
        std::vector<std::filesystem::path> files;
        for (const std::string& text : texts) {
            // Files are named by position, "file0.yaml" and then "file1.yaml", which is how the
            // tests of faults tell them apart.
            files.push_back(_folder / ("file" + std::to_string(files.size()) + ".yaml"));
            std::ofstream(files.back()) << text;
        }
        const baked::Art rig = MakeRig();
        bytes = CompileClips(files, hasRig ? &rig : nullptr).bytes;
        set = baked::DecodeClips(bytes);
    }

    /// The first number of a channel of the clip "main".
    float At(float time, int target, Channel channel, int part = 0) const {
        for (const baked::Curve& curve : set.Find("main")->curves) {
            if (curve.target == target && curve.channel == channel) return baked::Sample(curve.keys, time)[part];
        }
        // A channel without a curve throws, which keeps it apart from a curve that is merely unset
        // at that time.
        throw std::runtime_error("not keyed");
    }

    std::string bytes;
    baked::ClipSet set;

private:
    // The process id keeps test processes that run side by side out of each other's folders.
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("clips-" + std::to_string(getpid()));
};

constexpr float kUnset = baked::kUnset[0];
// The clips that other tests layer. "lean" is a constant pose without a length; "turn" runs
// evenly, which makes its angle easy to work out at any time.
const std::string kParts = R"(
lean: {keys: {Body.rotate: -10, Body.scale: 2}}
turn: {length: 1, keys: {Body.rotate: {0: 0, 1: -40 linear}}, events: {0.5: half}}
blink: {length: 0.2, keys: {EyeL.show: {0: closed, 0.15: open}}}
)";

TEST_F(Clips, KeysAreEasedAndTurnedIntoTheGamesDirections) {
    Compile({R"(
main:
  length: 2
  keys:
    Body.move: {0: 0 0, 1: 100 40 in-quad}
    Body.rotate: {0: 0, 1: 90, 2: 0 step}
    Body.tint: "#ff0033"
    EyeL.show: {0.5: closed, 1: none}
    EyeL, EyeR/Pupil.scale: 2 3
)"});
    // Halfway, in-quad has covered 0.5 * 0.5 = 0.25 of the way: 25 of 100 across, and 10 of 40
    // with its sign turned.
    EXPECT_NEAR(At(0.5f, kBody, Channel::Move), 25, 0.1f);
    EXPECT_NEAR(At(0.5f, kBody, Channel::Move, 1), -10, 0.1f);
    // No ease is named, and the expected value is that of a sine ease in and out: (1 - cos 45°) /
    // 2 = 0.146 of 90 degrees.
    EXPECT_NEAR(At(0.25f, kBody, Channel::Rotate), -13.18f, 0.1f);
    // A step holds the earlier value right up to its key.
    EXPECT_EQ(At(1.99f, kBody, Channel::Rotate), -90);
    EXPECT_EQ(At(2, kBody, Channel::Rotate), 0);
    // The blue part is hexadecimal 33, or 51 of 255.
    EXPECT_FLOAT_EQ(At(1, kBody, Channel::Tint, 2), 0.2f);
    // Before its first key a switch is unset, which differs from the "none" keyed at 1, where
    // nothing is shown.
    EXPECT_EQ(At(0.4f, kEyeL, Channel::Show), kUnset);
    EXPECT_EQ(At(0.9f, kEyeL, Channel::Show), kClosed);
    EXPECT_EQ(At(1, kEyeL, Channel::Show), baked::kNone);
    // One entry keys both eyes' targets, and the path "EyeR/Pupil" picks one of the two pupils.
    EXPECT_EQ(At(1, kPupilR, Channel::Scale, 1), 3);
}

TEST_F(Clips, ALayerPlaysAsItsFieldsSay) {
    const struct {
        std::string layers;
        float time, turn;
    } cases[] = {
        {"lean, turn", 0.5f, 30},
        {"lean, turn", 1.5f, 10},
        {"{clip: turn, at: 1}", 0.5f, kUnset},
        {"{clip: turn, at: 1, speed: 2}", 1.25f, 20},
        {"{clip: turn, at: 2}", 3, 40},  // The clip holds its last pose.
        {"{clip: turn, hold: true}", 2.5f, 40},
        {"{clip: turn, repeat: 2}", 1.5f, 20},
        {"{clip: turn, repeat: 2}", 2.5f, kUnset},
        {"{clip: turn, repeat: fill, weight: 0.5}", 2.5f, 10},
        {"{clip: turn, until: 0.5, hold: true}", 2, 20},
        {"{clip: lean, until: 1}", 1.5f, kUnset},
    };
    // Rotations add up: at 0.5, lean's 10 and half of turn's 40 make 30; at 1.5 turn is over and
    // 10 remains. Started at 1 with speed 2, turn has played 0.5 seconds by 1.25, which gives 20.
    // A weight of 0.5 halves that 20 to 10.
    for (const auto& [layers, time, turn] : cases) {
        Compile({kParts, "main: {length: 3, with: [" + layers + "]}"});
        EXPECT_NEAR(At(time, kBody, Channel::Rotate), turn, 0.05f) << layers << " at " << time;
    }
}

TEST_F(Clips, ScalesMultiplyTheLastSwitchWinsAndEventsComeAlong) {
    Compile({kParts, R"(
main:
  with: [lean, {clip: turn, repeat: 2}, {clip: blink, at: 1}]
  keys: {Body.scale: 1.5, EyeL.show: {1.1: none}}
  events: {1: [a, b]}
)"});
    // With no length of its own, the clip lasts until its latest layer ends: turn played twice
    // ends at 2, blink at 1.2.
    EXPECT_EQ(set.Find("main")->length, 2);
    EXPECT_EQ(At(1, kBody, Channel::Scale), 3);
    EXPECT_EQ(At(1.05f, kEyeL, Channel::Show), kClosed);
    // Blink opens the eye at 1.15, later than the clip's own key at 1.1, yet the own key wins: the
    // last layer counts, not the latest time.
    EXPECT_EQ(At(1.17f, kEyeL, Channel::Show), baked::kNone);
    std::string events;
    for (const baked::ClipEvent& event : set.Find("main")->events) events += event.name + " ";
    // Turn's event comes once for each repeat, at 0.5 and 1.5, with the clip's own two between
    // them at 1.
    EXPECT_EQ(events, "half a b half ");
}

TEST_F(Clips, WithoutARigTheTargetsAreObjectPaths) {
    Compile({"main: {keys: {..scale: 2, Door/Knob.show: Lit}}"}, false);
    // The first key is the path "." followed by ".scale". The object to show becomes a target too,
    // as a path below the one that is keyed.
    EXPECT_THAT(set.targets, testing::ElementsAre(".", "Door/Knob", "Door/Knob/Lit"));
}

TEST_F(Clips, AFaultNamesItsFileItsClipAndTheThing) {
    const std::pair<std::string, std::string> cases[] = {
        {"{keys: {Nose.rotate: 1}}", "unknown bone 'Nose'"},
        {"{keys: {Pupil.rotate: 1}}", "several bones are named 'Pupil'"},
        {"{keys: {EyeL.show: wink}}", "unknown attachment 'wink'"},
        {"{keys: {Body.show: EyeL}}", "'Body' is not a slot"},
        {"{keys: {Body.twist: 1}}", "unknown channel 'twist'"},
        {"{keys: {Body.rotate: 1 out-fast}}", "unknown ease 'out-fast'"},
        {"{keys: {Body.move: 1}}", "Body.move"},
        {"{keys: {Body.tint: red}}", "'red' is not a colour"},
        {"{length: 1, keys: {Body.rotate: {2: 1}}}", "beyond the clip's length"},
        {"{length: 1, events: {2: late}}", "outside the clip's length"},
        {"{with: [wave]}", "unknown clip 'wave'"},
        {"{with: [main]}", "built on itself"},
        {"{with: [{clip: turn, speed: 0}]}", "never plays"},
        {"{lenght: 1}", "unknown field 'lenght'"},
    };
    for (const auto& fault : cases) {
        // The parts compile cleanly as the first file, so each message has to name the second file
        // and its clip as well as the fault.
        EXPECT_THAT(
            [&] {
                Compile({kParts, "main: " + fault.first});
            },
            ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("file1.yaml: clip 'main'"), HasSubstr(fault.second))));
    }
    // The second file repeats a name, and the message must mention the first file, where that name
    // was already taken.
    EXPECT_THAT([&] { Compile({kParts, "turn: {}"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("file0.yaml")));
    EXPECT_THAT([&] { Compile({"main: {"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("file0.yaml")));
}

TEST_F(Clips, BakedClipsCutOffAnywhereAreRefused) {
    Compile({kParts});
    // Tries each shorter length, from no bytes at all to one short of the whole, so a cut at a
    // boundary between fields must be noticed too.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(baked::DecodeClips(bytes.substr(0, size)), std::runtime_error);
    }
}

}  // namespace
}  // namespace nursery::bake
