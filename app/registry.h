#pragma once

// Everything that the lower layers look up by name or run without knowing it is listed in this folder.

namespace nursery {

void RegisterScenes(bool isOlder);
void RegisterTemplates();
void RegisterStartupHooks();
void RegisterOffers();
void RegisterMenuExtensions();

}  // namespace nursery
