#include "framework/core/loadables/load_resources.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "framework/core/localization/languages.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/messages/service_message.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace nursery {

LoadableQueue::LoadResources::LoadResources()
    : loading_message(Languages::GetLanguage() == Language::Russian ? " Пожалуйста, подождите, скачивается обновление."
                                                                    : " Please wait, the update is downloading.") {}

Routine LoadableQueue::LoadResources::Run() {
    LoadResources pass;
    kSceneLoaderLog.Log("Load resources for scene count: {}", loaddable_list().size());
    while (const LoadablePtr next = pass.TakeUpNext()) co_await pass.HandleLoadable(next);
    pass.ShowBytes("");
    loaddable_list().clear();
    kSceneLoaderLog.Log("Load resources for scene done!");
}

LoadablePtr LoadableQueue::LoadResources::TakeUpNext() {
    const auto& queue = loaddable_list();
    const auto next = std::find_if_not(queue.begin(), queue.end(), std::mem_fn(&ILoadable::isDone));
    if (next == queue.end()) return nullptr;
    done_percent = static_cast<float>(next - queue.begin()) / static_cast<float>(queue.size());
    return *next;
}

Routine LoadableQueue::LoadResources::HandleLoadable(LoadablePtr loadable) {
    kSceneLoaderLog.Log("Load resources for scene: {}", loadable->identifier());
    try {
        for (Routine steps = loadable->GetEnumerator(); steps.Step();) {
            UpdateProgress(loadable->progress());
            co_await steps.CurrentWait();
            ShowBytes(loadable->GetProgressBytesString());
        }
    } catch (const std::exception& e) {
        kSceneLoaderLog.Exception("Loadable", e);
    }
    co_await EndOfFrame();
}

void LoadableQueue::LoadResources::UpdateProgress(float progress) {
    // The queue may have been emptied under the loadable in hand.
    const auto length = static_cast<float>(std::max<std::size_t>(loaddable_list().size(), 1));
    load_percent = MoveTowards(load_percent, done_percent + progress / length, Time::Delta());
    SceneLoaderBase::ChangeLoadProgress(load_percent);
}

void LoadableQueue::LoadResources::ShowBytes(const std::string& bytes) {
    if (bytes.empty()) {
        if (std::exchange(service_mes, nullptr)) ServiceMessage::Hide();
        return;
    }
    if (!service_mes) {
        service_mes = ServiceMessage::Show(loading_message)
                          .SetPosition(TextAnchor::LowerCenter)
                          .SetAlligment(TextAnchor::UpperRight);
    }
    service_mes->SetMessage(bytes + loading_message);
}

}  // namespace nursery
