#pragma once

namespace nursery {

/// Hands back to the system the memory that the C library keeps free between the blocks still in use. Pictures freed
/// at a scene change leave holes there that the next scene fills only in part, so without it the game's resident size
/// rises and falls by several MiB with the order of its scenes. Takes a few tenths of a millisecond.
void GiveFreeMemoryBack();

}  // namespace nursery
