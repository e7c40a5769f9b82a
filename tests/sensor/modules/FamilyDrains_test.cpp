#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/NoSensorUIController.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "sensor/modules/SummedFrameTool.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/support/Wait.h"

namespace {

// Shortens the drain's time bound while it lives.
class DrainLimit {
public:
    explicit DrainLimit(int p_nMilliseconds)
    {
        SummedFrameTool::setDrainTimeLimit(p_nMilliseconds);
    }
    ~DrainLimit()
    {
        SummedFrameTool::setDrainTimeLimit(0);
    }
};

class NoUIUnderTest : public NoSensorUIController {
public:
    using NoSensorUIController::getDNbody;
};

TEST(FamilyDrains, TheDrainEndsOnAQuietLineAtTheReadCapOrAtTheTimeBound)
{
    EXPECT_EQ(SummedFrameTool::drainTimeLimit(), 2000);
    EXPECT_EQ(SummedFrameTool::kDrainMilliseconds, 2000);
    {
        ScriptedUART* line = new ScriptedUART();
        SafePointer<IUARTController> uart(line);
        line->queueBytes("abc");
        SummedFrameTool::drainLine(uart, 4, 1280, 1);
        ASSERT_EQ(line->reads().size(), 4u);  // three bytes, then the empty read
        EXPECT_EQ(line->reads().back().result, 0);
        EXPECT_EQ(line->reads().back().wait, 1);
        EXPECT_EQ(line->reads().back().length, 1);
    }
    {
        ScriptedUART* line = new ScriptedUART();
        SafePointer<IUARTController> uart(line);
        line->setEndless(true);
        SummedFrameTool::drainLine(uart, 4, 1280, 1);
        EXPECT_EQ(line->reads().size(), 1280u);
    }
    {
        // One byte per 5 ms read: 1280 reads would take 6.4 s.
        DrainLimit limit(100);
        EXPECT_EQ(SummedFrameTool::drainTimeLimit(), 100);
        ScriptedUART* line = new ScriptedUART();
        SafePointer<IUARTController> uart(line);
        line->setTrickle(5);
        const auto start = std::chrono::steady_clock::now();
        SummedFrameTool::drainLine(uart, 4, 1280, 1);
        const double seconds = secondsSince(start);
        EXPECT_GE(seconds, 0.1);
        EXPECT_LT(seconds, 1.0);
        EXPECT_LT(line->reads().size(), 200u);
    }
    EXPECT_EQ(SummedFrameTool::drainTimeLimit(), 2000);
}

// The IT1, ITN, Seawolf and no-UI drains all end at the time bound on a
// line that trickles one byte per read wait.
TEST(FamilyDrains, EveryFamilyDrainIsBoundedInTime)
{
    SensorTestBed bed;
    DrainLimit limit(100);
    IT1SenseController it1;
    ITNSenseController itn;
    SeawolfSenseController seawolf;
    NoUIUnderTest noUI;
    const struct {
        const char* name;
        ISensorController* controller;
        std::function<void()> drain;
    } cases[] = {
        {"IT1", &it1, [&] { it1.recvLeftData(); }},
        {"ITN", &itn, [&] { itn.recvLeftData(); }},
        {"Seawolf", &seawolf, [&] { seawolf.recvLeftData(); }},
        {"no UI", &noUI, [&] { noUI.getDNbody(); }},
    };
    for (const auto& entry : cases) {
        ScriptedUART* line = new ScriptedUART();
        SafePointer<IUARTController> uart(line);
        SafePointer<IGPIO> gpio(new FakeGPIO());
        entry.controller->setOperator(uart, gpio);
        line->setTrickle(5);
        testing::internal::CaptureStdout();
        const auto start = std::chrono::steady_clock::now();
        entry.drain();
        const double seconds = secondsSince(start);
        testing::internal::GetCapturedStdout();
        EXPECT_GE(seconds, 0.1) << entry.name;
        EXPECT_LT(seconds, 1.0) << entry.name;
        EXPECT_GT(line->reads().size(), 5u) << entry.name;
        EXPECT_LT(line->reads().size(), 200u) << entry.name;
    }
}

}  // namespace
