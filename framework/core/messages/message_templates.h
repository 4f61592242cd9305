#pragma once

namespace nursery {

/// Registers "WarningPanel" and "ServiceMessage".
void RegisterMessageTemplates();

}  // namespace nursery
