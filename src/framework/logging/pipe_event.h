#pragma once

namespace detail
{
// A manual-reset event that a poll() can wait on: signalled from Set() until
// Reset(), whatever the number of Set() calls in between.
class TPipeEvent
{
public:
    TPipeEvent();
    ~TPipeEvent();
    TPipeEvent(const TPipeEvent&) = delete;
    TPipeEvent& operator=(const TPipeEvent&) = delete;

    void Set();
    void Reset();
    bool IsSet() const;
    int Fd() const { return FFd; }

private:
    int FFd = -1;
};
}  // namespace detail
