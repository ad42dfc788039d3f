/*
 * Checks the hand-over of calls from a working thread to the thread that owns the display. Beside
 * takes the work and something to do meanwhile, and calls given to Run are served on the caller's
 * thread until the work ends. The cases then go through the ways in which either side can fail,
 * where an exception must come out and no thread may be left waiting.
 */
#include "platform/display_thread.h"

#include <atomic>
#include <stdexcept>

#include <gtest/gtest.h>

namespace coilrun {
namespace {

using namespace std::chrono_literals;

TEST(DisplayThreadTest, WhatTheWorkHandsOverRunsHereOnceMeanwhileIsDone) {
    DisplayThread display;
    bool opened = false;
    std::thread::id ranOn;
    display.Beside(
        [&] {
            display.Run([&] {
                ranOn = std::this_thread::get_id();
                EXPECT_TRUE(opened);
            });
        },
        [&] {
            // Gives the work time to hand its call over first, so that serving it too early would
            // find the flag still false.
            std::this_thread::sleep_for(20ms);
            opened = true;
        });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(DisplayThreadTest, EveryFailureEndsInTheCallerAndNothingWaitsForEver) {
    // Captures the pointer alone, which is enough for the string literals passed here.
    const auto fail = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    const auto handOver = [](DisplayThread& display) { return [&display] { display.Run([] {}); }; };
    // Turns the outcome into text, with "none" for an action that returns normally, so a lost
    // failure shows up as a mismatch.
    const auto failureOf = [](const std::function<void()>& action) -> std::string {
        try {
            action();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "none";
    };
    struct Case {
        const char* name;
        std::function<void(DisplayThread&)> run;
        const char* failure;
    };
    // When both sides fail, the work's failure is the one reported. When the call could not be
    // served because meanwhile failed, the work gets that same failure instead of waiting for a
    // turn that never comes.
    const Case cases[] = {
        {"work fails", [&](DisplayThread& display) { display.Beside(fail("work"), [] {}); }, "work"},
        {"both fail", [&](DisplayThread& display) { display.Beside(fail("work"), fail("window")); }, "work"},
        {"what is handed over fails as meanwhile did",
         [&](DisplayThread& display) { display.Beside(handOver(display), fail("window")); }, "window"},
        {"a call fails",
         [&](DisplayThread& display) { display.Beside([&] { display.Run(fail("call")); }, [] {}); }, "call"},
        {"nobody serves",
         [&](DisplayThread& display) {
             std::exception_ptr failure;
             // An exception that left a std::thread would end the program, so it is carried out by
             // pointer and thrown again after the join.
             std::thread([&] {
                 try {
                     handOver(display)();
                 } catch (...) {
                     failure = std::current_exception();
                 }
             }).join();
             if (failure) std::rethrow_exception(failure);
         },
         "The display was used from a thread of its own"},
        {"a call that waits for the slot as the work ends",
         [&](DisplayThread& display) {
             // While the first call is being served, a second thread asks for the slot and has to
             // wait. The work then ends, so nobody will serve that second call, and it must be
             // woken and refused.
             std::atomic<bool> served = false;
             std::atomic<bool> workEnds = false;
             std::exception_ptr failure;
             std::thread first;
             std::thread late;
             display.Beside(
                 [&] {
                     // Another thread hands over, so that the work can end while its call is served.
                     first = std::thread([&] {
                         display.Run([&] {
                             late = std::thread([&] {
                                 try {
                                     handOver(display)();
                                 } catch (...) {
                                     failure = std::current_exception();
                                 }
                             });
                             // Time for the late thread to get as far as waiting. Only then is the
                             // work allowed to end.
                             std::this_thread::sleep_for(20ms);
                             served = true;
                             while (!workEnds) std::this_thread::yield();
                             // Keeps the slot taken until the work has returned, so the late call
                             // is still waiting at that moment.
                             std::this_thread::sleep_for(50ms);
                         });
                     });
                     while (!served) std::this_thread::yield();
                     workEnds = true;
                 },
                 [] {});
             // The first thread returns once its call was served, and that call started the late
             // one, so both can be joined here. The failure may be read only after the second
             // join.
             first.join();
             late.join();
             if (failure) std::rethrow_exception(failure);
         },
         "The display was used from a thread of its own"},
    };
    for (const Case& tried : cases) {
        // A new display for each case, so that none inherits the ended state of the one before.
        DisplayThread display;
        EXPECT_EQ(failureOf([&] { tried.run(display); }), tried.failure) << tried.name;
    }
}

}  // namespace
}  // namespace coilrun
