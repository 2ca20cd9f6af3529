// A multicast event. Handlers run in subscription order and may change the event while it is
// being raised: subscribe, unsubscribe (themselves or others), clear, or raise it again.
// A handler removed during a raise is not called later in that raise; one added during a raise
// is first called by the next raise.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace rt {

/// Names one subscription. The default token names none; Unsubscribe ignores it.
struct EventToken {
    uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

namespace detail {
// Shared by all events, so a token handed to the wrong event matches nothing there.
inline uint64_t nextEventTokenId = 1;
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Handlers commonly capture the owner of the event, so moving it would leave them pointing
    // at the old place; moving during a raise would be worse.
    Event(Event&&) = delete;
    Event& operator=(Event&&) = delete;

    /// An empty handler is not stored and gets the empty token.
    EventToken Subscribe(Handler handler) {
        if (!handler) return {};
        EventToken token{detail::nextEventTokenId++};
        slots_.push_back(Slot{token.id, std::move(handler)});
        ++live_;
        return token;
    }

    void Unsubscribe(EventToken token) {
        if (!token) return;
        auto it = std::find_if(slots_.begin(), slots_.end(),
                               [&](const Slot& slot) { return slot.id == token.id; });
        if (it == slots_.end()) return;
        --live_;
        if (raising_ > 0) {
            // The handler may be the one running right now: only mark it, it goes when the
            // outermost raise ends.
            it->id = 0;
            hasDead_ = true;
        } else {
            slots_.erase(it);
        }
    }

    bool HasListeners() const { return live_ > 0; }

    void Raise(Args... args) {
        // Slots live in a deque, so subscriptions made by handlers append without moving the
        // handler being called; the count taken here keeps them out of this raise.
        const std::size_t count = slots_.size();
        RaiseScope scope{*this};
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].id != 0) slots_[i].handler(args...);
        }
    }

    void Clear() {
        if (raising_ > 0) {
            for (Slot& slot : slots_) slot.id = 0;
            hasDead_ = !slots_.empty();
        } else {
            slots_.clear();
        }
        live_ = 0;
    }

private:
    struct Slot {
        uint64_t id;
        Handler handler;
    };

    // Ends the raise even when a handler throws, compacting once the outermost one is done.
    struct RaiseScope {
        Event& event;
        explicit RaiseScope(Event& e) : event(e) { ++event.raising_; }
        ~RaiseScope() {
            if (--event.raising_ == 0 && event.hasDead_) event.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    void Compact() {
        std::erase_if(slots_, [](const Slot& slot) { return slot.id == 0; });
        hasDead_ = false;
    }

    std::deque<Slot> slots_;
    std::size_t live_ = 0;
    int raising_ = 0;
    bool hasDead_ = false;
};

}  // namespace rt
