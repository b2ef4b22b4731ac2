// The automatic run's steps against a board and a tape that record what was done to them.
#include "app/AutoRun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A route of `rows` stops and a tape whose entries are linked ('L') or not ('-').
class FakeBoard : public AutoRunBoard {
public:
    FakeBoard(int16_t rows, std::string tape) : rows_(rows), tape_(std::move(tape)) {}

    int16_t currentRow() const override { return row; }
    int16_t rowCount() const override { return rows_; }
    bool canStep() const override { return !erased; }
    bool sounding() const override { return speaking; }
    bool tapeHasNext() const override { return tapeReady && pos < static_cast<int>(tape_.size()); }
    void tapeNext() override
    {
        ++pos;
        log += "T" + std::to_string(pos);
        speaking = true;
        if (tape_[static_cast<size_t>(pos - 1)] == 'L')
            dataNext();
    }
    void dataNext() override
    {
        if (row < rows_ && !refuse)
            ++row;
        log += "D" + std::to_string(row) + " ";
    }

    int16_t row = 1;
    int pos = 0;
    bool speaking = false;
    bool erased = false;
    bool tapeReady = true;
    bool refuse = false;
    std::string log;

private:
    int16_t rows_;
    std::string tape_;
};

// Runs the machine as its timer would, letting each announcement end `speechMs` after it
// began, until it ends or `untilMs` passes; returns when each step came.
std::vector<double> drive(AutoRun& run, FakeBoard& b, double speechMs, double untilMs)
{
    std::vector<double> steps;
    double now = 0, spokeAt = 0;
    int16_t row = b.row;
    int pos = b.pos;
    int wait = run.start(now);
    while (wait != AutoRun::kEnded && now < untilMs) {
        if (b.row != row)
            steps.push_back(now);
        if (b.pos != pos)
            spokeAt = now;
        row = b.row;
        pos = b.pos;
        now += wait;
        if (b.speaking && now >= spokeAt + speechMs)
            b.speaking = false;
        wait = run.wake(now);
    }
    if (b.row != row)
        steps.push_back(now);
    return steps;
}

} // namespace

TEST(AutoRun, SpeaksEachEntryAndStepsWithTheLinkedOnesUntilTheLastStop)
{
    FakeBoard b(4, "--L-LL-");
    AutoRun run(b);
    run.setIntervalMs(10000);
    const std::vector<double> steps = drive(run, b, 3000, 1e6);
    // The greetings follow one another once spoken; after the last stop nothing more is spoken.
    EXPECT_EQ(b.log, "T1T2T3D2 T4T5D3 T6D4 ");
    EXPECT_EQ(b.row, 4);
    EXPECT_FALSE(run.running());
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_GE(steps[1] - steps[0], 10000); // the interval, and the unlinked entry in between
    EXPECT_GE(steps[2] - steps[1], 10000);
    EXPECT_LT(steps[2] - steps[1], 10000 + AutoRun::kPollMs);
}

TEST(AutoRun, NextStepWaitsForTheAnnouncementLongerThanTheInterval)
{
    FakeBoard b(3, "LL");
    AutoRun run(b);
    run.setIntervalMs(5000);
    const std::vector<double> steps = drive(run, b, 12000, 1e6);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_GE(steps[1] - steps[0], 12000);
    EXPECT_LT(steps[1] - steps[0], 12000 + 2 * AutoRun::kPollMs);
}

TEST(AutoRun, WithoutTapeOrPastItsEndTheFaresStepAlone)
{
    FakeBoard noTape(3, "");
    AutoRun run(noTape);
    drive(run, noTape, 0, 1e6);
    EXPECT_EQ(noTape.log, "D2 D3 ");

    FakeBoard shortTape(4, "L");
    AutoRun run2(shortTape);
    drive(run2, shortTape, 1000, 1e6);
    EXPECT_EQ(shortTape.log, "T1D2 D3 D4 ");

    FakeBoard unusable(3, "LL");
    unusable.tapeReady = false;
    AutoRun run3(unusable);
    drive(run3, unusable, 0, 1e6);
    EXPECT_EQ(unusable.log, "D2 D3 ");
}

TEST(AutoRun, NothingToRunAtTheLastStopOrWithoutRoute)
{
    FakeBoard last(5, "L");
    last.row = 5;
    AutoRun run(last);
    EXPECT_EQ(run.start(0), AutoRun::kEnded);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(last.log, "");

    FakeBoard none(0, "");
    none.row = 0;
    AutoRun run2(none);
    EXPECT_EQ(run2.start(0), AutoRun::kEnded);
}

TEST(AutoRun, AnErasedBoardHoldsTheRunAndAStopEndsIt)
{
    FakeBoard b(5, "");
    AutoRun run(b);
    run.setIntervalMs(1000);
    run.start(0);
    EXPECT_EQ(b.row, 2);
    b.erased = true;
    EXPECT_EQ(run.wake(1000), AutoRun::kPollMs);
    EXPECT_EQ(run.wake(5000), AutoRun::kPollMs);
    EXPECT_EQ(b.row, 2);
    b.erased = false;
    EXPECT_EQ(run.wake(5100), 1000);
    EXPECT_EQ(b.row, 3);
    run.stop();
    EXPECT_EQ(run.wake(9000), AutoRun::kEnded);
    EXPECT_EQ(b.row, 3);
}

TEST(AutoRun, AStepThatIsRefusedOrTheLastStopReachedMeanwhileEndsTheRun)
{
    FakeBoard b(5, "");
    AutoRun run(b);
    run.start(0);
    b.refuse = true;
    EXPECT_EQ(run.wake(20000), AutoRun::kEnded);
    EXPECT_EQ(b.log, "D2 D2 ");

    // Moved to the last stop by a click on the panel's button meanwhile.
    FakeBoard clicked(5, "");
    AutoRun run2(clicked);
    run2.start(0);
    clicked.row = 5;
    EXPECT_EQ(run2.wake(20000), AutoRun::kEnded);
    EXPECT_EQ(clicked.log, "D2 ");
}
