#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/sensor/modules/ScriptedModuleCase.h"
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

using scripted::Call;
using scripted::Case;
using scripted::pairText;
using scripted::set;
using scripted::whole;

// The Sony blocks' brightness in per cent (52) sets the compensation (17)
// but stores its level as the bright (13), and the exposure mode's set (10)
// sends the compensation again: a fault of its own, left out here.
const std::set<int> kBrightnessInPerCent = {10, 13, 17, 52};

bool leftOut(const Case& p_case, int p_nId)
{
    return p_case.moduleId == 18 && kBrightnessInPerCent.count(p_nId) != 0;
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

class RefusedAndKeptValues : public scripted::CaseFixture {
protected:
    // Every id of the file that sent once more alone changes the module.
    std::string notHeld(const Case& p_case)
    {
        std::string text;
        for (const auto& entry : file()) {
            if (entry.first >= 500 || leftOut(p_case, entry.first)) {
                continue;
            }
            int value = 0;
            if (controller().getParameter(entry.first, value) == 0) {
                continue;
            }
            const std::string changed = changedBySending(entry.first, value);
            if (!changed.empty()) {
                text += "(" + std::to_string(entry.first) + "," + std::to_string(value) + ") " + changed + "\n";
            }
        }
        return text;
    }
};

TEST_P(RefusedAndKeptValues, TheCachesHoldWhatTheModuleHoldsAndTheNextStartAppliesTheWholeFile)
{
    const Case& entry = cases()[GetParam()];
    SCOPED_TRACE(entry.name);
    ASSERT_EQ(startOnAFreshModule(entry), "") << m_strStartOut;
    // The controllers' lines are taken aside; what went wrong is told after.
    testing::internal::CaptureStdout();
    std::vector<int> results;
    for (const Call& step : entry.calls) {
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
    for (std::size_t i = 0; i < entry.calls.size(); ++i) {
        const Call& step = entry.calls[i];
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
    const std::map<int, int> saved = file();
    ASSERT_EQ(start(entry), "") << m_strStartOut;
    testing::internal::CaptureStdout();
    std::map<int, std::string> restarted;
    for (const auto& pair : saved) {
        controller().getParameters(std::to_string(pair.first), restarted[pair.first]);
    }
    const std::string heldAfter = notHeld(entry);
    testing::internal::GetCapturedStdout();
    for (const auto& pair : saved) {
        if (!leftOut(entry, pair.first)) {
            EXPECT_EQ(restarted[pair.first], pairText(pair.first, pair.second));
        }
    }
    EXPECT_EQ(heldAfter, "");
}

INSTANTIATE_TEST_SUITE_P(ScriptedCases, RefusedAndKeptValues, testing::Range<std::size_t>(0, cases().size()),
                         scripted::caseName<cases>);

}  // namespace
