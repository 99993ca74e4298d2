/*
 * Tests MadeOnce, a keyed table whose `get` makes each key's value once with the given maker and
 * hands that value to every caller, threads asking at the same time included. A DescriptionError
 * thrown by the maker is kept and thrown again to later callers of that key, without a second
 * making. `prepare` returns at once while another thread is making the key, and the other thread's
 * value is what stays in the table.
 */
#include "platform/core/DescriptionError.h"
#include "platform/core/MadeOnce.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(MadeOnceTest, ThreadsAskingTogetherShareOneMaking)
{
    MadeOnce<QString> table;
    std::atomic<int> makings = 0;
    const auto make = [&](const QString& key) {
        ++makings;
        // The sleep keeps the making in progress long enough for all eight threads to ask at the
        // same time.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return key + u" made"_s;
    };
    std::vector<std::future<QString>> asked;
    for (int i = 0; i < 8; ++i)
        asked.push_back(std::async(std::launch::async, [&] { return table.get(u"welcome"_s, make); }));
    for (std::future<QString>& answer : asked)
        EXPECT_EQ(answer.get(), u"welcome made"_s);
    // Eight callers, yet the maker ran only once.
    EXPECT_EQ(makings.load(), 1);
    // Another key is made on its own.
    EXPECT_EQ(table.get(u"menu"_s, make), u"menu made"_s);
    EXPECT_EQ(makings.load(), 2);
}

TEST(MadeOnceTest, AFailureReachesEveryoneWhoAsksWithItsMessage)
{
    MadeOnce<int> table;
    int makings = 0;
    const auto make = [&](const QString& key) -> int {
        ++makings;
        throw DescriptionError(u"window %1: no description"_s.arg(key));
    };
    for (int i = 0; i < 2; ++i) {
        try {
            table.get(u"Nowhere"_s, make);
            ADD_FAILURE() << "no failure was passed on";
        } catch (const DescriptionError& e) {
            // Both the first caller and the second one get the maker's message unchanged.
            EXPECT_STREQ(e.what(), "window Nowhere: no description");
        }
    }
    // The second `get` threw the kept failure without calling `make` again.
    EXPECT_EQ(makings, 1);
}

TEST(MadeOnceTest, PreparingWhileAnotherThreadMakesReturnsAtOnce)
{
    MadeOnce<QString> table;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> begun;
    auto maker = std::async(std::launch::async, [&] {
        return table.get(u"npc"_s, [&](const QString&) {
            begun.set_value();
            released.wait();
            return u"the worker's"_s;
        });
    });
    // Waits until the worker is inside its maker, so that `prepare` finds the key already being
    // made.
    begun.get_future().wait();
    bool madeHere = false;
    table.prepare(u"npc"_s, [&](const QString&) {
        madeHere = true;
        return u"this thread's"_s;
    });
    // `prepare` returned before the release, without running its own maker.
    EXPECT_FALSE(madeHere);
    release.set_value();
    EXPECT_EQ(maker.get(), u"the worker's"_s);
    // A later `get` returns the worker's value and never calls the new maker.
    EXPECT_EQ(table.get(u"npc"_s, [](const QString&) { return u"again"_s; }), u"the worker's"_s);
}

} // namespace
