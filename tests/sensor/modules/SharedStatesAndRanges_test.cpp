#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/sensor/modules/ScriptedModuleCase.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Scripted cases on the real controllers and their module emulators: two ids
// that write one module state, values out of their range (in a state whose
// gate would keep them or not), the levels in per cent and the factory file.
// After the calls: what each answered (a refused one changed nothing in the
// module), what both reads answer, what the module holds; then a flush, a
// restart on the same module (nothing changes) and a start on a freshly
// powered module with the same files (it holds every value of the file).
namespace {

using scripted::Call;
using scripted::Case;
using scripted::kScheme;
using scripted::pairText;
using scripted::read;
using scripted::set;
using scripted::whole;

// The picture switch of the VISCA and Sony blocks (the automatic IR cut
// 51, the IR cut filter 01): the day/night switch writes it at its own time,
// a start's first pass included.
std::map<std::string, std::string> beside(std::map<std::string, std::string> p_state)
{
    for (auto entry = p_state.begin(); entry != p_state.end();) {
        const bool own = entry->first.compare(0, 11, "command 51/") == 0 || entry->first.compare(0, 11, "command 01/") == 0;
        entry = own ? p_state.erase(entry) : std::next(entry);
    }
    return p_state;
}

struct Sony {
    const char* name;
    int moduleId;
    int model;
    int brightness;  // the compensation (17) in per cent
    int brightTop;   // top of the bright (13), whose per cent is 50
    int bright;      // the bright of the factory file
};

const Sony kSony[] = {
    {"CH3310", 18, 0x11, 52, 29, 21}, {"EH4300", 11, 0x08, 56, 27, 15}, {"CV7500", 19, 0x11, 58, 27, 15}};

// The per cent that the id in per cent answers for a level, worked out
// here: the smallest whose set gives the level back.
int percentFor(int p_nLevel, int p_nTop)
{
    for (int percent = 0; percent <= 100; ++percent) {
        if (percent * p_nTop / 100 == p_nLevel) {
            return percent;
        }
    }
    return -1;
}

std::vector<Case> sonyCases()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string line = "RS485=9600,8,1,0";
    std::vector<Case> list;
    for (const Sony& block : kSony) {
        const int model = block.model;
        const auto link = [model] { return sonyBlock(model); };
        const std::string name = block.name;
        // The factory file holds the compensation off and its per cent at
        // 50: the first start leaves it off. Its bright in per cent gives
        // its bright back.
        list.push_back({name + " factory file leaves the compensation off", block.moduleId, link, rs485, line, {},
                        {{17, -1}, {block.brightness, 50}, {13, block.bright},
                         {50, percentFor(block.bright, block.brightTop)}},
                        {{"command 3E/6", "03"}}});
        // Off after the brightness in per cent turned it on: a start leaves
        // it off.
        list.push_back({name + " compensation off after its per cent", block.moduleId, link, rs485, line,
                        {set(block.brightness, 60, 1), read(17, 8), set(17, -1, 1)},
                        {{17, -1}},
                        {{"command 3E/6", "03"}}});
        // The per cent answered for a level gives that level back; the
        // bright (13) and its per cent (50) alike.
        const int compensation = percentFor(13, 14);
        const int bright = percentFor(22, block.brightTop);
        list.push_back({name + " per cent answered for a level gives it back", block.moduleId, link, rs485, line,
                        {set(17, 13, 1), read(block.brightness, compensation), set(17, 5, 1),
                         set(block.brightness, compensation, 1), read(17, 13), set(13, 22, 1), read(50, bright),
                         set(13, 3, 1), set(50, bright, 1), read(13, 22)},
                        {{17, 13}, {block.brightness, compensation}, {13, 22}, {50, bright}},
                        {{"command 3E/6", "02"}, {"command 4E/9", "0000000D"}}});
        // The AF sensitivity out of its range (1, 2) with the focus manual,
        // whose gate would keep it: refused.
        list.push_back({name + " AF sensitivity out of range with the focus manual", block.moduleId, link, rs485,
                        line, {set(30, 2, 1), set(33, 5, 0), set(33, 0, 0), read(33, 1), set(30, 1, 1)},
                        {{30, 1}, {33, 1}},
                        {{"command 58/6", "02"}}});
    }
    // The CV7500's wide dynamic mode (1-3) out of range outside full
    // automatic exposure, whose gate would keep it: refused.
    list.push_back({"CV7500 wide dynamic mode out of range in manual exposure", 19, [] { return sonyBlock(0x11); },
                    rs485, line, {set(10, 1, 1), set(28, 9, 0), set(28, 0, 0), read(28, 1), set(28, 2, 1),
                                  set(10, 0, 1)},
                    {{10, 0}, {28, 2}},
                    {{"command 3D/6", "02"}}});
    return list;
}

std::vector<Case> otherCases()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string line = "RS485=9600,8,1,0";
    const auto hitachi = [] { return new HitachiAsciiEmulatedLink(); };
    std::vector<Case> list = {
        // CMD8300: the automatic and the manual noise reduction level are
        // one level of the block (53); the last one set holds.
        {"CMD8300 manual then automatic noise reduction level", 25, [] { return new ViscaEmulatedLink(); },
         rs485 + ";generation=3", line, {set(66, 0xA0, 1), set(65, 3, 1), read(66, 3)}, {{65, 3}, {66, 3}},
         {{"command 53/6", "03"}}},
        {"CMD8300 automatic then manual noise reduction level by whole sets", 25,
         [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", line,
         {whole("(65,7)", 0), whole("(66,9)", 0), read(65, 9)}, {{65, 9}, {66, 9}}, {{"command 53/6", "09"}}},
        // Its night-to-day threshold stays 10 below the day-to-night one; a
        // file applies the night-to-day one first, against the file's other
        // threshold, not the one a start has not sent yet.
        {"CMD8300 day/night thresholds set apart", 25, [] { return new ViscaEmulatedLink(); },
         rs485 + ";generation=3", line, {set(31, 45, 0), set(32, 100, 1), set(31, 45, 1), set(32, 50, 0)},
         {{31, 45}, {32, 100}},
         {{"command 21/9 item 00", "0000020D"}, {"command 21/9 item 01", "01000604"}}},
    };
    // CMD7300: a focus mode without a frame (0-2 have theirs) and a
    // day/night mode the day/night thread does not know (0-4) are refused.
    list.push_back({"CMD7300 focus mode and day/night mode out of range", 21, [] { return new ViscaEmulatedLink(); },
                    rs485 + ";generation=3", line,
                    {set(15, 0, 1), set(15, 3, 0), set(15, -1, 0), read(15, 0), set(12, 5, 0), set(12, -1, 0),
                     set(12, 3, 1)},
                    {{15, 0}, {12, 3}},
                    {{"command 38/6", "02"}, {"command 57/6", "02"}}});
    // Effio: the day/night thresholds are exposure levels (0-255).
    list.push_back({"Effio day night thresholds out of range", 10, [] { return new EffioEmulatedLink(); },
                    "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0",
                    {set(9, 256, 0), set(10, -1, 0), set(9, 200, 1), set(10, 120, 1)},
                    {{9, 200}, {10, 120}},
                    {}});
    const struct {
        const char* name;
        int moduleId;
        std::string detail;
    } hitachis[] = {{"Hitach", 7, rs485}, {"SC110N_C", 23, "RS485=%s;isInfrared=0;GPIO=1,2,1"}};
    for (const auto& module : hitachis) {
        const std::string name = module.name;
        // Wide dynamic range (8), backlight (11) and picture mode (15) are
        // off or on: another value is refused in any state, the one whose
        // gate would keep it as well.
        list.push_back({name + " wide dynamic range, backlight and picture mode out of range", module.moduleId,
                        hitachi, module.detail, line,
                        {set(8, 2, 0), set(11, 2, 0), set(15, 2, 0), set(8, -1, 0), set(11, 1, 1), set(8, 3, 0),
                         set(11, 0, 1), set(8, 1, 1), set(11, 7, 0), set(8, 0, 1), set(15, 1, 1)},
                        {{8, 0}, {11, 0}, {15, 1}},
                        {{"register FF4C", "00"}, {"register FECE", "00"}, {"register FF60", "02"}}});
        // A focus mode out of 0-4 is refused before the registers are
        // cleared.
        list.push_back({name + " focus mode out of range", module.moduleId, hitachi, module.detail, line,
                        {set(14, 0, 1), set(14, 7, 0), set(14, -1, 0), read(14, 0)},
                        {{14, 0}},
                        {{"register FF0E", "08"}, {"register F8E0", "00"}}});
    }
    return list;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> list = [] {
        std::vector<Case> all = sonyCases();
        for (Case& other : otherCases()) {
            all.push_back(other);
        }
        return all;
    }();
    return list;
}

class SharedStatesAndRanges : public scripted::CaseFixture {
protected:
    // What differs from the case's reads and module keys.
    std::string apart(const Case& p_case)
    {
        std::string text;
        for (const auto& expected : p_case.cached) {
            int single = -1000;
            controller().getParameter(expected.first, single);
            std::string both;
            controller().getParameters(std::to_string(expected.first), both);
            if (single != expected.second || both != pairText(expected.first, expected.second)) {
                text += " " + std::to_string(expected.first) + " reads " + std::to_string(single) + " and " + both +
                        ", not " + std::to_string(expected.second) + ";";
            }
        }
        const std::map<std::string, std::string> state = moduleState(*m_pEmulator);
        for (const auto& expected : p_case.held) {
            const auto found = state.find(expected.first);
            const std::string value = found == state.end() ? "-" : found->second;
            if (value != expected.second) {
                text += " the module holds " + expected.first + " " + value + ", not " + expected.second + ";";
            }
        }
        return text;
    }

    // The file's pairs the cache does not hold, and (after that, as a send
    // may store another id) every id of the file that sent once more alone
    // changes the module.
    std::string fileNotHeld()
    {
        std::string text;
        const std::map<int, int> pairs = file();
        for (const auto& entry : pairs) {
            std::string cached;
            controller().getParameters(std::to_string(entry.first), cached);
            if (entry.first < 500 && cached != pairText(entry.first, entry.second)) {
                text += " " + pairText(entry.first, entry.second) + " cached as " + cached + ";";
            }
        }
        for (const auto& entry : pairs) {
            if (entry.first >= 500) {
                continue;
            }
            const std::string changed = changedBySending(entry.first, entry.second);
            if (!changed.empty()) {
                text += " " + pairText(entry.first, entry.second) + " sent alone changed " + changed;
            }
        }
        return text;
    }
};

TEST_P(SharedStatesAndRanges, TheModuleHoldsTheLastSetAfterARestartAndOnAFreshModule)
{
    const Case& entry = cases()[GetParam()];
    SCOPED_TRACE(entry.name);
    ASSERT_EQ(startOnAFreshModule(entry), "") << m_strStartOut;
    // The controllers' lines are taken aside; what went wrong is told after.
    testing::internal::CaptureStdout();
    std::vector<std::string> found;
    for (const Call& call : entry.calls) {
        const std::string what =
            call.read ? "getParameter(" + std::to_string(call.id) + ")"
                      : (call.whole.empty() ? pairText(call.id, call.value) : "setParameters" + call.whole);
        const auto before = moduleState(*m_pEmulator);
        int result = 0;
        if (call.read) {
            controller().getParameter(call.id, result);
        } else {
            result = call.whole.empty() ? controller().setParameter(call.id, call.value)
                                        : controller().setParameters(call.whole);
        }
        if (result != call.result) {
            found.push_back(what + " answered " + std::to_string(result) + ", not " + std::to_string(call.result));
        }
        const std::string changed = changes(before, moduleState(*m_pEmulator));
        if (!call.read && result != (call.whole.empty() ? 1 : 0) && !changed.empty()) {
            found.push_back(what + " refused, changed " + changed);
        }
    }
    found.push_back(apart(entry));
    const int flushed = controller().flush();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(flushed, 0);

    // A restart on the same module changes nothing.
    const auto before = beside(moduleState(*m_pEmulator));
    const std::string restarted = start(entry);
    if (!restarted.empty()) {
        found.push_back("the restart: " + restarted + "\n" + m_strStartOut);
    }
    testing::internal::CaptureStdout();
    const std::string changed = changes(before, beside(moduleState(*m_pEmulator)));
    if (!changed.empty()) {
        found.push_back("the restart changed " + changed);
    }
    found.push_back(apart(entry));
    found.push_back(fileNotHeld());
    testing::internal::GetCapturedStdout();

    // A freshly powered module with the same files holds every value of
    // the file after the start.
    const std::string fresh = startOnAFreshModule(entry);
    if (!fresh.empty()) {
        found.push_back("the start on a fresh module: " + fresh + "\n" + m_strStartOut);
    }
    testing::internal::CaptureStdout();
    const std::string freshApart = apart(entry);
    const std::string freshNotHeld = fileNotHeld();
    testing::internal::GetCapturedStdout();
    if (!freshApart.empty() || !freshNotHeld.empty()) {
        found.push_back("on a fresh module:" + freshApart + freshNotHeld);
    }
    std::string text;
    for (const std::string& line : found) {
        if (!line.empty()) {
            text += line + "\n";
        }
    }
    EXPECT_EQ(text, "");
}

INSTANTIATE_TEST_SUITE_P(ScriptedCases, SharedStatesAndRanges, testing::Range<std::size_t>(0, cases().size()),
                         scripted::caseName<cases>);

}  // namespace

namespace {

// A saved file whose fixed shutter (6) is out of its range, beside the
// fixed shutter mode (5 = 1): each start sets the mode, which skips the kept
// shutter it cannot send, and stops at the shutter's own pair.
TEST(CMD7200KeptFixedShutter, OutOfRangeInTheFileLeavesTheModeApplied)
{
    SerialModuleRig rig;
    ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(asciiModule())};
    std::unique_ptr<SafePointer<ISensorController> > controller;
    const auto start = [&]() {
        controller.reset();
        controller.reset(new SafePointer<ISensorController>());
        testing::internal::CaptureStdout();
        const int init = bringUpFamily(22, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", rig, emulator, *controller);
        stopFamilyThreads(**controller, true);
        (*controller)->setParamMode(0);
        const int switched = init == 1 ? (*controller)->switchScheme(0) : 0;
        const std::string out = testing::internal::GetCapturedStdout();
        return std::make_pair(init * 10 + switched, out);
    };
    ASSERT_EQ(start().first, 11);
    testing::internal::CaptureStdout();
    EXPECT_EQ((*controller)->flush(), 0);
    testing::internal::GetCapturedStdout();
    std::map<int, int> pairs = parameterValues(rig.bed.read(kScheme));
    ASSERT_EQ(pairs.count(6), 1u);
    pairs[5] = 1;
    pairs[6] = 99;
    {
        std::ofstream file(firmwarePath(kScheme), std::ios::trunc);
        file << parameterText(pairs);
    }
    for (int again = 0; again < 2; ++again) {
        const auto started = start();
        EXPECT_EQ(started.first, 10) << again;
        EXPECT_NE(started.second.find("parameter file pairs not applied: (6,99)"), std::string::npos)
            << again << "\n" << started.second;
        int mode = -1;
        (*controller)->getParameter(5, mode);
        EXPECT_EQ(mode, 1) << again;
        const std::map<std::string, std::string> state = moduleState(emulator);
        const auto found = state.find("register FCC8");
        EXPECT_EQ(found == state.end() ? std::string("-") : found->second, "0A") << again;
    }
}

}  // namespace

namespace {

// The SC110N_C's privacy-mask frames go to its block on the register link,
// which echoes them: a region selected is held by the block, and the mask
// commands act on it.
TEST(SC110NPrivacyMask, TheRegionSelectedReachesTheBlock)
{
    SerialModuleRig rig;
    ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(new HitachiAsciiEmulatedLink())};
    SafePointer<ISensorController> controller;
    testing::internal::CaptureStdout();
    const int init = bringUpFamily(23, "RS485=%s;isInfrared=0;GPIO=1,2,1", "RS485=9600,8,1,0", rig, emulator,
                                   controller);
    stopFamilyThreads(*controller, true);
    const int region = init == 1 ? controller->setParameter(19, 3) : 0;
    const int shown = init == 1 ? controller->setParameter(22, 1) : 0;
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(init, 1);
    EXPECT_EQ(region, 1);
    EXPECT_EQ(shown, 1);
    const std::map<std::string, std::string> state = moduleState(emulator);
    const auto found = state.find("mask region");
    EXPECT_EQ(found == state.end() ? std::string("-") : found->second, "03");
}

}  // namespace

namespace {

// A file of an older version may hold the CMD8300's two noise reduction
// levels apart: the start leaves the block at the later one (66), the cache
// of the other follows, and the next start changes nothing.
TEST(CMD8300NoiseReductionLevels, AFileHoldingThemApartEndsAtTheLaterOne)
{
    SerialModuleRig rig;
    ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink())};
    std::unique_ptr<SafePointer<ISensorController> > controller;
    const auto start = [&]() {
        controller.reset();
        controller.reset(new SafePointer<ISensorController>());
        testing::internal::CaptureStdout();
        const int init = bringUpFamily(25, "RS485=%s;isInfrared=0;generation=3", "RS485=9600,8,1,0", rig, emulator,
                                       *controller);
        stopFamilyThreads(**controller, true);
        (*controller)->setParamMode(0);
        const int switched = init == 1 ? (*controller)->switchScheme(0) : 0;
        testing::internal::GetCapturedStdout();
        return init * 10 + switched;
    };
    ASSERT_EQ(start(), 11);
    testing::internal::CaptureStdout();
    EXPECT_EQ((*controller)->flush(), 0);
    testing::internal::GetCapturedStdout();
    std::map<int, int> pairs = parameterValues(rig.bed.read(kScheme));
    pairs[65] = 3;
    pairs[66] = 7;
    {
        std::ofstream file(firmwarePath(kScheme), std::ios::trunc);
        file << parameterText(pairs);
    }
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(start(), 11) << again;
        for (int id : {65, 66}) {
            std::string cached;
            (*controller)->getParameters(std::to_string(id), cached);
            EXPECT_EQ(cached, pairText(id, 7)) << again;
        }
        const std::map<std::string, std::string> state = moduleState(emulator);
        const auto found = state.find("command 53/6");
        EXPECT_EQ(found == state.end() ? std::string("-") : found->second, "07") << again;
        testing::internal::CaptureStdout();
        EXPECT_EQ((*controller)->flush(), 0) << again;
        testing::internal::GetCapturedStdout();
    }
    const std::map<int, int> saved = parameterValues(rig.bed.read(kScheme));
    EXPECT_EQ(saved.count(65) != 0 ? saved.at(65) : -1, 7);
    EXPECT_EQ(saved.count(66) != 0 ? saved.at(66) : -1, 7);
}

}  // namespace
