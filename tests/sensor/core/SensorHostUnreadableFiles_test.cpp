// sensorhost's start (a CMD7300 camera block on the module emulator, the
// command daemon running the library's rm in the tree) on parameter
// files holding the host's changes, with one of the files unreadable under
// the file-call shim's read failures, cut short or empty: the host's
// settings are where they were, and a later start without the fault keeps
// them.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "sensor/host/SensorParameterParser.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

const std::string kParameterDir = "/mnt/mtd/code/config_file";
// A start mostly waits for the module: this many of one file's trials share
// the cores.
const int kStartsAtOnce = 4;
// A start takes well under a second; one that has not ended after this
// long is stuck and is reported with where its threads wait.
const int kEndSeconds = 45;

// The files of the parameter folder, name -> bytes. The scheme index that
// sensor.xml records follows the automatic switch's first pass, which may
// or may not come before the host ends: it is left out.
std::map<std::string, std::string> parameterFiles(const TempDir& root)
{
    const std::string index = "name=\"SchemeIndex\"";
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(root.under(kParameterDir))) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name == ".keep") {
            continue;
        }
        std::string text = readWholeFile(entry.path().string());
        const std::string::size_type at = text.find(index + " value=\"");
        if (at != std::string::npos) {
            const std::string::size_type from = at + index.size();
            text.erase(from, text.find('"', from + 8) + 1 - from);
        }
        files[name] = text;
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

// A camera with a CMD7300 block and two parameter schemes.
class Camera {
public:
    Camera()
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

    // One start of sensorhost, with the shim's read failures of shim in it
    // when there are any; the module and the command daemon come up anew.
    int boot(const std::vector<std::string>& shim = {})
    {
        ModuleEmulator module(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
        module.withLink([](EmulatedLink& link) { link.configure("register.72", "0e"); });
        EXPECT_TRUE(module.isOpen());
        m_root.writeFile("/hd1/moduleConfig/moduleConfig.xml",
                         "<ModuleConfig>\n  <Module id=\"21\" detail=\"RS485=" + module.slaveName() +
                             ";isInfrared=0;generation=3\" parameters=\"RS485=9600,8,1,0\"/>\n</ModuleConfig>\n");
        const std::vector<std::string> env = {"FIRMWARE_ROOT=" + m_root.path()};
        std::remove(m_scratch.under("/daemon.txt").c_str());
        const pid_t daemon = startChildWithOutput(FW_BINARY_DIR "/platform/commanddaemon", {"--run", "--log", m_scratch.under("/commands")},
                                   env, m_scratch.under("/daemon.txt"));
        for (int i = 0; i < 500 && readWholeFile(m_scratch.under("/daemon.txt")).find("ready") == std::string::npos; ++i) {
            usleep(10 * 1000);
        }
        std::vector<std::string> hostEnv = env;
        if (!shim.empty()) {
            for (const std::string& entry : childPreloadEnvironment(FW_FILE_SHIM)) {
                hostEnv.push_back(entry);
            }
            hostEnv.push_back("FW_SHIM_ROOT=" + m_root.path());
            hostEnv.push_back("FW_SHIM_READ_LOG_FILE=" + m_scratch.under("/reads"));
            hostEnv.insert(hostEnv.end(), shim.begin(), shim.end());
        }
        std::string stuck;
        const int status = waitForChildWithin(startChildWithOutput(SENSORHOST_PROGRAM,
                                                {"--config", "/hd1/moduleConfig/moduleConfig.xml", "--video-system",
                                                 "0", "--wait-unit-ms", "20"},
                                                hostEnv, m_scratch.under("/host.txt")),
                                              kEndSeconds, stuck);
        EXPECT_EQ(stuck, "") << "sensorhost:\n" << output();
        if (daemon > 0) {
            kill(daemon, SIGTERM);
            std::string daemonStuck;
            waitForChildWithin(daemon, kEndSeconds, daemonStuck);
            EXPECT_EQ(daemonStuck, "") << "commanddaemon:\n" << readWholeFile(m_scratch.under("/daemon.txt"));
        }
        return status;
    }

    const TempDir& root() const { return m_root; }
    std::string output() const { return readWholeFile(m_scratch.under("/host.txt")); }
    std::string reads() const { return readWholeFile(m_scratch.under("/reads")); }
    std::string commands() const { return readWholeFile(m_scratch.under("/commands")); }

private:
    TempDir m_root;
    TempDir m_scratch;
};

// The parameter files after a first start and the host's changes (scheme
// 0's brightness 77, scheme 1's window from 18:00, the manual mode), as a
// start without a fault leaves them.
const std::map<std::string, std::string>& hostFiles()
{
    static std::map<std::string, std::string> made;
    if (made.empty()) {
        Camera camera;
        EXPECT_EQ(camera.boot(), 0) << camera.output();
        const std::map<std::string, std::string> first = parameterFiles(camera.root());
        std::string scheme0 = first.at("sensor0.cfg");
        std::string scheme1 = first.at("sensor1.cfg");
        scheme0.replace(scheme0.find("(1,"), scheme0.find(')', scheme0.find("(1,")) - scheme0.find("(1,") + 1, "(1,77)");
        scheme1.replace(scheme1.find("(501,0)"), 7, "(501,18)");
        camera.root().writeFile(kParameterDir + "/sensor0.cfg", scheme0);
        camera.root().writeFile(kParameterDir + "/sensor1.cfg", scheme1);
        // The factory file differs from what the module reports now (as
        // after a flush of especial values), so that a rebuild shows.
        std::string factory = first.at("sensor_Factory.cfg");
        const std::string::size_type one = factory.find("(1,");
        factory.replace(one, factory.find(')', one) - one + 1, "(1,66)");
        camera.root().writeFile(kParameterDir + "/sensor_Factory.cfg", factory);
        std::string xml = readWholeFile(camera.root().under(kParameterDir + "/sensor.xml"));
        xml.replace(xml.find("name=\"SchemeMode\" value=\"1\""), 27, "name=\"SchemeMode\" value=\"0\"");
        camera.root().writeFile(kParameterDir + "/sensor.xml", xml);
        // The especial file is what a flush writes.
        camera.root().writeFile(kParameterDir + "/sensor_Especial.cfg", "(10000,0)(10001,0)");
        EXPECT_EQ(camera.boot(), 0) << camera.output();
        made = parameterFiles(camera.root());
        for (const char* name : {"sensor.xml", "sensor_Factory.cfg", "sensor0.cfg", "sensor1.cfg", "sensor_Especial.cfg"}) {
            EXPECT_EQ(made.count(name), 1u) << name << "\n" << describe(made);
        }
        EXPECT_NE(made["sensor0.cfg"].find("(1,77)"), std::string::npos) << describe(made);
        EXPECT_NE(made["sensor1.cfg"].find("(501,18)"), std::string::npos) << describe(made);
        EXPECT_NE(made["sensor.xml"].find("name=\"SchemeMode\" value=\"0\""), std::string::npos) << describe(made);
        EXPECT_NE(made["sensor_Factory.cfg"].find("(10000,"), std::string::npos) << describe(made);
        EXPECT_NE(made["sensor_Factory.cfg"].find("(1,66)"), std::string::npos) << describe(made);
    }
    return made;
}

// Whether a parameter text holds a pair and parses whole.
bool holdsPairs(const std::string& text)
{
    std::map<int, int> values;
    return SensorParameterParser::parseSensorParameter(text, values) != 0 && !values.empty();
}

struct Fault {
    const char* name;
    std::vector<std::string> shim;  // the read failures; none: the file's bytes are changed
    enum { Unreadable, Cut, Empty } kind;
};

// Each parameter file in turn, under each way of failing.
class SensorHostUnreadableFile : public ::testing::TestWithParam<const char*> {};

TEST_P(SensorHostUnreadableFile, CostsNoSetting)
{
    const std::map<std::string, std::string>& expected = hostFiles();
    ASSERT_FALSE(HasFailure());
    const auto every = [](const char* calls, std::vector<std::string> more) {
        std::vector<std::string> shim = {std::string("FW_SHIM_READ_FAIL_CALLS=") + calls, "FW_SHIM_READ_FAIL_AT=1",
                                         "FW_SHIM_READ_FAIL_LATER=1"};
        shim.insert(shim.end(), more.begin(), more.end());
        return shim;
    };
    const Fault faults[] = {
        {"readopen EIO", every("readopen", {}), Fault::Unreadable},
        {"readopen EACCES", every("readopen", {"FW_SHIM_READ_FAIL_ERRNO=13"}), Fault::Unreadable},
        {"readopen EMFILE", every("readopen", {"FW_SHIM_READ_FAIL_ERRNO=24"}), Fault::Unreadable},
        {"read EIO", every("read", {}), Fault::Unreadable},
        {"short reads", every("read", {"FW_SHIM_READ_SHORT=1"}), Fault::Unreadable},
        {"lookup EIO", every("lookup", {}), Fault::Unreadable},
        {"cut", {}, Fault::Cut},
        {"empty", {}, Fault::Empty},
    };
    struct Trial {
        std::string file;
        const Fault* fault;
    };
    std::vector<Trial> trials;
    for (const Fault& fault : faults) {
        trials.push_back(Trial{GetParam(), &fault});
    }
    std::atomic<std::size_t> next(0);
    std::vector<std::thread> workers;
    for (int i = 0; i < kStartsAtOnce; ++i) {
        workers.emplace_back([&]() {
            for (std::size_t at = next++; at < trials.size(); at = next++) {
                const Trial& trial = trials[at];
                const std::string where = trial.file + ", " + trial.fault->name;
                Camera camera;
                for (const auto& file : expected) {
                    camera.root().writeFile(kParameterDir + "/" + file.first, file.second);
                }
                // The index was left out of the record; any one will do.
                std::string xml = expected.at("sensor.xml");
                xml.replace(xml.find("name=\"SchemeIndex\""), 18, "name=\"SchemeIndex\" value=\"0\"");
                camera.root().writeFile(kParameterDir + "/sensor.xml", xml);
                std::map<std::string, std::string> after = expected;
                const std::string& bytes = trial.file == "sensor.xml" ? xml : expected.at(trial.file);
                std::vector<std::string> shim = trial.fault->shim;
                if (trial.fault->kind == Fault::Unreadable) {
                    shim.push_back("FW_SHIM_READ_FAIL_PATH=/" + trial.file);
                } else {
                    const std::string damaged = trial.fault->kind == Fault::Cut ? bytes.substr(0, bytes.size() / 2) : "";
                    camera.root().writeFile(kParameterDir + "/" + trial.file, damaged);
                    after[trial.file] = damaged;
                    // The factory file and sensor.xml are kept aside and made
                    // anew; so is a scheme file that holds no pair, from the
                    // factory file: scheme 0 taking part in the automatic
                    // switch (a host's save then goes to a file the next
                    // start puts in force), another scheme none. The
                    // especial file stays as it is.
                    if (trial.file == "sensor_Factory.cfg" || trial.file == "sensor.xml") {
                        after[trial.file + ".kept"] = damaged;
                        after.erase(trial.file);
                    } else if (trial.file != "sensor_Especial.cfg" && !holdsPairs(damaged)) {
                        after[trial.file + ".kept"] = damaged;
                        std::string made = expected.at("sensor_Factory.cfg");
                        made.erase(made.find("(10000,"));
                        const std::string::size_type enable = made.find("(500,");
                        made.replace(enable, made.find(')', enable) + 1 - enable,
                                     trial.file == "sensor0.cfg" ? "(500,1)" : "(500,0)");
                        after[trial.file] = made;
                    }
                }
                EXPECT_EQ(camera.boot(shim), 0) << where << "\n" << camera.output();
                // Nothing reads the especial file at a start.
                if (!shim.empty() && trial.file != "sensor_Especial.cfg") {
                    const std::string reads = camera.reads();
                    EXPECT_TRUE(reads.find(" failed\n") != std::string::npos || reads.find(" short\n") != std::string::npos)
                        << where << ": no read failed\n" << reads;
                }
                std::map<std::string, std::string> files = parameterFiles(camera.root());
                const auto compare = [&](const char* when) {
                    std::map<std::string, std::string> seen = files;
                    if (after.count(trial.file) == 0) {
                        // Made anew: a factory file of the module's values with
                        // the version pairs, a sensor.xml that loads.
                        EXPECT_NE(seen[trial.file].find(trial.file == "sensor.xml" ? "SchemeMode" : "(10000,"),
                                  std::string::npos)
                            << where << " " << when << "\n" << describe(seen);
                        seen.erase(trial.file);
                    }
                    EXPECT_TRUE(seen == after) << where << " " << when << "\n" << describe(seen) << "-- expected:\n"
                                               << describe(after) << camera.output() << camera.commands();
                };
                compare("with the fault");
                EXPECT_EQ(camera.boot(), 0) << where << "\n" << camera.output();
                files = parameterFiles(camera.root());
                compare("at the next start");
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

INSTANTIATE_TEST_SUITE_P(SensorHostUnreadableFiles, SensorHostUnreadableFile,
                         ::testing::Values("sensor_Factory.cfg", "sensor0.cfg", "sensor1.cfg", "sensor_Especial.cfg",
                                           "sensor.xml"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name.substr(0, name.find('.')) + (name.find(".xml") != std::string::npos ? "Xml" : "");
                         });

// The factory file read twice at the start once took a second read that
// failed alone for another version: the factory file was made anew without
// version pairs and the next start removed the scheme files.
TEST(SensorHostUnreadableFiles, OnlyTheSecondReadOfTheFactoryFileFailing)
{
    const std::map<std::string, std::string>& expected = hostFiles();
    ASSERT_FALSE(HasFailure());
    for (const char* calls : {"readopen", "read"}) {
        SCOPED_TRACE(calls);
        Camera camera;
        for (const auto& file : expected) {
            camera.root().writeFile(kParameterDir + "/" + file.first, file.second);
        }
        std::string xml = expected.at("sensor.xml");
        xml.replace(xml.find("name=\"SchemeIndex\""), 18, "name=\"SchemeIndex\" value=\"0\"");
        camera.root().writeFile(kParameterDir + "/sensor.xml", xml);
        EXPECT_EQ(camera.boot({std::string("FW_SHIM_READ_FAIL_CALLS=") + calls, "FW_SHIM_READ_FAIL_AT=2",
                               "FW_SHIM_READ_FAIL_PATH=/sensor_Factory.cfg"}),
                  0)
            << camera.output();
        EXPECT_EQ(camera.boot(), 0) << camera.output();
        EXPECT_EQ(camera.commands().find("rm "), std::string::npos) << camera.commands();
        EXPECT_TRUE(parameterFiles(camera.root()) == expected) << describe(parameterFiles(camera.root()));
    }
}

// A scheme file that a start makes (it is not there, or holds no pair and is
// kept aside) on a full flash: no cut, empty or temporary file is left, the
// host's other files stay, and the next start with room makes it. On a
// first start the making stops at the first file that cannot be written, so
// that the next start makes every file as a first start does (scheme 0
// alone enabled).
TEST(SensorHostUnreadableFiles, ASchemeFileMadeOnAFullFlash)
{
    const std::map<std::string, std::string>& host = hostFiles();
    ASSERT_FALSE(HasFailure());
    // A scheme file made from a factory file, with its enable flag.
    const auto made = [](const std::string& factory, int enable) {
        std::string text = factory.substr(0, factory.find("(10000,"));
        const std::string::size_type at = text.find("(500,");
        text.replace(at, text.find(')', at) + 1 - at, "(500," + std::to_string(enable) + ")");
        return text;
    };
    const struct {
        const char* name;
        const char* scheme1;  // nullptr: removed; else its bytes
        bool firstStart;
    } cases[] = {{"first start", nullptr, true}, {"missing", nullptr, false}, {"empty", "", false}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        Camera camera;
        std::map<std::string, std::string> after;
        if (!entry.firstStart) {
            for (const auto& file : host) {
                camera.root().writeFile(kParameterDir + "/" + file.first, file.second);
            }
            std::string xml = host.at("sensor.xml");
            xml.replace(xml.find("name=\"SchemeIndex\""), 18, "name=\"SchemeIndex\" value=\"0\"");
            camera.root().writeFile(kParameterDir + "/sensor.xml", xml);
            after = host;
            std::remove(camera.root().under(kParameterDir + "/sensor1.cfg").c_str());
            after.erase("sensor1.cfg");
            if (entry.scheme1 != nullptr) {
                camera.root().writeFile(kParameterDir + "/sensor1.cfg", entry.scheme1);
                after["sensor1.cfg.kept"] = entry.scheme1;
            }
        }
        // The first start's first scheme file, or the one this start makes.
        const std::string full = entry.firstStart ? "/sensor0.cfg" : "/sensor1.cfg";
        EXPECT_EQ(camera.boot({"FW_SHIM_FAIL_CALLS=open,write", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1",
                               "FW_SHIM_FAIL_ERRNO=28", "FW_SHIM_FAIL_PATH=" + full}),
                  0)
            << camera.output();
        std::map<std::string, std::string> files = parameterFiles(camera.root());
        for (const auto& file : files) {
            EXPECT_EQ(file.first.find(".tmp."), std::string::npos) << file.first;
        }
        if (entry.firstStart) {
            EXPECT_EQ(files.count("sensor0.cfg"), 0u) << describe(files);
            EXPECT_EQ(files.count("sensor1.cfg"), 0u) << describe(files);
            EXPECT_EQ(files.count("sensor_Factory.cfg"), 1u) << describe(files);
        } else {
            EXPECT_TRUE(files == after) << describe(files) << "-- expected:\n" << describe(after) << camera.output();
        }
        EXPECT_EQ(camera.boot(), 0) << camera.output();
        files = parameterFiles(camera.root());
        if (entry.firstStart) {
            EXPECT_EQ(files["sensor0.cfg"], made(files["sensor_Factory.cfg"], 1)) << describe(files);
            EXPECT_EQ(files["sensor1.cfg"], made(files["sensor_Factory.cfg"], 0)) << describe(files);
        } else {
            after["sensor1.cfg"] = made(host.at("sensor_Factory.cfg"), 0);
            EXPECT_TRUE(files == after) << describe(files) << "-- expected:\n" << describe(after) << camera.output();
        }
    }
}

}  // namespace
