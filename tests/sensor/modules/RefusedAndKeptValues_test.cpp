#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Scripted cases on the real controllers and their module emulators: a
// value out of range while its gate is closed, a value kept by rule, a
// whole set that a pair of it refuses. After each: what the set answers,
// what both reads answer, that the module holds every id as the cache says
// (sent once more alone, nothing changes), and that the next start applies
// the whole saved file.
namespace {

const std::string kScheme = "/mnt/mtd/code/config_file/sensor0.cfg";

struct Step {
    // A single set of (id, value), or a whole set of the text.
    int id;
    int value;
    std::string whole;
    int result;
};

struct Case {
    const char* name;
    int moduleId;
    std::function<EmulatedLink*()> link;
    std::string detail;
    std::string parameters;
    std::vector<Step> steps;
    // What both reads answer afterwards for these ids.
    std::map<int, int> cached;
};

// The Sony blocks' brightness in per cent (52) sets the compensation (17)
// but stores its level as the bright (13), and the exposure mode's set (10)
// sends the compensation again: a fault of its own, left out here.
const std::set<int> kBrightnessInPerCent = {10, 13, 17, 52};

bool leftOut(const Case& p_case, int p_nId)
{
    return p_case.moduleId == 18 && kBrightnessInPerCent.count(p_nId) != 0;
}

std::string pairText(int p_nId, int p_nValue)
{
    return "(" + std::to_string(p_nId) + "," + std::to_string(p_nValue) + ")";
}

Step set(int p_nId, int p_nValue, int p_nResult)
{
    return {p_nId, p_nValue, std::string(), p_nResult};
}

Step whole(const std::string& p_strText, int p_nResult)
{
    return {0, 0, p_strText, p_nResult};
}

const std::vector<Case>& cases()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string serial = "RS485=9600,8,1,0";
    static const std::vector<Case> list = {
        // Out of range while the exposure mode keeps the shutter back: refused.
        {"CH3310 shutter out of range in automatic exposure", 18, [] { return sonyBlock(0x11); }, rs485, serial,
         {set(10, 0, 1), set(11, 4, 1), set(11, 99, 0), set(10, 1, 1)}, {{10, 1}, {11, 4}}},
        {"CH3310 iris out of range in automatic exposure", 18, [] { return sonyBlock(0x11); }, rs485, serial,
         {set(10, 0, 1), set(12, 99, 0), set(16, 7, 0), set(22, 5, 0), set(10, 3, 1)}, {{10, 3}}},
        {"CMD7300 shutter and iris out of range in automatic exposure", 21, [] { return new ViscaEmulatedLink(); },
         rs485 + ";generation=3", serial, {set(0, 0, 1), set(7, 99, 0), set(5, 99, 0), set(0, 1, 1), set(0, 2, 1)},
         {{0, 2}}},
        {"CMD7200 fixed shutter out of range in automatic shutter", 22, [] { return asciiModule(); }, rs485, serial,
         {set(5, 0, 1), set(6, 99, 0), set(5, 1, 1)}, {{5, 1}}},
        {"Hitach fixed shutter out of range outside camera mode 4", 7, [] { return new HitachiAsciiEmulatedLink(); },
         rs485, serial, {set(6, 0, 1), set(10, 256, 0), set(9, 7, 0), set(6, 4, 1)}, {{6, 4}}},
        // The exposure mode's own set sends what it keeps back.
        {"CH3310 manual exposure by one set sends shutter, iris and gain", 18, [] { return sonyBlock(0x11); },
         rs485, serial, {set(10, 0, 1), set(11, 6, 1), set(12, 9, 1), set(14, 3, 1), set(10, 1, 1)},
         {{10, 1}, {11, 6}, {12, 9}, {14, 3}}},
        // ITN: the shutter limits are kept under a fixed shutter, as the
        // fixed shutter is under the automatic mode.
        {"ITN fixed shutter, then its limits", 15, [] { return new ITNEmulatedLink(); },
         "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", {set(6, 1, 1), set(8, 2, 1), set(9, 4, 1)},
         {{6, 1}, {8, 2}, {9, 4}}},
        // A refused whole set leaves no value of it behind.
        {"CH3310 whole set refused at its first pair", 18, [] { return sonyBlock(0x11); }, rs485, serial,
         {set(19, 1, 1), set(20, 3, 1), set(21, 4, 1), whole("(20,99)(21,9)", -20), set(20, 5, 1), set(21, 4, 1)},
         {{20, 5}, {21, 4}}},
        {"CH3310 whole set refused at its second pair", 18, [] { return sonyBlock(0x11); }, rs485, serial,
         {set(19, 1, 1), set(20, 3, 1), set(21, 4, 1), whole("(20,5)(21,99)", -21)}, {{20, 5}, {21, 4}}},
    };
    return list;
}

class RefusedAndKeptValues : public testing::TestWithParam<std::size_t> {
protected:
    // The start as the host makes it: the core's init, the family's
    // threads stopped, the switch to scheme 0.
    std::string start(const Case& p_case)
    {
        m_pController.reset();
        m_pController.reset(new SafePointer<ISensorController>());
        testing::internal::CaptureStdout();
        const int init =
            bringUpFamily(p_case.moduleId, p_case.detail, p_case.parameters, m_rig, *m_pEmulator, *m_pController);
        stopFamilyThreads(controller(), true);
        controller().setParamMode(0);
        const int switched = init == 1 ? controller().switchScheme(0) : 0;
        m_strStartOut = testing::internal::GetCapturedStdout();
        if (init != 1) {
            return "init answered " + std::to_string(init);
        }
        return switched == 1 ? std::string() : "the switch to the scheme answered 0";
    }

    ISensorController& controller() { return **m_pController; }

    // Every id of the file that sent once more alone changes the module.
    std::string notHeld(const Case& p_case)
    {
        std::string text;
        for (const auto& entry : parameterValues(m_rig.bed.read(kScheme))) {
            if (entry.first >= 500 || leftOut(p_case, entry.first)) {
                continue;
            }
            int value = 0;
            if (controller().getParameter(entry.first, value) == 0) {
                continue;
            }
            const auto before = moduleState(*m_pEmulator);
            controller().setParameterToSensor(entry.first, value);
            const std::string changed = changes(before, moduleState(*m_pEmulator));
            if (!changed.empty()) {
                text += "(" + std::to_string(entry.first) + "," + std::to_string(value) + ") " + changed + "\n";
            }
        }
        return text;
    }

    SerialModuleRig m_rig;
    std::unique_ptr<ModuleEmulator> m_pEmulator;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
    std::string m_strStartOut;
};

TEST_P(RefusedAndKeptValues, TheCachesHoldWhatTheModuleHoldsAndTheNextStartAppliesTheWholeFile)
{
    const Case& entry = cases()[GetParam()];
    SCOPED_TRACE(entry.name);
    m_pEmulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(entry.link())));
    ASSERT_EQ(start(entry), "") << m_strStartOut;
    // The controllers' lines are taken aside; what went wrong is told after.
    testing::internal::CaptureStdout();
    std::vector<int> results;
    for (const Step& step : entry.steps) {
        results.push_back(step.whole.empty() ? controller().setParameter(step.id, step.value)
                                             : controller().setParameters(step.whole));
    }
    std::map<int, std::pair<int, std::string> > reads;
    for (const auto& expected : entry.cached) {
        int single = -1;
        controller().getParameter(expected.first, single);
        controller().getParameters(std::to_string(expected.first), reads[expected.first].second);
        reads[expected.first].first = single;
    }
    const std::string heldBefore = notHeld(entry);
    const int flushed = controller().flush();
    testing::internal::GetCapturedStdout();
    for (std::size_t i = 0; i < entry.steps.size(); ++i) {
        const Step& step = entry.steps[i];
        EXPECT_EQ(results[i], step.result) << (step.whole.empty() ? pairText(step.id, step.value) : step.whole);
    }
    for (const auto& expected : entry.cached) {
        EXPECT_EQ(reads[expected.first].first, expected.second) << expected.first;
        EXPECT_EQ(reads[expected.first].second, pairText(expected.first, expected.second));
    }
    EXPECT_EQ(heldBefore, "");
    EXPECT_EQ(flushed, 0);

    // The next start takes every pair of the file, and leaves the module
    // holding what the cache says.
    const std::map<int, int> file = parameterValues(m_rig.bed.read(kScheme));
    ASSERT_EQ(start(entry), "") << m_strStartOut;
    testing::internal::CaptureStdout();
    std::map<int, std::string> restarted;
    for (const auto& pair : file) {
        controller().getParameters(std::to_string(pair.first), restarted[pair.first]);
    }
    const std::string heldAfter = notHeld(entry);
    testing::internal::GetCapturedStdout();
    for (const auto& pair : file) {
        if (!leftOut(entry, pair.first)) {
            EXPECT_EQ(restarted[pair.first], pairText(pair.first, pair.second));
        }
    }
    EXPECT_EQ(heldAfter, "");
}

std::string caseName(const testing::TestParamInfo<std::size_t>& p_info)
{
    std::string name = cases()[p_info.param].name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(ScriptedCases, RefusedAndKeptValues, testing::Range<std::size_t>(0, cases().size()),
                         caseName);

}  // namespace
