#pragma once

namespace nursery::bedroom {

/// The letters over a sleeping baby, and the sound of its breathing.
void StartSlumber(float volume = 1);
void EndSlumber();

}  // namespace nursery::bedroom
