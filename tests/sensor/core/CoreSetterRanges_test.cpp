#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sensorhost/DriverCallLog.h"
#include "platform/sensorhost/FakeGPIO.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

// The ids a family's map hands to the core's setters (as the image
// pipeline's controller numbers them).
const int kDayNightMode = 10;
const int kTNFLevel = 37;
const int kSwitchDelay = 57;
const int kDTNHour = 58;
const int kDTNMinute = 59;
const int kNTDHour = 60;
const int kNTDMinute = 61;
const int kTNFMode = 62;

const char* const kSchemeFile = "/mnt/mtd/code/config_file/sensor0.cfg";

// A controller whose map sends those ids to the core's setters and reads
// them from the core's getters, the other ids to the scripted module.
class CoreSetterController : public TestSenseController {
public:
    CoreSetterController()
    {
        addIds(1, kDayNightMode, kDayNightMode);
        addIds(1, kTNFLevel, kTNFLevel);
        addIds(1, kSwitchDelay, kTNFMode);
        m_nParamMode = 0;
    }
    ~CoreSetterController() noexcept(false) override { stopControllerThreads(); }

    int setParameterToSensor(int p_nId, int p_nValue) override
    {
        switch (p_nId) {
        case kDayNightMode: return setDayNightMode(p_nValue);
        case kTNFLevel: return setTNF(p_nValue);
        case kSwitchDelay: return setDNSwitchDelay(p_nValue);
        case kDTNHour: return setDTNTime_H(p_nValue);
        case kDTNMinute: return setDTNTime_M(p_nValue);
        case kNTDHour: return setNTDTime_H(p_nValue);
        case kNTDMinute: return setNTDTime_M(p_nValue);
        case kTNFMode: return setTNFMode(p_nValue);
        default: return TestSenseController::setParameterToSensor(p_nId, p_nValue);
        }
    }

    int getParameterFromSensor(int p_nId, int& p_nValue) override
    {
        switch (p_nId) {
        case kDayNightMode: return getDayNightMode(p_nValue);
        case kTNFLevel: return getTNF(p_nValue);
        case kSwitchDelay: return getDNSwitchDelay(p_nValue);
        case kDTNHour: return getDTNTime_H(p_nValue);
        case kDTNMinute: return getDTNTime_M(p_nValue);
        case kNTDHour: return getNTDTime_H(p_nValue);
        case kNTDMinute: return getNTDTime_M(p_nValue);
        case kTNFMode: return getTNFMode(p_nValue);
        default: return TestSenseController::getParameterFromSensor(p_nId, p_nValue);
        }
    }
};

// What the controller and the filter's driver hold for those settings.
struct Held {
    int mode = 0;
    int picture = 0;  // the day/night state the last pass left
    int delay = 0;
    int dtn = 0;
    int ntd = 0;
    int tnfMode = 0;
    int tnfLevel = 0;
    long work = -1;  // the driver's filter work mode (-1: never set)
    long a0 = -1;    // the driver's A0 (-1: never set)

    bool operator==(const Held& p_other) const
    {
        return mode == p_other.mode && picture == p_other.picture && delay == p_other.delay && dtn == p_other.dtn &&
               ntd == p_other.ntd && tnfMode == p_other.tnfMode && tnfLevel == p_other.tnfLevel &&
               work == p_other.work && a0 == p_other.a0;
    }
};

std::ostream& operator<<(std::ostream& p_out, const Held& p_held)
{
    return p_out << "{mode " << p_held.mode << ", picture " << p_held.picture << ", delay " << p_held.delay
                 << ", DTN " << p_held.dtn << ", NTD " << p_held.ntd << ", TNF mode " << p_held.tnfMode
                 << ", TNF level " << p_held.tnfLevel << ", driver work " << p_held.work << ", A0 " << p_held.a0 << "}";
}

// The filter's driver as the calls since the last look leave it.
class FilterDriver {
public:
    // Takes the calls made since the last look; answers how many reached
    // the filter.
    int look()
    {
        int filterCalls = 0;
        for (const DriverCallLog::Call& call : DriverCallLog::calls()) {
            if (call.name.rfind("DRV_SetKTNF", 0) != 0) {
                continue;
            }
            ++filterCalls;
            if (call.name == "DRV_SetKTNFWorkMode") {
                m_nWork = call.arguments.at(0);
            } else if (call.name == "DRV_SetKTNF_TNF_A0") {
                m_nA0 = call.arguments.at(0);
                EXPECT_GE(m_nA0, 0) << "an A0 the filter does not take";
                EXPECT_LE(m_nA0, 255) << "an A0 the filter does not take";
            }
        }
        DriverCallLog::clear();
        return filterCalls;
    }

    Held held(const TestSenseController& p_controller) const
    {
        Held held;
        held.mode = p_controller.m_nDayNightMode;
        held.picture = p_controller.m_nDNState;
        held.delay = p_controller.m_nDNSwitchDelay;
        held.dtn = p_controller.m_nDTNTime;
        held.ntd = p_controller.m_nNTDTime;
        held.tnfMode = p_controller.m_nTNFMode;
        held.tnfLevel = p_controller.m_nTNFLevel;
        held.work = m_nWork;
        // The A0 counts while the filter is on.
        held.a0 = m_nWork == 1 ? m_nA0 : -1;
        return held;
    }

private:
    long m_nWork = -1;
    long m_nA0 = -1;
};

struct Call {
    int id;
    int value;
    int answer;
};

struct Case {
    const char* name;
    std::vector<Call> calls;
};

std::string describe(const Case& p_case)
{
    std::ostringstream text;
    text << p_case.name << ":";
    for (const Call& call : p_case.calls) {
        text << " (" << call.id << "," << call.value << ")->" << call.answer;
    }
    return text.str();
}

class CoreSetterRangesTest : public ::testing::Test {
protected:
    CoreSetterRangesTest() : m_gpio(new FakeGPIO()), m_uart(new ScriptedUART()) {}
    ~CoreSetterRangesTest() noexcept override {}

    // A start: init, then the switch to the scheme in force that the
    // controller thread's first pass makes.
    void start(CoreSetterController& p_controller)
    {
        p_controller.setOperator(m_uart, m_gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        ASSERT_EQ(p_controller.init(0, module, VideoResolution()), 1);
        p_controller.stopControllerThreads();
        ASSERT_EQ(p_controller.switchScheme(0), 1);
        p_controller.DNSwitchHandle();
        testing::internal::GetCapturedStdout();
    }

    // The cases of a group one after the other on one module (a start costs
    // the controller thread's stop): each case's sets, a flush and the saved
    // scheme applied again on the same controller; after a sequence and at
    // the group's end a restart (a new controller on the same driver), which
    // then takes the next case; at the group's end also a start of a new
    // controller on a freshly powered driver.
    void run(const std::vector<Case>& p_cases)
    {
        SensorTestBed bed;
        FilterDriver driver;
        std::unique_ptr<CoreSetterController> controller(new CoreSetterController());
        start(*controller);
        driver.look();
        for (std::size_t i = 0; i < p_cases.size(); ++i) {
            const Case& entry = p_cases[i];
            SCOPED_TRACE(describe(entry));
            const std::string savedBefore = bed.read(kSchemeFile);
            bool anyTaken = false;
            for (const Call& call : entry.calls) {
                SCOPED_TRACE("(" + std::to_string(call.id) + "," + std::to_string(call.value) + ")");
                const Held before = driver.held(*controller);
                int cachedBefore = 0;
                ASSERT_EQ(controller->getParameter(call.id, cachedBefore), 1);
                testing::internal::CaptureStdout();
                const int answer = controller->setParameter(call.id, call.value);
                controller->DNSwitchHandle();
                testing::internal::GetCapturedStdout();
                EXPECT_EQ(answer, call.answer);
                int cached = 0;
                ASSERT_EQ(controller->getParameter(call.id, cached), 1);
                if (call.answer == 0) {
                    // Refused before anything was sent or stored.
                    EXPECT_EQ(driver.look(), 0);
                    EXPECT_EQ(driver.held(*controller), before);
                    EXPECT_EQ(cached, cachedBefore);
                } else {
                    anyTaken = true;
                    driver.look();
                    EXPECT_EQ(cached, call.value);
                }
            }
            testing::internal::CaptureStdout();
            const int flushed = controller->flush();
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(flushed, 0);
            if (!anyTaken) {
                EXPECT_EQ(bed.read(kSchemeFile), savedBefore);
            }
            const Held set = driver.held(*controller);

            testing::internal::CaptureStdout();
            const int switched = controller->switchScheme(0);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(switched, 1);
            driver.look();
            EXPECT_EQ(driver.held(*controller), set) << "after the saved scheme applied again";

            if (entry.calls.size() > 1 || i + 1 == p_cases.size()) {
                // A restart on the same module changes nothing.
                controller.reset();
                controller.reset(new CoreSetterController());
                start(*controller);
                driver.look();
                EXPECT_EQ(driver.held(*controller), set) << "after a restart on the same module";
            }
        }

        // A start on a freshly powered driver leaves it and the controller
        // holding the saved file.
        const Held set = driver.held(*controller);
        FilterDriver freshDriver;
        CoreSetterController fresh;
        start(fresh);
        freshDriver.look();
        EXPECT_EQ(freshDriver.held(fresh), set) << "after a start on a freshly powered module";
    }

    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
};

struct Group {
    const char* name;
    std::vector<Case> cases;
};

// Single sets at each edge of the ranges and just outside; sequences where
// a value outside would leave the controller holding another time than the
// cache (the minute's carry into the hour, a negative part taking the other
// with it). After the start the times are 18:00 and 06:00.
const Group kGroups[] = {
    {"day/night mode", {
        {"day/night mode below", {{kDayNightMode, -1, 0}}},
        {"day/night mode automatic", {{kDayNightMode, 0, 1}}},
        {"day/night mode day", {{kDayNightMode, 1, 1}}},
        {"day/night mode by time", {{kDayNightMode, 3, 1}}},
        {"day/night mode in the module", {{kDayNightMode, 4, 1}}},
        {"day/night mode above", {{kDayNightMode, 5, 0}}},
        {"day/night mode far above", {{kDayNightMode, INT_MAX, 0}}},
        {"day/night mode out of range after night", {{kDayNightMode, 2, 1}, {kDayNightMode, 7, 0}}},
    }},
    {"noise filter", {
        {"noise-filter level below", {{kTNFLevel, -1, 0}}},
        {"noise-filter level off", {{kTNFLevel, 0, 1}}},
        {"noise-filter level lowest", {{kTNFLevel, 1, 1}}},
        {"noise-filter level highest", {{kTNFLevel, 100, 1}}},
        {"noise-filter level above", {{kTNFLevel, 101, 0}}},
        {"noise-filter level far above", {{kTNFLevel, 200, 0}}},
        {"noise-filter level lowest int", {{kTNFLevel, INT_MIN, 0}}},
        {"noise-filter level above, then driven by the mode",
         {{kTNFLevel, 20, 1}, {kTNFLevel, 150, 0}, {kTNFMode, 2, 1}}},

        // The filter mode takes any value: every mode but 1 and 2 hands the
        // filter to the ISP table, as 0 does.
        {"noise-filter mode below", {{kTNFMode, -1, 1}}},
        {"noise-filter mode table", {{kTNFMode, 0, 1}}},
        {"noise-filter mode off", {{kTNFMode, 1, 1}}},
        {"noise-filter mode at the level", {{kTNFLevel, 70, 1}, {kTNFMode, 2, 1}}},
        {"noise-filter mode above", {{kTNFMode, 3, 1}}},
        {"noise-filter level off at the end", {{kTNFMode, 2, 1}, {kTNFLevel, 0, 1}}},
    }},
    {"switch delay", {
        // The switch delay takes any number of seconds: it is only kept.
        {"switch delay negative", {{kSwitchDelay, -5, 1}}},
        {"switch delay none", {{kSwitchDelay, 0, 1}}},
        {"switch delay a day", {{kSwitchDelay, 86400, 1}}},
    }},
    {"day-to-night time", {
        {"day-to-night hour below", {{kDTNHour, -1, 0}}},
        {"day-to-night hour midnight", {{kDTNHour, 0, 1}}},
        {"day-to-night hour last", {{kDTNHour, 23, 1}}},
        {"day-to-night hour end of day", {{kDTNHour, 24, 1}}},
        {"day-to-night hour above", {{kDTNHour, 25, 0}}},
        {"day-to-night minute below", {{kDTNMinute, -1, 0}}},
        {"day-to-night minute first", {{kDTNMinute, 0, 1}}},
        {"day-to-night minute last", {{kDTNMinute, 5, 1}}},
        {"day-to-night minute above", {{kDTNMinute, 6, 0}}},
        {"day-to-night minute carrying", {{kDTNMinute, 10, 0}, {kDTNHour, 17, 1}}},
        {"day-to-night negative hour", {{kDTNMinute, 3, 1}, {kDTNHour, -1, 0}, {kDTNHour, 5, 1}}},
        {"day-to-night hour and minute", {{kDTNHour, 20, 1}, {kDTNMinute, 4, 1}, {kDTNHour, 21, 1}}},
    }},
    {"night-to-day time", {
        {"night-to-day hour below", {{kNTDHour, -1, 0}}},
        {"night-to-day hour midnight", {{kNTDHour, 0, 1}}},
        {"night-to-day hour end of day", {{kNTDHour, 24, 1}}},
        {"night-to-day hour above", {{kNTDHour, 25, 0}}},
        {"night-to-day minute below", {{kNTDMinute, -1, 0}}},
        {"night-to-day minute last", {{kNTDMinute, 5, 1}}},
        {"night-to-day minute above", {{kNTDMinute, 6, 0}}},
        {"night-to-day minute carrying", {{kNTDMinute, 12, 0}, {kNTDHour, 7, 1}}},
        {"night-to-day negative minute", {{kNTDMinute, -3, 0}, {kNTDHour, 5, 1}}},
        {"night-to-day negative hour", {{kNTDMinute, 3, 1}, {kNTDHour, -1, 0}, {kNTDHour, 7, 1}}},
    }},
};

TEST_F(CoreSetterRangesTest, EachValueIsTakenWithinItsRangeAndKeptThroughRestarts)
{
    for (const Group& group : kGroups) {
        SCOPED_TRACE(group.name);
        run(group.cases);
    }
}

// The times held are the hour and minute the cache holds, at each edge.
TEST_F(CoreSetterRangesTest, SwitchTimesHeldAreTheHourAndMinuteSet)
{
    SensorTestBed bed;
    CoreSetterController controller;
    start(controller);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.setParameter(kDTNHour, 24), 1);
    EXPECT_EQ(controller.setParameter(kDTNMinute, 5), 1);
    EXPECT_EQ(controller.setParameter(kNTDHour, 0), 1);
    EXPECT_EQ(controller.setParameter(kNTDMinute, 0), 1);
    EXPECT_EQ(controller.setParameter(kNTDMinute, 6), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(controller.m_nDTNTime, 2450);
    EXPECT_EQ(controller.m_nNTDTime, 0);
    EXPECT_NE(bed.errorLog().find("setNTDTime_M(6) out of range"), std::string::npos);
}

}  // namespace
