/*
 * Stores both sides next to each other, with a status that tells which one counts. Both types must
 * therefore be default constructible, as the unused side is always filled with its default.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

namespace bb {

namespace Framework::Utility {

// A left value, a right value, or nothing. Reading the side that is not held gives its default.
template <class TL, class TR>
class Either {
public:
    // The two types must differ, or these constructors would have the same signature. Being
    // implicit, they let a function return a plain value of either type.
    Either(TL left) : _left(std::move(left)), _status(Status::Left) {}
    Either(TR right) : _right(std::move(right)), _status(Status::Right) {}
    static Either DefaultLeft() { return TL{}; }
    static Either DefaultRight() { return TR{}; }
    static Either Nothing() { return {}; }

    bool IsLeft() const { return _status == Status::Left; }
    bool IsRight() const { return _status == Status::Right; }
    const TL& Left() const { return _left; }
    const TR& Right() const { return _right; }

    // Nothing goes to the right.
    template <class Result>
    Result Match(const std::function<Result(const TL&)>& leftFunc,
                 const std::function<Result(const TR&)>& rightFunc) const {
        // Both functions are checked although one runs, so a missing one fails on every call and
        // not just when its side comes up.
        if (!leftFunc || !rightFunc) {
            throw std::invalid_argument(leftFunc ? "rightFunc" : "leftFunc");
        }
        return IsLeft() ? leftFunc(_left) : rightFunc(_right);
    }

    void DoRight(const std::function<void(const TR&)>& rightAction) const {
        if (!rightAction) {
            throw std::invalid_argument("rightAction");
        }
        // Unlike Match, which hands a default right value to rightFunc when nothing is held, this
        // skips that case.
        if (IsRight()) {
            rightAction(_right);
        }
    }

private:
    enum class Status : unsigned char { Nothing, Left, Right };

    Either() = default;

    TL _left{};
    TR _right{};
    Status _status = Status::Nothing;
};

} // namespace Framework::Utility

} // namespace bb
