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
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/PowerCutFlash.h"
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

std::string describe(const std::map<std::string, std::string>& files)
{
    std::string text;
    for (const auto& file : files) {
        text += file.first + ": " + file.second + "\n";
    }
    return text;
}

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

}  // namespace
