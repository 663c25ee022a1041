#pragma once

namespace Platform {

/// Tells whether a `Tracked` thing is still there, however long it outlives it. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : _life(other._life) {
        if (_life) ++_life->holders;
    }
    Lifeline(Lifeline&& other) noexcept : _life(other._life) { other._life = nullptr; }
    Lifeline& operator=(Lifeline other) noexcept {
        Life* const mine = _life;
        _life = other._life;
        other._life = mine;
        return *this;
    }
    ~Lifeline() {
        if (_life && --_life->holders == 0) Free(_life);
    }

    bool IsAlive() const { return _life && _life->isAlive; }

private:
    friend class Tracked;

    struct Life {
        int holders = 1;
        bool isAlive = true;
    };

    static void Free(Life* life) noexcept;

    Life* _life = nullptr;
};

/// The base of whatever a `Ref` may point at or a handler may belong to: objects, components, and any plain class
/// that wants the same safety. A copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked& /*other*/) {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    virtual ~Tracked();

    const Lifeline& Life() const;

protected:
    /// Makes every `Ref` to this false ahead of the destructor.
    void EndLife();

private:
    mutable Lifeline _lifeline;
};

}
