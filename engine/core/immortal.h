#pragma once

namespace nursery {

/// The one `T` of the process, made on first use and never destroyed, so that no order of exit can hurt it.
/// Give each module a state struct of its own in an unnamed namespace and keep it here.
template <class T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace nursery
