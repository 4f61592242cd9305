#pragma once

namespace nursery::bathroom {

/// The progress bar that the sponge, the foam and the shampoo share. In a room without one these do nothing.
class WashGauge {
public:
    static void ShowEmpty();
    /// The bar is full at 1.
    static void Add(float share);
    static void Hide();
};

}  // namespace nursery::bathroom
