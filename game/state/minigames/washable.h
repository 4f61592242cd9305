#pragma once

namespace nursery {

/// Something that a napkin or a shower cleans.
class IWashable {
public:
    virtual ~IWashable() = default;

    /// The tool has touched it.
    virtual void StartWash() {}
    /// Once in every physics step of the contact.
    virtual void Wash() = 0;
    /// The tool has left it.
    virtual void EndWash() {}
};

}  // namespace nursery
