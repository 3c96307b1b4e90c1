#pragma once

namespace bb {

// Something in a level that can be attacked.
class IHitable {
public:
    virtual ~IHitable() = default;

    virtual void GetAttacked(bool slam) = 0;
};

} // namespace bb
