#pragma once

// A correction of particle positions, resolved by the world once per substep after every
// particle has moved and before any collides.
class IConstraint {
public:
    virtual ~IConstraint() = default;
    virtual void resolve() = 0;
};
