/*
 * Paints the two pictures and places the balls by plain arithmetic on the ball and frame numbers,
 * so both renderers get the same input for a given frame.
 */
#include "tools/bench/workload.h"

namespace nursery::bench {

Pixels PaintBackdrop() {
    Pixels backdrop(int(kBackdropSize.x * 100), int(kBackdropSize.y * 100));
    for (int y = 0; y < backdrop.height; ++y) {
        for (int x = 0; x < backdrop.width; ++x) {
            backdrop.At(x, y) = {255, std::uint8_t(200 + x % 50), std::uint8_t(200 + y % 50), 255};
        }
    }
    return backdrop;
}

Pixels PaintBalls() {
    Pixels atlas(kBallKinds * kBallPixels, kBallPixels);
    const float middle = kBallPixels / 2.0f;
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            // The distance to the edge of a disc of radius 62, positive inside. Clamped to 0..1,
            // it makes the edge one pixel soft.
            const float inside = middle - 2 - glm::length(Vec2(x % kBallPixels, y) + 0.5f - middle);
            // Integer division first finds the kind: kind 3 gives 3 * 255 / 8 = 95.
            const auto shade = std::uint8_t(x / kBallPixels * 255 / kBallKinds);
            atlas.At(x, y) =
                Premultiplied({shade, 150, std::uint8_t(255 - shade), std::uint8_t(Clamp01(inside) * 255)});
        }
    }
    return atlas;
}

Vec2 BallPosition(int ball, int frame) {
    const float time = float(frame) / 60;
    return {8 * std::sin(float(ball) * 1.7f + time), 4.3f * std::cos(float(ball) * 2.9f + time * 1.3f)};
}

}  // namespace nursery::bench
