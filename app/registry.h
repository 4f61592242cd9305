#pragma once

// Everything that the lower layers look up by name or run without knowing it is listed in this folder.

namespace nursery {

/// Chooses the desktop's or the scripted side of each service that a phone's system would provide.
void InstallPlatformServices();

void RegisterScenes(bool isOlder);
void RegisterTemplates();
void RegisterStartupHooks();
void RegisterOffers();
void RegisterMenuExtensions();

}  // namespace nursery
