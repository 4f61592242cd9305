/*
 * Tries the activities of the bedroom one at a time: lamp, blankets, pacifier, mosquito, cradle,
 * music box and mobile. A test begins a visit at a row that has its activity near the start, acts
 * through taps and drags, and reads the result from the objects in the scene and from the Vivacity
 * gauge. Durations are taken from the game's own clock. Two tests go past the play and call
 * components of the baby directly.
 */
#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "game/rooms/bedroom/pacifier/nipple_minigame_person.h"
#include "tests/playthroughs/bedroom/bedtime.h"

namespace nursery::bedroom {
namespace {

// Tolerance for the gauge. With it, 0.34 also accepts an exact third, as 0.3333 is 0.0067 away.
constexpr float kPercent = 0.01f;

double SecondsUntil(Game& game, const std::function<bool()>& condition) {
    // Measures from this call and not from the tap that set things going, so waits made before it
    // have to be added to get the full length.
    const double start = Time::Now();
    game.WaitUntil(condition, "the end of the wait");
    return Time::Now() - start;
}

void LookAtHint(Game& game, std::string_view caption) {
    game.WaitForHint();
    game.Wait(0.4f);
    game.Look(caption);
}

TEST(BedroomLamp, WakesTheBabyOnceAndOnlyALongDragUncoversIt) {
    Bedtime game;
    Progress::game().SetBlanketByType(Babyes::Kitty, 1);
    game.Begin(kNight, 0, "Kitty");
    game.WaitForSound("tg-4");
    EXPECT_TRUE(game.IsActive("Darkness") && game.IsPlaying("SleepMollo"));
    EXPECT_EQ(game.SpriteOf("NightBlanket"), Content::GetSprite("sheets/blankets/Hearts"));
    game.Wait(1.5f);
    game.Look("wish");
    LookAtHint(game, "night");

    game.Tap("Lamp");
    game.TapAt(game.PlaceOf("Handle"));
    game.Wait(1);
    EXPECT_FALSE(game.IsActive("Darkness") || game.IsPlaying("SleepMollo") || game.IsTarget("NightBlanket"));
    // One share of 0.25 although two taps were made; counting both would give 0.5.
    EXPECT_NEAR(Bedtime::Vivacity(), 0.25f, kPercent);
    LookAtHint(game, "morning");

    const Vec2 blanket = game.PlaceOf("NightBlanket");
    game.GrabAt(blanket);
    // This point is about 92 from the start, yet 65 along either axis is not enough, while 80
    // along one is. The next slide moves the finger only 15 sideways, so what counts is the
    // distance from where the blanket was grabbed.
    game.SlideTo(blanket + Vec2(65, -65));  // Farther than a unit, but along neither axis.
    EXPECT_TRUE(game.IsActive("NightBlanket"));
    game.SlideTo(blanket + Vec2(80, -30), 0.05f);
    game.Release();
    game.Wait(0.15f);
    game.Look("uncovered");
    EXPECT_FALSE(game.IsActive("NightBlanket"));
    EXPECT_NEAR(Bedtime::Vivacity(), 0.5f, kPercent);
    // Gives a hint that was still waiting the time to appear, which it must not do once the
    // blanket is gone.
    game.Wait(4.5f);
    EXPECT_FALSE(game.IsActive("SwipeHand"));
}

TEST(BedroomBlanket, TheLastChoiceIsKeptForThatBabyAndOnlyTheFirstCounts) {
    Bedtime game;
    game.Begin(kDay, 4, "Panda");
    LookAtHint(game, "panel");
    EXPECT_FALSE(game.IsActive("DayBlanket") || game.IsTarget("Rope/Tick"));
    game.Tap("Blankets1");
    game.Tap("Blankets2");
    LookAtHint(game, "covered");

    EXPECT_EQ(game.SpriteOf("DayBlanket"), Content::GetSprite("sheets/blankets/Boats"));
    // One third for the step, though two blankets were tapped: the second changes the picture and
    // the saved choice but adds nothing to the gauge.
    EXPECT_NEAR(Bedtime::Vivacity(), 0.34f, kPercent);
    EXPECT_EQ(Progress::game().GetBlanketByType(Babyes::Panda), 2);
    EXPECT_EQ(Progress::game().GetBlanketByType(Babyes::Tiba), 0);
    game.Tap("Rope/Tick");
    game.WaitForSound("tg-1");
}

TEST(BedroomPacifier, ASwapPausesTheFillAndResumesIt) {
    Bedtime game;
    game.Begin(kDay, 0, "Puppy");
    game.WaitForSound("tg-5");
    game.Tap("Pacifiers1");
    game.Wait(3.6f);
    game.Look("sucking");
    const float before = Bedtime::Vivacity();
    game.Tap("Pacifiers2");
    game.Wait(2);
    EXPECT_NEAR(Bedtime::Vivacity(), before, kPercent);
    EXPECT_EQ(game.SpriteOf("Nipple"), Content::GetSprite("sheets/pacifiers/Star"));

    // Counted from two seconds after the swap, as the wait above is already over. The fill has to
    // go on by itself, without another tap.
    EXPECT_NEAR(SecondsUntil(game, [] { return Bedtime::Baby().NameCurrentAnim() == "1_NipleThrow"; }), 5.1, 0.3);
    EXPECT_NEAR(Bedtime::Vivacity(), 0.34f, kPercent);
    game.WaitForSound("tg-26");
    EXPECT_FALSE(game.IsActive("Nipple"));
}

TEST(BedroomPacifier, APlainRigShowsOneOnItsOwnEvents) {
    Bedtime game;
    game.WaitForScene("MainMenu");
    SceneObject& figure = SceneManager::Active().Create("Figure");
    auto& rig = figure.Add<Skeleton>("rigs/baby");
    auto& person = figure.Add<NippleMinigamePerson>();
    person._nippleRenderer = figure.AddChild("Nipple").Add<SpriteRenderer>();
    person._nippleSkins = MinigameInstrumentSkin::FromSheet(GameProductType::Nipple, "sheets/pacifiers");
    game.Step();

    // The picture is checked once, after -1, so it must be Rainbow whatever 16 and 17 showed on
    // the way.
    for (const int index : {16, 17, -1}) person.SetNippleSkin(index);
    EXPECT_EQ(game.SpriteOf("Nipple"), Content::GetSprite("sheets/pacifiers/Rainbow"));
    // Raised by hand, since the test plays no clip; the component must obey the rig's event
    // without the rest of the bedroom around it.
    rig.OnClipEvent.Raise(TrackEntry{}, "NippleTurnOff");
    EXPECT_FALSE(game.IsActive("Nipple"));
}

TEST(BedroomMosquito, ASwatJustAfterTheBiteDoesNotStopThePacifier) {
    Bedtime game;
    game.Begin(kDay, 3, "Unicorn");
    game.Wait(2);
    game.Look("flying");
    game.WaitUntil([&] { return game.IsActive("Bite"); }, "the bite");
    game.Look("bitten");
    game.TapAt(game.PlaceOf("Mosquito"));
    game.Wait(0.4f);
    game.Look("swatted");
    EXPECT_NEAR(Bedtime::Vivacity(), 0.51f, kPercent);

    game.Tap("Pacifiers0");
    game.WaitForSound("tg-93");
    // The swat after the bite left the gauge at 0.51, and the pacifier that follows adds 0.1.
    EXPECT_NEAR(Bedtime::Vivacity(), 0.61f, kPercent);
    EXPECT_EQ(game.Find("Bite").Get<SpriteRenderer>().color.a, 0);
}

TEST(BedroomMosquito, ASwatAMomentBeforeTheBiteCatchesItUnbitten) {
    Bedtime game;
    game.Begin(kDay, 3, "Kitty");
    const Skeleton& insect = game.Find("Mosquito/Figure").Get<Skeleton>();
    game.WaitUntil([&] { return insect.CurrentClip() == "Sit"; }, "the landing");
    game.Wait(1.35f);  // It bites 1.5 s after landing, while the swatter is still on its way down.
    game.TapAt(game.PlaceOf("Mosquito"));
    game.WaitForSound("tg-93");
    // Without a bite there is nothing for the pacifier to soothe, so none is offered, and the
    // gauge still stands at 0 when this sound comes.
    EXPECT_FALSE(game.IsActive("Bite") || game.IsTarget("Pacifiers0"));
    EXPECT_EQ(Bedtime::Vivacity(), 0);
}

TEST(BedroomCradle, RocksForAsLongHoweverOftenItIsTappedAndTheMusicBoxNeedsFiveTaps) {
    Bedtime game;
    game.Begin(kDay, 2);
    game.Wait(1.5f);
    game.Look("wish");
    LookAtHint(game, "hint");
    game.Tap("Cradle");
    game.Wait(3);
    game.Look("rocking");
    game.TapAt(game.PlaceOf("Cradle/Hint"));
    // The 3 s waited above and these 5.1 make about 8.1 from the first tap. Had the second tap
    // begun the rocking anew, about 8 s would be left here.
    EXPECT_NEAR(SecondsUntil(game, [&] { return game.IsPlaying("tg-1"); }), 5.1, 0.3);
    EXPECT_EQ(game.Find("Cradle").transform().LocalRotation(), 0);

    game.TapTimes("MusicBox", 4);
    LookAtHint(game, "box");
    // Four taps already silence the room's music but leave the gauge at the third earned by the
    // cradle. The fifth makes the box play for 8 s, after which the music must be back.
    EXPECT_TRUE(Bedtime::Music().IsMuted());
    EXPECT_NEAR(Bedtime::Vivacity(), 0.34f, kPercent);
    game.Tap("MusicBox");
    EXPECT_NEAR(SecondsUntil(game, [&] { return !game.IsActive("MusicBox"); }), 8, 0.2);
    EXPECT_FALSE(Bedtime::Music().IsMuted() || game.IsPlaying("MusBox_melody"));

    game.Tap("Lamp");
    game.Wait(2.5f);
    game.Look("lights out");
}

TEST(BedroomMobile, IsBuiltFromTheChildsChoicesAndLeavesMutedMusicMuted) {
    Bedtime game;
    game.Begin(kDay, 8, "Giraffe");
    // Muted beforehand, so the mobile has to leave the music as it found it. The cradle test is
    // the counterpart: there the music is audible at first and must be audible again at the end.
    Bedtime::Music().Mute(true);
    LookAtHint(game, "empty bench");
    EXPECT_FALSE(game.IsTarget("Toys0"));
    game.Tap("Tops1");
    game.Wait(2);
    game.Tap("Toys3");  // Replaced before it is confirmed.
    // The tick confirms the toy tapped last, so the first string carries Toys0 and not Toys3. Four
    // toys are confirmed, and the same one may be hung twice.
    for (const char* toy : {"Toys0", "Toys0", "Toys2", "Toys1"}) {
        game.Tap(toy);
        // The string_view on one side makes this a comparison of text and not of addresses.
        if (toy == std::string_view("Toys2")) LookAtHint(game, "bench");
        game.Tap("Bench/Tick");
    }
    LookAtHint(game, "mobile");
    EXPECT_EQ(game.Find("Mobile/Top").Get<Skeleton>().Skin(), "Mobile2");
    EXPECT_EQ(game.Find("Strings").Child(0)["Toy/Picture"].Get<SpriteRenderer>().sprite,
              Content::GetSprite("sheets/hanging_toys/Star"));

    game.TapTimes("Mobile", 3);
    game.Wait(2);
    game.Look("spinning");
    // Three taps achieve nothing yet; the fourth starts the spinning, and the 12.5 s are timed
    // from that tap.
    EXPECT_EQ(Bedtime::Vivacity(), 0);
    game.Tap("Mobile");
    EXPECT_NEAR(SecondsUntil(game, [&] { return !game.IsActive("Mobile"); }), 12.5, 0.2);
    EXPECT_TRUE(Bedtime::Music().IsMuted());
}

TEST(BedroomPerson, IsLivelierTheHigherItsActivityAndDrowsierAtNight) {
    Bedtime game;
    game.Begin(kDay, 0);
    // Activity runs up to 100 here, unlike the gauge. By day 10 still belongs to the livelier band
    // and 9.8 to the one below it; at night 10 already gives the clip that 9.8 gives by day.
    const std::tuple<float, Season, std::string_view> firstClips[] = {
        {100, Season::Day, "1_Scratch"}, {80, Season::Day, "1_Laugh"},    {49, Season::Night, "1_Idle"},
        {10, Season::Day, "1_GoSleep"},  {10, Season::Night, "1_Wakeup"}, {9.8f, Season::Day, "1_Wakeup"},
        {0, Season::Day, "1_Sleep"}};
    for (const auto& [activity, season, clip] : firstClips) {
        Bedtime::Baby().SetGameAnimationBasedOnActivity(activity, season, true);
        EXPECT_EQ(Bedtime::Baby().NameCurrentAnim(), clip) << activity;
    }
}

}  // namespace
}  // namespace nursery::bedroom
