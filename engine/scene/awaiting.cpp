#include "engine/scene/awaiting.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"

namespace nursery {
namespace {

struct Waiting {
    std::vector<Awaiting*> all;
};

std::vector<Awaiting*>& All() {
    return Immortal<Waiting>().all;
}

}  // namespace

bool Awaiting::IsAnyWaiting() {
    return !All().empty();
}

void Awaiting::GiveUpAll() {
    // Taken off first: giving up may end another that waits, or this one.
    while (!All().empty()) {
        Awaiting* first = All().front();
        first->StopWaiting();
        first->GiveUp();
    }
}

void Awaiting::BeginWaiting() {
    if (std::ranges::count(All(), this) == 0) All().push_back(this);
}

void Awaiting::StopWaiting() {
    std::erase(All(), this);
}

}  // namespace nursery
