#pragma once

#include <functional>
#include <stdexcept>

#include "engine/core/event.h"
#include "framework/core/loadables/i_loadable.h"
#include "framework/core/loadables/loadable_queue.h"

namespace nursery {

/// One of the engine's operations as a loadable. The operation has `IsDone()` and `Progress()`, and for `OnComplete`
/// also an event `OnCompleted`. Without an operation the loadable is done from the start.
template <class Operation>
class LoadableAsyncOperation final : public ILoadable,
                                     public std::enable_shared_from_this<LoadableAsyncOperation<Operation>> {
public:
    using OperationPtr = std::shared_ptr<Operation>;

    explicit LoadableAsyncOperation(OperationPtr operation)
        : operation(std::move(operation)),
          disposed(!this->operation),
          hashCode(this->operation ? std::to_string(std::hash<OperationPtr>()(this->operation)) : "") {}

    /// The callback gets the operation, or null; once this is disposed, at once. Throws for an empty callback.
    LoadableAsyncOperation& OnComplete(Callback<Operation*> onComplete) {
        if (onComplete.IsEmpty()) throw std::invalid_argument("onComplete cannot be empty");
        if (isDone()) {
            onComplete(operation.get());
        } else {
            operation->OnCompleted += Unowned([onComplete, done = operation.get()] { onComplete(done); });
        }
        return *this;
    }

    LoadableAsyncOperation& LoadForNextScene() {
        LoadableQueue::AddLoadable(this->shared_from_this());
        return *this;
    }

    void Reset() { disposed = !operation; }

    std::string identifier() const override { return hashCode; }
    bool isDone() const override { return disposed || operation->IsDone(); }
    float progress() const override { return operation ? operation->Progress() : 1; }
    Routine GetEnumerator() override {
        while (!isDone()) co_await NextFrame();
    }
    void Dispose() override { disposed = true; }

private:
    OperationPtr operation;
    bool disposed;
    /// The operation's hash as text, which is the identifier.
    std::string hashCode;
};

namespace LoadableExtensions {

template <class Operation>
auto OnComplete(std::shared_ptr<Operation> operation, std::type_identity_t<Callback<Operation*>> callback) {
    auto loadable = std::make_shared<LoadableAsyncOperation<Operation>>(std::move(operation));
    loadable->OnComplete(std::move(callback));
    return loadable;
}

}  // namespace LoadableExtensions

}  // namespace nursery
