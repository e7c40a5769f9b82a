#include <gtest/gtest.h>

#include <dirent.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/EffioSenseController.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Replies late by one and a half of the family's reply waits, or dropped,
// in a first boot, a script of host calls and a restart, on every family
// on a serial line: the run ends as the same run with every reply on
// time. Every call answers as it did (no set answers 0 that the module
// took, no read-out answers another register's value), the module holds
// what it held, the cache and the stored files (the scheme and the
// factory file) hold what they held. A late reply costs at most the
// exchange it answers, and the families' tries take that one over.
namespace {

const std::string kConfigDir = "/mnt/mtd/code/config_file";

// Replies are waited for in units of this long (the camera's is 100 ms): a
// reply late by one and a half waits falls half a wait after the try's
// wait and half a wait before the drain after it would end, margin enough
// on a loaded machine (and a reply later still is dropped by the end of
// an exchange that tried again). The sanitizer and cross builds, where a run computes several times as
// long, wait twice as long, and spoil half as many positions.
#ifdef FW_LATE_REPLIES_SLOW
const int kWaitUnitMs = 40;
const int kSpacingFactor = 2;
#else
const int kWaitUnitMs = 20;
const int kSpacingFactor = 1;
#endif

struct Family {
    int moduleId;
    const char* name;
    std::function<EmulatedLink*()> link;
    std::string detail;
    std::string parameters;
    // The reply wait of the family's exchange, in wait units.
    int replyWait;
    // Whether a failed try is tried again: a link of one try loses the
    // exchange a late or dropped reply answers (a set answers 0, a start
    // stops at its pair), and is swept by ALateReplyIsTakenByNoLaterExchange.
    bool retries = true;
    // What the module holds that the controller's own day/night switch
    // writes at its own time (the core's thread runs in a start until the
    // test stops it, further or less far by timing): the entries starting
    // so, left out of the comparison.
    std::vector<std::string> switchState = {};
};

const std::vector<Family>& families()
{
    const std::string rs485 = serialDetail("RS485", false);
    const std::string rs232 = serialDetail("RS232", true);
    const std::string line485 = serialSettings("RS485");
    const std::string line232 = serialSettings("RS232");
    const auto visca = [] { return new ViscaEmulatedLink(); };
    const auto hitachi = [] { return new HitachiAsciiEmulatedLink(); };
    const auto it1 = [] { return new IT1EmulatedLink(); };
    const auto effio = [] { return new EffioEmulatedLink(); };
    // The VISCA and Sony blocks' automatic IR cut and IR cut filter, which
    // their day/night state follows.
    const std::vector<std::string> picture = {"command 51/", "command 01/", "daynight"};
    static const std::vector<Family> list = {
        {2, "IT1", it1, rs232, line232, 6},
        {9, "IT1Zoom", it1, rs232 + ";RS485=%p", line232 + ";" + line485, 6},
        {7, "Hitach", hitachi, rs485, line485, 5},
        {10, "Effio10", effio, rs232, line232, 3, false},
        {11, "EH4300", [] { return sonyBlock(0x08); }, rs485, line485, 4, true, picture},
        {12, "Seawolf", [] { return new SeawolfEmulatedLink(); }, rs232, line232, 3, false},
        {13, "Effio13", effio, rs232, line232, 3, false},
        {14, "HitachCompat", hitachi, "RS485=%s;isInfrared=1", line485, 5},
        {15, "ITN", [] { return new ITNEmulatedLink(); }, rs232, line232, 3, false},
        {16, "CMD8100", visca, rs485 + ";generation=3", line485, 4, true, picture},
        {18, "CH3310", [] { return sonyBlock(0x11); }, rs485, line485, 4, true, picture},
        {19, "CV7500", [] { return sonyBlock(0x11); }, rs485, line485, 4, true, picture},
        {21, "CMD7300", visca, rs485 + ";generation=3", line485, 4, true, picture},
        {22, "CMD7200", [] { return asciiModule(); }, rs485, line485, 5},
        {23, "SC110N_C", hitachi, "RS485=%s;isInfrared=0;GPIO=1,2,1", line485, 5},
        {24, "CMD8100_Old", visca, rs485 + ";generation=3", line485, 4, true, picture},
        {25, "CMD8300", visca, rs485 + ";generation=3", line485, 4, true, picture},
    };
    return list;
}

// The faults of a run: one reply held back (or dropped) at each of the
// positions, counted in replies from the first boot's first, far enough
// apart that each is over (its exchange's tries taken, what came late
// dropped) long before the next.
struct Faults {
    ModuleEmulator::Fault kind;
    std::vector<int> positions;
};

// What a run shows: every call's answer, the module, the cache, the files.
struct Outcome {
    std::vector<std::string> answers;
    std::map<std::string, std::string> module;
    std::string cache;
    std::map<std::string, std::string> files;
    // Replies the module sent.
    int replies = 0;
};

// Read-outs (answer and text) after a late reply, and one on a quiet line.
struct Readings {
    std::pair<int, std::string> afterLateSet;
    std::pair<int, std::string> afterLateReadOut;
    std::string quiet;
};

// One family's module with the camera's files, and the runs on them.
class FamilyRun {
public:
    // Replies waited for in units of p_nWaitUnitMs, a late one
    // p_nLateMs late (0: one and a half of the family's waits).
    explicit FamilyRun(const Family& p_family, int p_nWaitUnitMs = kWaitUnitMs, int p_nLateMs = 0)
        : m_family(p_family), m_nWaitUnitMs(p_nWaitUnitMs), m_rig(p_nWaitUnitMs),
          m_emulator(new ModuleEmulator(std::unique_ptr<EmulatedLink>(p_family.link())))
    {
        m_emulator->setLateMilliseconds(p_nLateMs > 0 ? p_nLateMs : p_nWaitUnitMs * p_family.replyWait * 3 / 2);
    }

    ModuleEmulator& emulator() { return *m_emulator; }
    ISensorController& controller() { return **m_pController; }
    ~FamilyRun()
    {
        if (m_pController) {
            stopFamilyThreads(controller(), true);
        }
    }

    // A first boot, the host script and a flush, a restart, with the
    // faults; what came of it.
    Outcome run(const Faults& p_faults, const std::vector<std::pair<int, int> >& p_script)
    {
        int previous = -1;
        for (int position : p_faults.positions) {
            m_emulator->injectFault(ModuleEmulator::Normal, position - previous - 1);
            m_emulator->injectFault(p_faults.kind, 1);
            previous = position;
        }
        Outcome outcome;
        start(outcome.answers);
        callScript(p_script, outcome.answers);
        start(outcome.answers);
        // The family's own threads (IT1's day/night switch reads the
        // module's level at every pass) end with the run, and what the
        // module sends late is in.
        stopFamilyThreads(controller(), true);
        m_emulator->waitQuiet(m_nWaitUnitMs * m_family.replyWait * 2);
        m_emulator->clearFaults();
        outcome.replies = repliesSent();
        outcome.module = moduleState(*m_emulator);
        for (auto entry = outcome.module.begin(); entry != outcome.module.end();) {
            bool own = false;
            for (const std::string& prefix : m_family.switchState) {
                own = own || entry->first.compare(0, prefix.size(), prefix) == 0;
            }
            entry = own ? outcome.module.erase(entry) : std::next(entry);
        }
        std::string all;
        testing::internal::CaptureStdout();
        controller().getAllParameters(all);
        testing::internal::GetCapturedStdout();
        outcome.cache = all;
        outcome.files = files();
        return outcome;
    }

    // A started module: p_set with its reply late, a read-out right
    // after; a read-out with its first reply late, another right after;
    // then, the line quiet, one more.
    Readings lateThenReadOut(const std::pair<int, int>& p_set)
    {
        std::vector<std::string> answers;
        start(answers);
        stopFamilyThreads(controller(), true);
        Readings readings;
        std::string all;
        testing::internal::CaptureStdout();
        m_emulator->waitQuiet(20);
        m_emulator->injectFault(ModuleEmulator::Late, 1);
        controller().setParameter(p_set.first, p_set.second);
        readings.afterLateSet.first = controller().getAllParameters(all);
        readings.afterLateSet.second = all;
        m_emulator->waitQuiet(m_nWaitUnitMs * m_family.replyWait * 2);
        m_emulator->injectFault(ModuleEmulator::Late, 1);
        controller().getAllParameters(all);
        readings.afterLateReadOut.first = controller().getAllParameters(all);
        readings.afterLateReadOut.second = all;
        m_emulator->waitQuiet(m_nWaitUnitMs * m_family.replyWait * 2);
        controller().getAllParameters(readings.quiet);
        testing::internal::GetCapturedStdout();
        return readings;
    }

    // The sets of the host script: each id of the factory's scheme to a
    // value its setter takes other than the file's (the first of the
    // file's value plus or minus one, two or eight), then back, both
    // found on this run's module.
    std::vector<std::pair<int, int> > findScript()
    {
        std::vector<std::string> answers;
        start(answers);
        stopFamilyThreads(controller(), true);
        std::vector<std::pair<int, int> > script;
        for (const auto& pair : parameterValues(m_rig.bed.read(kConfigDir + "/sensor0.cfg"))) {
            if (pair.first >= 500) {
                continue;
            }
            for (int step : {1, -1, 2, -2, 8, -8}) {
                testing::internal::CaptureStdout();
                const int taken = controller().setParameter(pair.first, pair.second + step);
                const int back = taken == 1 ? controller().setParameter(pair.first, pair.second) : 0;
                testing::internal::GetCapturedStdout();
                if (taken == 1 && back == 1) {
                    script.push_back({pair.first, pair.second + step});
                    script.push_back({pair.first, pair.second});
                    break;
                }
            }
        }
        return script;
    }

private:

public:
    void start(std::vector<std::string>& p_answers)
    {
        // The one before has ended first: one controller at a time on the line.
        if (m_pController) {
            stopFamilyThreads(controller(), true);
        }
        m_pController.reset(new SafePointer<ISensorController>());
        testing::internal::CaptureStdout();
        const int init = bringUpFamily(m_family.moduleId, m_family.detail, m_family.parameters, m_rig, *m_emulator,
                                       *m_pController);
        controller().stopControllerThreads();
        controller().setParamMode(0);
        const int switched = controller().switchScheme(0);
        testing::internal::GetCapturedStdout();
        p_answers.push_back("init " + std::to_string(init) + ", switch " + std::to_string(switched));
    }

private:
    void callScript(const std::vector<std::pair<int, int> >& p_script, std::vector<std::string>& p_answers)
    {
        testing::internal::CaptureStdout();
        std::string all;
        const int first = controller().getAllParameters(all);
        p_answers.push_back("read-out " + std::to_string(first) + " " + all);
        for (const auto& set : p_script) {
            p_answers.push_back("(" + std::to_string(set.first) + "," + std::to_string(set.second) + ") " +
                                std::to_string(controller().setParameter(set.first, set.second)));
        }
        const int last = controller().getAllParameters(all);
        p_answers.push_back("read-out " + std::to_string(last) + " " + all);
        p_answers.push_back("flush " + std::to_string(controller().flush()));
        testing::internal::GetCapturedStdout();
    }

    int repliesSent() const
    {
        int count = 0;
        for (const ModuleEmulator::Entry& entry : m_emulator->transcript()) {
            if (entry.direction == '<' && !entry.bytes.empty()) {
                ++count;
            }
        }
        return count;
    }

    std::map<std::string, std::string> files()
    {
        std::map<std::string, std::string> found;
        const std::string dir = m_rig.bed.dir().under(kConfigDir);
        if (DIR* listing = ::opendir(dir.c_str())) {
            while (const dirent* entry = ::readdir(listing)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..") {
                    found[name] = m_rig.bed.read(kConfigDir + "/" + name);
                }
            }
            ::closedir(listing);
        }
        found["factory"] = m_rig.bed.read(ISensorController::kFactoryFilePath);
        return found;
    }

    const Family& m_family;
    int m_nWaitUnitMs;
    SerialModuleRig m_rig;
    std::unique_ptr<ModuleEmulator> m_emulator;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
};

std::string differences(const Outcome& p_expected, const Outcome& p_actual)
{
    std::string text;
    for (std::size_t i = 0; i < p_expected.answers.size() || i < p_actual.answers.size(); ++i) {
        const std::string expected = i < p_expected.answers.size() ? p_expected.answers[i] : "-";
        const std::string actual = i < p_actual.answers.size() ? p_actual.answers[i] : "-";
        if (expected != actual) {
            text += "call " + std::to_string(i) + ": " + expected + " -> " + actual + "\n";
        }
    }
    const std::string held = changes(p_expected.module, p_actual.module);
    if (!held.empty()) {
        text += "module: " + held + "\n";
    }
    if (p_expected.cache != p_actual.cache) {
        text += "cache: " + p_expected.cache + " -> " + p_actual.cache + "\n";
    }
    const std::string stored = changes(p_expected.files, p_actual.files);
    if (!stored.empty()) {
        text += "files: " + stored + "\n";
    }
    return text;
}

// Replies between two faults of a run: IT1 and its zoom module, whose late
// replies took the next exchange's, are swept closer.
int spacing(const Family& p_family)
{
    return (p_family.moduleId == 2 || p_family.moduleId == 9 ? 24 : 40) * kSpacingFactor;
}

// The indexes of the families, of those whose links try again.
std::vector<int> familyIndexes(bool p_bRetryingOnly)
{
    std::vector<int> indexes;
    for (std::size_t i = 0; i < families().size(); ++i) {
        if (!p_bRetryingOnly || families()[i].retries) {
            indexes.push_back(static_cast<int>(i));
        }
    }
    return indexes;
}

class LateReplySweep : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        // One time zone read once (every log line reads it otherwise).
        ::setenv("TZ", ":/etc/localtime", 0);
        ::tzset();
    }
};

class LateReplyNextExchange : public LateReplySweep {};

// A run of one family with a late (or dropped) reply every spacing()
// replies (what the family's own day/night switch writes left out), from an offset that differs by family and by kind, ends as the
// run on time. FW_LATE_REPLY_SWEEP=1 runs every offset: each position of
// the run is then spoilt once late and once dropped.
TEST_P(LateReplySweep, LateOrDroppedRepliesEndAsOnTime)
{
    const Family& family = families()[static_cast<std::size_t>(GetParam())];
    std::vector<std::pair<int, int> > script;
    {
        FamilyRun run(family);
        script = run.findScript();
    }
    ASSERT_FALSE(script.empty());
    Outcome onTime;
    {
        FamilyRun run(family);
        onTime = run.run(Faults{ModuleEmulator::Normal, {}}, script);
    }
    ASSERT_GT(onTime.replies, 0);
    const int gap = spacing(family);
    const bool every = std::getenv("FW_LATE_REPLY_SWEEP") != nullptr;
    for (ModuleEmulator::Fault kind : {ModuleEmulator::Late, ModuleEmulator::Silent}) {
        const int first = (GetParam() * 7 + (kind == ModuleEmulator::Late ? 0 : gap / 2)) % gap;
        for (int offset = every ? 0 : first; offset < (every ? gap : first + 1); ++offset) {
            Faults faults = {kind, {}};
            std::string where;
            for (int position = offset; position < onTime.replies; position += gap) {
                faults.positions.push_back(position);
                where += " " + std::to_string(position);
            }
            FamilyRun run(family);
            const Outcome faulted = run.run(faults, script);
            EXPECT_EQ(differences(onTime, faulted), "")
                << family.name << ", of " << onTime.replies << " replies, "
                << (kind == ModuleEmulator::Late ? "late:" : "dropped:") << where;
        }
    }
}

// One late reply to the first exchange of a call, on every family, the
// single-try links' included (Effio, Seawolf, ITN): a call may lose the
// exchange it falls in, never a later one. The read-out right after it
// answers what the module holds, as one made once the line is quiet does.
TEST_P(LateReplyNextExchange, ALateReplyIsTakenByNoLaterExchange)
{
    const Family& family = families()[static_cast<std::size_t>(GetParam())];
    std::vector<std::pair<int, int> > script;
    {
        FamilyRun run(family);
        script = run.findScript();
    }
    ASSERT_FALSE(script.empty());
    // A set, then a read-out, each with the late reply.
    for (std::size_t i = 0; i < script.size() && i < 4; i += 2) {
        FamilyRun run(family);
        const Readings readings = run.lateThenReadOut(script[i]);
        SCOPED_TRACE(std::string(family.name) + ", (" + std::to_string(script[i].first) + "," +
                     std::to_string(script[i].second) + ")");
        EXPECT_EQ(readings.afterLateSet.first, 1);
        EXPECT_EQ(readings.afterLateSet.second, readings.quiet);
        EXPECT_EQ(readings.afterLateReadOut.first, 1);
        EXPECT_EQ(readings.afterLateReadOut.second, readings.quiet);
    }
}

std::string familyName(const testing::TestParamInfo<int>& p_info)
{
    return families()[static_cast<std::size_t>(p_info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(EveryRetryingFamily, LateReplySweep, testing::ValuesIn(familyIndexes(true)), familyName);
INSTANTIATE_TEST_SUITE_P(EveryFamily, LateReplyNextExchange, testing::ValuesIn(familyIndexes(false)), familyName);

const Family& family(const char* p_szName)
{
    for (const Family& entry : families()) {
        if (std::string(entry.name) == p_szName) {
            return entry;
        }
    }
    return families().front();
}

// A read of the gamma whose reply comes after the first try's wait, then
// a read of the fixed shutter and the brightness set, on the IT1 modules:
// the second try's own reply once answered the next exchange and the line
// stayed one reply behind, so that the shutter read the gamma's 128 and
// the set answered 0 though the module took it. At the rig's waits (180 ms, one and
// a half of its 120 ms) and the camera's (900 ms of 600 ms), and on time.
struct BrightnessRow {
    const char* name;
    const char* family;
    int waitUnitMs;
    // 0: on time.
    int lateMs;
};

void PrintTo(const BrightnessRow& p_row, std::ostream* p_pOut)
{
    *p_pOut << p_row.name;
}

class LateBrightnessReply : public testing::TestWithParam<BrightnessRow> {};

TEST_P(LateBrightnessReply, TheNextReadAndTheSetAnswerAsTheModuleHolds)
{
    const BrightnessRow& row = GetParam();
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
    FamilyRun run(family(row.family), row.waitUnitMs, row.lateMs);
    std::vector<std::string> answers;
    run.start(answers);
    ASSERT_EQ(answers, std::vector<std::string>{"init 1, switch 1"});
    stopFamilyThreads(run.controller(), true);
    run.emulator().waitQuiet(20);
    if (row.lateMs > 0) {
        run.emulator().injectFault(ModuleEmulator::Late, 1);
    }
    testing::internal::CaptureStdout();
    int gamma = -1;
    const int gammaRead = run.controller().getParameterFromSensor(12, gamma);
    int shutter = -1;
    const int shutterRead = run.controller().getParameterFromSensor(16, shutter);
    const int set = run.controller().setParameter(1, 40);
    int brightness = -1;
    const int brightnessRead = run.controller().getParameterFromSensor(1, brightness);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(gammaRead, 1);
    EXPECT_EQ(gamma, 128);
    EXPECT_EQ(shutterRead, 1);
    EXPECT_EQ(shutter, 0);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(moduleState(run.emulator())["register 0A03"], "66");
    EXPECT_EQ(brightnessRead, 1);
    EXPECT_EQ(brightness, 40);
}

const BrightnessRow kBrightnessRows[] = {
    {"IT1AtTheRigsWaits", "IT1", kWaitUnitMs, 180},
    {"IT1AtTheCamerasWaits", "IT1", 100, 900},
    {"IT1ZoomAtTheRigsWaits", "IT1Zoom", kWaitUnitMs, 180},
    {"IT1OnTime", "IT1", kWaitUnitMs, 0},
};

INSTANTIATE_TEST_SUITE_P(Rows, LateBrightnessReply, testing::ValuesIn(kBrightnessRows),
                         [](const testing::TestParamInfo<BrightnessRow>& p_info) { return std::string(p_info.param.name); });

// Register reads of the summed-frame links: a read whose reply comes late,
// then at once a read of another register of the same length. The second
// answers its own register or fails, never the first one's value; a third,
// the line quiet, answers its own. The single-try links (Effio, Seawolf,
// ITN) once left a reply later than their drain to the next exchange.
class ITNReads : public WithLogs<ITNSenseController> {
public:
    using ITNSenseController::readRegister;
};

struct RegisterRow {
    const char* name;
    std::function<EmulatedLink*()> link;
    // Sets register p_nWhich (0 or 1) of the row to p_nValue on the link.
    std::function<void(EmulatedLink&, int, int)> setRegister;
    // Reads register p_nWhich through the controller; 1 and the value, or 0.
    std::function<int(ISensorController&, int, int&)> readRegister;
    std::function<ISensorController*()> controller;
    // The link's reply wait in wait units, and how late the reply is in waits.
    int replyWait;
    double lateWaits;
};

void PrintTo(const RegisterRow& p_row, std::ostream* p_pOut)
{
    *p_pOut << p_row.name;
}

class LateRegisterRead : public testing::TestWithParam<RegisterRow> {};

TEST_P(LateRegisterRead, TheNextReadAnswersItsOwnRegister)
{
    const RegisterRow& row = GetParam();
    SerialModuleRig rig(kWaitUnitMs);
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(row.link()));
    emulator.withLink([&row](EmulatedLink& p_link) {
        row.setRegister(p_link, 0, 0x5A);
        row.setRegister(p_link, 1, 0x21);
    });
    std::unique_ptr<ISensorController> controller(row.controller());
    rig.attach(*controller);
    testing::internal::CaptureStdout();
    std::string detail = serialDetail("RS232", true);
    detail.replace(detail.find("%s"), 2, emulator.slaveName());
    const int init = controller->initController(0, rig.module(detail, serialSettings("RS232")));
    stopFamilyThreads(*controller, true);
    emulator.waitQuiet(20);
    emulator.setLateMilliseconds(static_cast<int>(kWaitUnitMs * row.replyWait * row.lateWaits));
    emulator.injectFault(ModuleEmulator::Late, 1);
    int first = -1;
    row.readRegister(*controller, 0, first);
    int second = -1;
    const int secondRead = row.readRegister(*controller, 1, second);
    emulator.waitQuiet(kWaitUnitMs * row.replyWait * 3);
    int third = -1;
    const int thirdRead = row.readRegister(*controller, 1, third);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(init, 1);
    if (secondRead == 1) {
        EXPECT_EQ(second, 0x21);
    }
    EXPECT_EQ(thirdRead, 1);
    EXPECT_EQ(third, 0x21);
}

const int kIT1Registers[] = {0x1604, 0x0A03};
const int kEffioBytes[] = {0x10, 0x11};
const int kSeawolfRegisters[] = {0x0300, 0x0301};
const int kITNRegisters[] = {0x150070, 0x150071};

std::vector<RegisterRow> registerRows()
{
    const auto it1 = RegisterRow{
        "IT1", [] { return new IT1EmulatedLink(); },
        [](EmulatedLink& p_link, int p_nWhich, int p_nValue) {
            static_cast<IT1EmulatedLink&>(p_link).setRegister(kIT1Registers[p_nWhich], p_nValue);
        },
        [](ISensorController& p_controller, int p_nWhich, int& p_nValue) {
            return static_cast<IT1SenseController&>(p_controller).readRegister(kIT1Registers[p_nWhich], 1, p_nValue);
        },
        [] { return static_cast<ISensorController*>(new WithLogs<IT1SenseController>()); }, 6, 1.5};
    const auto effio = RegisterRow{
        "Effio", [] { return new EffioEmulatedLink(); },
        [](EmulatedLink& p_link, int p_nWhich, int p_nValue) {
            static_cast<EffioEmulatedLink&>(p_link).setRegister(0x3E, kEffioBytes[p_nWhich], p_nValue);
        },
        [](ISensorController& p_controller, int p_nWhich, int& p_nValue) {
            char request[6] = {0x06, 0x52, 0x3E, static_cast<char>(kEffioBytes[p_nWhich]),
                               static_cast<char>(kEffioBytes[p_nWhich]), 0};
            char out[1] = {0};
            const int result = static_cast<EffioSenseController&>(p_controller).getParameters(request, 6, out, 1);
            p_nValue = static_cast<unsigned char>(out[0]);
            return result;
        },
        [] { return static_cast<ISensorController*>(new WithLogs<EffioSenseController>()); }, 3, 1.5};
    const auto seawolf = RegisterRow{
        "Seawolf", [] { return new SeawolfEmulatedLink(); },
        [](EmulatedLink& p_link, int p_nWhich, int p_nValue) {
            static_cast<SeawolfEmulatedLink&>(p_link).setRegister(kSeawolfRegisters[p_nWhich], p_nValue);
        },
        [](ISensorController& p_controller, int p_nWhich, int& p_nValue) {
            char bytes[4] = {0, 0, 0, 0};
            const int address = kSeawolfRegisters[p_nWhich];
            const int result = static_cast<SeawolfSenseController&>(p_controller)
                                   .getParameterValue(static_cast<char>(address >> 8), static_cast<char>(address & 0xFF),
                                                      bytes, 4);
            p_nValue = static_cast<unsigned char>(bytes[3]);
            return result;
        },
        [] { return static_cast<ISensorController*>(new WithLogs<SeawolfSenseController>()); }, 3, 2.5};
    const auto itn = RegisterRow{
        "ITN", [] { return new ITNEmulatedLink(); },
        [](EmulatedLink& p_link, int p_nWhich, int p_nValue) {
            static_cast<ITNEmulatedLink&>(p_link).setRegister(kITNRegisters[p_nWhich], p_nValue);
        },
        [](ISensorController& p_controller, int p_nWhich, int& p_nValue) {
            unsigned char byte = 0;
            const int result = static_cast<ITNReads&>(p_controller).readRegister(kITNRegisters[p_nWhich], 1, &byte);
            p_nValue = byte;
            return result;
        },
        [] { return static_cast<ISensorController*>(new ITNReads()); }, 3, 2.5};
    std::vector<RegisterRow> rows = {it1, effio, seawolf, itn};
    RegisterRow it1Later = it1;
    it1Later.name = "IT1TwoAndAHalfWaits";
    it1Later.lateWaits = 2.5;
    rows.push_back(it1Later);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SummedFrameLinks, LateRegisterRead, testing::ValuesIn(registerRows()),
                         [](const testing::TestParamInfo<RegisterRow>& p_info) { return std::string(p_info.param.name); });

}  // namespace
