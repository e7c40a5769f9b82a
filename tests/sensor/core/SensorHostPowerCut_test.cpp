// sensorhost's run over its parameter files (a CMD7300 camera block on the
// module emulator, a setting changed, then every operation of the
// controller) through a power cut at each of its file-changing calls: the
// flash is laid anew as a power loss there leaves it (tests/support/
// PowerCutFlash.h), and the next boot, with power on, must leave the
// parameter files as one run or two runs without a cut leave them, with no
// temporary file behind.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/host/SensorParameterParser.h"
#include "tests/sensor/core/ParameterFolder.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/PowerCutFlash.h"
#include "tests/support/ShimLog.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

const char* const kParameterDir = "/mnt/mtd/code/config_file";
// A boot mostly waits for the module and its threads: this many trials
// share the cores.
const int kTrialsAtOnce = 6;
// A start alone waits for its module most of the time (the first scheme
// switch sends the scheme's pairs one by one): more trials share the cores.
const int kStartTrialsAtOnce = 16;
const int kShares = 5;
// A boot takes seconds at most; one that has not ended after this long is
// stuck and is reported with where its threads wait.
const int kEndSeconds = 45;

// The files of the parameter folder, name -> bytes.
std::map<std::string, std::string> parameterFiles(const TempDir& root)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(root.under(kParameterDir))) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = readWholeFile(entry.path().string());
        }
    }
    return files;
}

// (describe: the folder as text, from ParameterFolder.h.)

// A camera with a CMD7300 block: its flash, a fresh module and command
// daemon at every boot, the power-cut model's journal.
class SensorCamera {
public:
    SensorCamera() : m_flash(m_root.path(), m_journal.path())
    {
        for (const char* path : {"/mnt/mtd/log/.keep", "/mnt/mtd/code/config_file/.keep", "/hd1/program/config/.keep",
                                 "/var/run/.keep"}) {
            m_root.writeFile(path, "");
        }
        m_root.writeFile("/hd1/moduleConfig/sensorAbility.xml",
                         "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"sensorAbility\">\n"
                         "  <Configure name=\"scheme\">\n    <ConfigItem name=\"SchemeNum\" value=\"2\"/>\n"
                         "  </Configure>\n</Configure>\n");
    }

    // One boot of sensorhost; killAt > 0: the power is cut at that
    // file-changing call, or after the run when it has fewer. count: where
    // the shim writes its count.
    int boot(long killAt, const std::string& count = std::string(), bool startOnly = false)
    {
        // The module comes up with the camera; its video system register
        // holds NTSC, so no video-system change restarts it.
        ModuleEmulator module(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
        module.withLink([](EmulatedLink& link) { link.configure("register.72", "0e"); });
        EXPECT_TRUE(module.isOpen());
        m_root.writeFile("/hd1/moduleConfig/moduleConfig.xml",
                         "<ModuleConfig>\n  <Module id=\"21\" detail=\"RS485=" + module.slaveName() +
                             ";isInfrared=0;generation=3\" parameters=\"RS485=9600,8,1,0\"/>\n</ModuleConfig>\n");
        const bool shimmed = killAt > 0 || !count.empty();
        std::vector<std::string> env = {"FIRMWARE_ROOT=" + m_root.path()};
        if (shimmed) {
            env.push_back(childPreloadEntry(FW_FILE_SHIM));
            env.push_back("FW_SHIM_ROOT=" + m_root.path());
            env.push_back(m_flash.journalSetting());
        }
        m_flash.recordStart();
        // The shell commands of the library run on the flash too (rm).
        const pid_t daemon = startChildWithOutput(FW_BINARY_DIR "/platform/commanddaemon", {"--run", "--log", m_scratch.under("/commands")},
                                   env, m_scratch.under("/daemon.txt"));
        for (int i = 0; i < 500 && readWholeFile(m_scratch.under("/daemon.txt")).find("ready") == std::string::npos; ++i) {
            usleep(10 * 1000);
        }
        std::vector<std::string> hostEnv = env;
        if (killAt > 0) {
            hostEnv.push_back("FW_SHIM_KILL_AT=" + std::to_string(killAt));
        }
        if (!count.empty()) {
            hostEnv.push_back("FW_SHIM_COUNT_FILE=" + count);
        }
        std::vector<std::string> arguments = {"--config", "/hd1/moduleConfig/moduleConfig.xml", "--video-system",
                                              "0", "--wait-unit-ms", "20"};
        if (startOnly) {
            arguments.push_back("--wait-first-switch");
        } else {
            arguments.insert(arguments.end(), {"--set", "3=80", "--all"});
        }
        std::string stuck;
        const int status = waitForChildWithin(
            startChildWithOutput(SENSORHOST_PROGRAM, arguments, hostEnv, m_scratch.under("/host.txt")), kEndSeconds,
            stuck);
        EXPECT_EQ(stuck, "") << "sensorhost:\n" << readWholeFile(m_scratch.under("/host.txt"));
        if (daemon > 0) {
            kill(daemon, SIGTERM);
            std::string daemonStuck;
            waitForChildWithin(daemon, kEndSeconds, daemonStuck);
            EXPECT_EQ(daemonStuck, "") << "commanddaemon:\n" << readWholeFile(m_scratch.under("/daemon.txt"));
        }
        if (killAt > 0) {
            EXPECT_EQ(m_flash.cut(), "");
        }
        return status;
    }

    TempDir& root() { return m_root; }
    const TempDir& root() const { return m_root; }
    std::string scratch(const std::string& name) const { return m_scratch.under(name); }

private:
    TempDir m_root;
    TempDir m_scratch;
    TempDir m_journal;
    PowerCutFlash m_flash;
};

// The parameter files after one run and after two, and the calls of the first.
struct Reference {
    std::map<std::string, std::string> once;
    std::map<std::string, std::string> twice;
    long calls = 0;
};

const Reference& reference()
{
    static Reference made;
    if (made.calls == 0) {
        SensorCamera camera;
        EXPECT_EQ(camera.boot(0, camera.scratch("/count")), 0) << readWholeFile(camera.scratch("/host.txt"));
        std::istringstream(readWholeFile(camera.scratch("/count"))) >> made.calls;
        made.once = parameterFiles(camera.root());
        EXPECT_EQ(camera.boot(0), 0);
        made.twice = parameterFiles(camera.root());
        // The run wrote the scheme, factory and special files.
        for (const char* name : {"sensor.xml", "sensor_Factory.cfg", "sensor0.cfg", "sensor1.cfg", "sensor_Especial.cfg"}) {
            EXPECT_EQ(made.once.count(name), 1u) << name << "\n" << describe(made.once);
            EXPECT_NE(made.once[name], "") << name;
        }
    }
    return made;
}

class SensorHostPowerCut : public ::testing::TestWithParam<int> {};

TEST_P(SensorHostPowerCut, AtEveryFileCallThenBootsAsAnUncutRun)
{
    const Reference& expected = reference();
    ASSERT_GT(expected.calls, 20L);
    std::atomic<long> next(1 + GetParam());
    std::vector<std::thread> workers;
    for (int i = 0; i < kTrialsAtOnce; ++i) {
        workers.emplace_back([&]() {
            for (long at = next.fetch_add(kShares); at <= expected.calls + 1; at = next.fetch_add(kShares)) {
                const std::string where = "power cut at file-changing call " + std::to_string(at) + " of " +
                                          std::to_string(expected.calls);
                SensorCamera camera;
                EXPECT_EQ(camera.boot(at), at > expected.calls ? 0 : -1) << where;
                EXPECT_EQ(camera.boot(0), 0) << where;
                const std::map<std::string, std::string> files = parameterFiles(camera.root());
                EXPECT_TRUE(files == expected.once || files == expected.twice)
                    << where << "\n" << describe(files) << "-- one run leaves:\n" << describe(expected.once)
                    << "-- two runs leave:\n" << describe(expected.twice) << readWholeFile(camera.scratch("/host.txt"));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

INSTANTIATE_TEST_SUITE_P(SensorHostPowerCutTest, SensorHostPowerCut, ::testing::Range(0, kShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param + 1) + "Of" + std::to_string(kShares);
                         });

// A start alone through a power cut at each of its file-changing calls: a
// first start on an empty parameter folder; a start after a change of the
// first version number, which removes the host's scheme files and the
// factory file and makes every file anew; one that keeps an empty scheme
// file aside and makes it again; one that takes the old single file into
// scheme 0. A start ends once the controller's first automatic scheme
// switch, which notes its scheme in sensor.xml, is done (the controller
// starts in the automatic mode whatever sensor.xml holds): every start
// makes the same calls. After the next start, with power on, every scheme
// file holds the factory file's pairs (no empty or cut one), and the
// factory file its version pairs.
struct StartState {
    const char* name;
    void (*lay)(SensorCamera& camera);
    // What else the next start must leave; empty when all is well.
    std::string (*check)(const std::map<std::string, std::string>& files);
};

void PrintTo(const StartState& state, std::ostream* out)
{
    *out << state.name;
}

void writeParameterFile(SensorCamera& camera, const std::string& name, const std::string& text)
{
    camera.root().writeFile(std::string(kParameterDir) + "/" + name, text);
}

// A camera for a start alone: its controller thread's pass ends with the
// shortest pause (the image pipeline's table sets no time), so the end,
// which waits for the first pass, comes soon after it.
void layStartCamera(SensorCamera& camera, const StartState& state)
{
    camera.root().writeFile("/hd1/program/config/ISPParam.xml",
                            "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"ISPParam\">\n"
                            "<Configure name=\"config\" time=\"0\">\n</Configure>\n</Configure>\n");
    state.lay(camera);
}

// The pairs of a parameter text; empty when it does not parse whole.
std::map<int, int> pairs(const std::string& text)
{
    std::map<int, int> values;
    std::string::size_type at = 0;
    while (at < text.size()) {
        int id = 0;
        int value = 0;
        int length = 0;
        if (std::sscanf(text.c_str() + at, "(%d,%d)%n", &id, &value, &length) != 2 || length == 0) {
            return {};
        }
        values[id] = value;
        at += static_cast<std::string::size_type>(length);
    }
    return values;
}

std::string fileText(const std::map<std::string, std::string>& files, const std::string& name)
{
    const auto it = files.find(name);
    return it != files.end() ? it->second : std::string();
}

// No scheme file was found damaged: nothing is kept aside.
std::string nothingKept(const std::map<std::string, std::string>& files)
{
    std::string faults;
    for (const auto& file : files) {
        if (file.first.find(".kept") != std::string::npos) {
            faults += file.first + " kept aside\n";
        }
    }
    return faults;
}

const StartState kStartStates[] = {
    {"FirstStart", [](SensorCamera&) {}, nothingKept},
    {"AfterAVersionChange",
     [](SensorCamera& camera) {
         writeParameterFile(camera, "sensor_Factory.cfg",
                            "(1,66)(2,1)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,1)(10001,0)");
         writeParameterFile(camera, "sensor0.cfg", "(1,77)(500,1)(501,0)(502,0)(503,18)(504,0)");
         writeParameterFile(camera, "sensor1.cfg", "(1,77)(500,1)(501,18)(502,0)(503,24)(504,0)");
     },
     nothingKept},
    {"AnEmptySchemeFile",
     [](SensorCamera& camera) {
         EXPECT_EQ(camera.boot(0, std::string(), true), 0);
         writeParameterFile(camera, "sensor1.cfg", "");
     },
     [](const std::map<std::string, std::string>& files) {
         return files.count("sensor1.cfg.kept") == 1 && files.at("sensor1.cfg.kept").empty() &&
                        files.count("sensor1.cfg.kept.1") == 0
                    ? std::string()
                    : std::string("the empty scheme file is not kept aside once\n");
     }},
    {"AnOldSingleFile",
     [](SensorCamera& camera) {
         EXPECT_EQ(camera.boot(0, std::string(), true), 0);
         writeParameterFile(camera, "sensor.cfg", "(1,77)(99,5)");
     },
     [](const std::map<std::string, std::string>& files) {
         const std::map<int, int> zero = pairs(fileText(files, "sensor0.cfg"));
         return files.count("sensor.cfg") == 0 && zero.count(1) == 1 && zero.at(1) == 77 && zero.count(99) == 0
                    ? std::string()
                    : std::string("the old file is not scheme 0\n");
     }},
};

// What a start leaves that must be so after any cut and one start more.
std::string startFaults(const StartState& state, const std::map<std::string, std::string>& files,
                        const std::map<std::string, std::string>& uncut)
{
    std::string faults;
    const std::map<int, int> factory = pairs(fileText(files, "sensor_Factory.cfg"));
    const std::map<int, int> uncutFactory = pairs(fileText(uncut, "sensor_Factory.cfg"));
    if (factory.count(10000) == 0 || factory.count(10001) == 0 || uncutFactory.count(10000) == 0 ||
        uncutFactory.count(10001) == 0 || factory.at(10000) != uncutFactory.at(10000) ||
        factory.at(10001) != uncutFactory.at(10001)) {
        faults += "the factory file lacks its version pairs\n";
    }
    for (const char* name : {"sensor0.cfg", "sensor1.cfg"}) {
        std::map<int, int> scheme = pairs(fileText(files, name));
        std::map<int, int> copy = factory;
        if (scheme.empty() || scheme.count(500) == 0) {
            faults += std::string(name) + " holds no pair\n";
            continue;
        }
        // Scheme 0 may hold the old file's value.
        for (std::map<int, int>* values : {&scheme, &copy}) {
            values->erase(10000);
            values->erase(10001);
            values->erase(500);
            if (std::string(name) == "sensor0.cfg") {
                values->erase(1);
            }
        }
        if (scheme != copy) {
            faults += std::string(name) + " is no copy of the factory file\n";
        }
    }
    return faults + state.check(files);
}

class SensorHostStartPowerCut : public ::testing::TestWithParam<StartState> {};

TEST_P(SensorHostStartPowerCut, AtEveryFileCallLeavesWholeSchemeFiles)
{
    std::map<std::string, std::string> uncut;
    long calls = 0;
    {
        SensorCamera camera;
        layStartCamera(camera, GetParam());
        EXPECT_EQ(camera.boot(0, camera.scratch("/count"), true), 0) << readWholeFile(camera.scratch("/host.txt"));
        std::istringstream(readWholeFile(camera.scratch("/count"))) >> calls;
        uncut = parameterFiles(camera.root());
        ASSERT_EQ(startFaults(GetParam(), uncut, uncut), "") << describe(uncut);
        // The first switch noted scheme 0, the one of the whole day.
        ASSERT_NE(fileText(uncut, "sensor.xml").find("name=\"SchemeIndex\" value=\"0\""), std::string::npos)
            << describe(uncut);
    }
    ASSERT_GT(calls, 5L);
    std::atomic<long> next(1);
    std::vector<std::thread> workers;
    for (int i = 0; i < kStartTrialsAtOnce; ++i) {
        workers.emplace_back([&]() {
            for (long at = next++; at <= calls + 1; at = next++) {
                const std::string where =
                    "power cut at file-changing call " + std::to_string(at) + " of " + std::to_string(calls);
                SensorCamera camera;
                layStartCamera(camera, GetParam());
                EXPECT_EQ(camera.boot(at, std::string(), true), at > calls ? 0 : -1) << where;
                EXPECT_EQ(camera.boot(0, std::string(), true), 0) << where;
                const std::map<std::string, std::string> files = parameterFiles(camera.root());
                EXPECT_EQ(startFaults(GetParam(), files, uncut), "") << where << "\n" << describe(files) << "-- a start uncut leaves:\n"
                                                        << describe(uncut) << readWholeFile(camera.scratch("/host.txt"));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

INSTANTIATE_TEST_SUITE_P(SensorHostPowerCutTest, SensorHostStartPowerCut,
                         ::testing::ValuesIn(kStartStates),
                         [](const ::testing::TestParamInfo<StartState>& info) { return std::string(info.param.name); });

// A parameter reset through a power cut at each of its file calls, on the
// core's file controller with the host's three schemes: after the next
// start the scheme files are the host's with the host's mode in sensor.xml,
// or every one a copy of the factory file; never the reset's mode over the
// host's files, never a mix, and no staged copy or second name is left.
const char* const kResetPhaseSetting = "FW_RESET_CUT_PHASE";
const char* const kResetRootSetting = "FW_RESET_CUT_ROOT";
const char* const kResetMark = "/reset-begins";
const char* const kResetEndMark = "/reset-ends";
const int kResetShares = 3;

int resetPhase(const std::string& p_strPhase)
{
    unsetenv("LD_PRELOAD");
    SensorTestBed bed;
    // The folder the parent laid, which the power-cut model journals.
    const std::string root = std::getenv(kResetRootSetting);
    ::setenv("FIRMWARE_ROOT", root.c_str(), 1);
    SafePointer<IGPIO> gpio(new FakeGPIO());
    SafePointer<IUARTController> uart(new ScriptedUART());
    testing::internal::CaptureStdout();
    int failed = 0;
    {
        FileController controller;
        controller.setOperator(uart, gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        failed += controller.init(0, module, VideoResolution()) == 1 ? 0 : 1;
        controller.stopControllerThreads();
        if (p_strPhase == "host") {
            // The host's schemes 1 and 2, scheme 0 in force, the automatic mode.
            failed += controller.switchScheme(1) == 1 ? 0 : 1;
            failed += controller.setParameter(1, 41) == 1 ? 0 : 1;
            failed += controller.flush() == 0 ? 0 : 1;
            failed += controller.switchScheme(2) == 1 ? 0 : 1;
            failed += controller.setParameter(2, 42) == 1 ? 0 : 1;
            failed += controller.flush() == 0 ? 0 : 1;
            failed += controller.switchScheme(0) == 1 ? 0 : 1;
            failed += controller.setParameter(1, 55) == 1 ? 0 : 1;
            failed += controller.flush() == 0 ? 0 : 1;
            failed += controller.setParamMode(1) == 1 ? 0 : 1;
        } else if (p_strPhase == "reset") {
            // Marks in the shim's log: counted opens.
            const int mark = ::open((root + kResetMark).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            failed += controller.resetParameters() == 1 ? 0 : 1;
            const int end = ::open((root + kResetEndMark).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            for (const int fd : {mark, end}) {
                if (fd >= 0) {
                    ::close(fd);
                }
            }
        }
    }
    testing::internal::GetCapturedStdout();
    return failed;
}

// Run in a child only (the parent names the phase and the root).
TEST(ResetPowerCutChild, DISABLED_Run)
{
    ASSERT_NE(std::getenv(kResetPhaseSetting), nullptr);
    ASSERT_NE(std::getenv(kResetRootSetting), nullptr);
    EXPECT_EQ(resetPhase(std::getenv(kResetPhaseSetting)), 0);
}

// A camera's flash for the reset's trials: the folders and sensorAbility.xml.
class ResetFlash {
public:
    ResetFlash() : m_flash(m_root.path(), m_journal.path())
    {
        for (const char* path : {"/mnt/mtd/log/.keep", "/mnt/mtd/code/config_file/.keep", "/hd1/program/config/.keep",
                                 "/var/run/.keep"}) {
            m_root.writeFile(path, "");
        }
        m_root.writeFile("/hd1/moduleConfig/sensorAbility.xml",
                         "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"sensorAbility\">\n"
                         "  <Configure name=\"scheme\">\n    <ConfigItem name=\"SchemeNum\" value=\"3\"/>\n"
                         "  </Configure>\n</Configure>\n");
    }

    // A phase in a child; with p_nKillAt > 0 under the shim, journaled, the
    // power cut at that file call.
    int run(const std::string& p_strPhase, long p_nKillAt = 0, const std::string& p_strLog = std::string())
    {
        const std::vector<std::string> args = {"--gtest_filter=ResetPowerCutChild.DISABLED_Run",
                                               "--gtest_also_run_disabled_tests"};
        std::vector<std::string> settings = {std::string(kResetPhaseSetting) + "=" + p_strPhase,
                                             std::string(kResetRootSetting) + "=" + m_root.path(),
                                             "TMPDIR=" + m_scratch.path()};
        if (p_nKillAt == 0 && p_strLog.empty()) {
            return runChildUnderShim(FW_FILE_SHIM, m_scratch.path() + "/none", programOfThisProcess(), args, settings);
        }
        m_flash.recordStart();
        settings.push_back(m_flash.journalSetting());
        if (p_nKillAt > 0) {
            settings.push_back("FW_SHIM_KILL_AT=" + std::to_string(p_nKillAt));
        }
        if (!p_strLog.empty()) {
            settings.push_back("FW_SHIM_LOG_FILE=" + p_strLog);
        }
        const int status = runChildUnderShim(FW_FILE_SHIM, m_root.path(), programOfThisProcess(), args, settings);
        if (p_nKillAt > 0) {
            EXPECT_EQ(m_flash.cut(), "");
        }
        return status;
    }

    std::map<std::string, std::string> files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_root.under("/mnt/mtd/code/config_file"))) {
            if (entry.is_regular_file() && entry.path().filename() != ".keep") {
                files[entry.path().filename().string()] = readWholeFile(entry.path().string());
            }
        }
        return files;
    }

private:
    TempDir m_root;
    TempDir m_scratch;
    TempDir m_journal;
    PowerCutFlash m_flash;
};

// The mode sensor.xml notes, -1 when none.
int notedMode(const std::string& p_strXml)
{
    const std::string item = "name=\"SchemeMode\" value=\"";
    const std::string::size_type at = p_strXml.find(item);
    return at == std::string::npos ? -1 : std::atoi(p_strXml.c_str() + at + item.size());
}

// Whether every scheme file is a copy of the factory file.
bool schemeFilesAreCopies(const std::map<std::string, std::string>& p_files)
{
    if (p_files.count("sensor_Factory.cfg") == 0) {
        return false;
    }
    std::map<int, int> factory;
    SensorParameterParser::parseSensorParameter(p_files.at("sensor_Factory.cfg"), factory);
    factory.erase(10000);
    factory.erase(10001);
    for (int i = 0; i < 3; ++i) {
        const std::string name = "sensor" + std::to_string(i) + ".cfg";
        std::map<int, int> scheme;
        factory[500] = i == 0 ? 1 : 0;
        if (p_files.count(name) == 0 || SensorParameterParser::parseSensorParameter(p_files.at(name), scheme) == 0 ||
            scheme != factory) {
            return false;
        }
    }
    return true;
}

// The counts of the first and last file call of the reset in a log.
std::pair<long, long> resetCalls(const std::string& p_strLog)
{
    long first = 0;
    long last = 0;
    bool in = false;
    for (const ShimCall& call : readShimLog(p_strLog)) {
        if (call.path.find(kResetEndMark) != std::string::npos) {
            break;
        }
        if (in) {
            first = first == 0 ? call.n : first;
            last = call.n;
        }
        in = in || call.path.find(kResetMark) != std::string::npos;
    }
    return {first, last};
}

class ResetPowerCut : public ::testing::TestWithParam<int> {};

TEST_P(ResetPowerCut, AtEveryCallLeavesTheHostsFilesOrTheCopies)
{
    std::map<std::string, std::string> host;
    std::pair<long, long> calls;
    {
        ResetFlash flash;
        ASSERT_EQ(flash.run("host"), 0);
        host = flash.files();
        TempDir scratch;
        ASSERT_EQ(flash.run("reset", 0, scratch.under("/calls")), 0);
        calls = resetCalls(scratch.under("/calls"));
        ASSERT_TRUE(schemeFilesAreCopies(flash.files())) << describe(flash.files());
    }
    ASSERT_GT(calls.first, 0);
    ASSERT_GT(calls.second - calls.first, 10);
    ASSERT_EQ(notedMode(host["sensor.xml"]), 1);
    for (long at = calls.first + GetParam(); at <= calls.second; at += kResetShares) {
        const std::string where = "power cut at call " + std::to_string(at);
        ResetFlash flash;
        ASSERT_EQ(flash.run("host"), 0) << where;
        flash.run("reset", at);
        EXPECT_EQ(flash.run("start"), 0) << where;
        std::map<std::string, std::string> files = flash.files();
        int staged = 0;
        for (const auto& file : files) {
            staged += file.first.find(".tmp.") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(staged, 0) << where << "\n" << describe(files);
        const int mode = notedMode(files["sensor.xml"]);
        bool asBefore = true;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "sensor" + std::to_string(i) + ".cfg";
            asBefore = asBefore && files[name] == host[name];
        }
        const bool copies = schemeFilesAreCopies(files);
        EXPECT_TRUE((asBefore && mode == 1) || (copies && (mode == 0 || mode == 1)))
            << where << ": mode " << mode << "\n" << describe(files) << "-- the host's:\n" << describe(host);
    }
}

INSTANTIATE_TEST_SUITE_P(ResetPowerCutTest, ResetPowerCut, ::testing::Range(0, kResetShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param + 1) + "Of" + std::to_string(kResetShares);
                         });

}  // namespace
