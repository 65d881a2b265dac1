#pragma once

#include "engine/core/event.h"

/// An event that counts as a step of some operation: a listener that throws is reported as that
/// operation's failure, not under its own name. The other listeners still run.
class ReportingEvent : private Engine::Event<> {
public:
    using Report = void (*)(const std::exception&);

    explicit ReportingEvent(Report report) : report_(report) {}

    void Subscribe(const Engine::Tracked* owner, std::function<void()> call) {
        Event::Subscribe(owner, [report = report_, call = std::move(call)] {
            try {
                call();
            } catch (const std::exception& failure) {
                report(failure);
            }
        });
    }

    using Event::Raise;
    using Event::Unsubscribe;

private:
    Report report_;
};
