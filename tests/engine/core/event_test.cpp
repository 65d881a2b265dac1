/*
 * Checks what an event does when its listeners change while it is being raised. Listeners
 * subscribe, unsubscribe, throw or destroy things from inside their own call, and the order or sum
 * they leave behind shows who was reached.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"

using namespace Engine;

namespace {

TEST(Events, ARaiseReachesThoseSubscribedWhenItBeganInOrder) {
    Event<> event;
    const Tracked first, second, late;
    std::string heard;
    event.Subscribe(&first, [&] {
        heard += "1";
        event.Unsubscribe(&first);
        event.Unsubscribe(&second);
        event.Subscribe(&late, [&] { heard += "3"; });
    });
    event.Subscribe(&second, [&] { heard += "2"; });

    // The second listener is still called though just unsubscribed, and the late one waits for the
    // next raise.
    event.Raise();
    EXPECT_EQ(heard, "12");
    event.Raise();
    EXPECT_EQ(heard, "123");
}

TEST(Events, EitherSideMayDieInMidCallAndAFailureCostsOneListener) {
    const LogRecorder log;
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Tracked>();
    const Tracked survivor;
    int sum = 0;
    event->Subscribe(doomed.get(), [&](int) {
        // The second listener has the same owner, now gone, so its 100 is not added. The survivor
        // still receives 7 after the event itself is destroyed.
        doomed.reset();
        event.reset();
    });
    event->Subscribe(doomed.get(), [&](int) { sum += 100; });
    event->Subscribe(&survivor, [](int) { throw std::runtime_error("oops"); });
    event->Subscribe(&survivor, [&](int value) { sum += value; });

    event->Raise(7);
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(log.Count("oops"), 1);
}

}  // namespace
