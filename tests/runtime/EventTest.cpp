/*
 * Pins down what an event does when its list of handlers changes, above all while it is being
 * raised. Most tests subscribe named handlers through a shared fixture and compare the calls they
 * log with an expected order. Removal takes effect at once, even for a raise already under way,
 * while a handler added during a raise waits for the next one. Nested raises, a clear in the
 * middle and a handler that throws must all leave the event usable.
 */
#include "runtime/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records which handlers ran, by name, so each test states the expected order in one line.
struct EventFixture : testing::Test {
    rt::Event<int> event;
    std::vector<std::string> calls;

    rt::EventToken Record(std::string name) {
        // The name is copied into the handler, since it is called long after this function has
        // returned. The logged text joins name and argument, so handler a raised with 1 gives a1.
        return event.Subscribe([this, name](int value) { calls.push_back(name + std::to_string(value)); });
    }
};

TEST_F(EventFixture, HandlersRunInSubscriptionOrderWithTheArguments) {
    Record("a");
    Record("b");
    Record("c");
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1", "a2", "b2", "c2"}));
}

TEST_F(EventFixture, TokensAndListenerCount) {
    EXPECT_FALSE(event.HasListeners());
    rt::EventToken a = Record("a");
    rt::EventToken b = Record("b");
    EXPECT_TRUE(a);
    EXPECT_NE(a, b);
    EXPECT_TRUE(event.HasListeners());

    // Unknown, empty, repeated and foreign tokens change nothing.
    rt::Event<int> other;
    rt::EventToken foreign = other.Subscribe([](int) {});
    event.Unsubscribe(rt::EventToken{});
    event.Unsubscribe(foreign);
    event.Unsubscribe(a);
    event.Unsubscribe(a);
    EXPECT_TRUE(event.HasListeners());
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b1"}));

    event.Unsubscribe(b);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_TRUE(other.HasListeners());

    // An empty handler is refused rather than stored to be called.
    EXPECT_FALSE(event.Subscribe(nullptr));
    EXPECT_FALSE(event.HasListeners());
    event.Raise(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventFixture, HandlerUnsubscribingItselfDuringRaise) {
    Record("a");
    // Declared before the handler that captures it by reference, and filled in by the assignment
    // before the first raise, so the handler finds its own token there.
    rt::EventToken self;
    self = event.Subscribe([&](int value) {
        calls.push_back("self" + std::to_string(value));
        event.Unsubscribe(self);
        // Its captures must still be intact after removing itself.
        calls.push_back("after" + std::to_string(value));
    });
    Record("c");
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "self1", "after1", "c1", "a2", "c2"}));
}

TEST_F(EventFixture, HandlerRemovedByAnEarlierOneDoesNotRun) {
    // Still empty when the remover is subscribed. The remover has to come first in the order, so
    // the token is filled in afterwards and read only during the raise.
    rt::EventToken later;
    event.Subscribe([&](int) {
        calls.push_back("remover");
        event.Unsubscribe(later);
    });
    later = Record("later");
    Record("last");
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "last1"}));
    EXPECT_TRUE(event.HasListeners());
}

TEST_F(EventFixture, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    bool added = false;
    event.Subscribe([&](int) {
        calls.push_back("adder");
        // Without this guard the second raise would add another batch, and each later raise would
        // do the same.
        if (added) return;
        added = true;
        // Enough subscriptions to force the storage to grow while the adder runs.
        for (int i = 0; i < 64; ++i) event.Subscribe([](int) {});
        Record("new");
    });
    Record("old");
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "old1"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "old2", "new2"}));
}

TEST_F(EventFixture, ReentrantRaiseWithRemovalInside) {
    rt::EventToken victim;
    event.Subscribe([&](int value) {
        calls.push_back("outer" + std::to_string(value));
        // The inner raise removes the victim, so this outer raise must skip it too.
        if (value == 1) event.Raise(2);
    });
    event.Subscribe([&](int value) {
        calls.push_back("remover" + std::to_string(value));
        if (value == 2) event.Unsubscribe(victim);
    });
    victim = Record("victim");
    Record("tail");
    event.Raise(1);
    // Raising 1 logs outer1 and then starts the inner raise of 2, which runs to its end: outer2,
    // remover2, tail2. Only then does the outer raise go on with remover1 and tail1. The victim
    // appears in neither, although the outer raise had begun while it was still subscribed.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "outer2", "remover2", "tail2", "remover1", "tail1"}));

    calls.clear();
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer3", "remover3", "tail3"}));
}

TEST_F(EventFixture, ClearDuringRaiseStopsTheRestAndLeavesTheEventUsable) {
    Record("a");
    event.Subscribe([&](int) {
        event.Clear();
        EXPECT_FALSE(event.HasListeners());
        Record("added");  // subscribed after the clear: kept, but not run by this raise
    });
    Record("c");
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    EXPECT_TRUE(event.HasListeners());

    event.Raise(2);
    // The handler that called Clear removed itself as well, so the second raise runs only the one
    // added after the clear.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "added2"}));
    event.Clear();
    EXPECT_FALSE(event.HasListeners());
}

TEST_F(EventFixture, ThrowingHandlerDoesNotLeaveTheEventRaising) {
    rt::EventToken thrower = event.Subscribe([&](int value) {
        if (value == 1) {
            event.Unsubscribe(thrower);
            throw std::runtime_error("handler failed");
        }
    });
    rt::EventToken b = Record("b");
    // The exception passes through Raise to the caller and cuts the round short, so b does not
    // run. The event must still end its raising state on the way out, or later removals would go
    // on being treated as if a raise were active.
    EXPECT_THROW(event.Raise(1), std::runtime_error);

    // Outside any raise removal is immediate again, and the marked handler is gone.
    event.Unsubscribe(b);
    EXPECT_FALSE(event.HasListeners());
    event.Raise(2);
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, SupportsReferenceAndMultipleArguments) {
    rt::Event<int&, const std::string&> event;
    event.Subscribe([](int& total, const std::string& text) { total += static_cast<int>(text.size()); });
    event.Subscribe([](int& total, const std::string&) { total *= 2; });
    int total = 1;
    event.Raise(total, "abc");
    // 1 plus the three letters is 4, doubled is 8. In the opposite order the result would be 5, so
    // the total also proves the order and that both handlers share one variable.
    EXPECT_EQ(total, 8);
}

}  // namespace
