#pragma once

namespace nursery {

/// Installs the shipped side of each service that a phone's system would provide. None of them reports what did not
/// happen, or sends anything anywhere. Call it before `Boot`.
void InstallDesktopServices();

}  // namespace nursery
