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
        : _operation(std::move(operation)), _disposed(!_operation) {}

    /// The callback gets the operation, or null; once this is disposed, at once. Throws for an empty callback.
    LoadableAsyncOperation& OnComplete(Callback<Operation*> onComplete) {
        if (onComplete.IsEmpty()) throw std::invalid_argument("onComplete cannot be empty");
        if (isDone()) {
            onComplete(_operation.get());
        } else {
            _operation->OnCompleted += Unowned([onComplete, operation = _operation.get()] { onComplete(operation); });
        }
        return *this;
    }

    LoadableAsyncOperation& LoadForNextScene() {
        LoadableQueue::AddLoadable(this->shared_from_this());
        return *this;
    }

    void Reset() { _disposed = !_operation; }

    std::string identifier() const override {
        return _operation ? std::to_string(std::hash<OperationPtr>()(_operation)) : "";
    }
    bool isDone() const override { return _disposed || _operation->IsDone(); }
    float progress() const override { return _operation ? _operation->Progress() : 1; }
    Routine GetEnumerator() override {
        while (!isDone()) co_await NextFrame();
    }
    void Dispose() override { _disposed = true; }

private:
    OperationPtr _operation;
    bool _disposed;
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
