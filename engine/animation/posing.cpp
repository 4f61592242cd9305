#include "engine/animation/posing.h"

#include "engine/animation/bone_links.h"
#include "engine/animation/skeleton.h"

namespace nursery {
namespace {

/// Works on a copy of the list, since an attachment that is shown may wake game code.
template <class T>
void ForEachActive(void (T::*apply)()) {
    auto& active = Immortal<std::vector<Ref<T>>>();
    active.clear();
    Listed<T>::ForEachListed([&active](T& item) {
        if (item.object().IsActiveInHierarchy()) active.emplace_back(item);
    });
    for (const Ref<T>& item : active) {
        if (item) item->Guarded("Posing", [&] { (*item.*apply)(); });
    }
}

}  // namespace

void PoseSkeletons() {
    ForEachActive(&Skeleton::ApplyPose);
    ForEachActive(&BoneTarget::Apply);
    ForEachActive(&BoneFollower::Apply);
}

}  // namespace nursery
