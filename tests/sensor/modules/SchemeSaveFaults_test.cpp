#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "sensor/modules/CMD7300SenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/ShimLog.h"
#include "tests/support/TempDir.h"

// A host's change to scheme 0 of a CMD7300 block on its emulator, then a
// host switch to scheme 1, a flush, a reset or a reset to the stored values
// whose save of the factory file or of
// the scheme's file fails at one call (a write, a file sync, the folder
// sync, the rename), made by the file-call shim in a run of this program
// as a child: what is reported switched or saved is in its file, what is
// not stays in the cache, and a later flush without the fault saves it.
namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";
const char* const kChildSetting = "FW_SCHEME_SAVE_RESULTS";
const char* const kStepSetting = "FW_SCHEME_SAVE_STEP";
const char* const kMark = "/scheme-save-mark";
// The value of id 2 the host sets, and what the module's register 0x42
// holds then.
const int kHostValue = 100;
const int kHostHeld = 14;

// The calls that the shim's kind fails, by their names in its log.
std::vector<std::string> callsOfKind(const std::string& p_strKind)
{
    if (p_strKind == "fsync") {
        return {"fsync", "syncdir"};
    }
    if (p_strKind == "rename") {
        return {"rename", "link"};
    }
    return {p_strKind};
}

// The count, among the calls of p_strKind on the parameter folder, of the
// first one after the mark that saves p_strFile (for a folder sync: the
// first after that file's rename); 0 when there is none.
long failingCall(const std::vector<ShimCall>& p_calls, const std::string& p_strKind, const std::string& p_strFile)
{
    const std::vector<std::string> kinds = callsOfKind(p_strKind);
    long counted = 0;
    bool marked = false;
    bool renamed = false;
    for (const ShimCall& call : p_calls) {
        marked = marked || call.path.find(kMark) != std::string::npos;
        const bool ofKind = std::find(kinds.begin(), kinds.end(), call.call) != kinds.end();
        const bool onFolder = (call.path + " " + call.second).find("config_file") != std::string::npos;
        if (ofKind && onFolder) {
            ++counted;
        }
        if (!marked) {
            continue;
        }
        const bool ofFile = (call.path + " " + call.second).find(p_strFile) != std::string::npos;
        if (call.call == "rename" && ofFile) {
            renamed = true;
        }
        if (ofKind && onFolder && (p_strKind == "syncdir" ? renamed && call.call == "syncdir" : ofFile)) {
            return counted;
        }
    }
    return 0;
}

// The results of a child's run, "name value" a line.
std::map<std::string, int> readResults(const std::string& p_strFile)
{
    std::map<std::string, int> results;
    std::istringstream lines(readWholeFile(p_strFile));
    std::string name;
    int value = 0;
    while (lines >> name >> value) {
        results[name] = value;
    }
    return results;
}

// A counted call that marks the start of the step in the shim's log.
void markStep(TempDir& p_dir, const char* p_szMark = kMark)
{
    const int mark = ::open(p_dir.under(p_szMark).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (mark >= 0) {
        ::close(mark);
    }
}

// A child's results to the file its setting names, "name value" a line.
int writeResults(const std::map<std::string, int>& p_results)
{
    std::ofstream out(std::getenv(kChildSetting));
    for (const std::pair<const std::string, int>& result : p_results) {
        out << result.first << " " << result.second << "\n";
    }
    return out.good() ? 0 : 1;
}

// The controller started on the module of p_strSlave, its threads stopped
// once the first automatic switch (to scheme 0, whose window is the whole
// day) is under way or made: the stop waits for its pass, which notes it in
// sensor.xml, so that a child's file calls up to its step are the same in
// every run. No file is touched here meanwhile. The result of the start.
int startOnFirstSwitch(SerialModuleRig& p_rig, ISensorController& p_controller, const std::string& p_strSlave)
{
    ModuleConfigure module = p_rig.module("RS485=" + p_strSlave + ";isInfrared=0", "RS485=9600,8,1,0");
    module.setModuleId(21);
    const int init = p_controller.init(1, module, VideoResolution());
    int current = -2;
    for (int i = 0; i < 1000 && (p_controller.getParamScheme(current) == 0 || current != 0); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    p_controller.stopControllerThreads();
    return init;
}

// The run of the child, in the temporary folder that its setting names
// (the shim's root); its results go to the file of that setting.
int childRun(const std::string& p_strStep)
{
    // The shell commands run in programs of their own: only this program's
    // file calls count.
    unsetenv("LD_PRELOAD");
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    emulator.withLink([](EmulatedLink& p_link) { p_link.configure("register.72", "0e"); });
    WithLogs<CMD7300SenseController> controller;
    rig.attach(controller);
    testing::internal::CaptureStdout();
    std::map<std::string, int> results;
    results["init"] = startOnFirstSwitch(rig, controller, emulator.slaveName());
    int noted = -2;
    controller.getParamSchemeFromFile(noted);
    results["noted"] = noted;
    controller.setParamMode(0);
    results["first"] = controller.switchScheme(0);
    results["factory"] = parameterValues(rig.bed.read(kDir + "sensor0.cfg")).at(2);
    results["set"] = controller.setParameter(2, kHostValue);
    markStep(rig.bed.dir());
    const std::map<std::string, std::function<int()> > steps = {
        {"switch", [&controller] { return controller.setParamScheme(1); }},
        {"flush", [&controller] { return controller.flush(); }},
        {"reset", [&controller] { return controller.resetParameters(); }},
        {"last", [&controller] { return controller.resetToLastParameters(); }},
    };
    results["step"] = steps.at(p_strStep)();
    int scheme = -5;
    controller.getParamScheme(scheme);
    results["scheme"] = scheme;
    int cached = -1;
    controller.getParameter(2, cached);
    results["cached"] = cached;
    results["file0"] = parameterValues(rig.bed.read(kDir + "sensor0.cfg")).at(2);
    results["later"] = controller.flush();
    results["file0Later"] = parameterValues(rig.bed.read(kDir + "sensor0.cfg")).at(2);
    // Once saved, the switch goes on.
    results["switchLater"] = controller.setParamScheme(1);
    results["file0End"] = parameterValues(rig.bed.read(kDir + "sensor0.cfg")).at(2);
    int held = -1;
    emulator.withLink([&held](EmulatedLink& p_link) { held = static_cast<ViscaEmulatedLink&>(p_link).value(0x42); });
    results["held"] = held;
    testing::internal::GetCapturedStdout();
    return writeResults(results);
}

// The bytes of sensor.xml that do not load, for the step that makes it anew.
const char* const kDamagedSensorXml = "<Configure name=\"sensor\"><Configure";

// The run of the child for a step that writes sensor.xml: the scheme mode,
// the scheme index (a host switch), or the mode into a sensor.xml that does
// not load and is made anew. What sensor.xml then holds is what the next
// start reads; the step is asked once more without the fault.
int recordRun(const std::string& p_strStep)
{
    unsetenv("LD_PRELOAD");
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    WithLogs<CMD7300SenseController> controller;
    rig.attach(controller);
    testing::internal::CaptureStdout();
    std::map<std::string, int> results;
    results["init"] = startOnFirstSwitch(rig, controller, emulator.slaveName());
    controller.setParamMode(0);
    results["first"] = controller.switchScheme(0);
    if (p_strStep == "remake") {
        rig.bed.dir().writeFile(kDir + "sensor.xml", kDamagedSensorXml);
    }
    markStep(rig.bed.dir());
    const std::function<int()> step = [&controller, &p_strStep] {
        return p_strStep == "index" ? controller.setParamScheme(1) : controller.setParamMode(1);
    };
    const auto noted = [&controller, &p_strStep] {
        int value = -5;
        if (p_strStep == "index") {
            controller.getParamSchemeFromFile(value);
        } else {
            controller.getParamSchemeModeFromFile(value);
        }
        return value;
    };
    results["step"] = step();
    int inForce = -5;
    if (p_strStep == "index") {
        controller.getParamScheme(inForce);
    } else {
        controller.getParamMode(inForce);
    }
    results["inForce"] = inForce;
    results["noted"] = noted();
    results["kept"] = rig.bed.exists(kDir + "sensor.xml.kept") &&
                      rig.bed.read(kDir + "sensor.xml.kept") == kDamagedSensorXml;
    results["again"] = step();
    results["notedAgain"] = noted();
    testing::internal::GetCapturedStdout();
    return writeResults(results);
}

// Run in a child only (the parent names its results file).
TEST(SchemeSaveFaultsChild, DISABLED_Run)
{
    const char* results = std::getenv(kChildSetting);
    const char* step = std::getenv(kStepSetting);
    ASSERT_NE(results, nullptr);
    ASSERT_NE(step, nullptr);
    const std::string name = step;
    EXPECT_EQ(name == "mode" || name == "index" || name == "remake" ? recordRun(name) : childRun(name), 0);
}

// Runs the child test p_strTest of this program under the shim in a fresh
// folder with these settings, and reads its results.
std::map<std::string, int> runChildTest(const std::string& p_strTest, const std::vector<std::string>& p_settings)
{
    TempDir root;
    TempDir scratch;
    const std::string results = scratch.under("/results");
    std::vector<std::string> settings = p_settings;
    settings.push_back(std::string(kChildSetting) + "=" + results);
    settings.push_back("TMPDIR=" + root.path());
    const int status = runChildUnderShim(FW_FILE_SHIM, root.path(), programOfThisProcess(),
                                         {"--gtest_filter=" + p_strTest, "--gtest_also_run_disabled_tests"}, settings);
    EXPECT_EQ(status, 0);
    return readResults(results);
}

// Runs the child under the shim in a fresh folder with these settings.
std::map<std::string, int> runChild(const std::string& p_strStep, const std::vector<std::string>& p_settings,
                                    const std::string& p_strLog = std::string())
{
    std::vector<std::string> settings = p_settings;
    settings.push_back(std::string(kStepSetting) + "=" + p_strStep);
    if (!p_strLog.empty()) {
        settings.push_back("FW_SHIM_LOG_FILE=" + p_strLog);
    }
    return runChildTest("SchemeSaveFaultsChild.DISABLED_Run", settings);
}

// A step of the host with the fault on one file, and what it leaves: its
// result, the scheme in force, whether the cache and scheme 0's file hold the
// host's value of id 2 (else the factory's) right after it and after a later
// flush without the fault, and the step's result without a fault.
struct Outcome {
    const char* step;
    const char* file;
    int result;
    int scheme;
    bool cachedHost;
    bool file0Host;
    // A failed folder sync comes after the rename: the file holds what was
    // written, but not for sure across a power loss, and counts as unsaved.
    bool file0HostAtFolderSync;
    bool laterHost;
    int cleanResult;
};

const char* const kFactory = "sensor_Factory.cfg";
const char* const kScheme0 = "sensor0.cfg";

const Outcome kOutcomes[] = {
    // The switch goes on only when scheme 0's file and the factory file
    // hold the change.
    {"switch", kFactory, 0, 0, true, true, true, true, 1},
    {"switch", kScheme0, 0, 0, true, false, true, true, 1},
    // Each file is saved though one before it failed.
    {"flush", kFactory, 508, 0, true, true, true, true, 0},
    {"flush", kScheme0, 508, 0, true, false, true, true, 0},
    // A reset waits for the factory file, which every scheme file becomes;
    // the scheme file's change is given up by the reset itself.
    {"reset", kFactory, 0, 0, true, true, true, true, 1},
    {"reset", kScheme0, 1, 0, false, false, false, false, 1},
    // Back to what scheme 0's file holds; its flush reports the fault.
    {"last", kFactory, 0, 0, false, false, false, false, 1},
    {"last", kScheme0, 0, 0, false, false, false, false, 1},
};

struct Fault {
    Outcome outcome;
    const char* kind;
};

void PrintTo(const Fault& p_fault, std::ostream* p_out)
{
    *p_out << p_fault.outcome.step << " " << p_fault.outcome.file << " " << p_fault.kind;
}

class SchemeSaveFaults : public testing::TestWithParam<Fault> {};

TEST_P(SchemeSaveFaults, NothingReportedSwitchedOrSavedIsLost)
{
    const Outcome& outcome = GetParam().outcome;
    const std::string kind = GetParam().kind;
    const std::string name = std::string(outcome.step) + " " + outcome.file + " " + kind;
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    const std::map<std::string, int> clean = runChild(outcome.step, {}, log);
    ASSERT_EQ(clean.count("held"), 1u) << name;
    const long at = failingCall(readShimLog(log), kind, outcome.file);
    ASSERT_GT(at, 0) << name;
    std::map<std::string, int> run =
        runChild(outcome.step, {"FW_SHIM_FAIL_CALLS=" + kind, "FW_SHIM_FAIL_PATH=config_file",
                                "FW_SHIM_FAIL_AT=" + std::to_string(at), "FW_SHIM_FAIL_ERRNO=5"});
    ASSERT_EQ(run.count("held"), 1u) << name;
    EXPECT_EQ(run["init"], 1) << name;
    EXPECT_EQ(run["noted"], 0) << name;
    EXPECT_EQ(run["first"], 1) << name;
    EXPECT_EQ(run["set"], 1) << name;
    const int factory = run["factory"];
    ASSERT_NE(factory, kHostValue) << name;
    const auto value = [factory](bool p_bHost) { return p_bHost ? kHostValue : factory; };
    EXPECT_EQ(run["step"], outcome.result) << name;
    EXPECT_EQ(run["scheme"], outcome.scheme) << name;
    EXPECT_EQ(run["cached"], value(outcome.cachedHost)) << name;
    EXPECT_EQ(run["file0"], value(kind == "syncdir" ? outcome.file0HostAtFolderSync : outcome.file0Host)) << name;
    EXPECT_EQ(run["later"], 0) << name;
    EXPECT_EQ(run["file0Later"], value(outcome.laterHost)) << name;
    // Once saved, the switch goes on.
    EXPECT_EQ(run["switchLater"], 1) << name;
    EXPECT_EQ(run["file0End"], value(outcome.laterHost)) << name;
    EXPECT_EQ(run["held"], clean.at("held")) << name;
    EXPECT_NE(run["held"], kHostHeld) << name;
    EXPECT_EQ(clean.at("step"), outcome.cleanResult) << name;
}

std::vector<Fault> faults()
{
    std::vector<Fault> list;
    for (const Outcome& outcome : kOutcomes) {
        for (const char* kind : {"write", "fsync", "syncdir", "rename"}) {
            list.push_back({outcome, kind});
        }
    }
    return list;
}

INSTANTIATE_TEST_SUITE_P(EachSaveStep, SchemeSaveFaults, testing::ValuesIn(faults()),
                         [](const testing::TestParamInfo<Fault>& p_info) {
                             std::string text = std::string(p_info.param.outcome.step) + "_" +
                                                p_info.param.outcome.file + "_" + p_info.param.kind;
                             for (char& c : text) {
                                 c = (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
                             }
                             return text;
                         });

// Scheme 0's file replaced by a folder holding a file: no flush can save
// the host's change there, and the host's switch keeps scheme 0 for it. A
// switch made all the same (the automatic one gives the change up) and one
// that applies only part of its file leave nothing of scheme 0 owed: the
// host switches on, and once the folder is a file again a flush saves it.
TEST(SchemeSaveFaultsInProcess, AFolderWhereTheFileWasHoldsTheSwitchUntilAnotherSchemeIsApplied)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    emulator.withLink([](EmulatedLink& p_link) { p_link.configure("register.72", "0e"); });
    WithLogs<CMD7300SenseController> controller;
    rig.attach(controller);
    const std::pair<int, int> up = bringUpOnSchemeZero(rig, controller, emulator.slaveName(), 21);
    ASSERT_EQ(up.first, 1);
    ASSERT_EQ(up.second, 1);
    testing::internal::CaptureStdout();
    const std::string zeroPath = rig.bed.dir().under(kDir + "sensor0.cfg");
    const std::string zeroText = rig.bed.read(kDir + "sensor0.cfg");
    std::map<int, int> two = parameterValues(rig.bed.read(kDir + "sensor2.cfg"));
    two[1] = two.at(1) == 60 ? 70 : 60;
    rig.bed.dir().writeFile(kDir + "sensor2.cfg", parameterText(two));
    const int set = controller.setParameter(2, kHostValue);
    std::remove(zeroPath.c_str());
    rig.bed.dir().writeFile(kDir + "sensor0.cfg/kept", "");
    const int flushed = controller.flush();
    const int kept = controller.setParamScheme(1);
    int afterKept = -5;
    controller.getParamScheme(afterKept);
    int cached = -1;
    controller.getParameter(2, cached);
    // The automatic switch, then one whose first pair the module does not answer.
    const int toOne = controller.switchScheme(1);
    emulator.injectFault(ModuleEmulator::Silent, -1);
    const int partial = controller.switchScheme(2);
    emulator.clearFaults();
    const int onward = controller.setParamScheme(1);
    int afterOnward = -5;
    controller.getParamScheme(afterOnward);
    std::remove((zeroPath + "/kept").c_str());
    ::rmdir(zeroPath.c_str());
    rig.bed.dir().writeFile(kDir + "sensor0.cfg", zeroText);
    const int back = controller.setParamScheme(0);
    const int changed = controller.setParameter(2, kHostValue);
    const int saved = controller.flush();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(set, 1);
    EXPECT_EQ(flushed, 508);
    EXPECT_EQ(kept, 0);
    EXPECT_EQ(afterKept, 0);
    EXPECT_EQ(cached, kHostValue);
    EXPECT_EQ(toOne, 1);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(onward, 1);
    EXPECT_EQ(afterOnward, 1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(parameterValues(rig.bed.read(kDir + "sensor0.cfg")).at(2), kHostValue);
}

// The factory file replaced by a folder: a reset, which makes every scheme
// file from it, resets nothing while the flush cannot save it. Once it is a
// file again, a switch that applies only part of its file leaves the cache
// with nothing the factory file is owed: the reset goes on.
TEST(SchemeSaveFaultsInProcess, AFolderWhereTheFactoryFileWasHoldsTheResetUntilAnotherSchemeIsApplied)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    emulator.withLink([](EmulatedLink& p_link) { p_link.configure("register.72", "0e"); });
    WithLogs<CMD7300SenseController> controller;
    rig.attach(controller);
    const std::pair<int, int> up = bringUpOnSchemeZero(rig, controller, emulator.slaveName(), 21);
    ASSERT_EQ(up.first, 1);
    ASSERT_EQ(up.second, 1);
    testing::internal::CaptureStdout();
    const std::string factoryPath = rig.bed.dir().under(kDir + "sensor_Factory.cfg");
    const std::string factoryText = rig.bed.read(kDir + "sensor_Factory.cfg");
    std::map<int, int> one = parameterValues(rig.bed.read(kDir + "sensor1.cfg"));
    one[1] = one.at(1) == 60 ? 70 : 60;
    rig.bed.dir().writeFile(kDir + "sensor1.cfg", parameterText(one));
    std::remove(factoryPath.c_str());
    rig.bed.dir().writeFile(kDir + "sensor_Factory.cfg/kept", "");
    const int held = controller.resetParameters();
    std::remove((factoryPath + "/kept").c_str());
    ::rmdir(factoryPath.c_str());
    rig.bed.dir().writeFile(kDir + "sensor_Factory.cfg", factoryText);
    emulator.injectFault(ModuleEmulator::Silent, -1);
    const int partial = controller.switchScheme(1);
    emulator.clearFaults();
    const int reset = controller.resetParameters();
    int scheme = -5;
    controller.getParamScheme(scheme);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(held, 0);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(scheme, 0);
    EXPECT_EQ(parameterValues(rig.bed.read(kDir + "sensor1.cfg")).at(500), 0);
    EXPECT_EQ(parameterValues(rig.bed.read(kDir + "sensor1.cfg")).at(1), parameterValues(factoryText).at(1));
}

// A step that writes sensor.xml (the scheme mode, a host switch's index, the
// mode into a sensor.xml that does not load and is kept aside) with one call
// failing, and what it leaves: its answer, whether the new value is in force
// in memory, what sensor.xml then holds for the next start to read, whether
// the damaged bytes are under the kept name; then the step asked again
// without the fault.
struct RecordFault {
    const char* step;
    const char* kind;
    int result;
    bool inForce;
    int noted;
    bool kept;
};

void PrintTo(const RecordFault& p_fault, std::ostream* p_out)
{
    *p_out << p_fault.step << " " << p_fault.kind;
}

const RecordFault kRecordFaults[] = {
    // sensor.xml keeps the old value; a failed folder sync comes after the
    // rename: the new value is there, though not for sure across a power
    // loss. The scheme is in force all the same, the mode is not.
    {"mode", "write", 0, false, 0, false},
    {"mode", "fsync", 0, false, 0, false},
    {"mode", "rename", 0, false, 0, false},
    {"mode", "syncdir", 0, false, 1, false},
    {"index", "write", 0, true, 0, false},
    {"index", "fsync", 0, true, 0, false},
    {"index", "rename", 0, true, 0, false},
    {"index", "syncdir", 0, true, 1, false},
    // The keep-aside's folder sync failing: the new file's own save syncs
    // the folder again, holding both names.
    {"remake", "syncdir", 1, true, 1, true},
};

class SchemeSaveFaultsRecord : public testing::TestWithParam<RecordFault> {};

TEST_P(SchemeSaveFaultsRecord, OneFailedCallOfASensorXmlWriteIsReportedAndMadeGoodWhenAskedAgain)
{
    const RecordFault& fault = GetParam();
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    const std::map<std::string, int> clean = runChild(fault.step, {}, log);
    ASSERT_EQ(clean.count("notedAgain"), 1u);
    EXPECT_EQ(clean.at("step"), 1);
    EXPECT_EQ(clean.at("noted"), 1);
    const long at = failingCall(readShimLog(log), fault.kind, "sensor.xml");
    ASSERT_GT(at, 0);
    std::map<std::string, int> run =
        runChild(fault.step, {"FW_SHIM_FAIL_CALLS=" + std::string(fault.kind), "FW_SHIM_FAIL_PATH=config_file",
                              "FW_SHIM_FAIL_AT=" + std::to_string(at), "FW_SHIM_FAIL_ERRNO=5"});
    ASSERT_EQ(run.count("notedAgain"), 1u);
    EXPECT_EQ(run["init"], 1);
    EXPECT_EQ(run["first"], 1);
    EXPECT_EQ(run["step"], fault.result);
    EXPECT_EQ(run["inForce"], fault.inForce ? 1 : 0);
    EXPECT_EQ(run["noted"], fault.noted);
    EXPECT_EQ(run["kept"], fault.kept ? 1 : 0);
    EXPECT_EQ(run["again"], 1);
    EXPECT_EQ(run["notedAgain"], 1);
}

INSTANTIATE_TEST_SUITE_P(EachSaveStep, SchemeSaveFaultsRecord, testing::ValuesIn(kRecordFaults),
                         [](const testing::TestParamInfo<RecordFault>& p_info) {
                             return std::string(p_info.param.step) + "_" + p_info.param.kind;
                         });

// A parameter reset of a CMD7300 block on its emulator, in a run of this
// program as a child under the file-call shim, with scheme 0 in force and
// holding the host's change (or, after a switch of which the module
// answered nothing, no scheme applied), while the factory file cannot be
// opened or read, or one of the scheme files cannot be written, synced or
// renamed: the reset answers 0 and every scheme file and the scheme in
// force are as they were, or 1 with every scheme file a whole copy of the
// factory file (enable flag 1 in scheme 0's, 0 in the others) and scheme 0
// in force. A second reset, once the fault is over, answers 1.
const char* const kUnappliedSetting = "FW_SCHEME_RESET_UNAPPLIED";
// What the scheme files hold before the reset: "" as the start made them
// (schemes 1 and 2 equal to their factory copies), "host" schemes 1 and 2
// holding the host's values, "noScheme1" no scheme file 1.
const char* const kLaySetting = "FW_SCHEME_RESET_LAY";
// The counted call after the reset, so that the shim's log shows its end.
const char* const kEndMark = "/scheme-reset-end";
// Opened and read once right before and right after the reset: their path
// holds the names of the factory file and of scheme files 1 and 0, so that
// the shim counts and logs them among the reads of any of them.
const char* const kReadMark = "/reset-start/sensor_Factory.cfg/sensor1.cfg/sensor0.cfg";
const char* const kReadEndMark = "/reset-end/sensor_Factory.cfg/sensor1.cfg/sensor0.cfg";
const int kSchemes = 3;
// Set to N: N more resets follow the first (as a host retries one).
const char* const kRetriesSetting = "FW_SCHEME_RESET_RETRIES";
// Set: sensor.xml is given mode 2 while the controller holds mode 1.
const char* const kFileModeSetting = "FW_SCHEME_RESET_FILE_MODE";

// The names in the parameter folder, one a line.
std::string folderListing(SensorTestBed& p_bed)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(p_bed.dir().under(kDir))) {
        names.insert(entry.path().filename().string());
    }
    std::string listing;
    for (const std::string& name : names) {
        listing += name + "\n";
    }
    return listing;
}

int stagedCopies(SensorTestBed& p_bed)
{
    int staged = 0;
    for (const auto& entry : std::filesystem::directory_iterator(p_bed.dir().under(kDir))) {
        staged += entry.path().filename().string().find(".tmp.") != std::string::npos ? 1 : 0;
    }
    return staged;
}

void readMark(TempDir& p_dir, const char* p_szName)
{
    p_dir.writeFile(p_szName, "m");
    const int fd = ::open(p_dir.under(p_szName).c_str(), O_RDONLY);
    if (fd >= 0) {
        char byte = 0;
        if (::read(fd, &byte, 1) < 0) {
            byte = 0;
        }
        ::close(fd);
    }
}

std::vector<std::string> schemeTexts(SensorTestBed& p_bed)
{
    std::vector<std::string> texts;
    for (int i = 0; i < kSchemes; ++i) {
        const std::string path = kDir + "sensor" + std::to_string(i) + ".cfg";
        texts.push_back(p_bed.exists(path) ? p_bed.read(path) : std::string("<none>"));
    }
    return texts;
}

// Whether every scheme file is a whole copy of the factory file with its
// enable flag.
bool factoryCopies(SensorTestBed& p_bed)
{
    std::map<int, int> factory = parameterValues(p_bed.read(kDir + "sensor_Factory.cfg"));
    factory.erase(10000);
    factory.erase(10001);
    if (factory.count(500) == 0) {
        return false;
    }
    const std::vector<std::string> texts = schemeTexts(p_bed);
    for (int i = 0; i < kSchemes; ++i) {
        factory[500] = i == 0 ? 1 : 0;
        if (texts[static_cast<std::size_t>(i)] != parameterText(factory)) {
            return false;
        }
    }
    return true;
}

// The pairs of every scheme file ("<none>" for one that is not there: no
// pair of id -1 with value 0).
std::vector<std::map<int, int> > schemePairs(SensorTestBed& p_bed)
{
    std::vector<std::map<int, int> > pairs;
    for (const std::string& text : schemeTexts(p_bed)) {
        pairs.push_back(text == "<none>" ? std::map<int, int>{{-1, 0}} : parameterValues(text));
    }
    return pairs;
}

void laySchemeFiles(SensorTestBed& p_bed, const std::string& p_strLay)
{
    if (p_strLay == "host") {
        p_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,1)(2,77)(500,1)(501,18)(502,0)(503,24)(504,0)");
        p_bed.dir().writeFile(kDir + "sensor2.cfg", "(1,1)(2,66)(500,1)(501,6)(502,0)(503,12)(504,0)");
    } else if (p_strLay == "noScheme1") {
        ::unlink(p_bed.dir().under(kDir + "sensor1.cfg").c_str());
    }
}

int childReset(bool p_bUnapplied)
{
    unsetenv("LD_PRELOAD");
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    emulator.withLink([](EmulatedLink& p_link) { p_link.configure("register.72", "0e"); });
    std::unique_ptr<WithLogs<CMD7300SenseController> > started(new WithLogs<CMD7300SenseController>());
    WithLogs<CMD7300SenseController>& controller = *started;
    rig.attach(controller);
    std::map<std::string, int> results;
    // The start's own automatic switch is waited for, so that the files it
    // reads are read in every run and the reads the shim counts before the
    // reset are the same in each.
    testing::internal::CaptureStdout();
    results["init"] = startOnFirstSwitch(rig, controller, emulator.slaveName());
    controller.setParamMode(0);
    results["first"] = controller.switchScheme(0);
    results["set"] = controller.setParameter(2, kHostValue);
    results["flushed"] = controller.flush();
    if (p_bUnapplied) {
        emulator.injectFault(ModuleEmulator::Silent, -1);
        results["partial"] = controller.switchScheme(1);
        emulator.clearFaults();
    }
    int before = -5;
    controller.getParamScheme(before);
    results["schemeBefore"] = before;
    int cachedBefore = -1;
    controller.getParameter(2, cachedBefore);
    // The host's mode, which a reset notes as 0 (the controller's threads
    // are stopped: no automatic switch runs).
    results["moded"] = controller.setParamMode(1);
    if (std::getenv(kFileModeSetting) != nullptr) {
        results["fileModed"] = controller.setParamSchemeModeToFile(2);
    }
    const char* lay = std::getenv(kLaySetting);
    laySchemeFiles(rig.bed, lay != nullptr ? lay : "");
    const std::vector<std::string> texts = schemeTexts(rig.bed);
    const std::vector<std::map<int, int> > pairsBefore = schemePairs(rig.bed);
    const std::string listing = folderListing(rig.bed);
    markStep(rig.bed.dir());
    readMark(rig.bed.dir(), kReadMark);
    results["step"] = controller.resetParameters();
    readMark(rig.bed.dir(), kReadEndMark);
    markStep(rig.bed.dir(), kEndMark);
    results["listingAsBefore"] = folderListing(rig.bed) == listing ? 1 : 0;
    results["staged"] = stagedCopies(rig.bed);
    if (const char* retries = std::getenv(kRetriesSetting)) {
        for (int i = 0; i < std::atoi(retries); ++i) {
            results["retried"] += controller.resetParameters();
        }
        results["listingAfterRetries"] = folderListing(rig.bed) == listing ? 1 : 0;
        results["stagedAfterRetries"] = stagedCopies(rig.bed);
    }
    int noted = -5;
    controller.getParamSchemeModeFromFile(noted);
    results["modeNoted"] = noted;
    // What a flush after the reset and the next start leave: the files as
    // the reset left them (the pairs, a flush writes them in its order).
    const std::vector<std::map<int, int> > pairsAfter = schemePairs(rig.bed);
    results["flushAfter"] = controller.flush();
    results["flushKeeps"] = schemePairs(rig.bed) == pairsAfter ? 1 : 0;
    results["flushAsBefore"] = schemePairs(rig.bed) == pairsBefore ? 1 : 0;
    int scheme = -5;
    controller.getParamScheme(scheme);
    results["scheme"] = scheme;
    int cached = -1;
    controller.getParameter(2, cached);
    results["cachedAsBefore"] = cached == cachedBefore ? 1 : 0;
    results["asBefore"] = schemeTexts(rig.bed) == texts ? 1 : 0;
    results["copies"] = factoryCopies(rig.bed) ? 1 : 0;
    {
        // The next start, its threads stopped at once: it changes no scheme
        // file either.
        const std::vector<std::map<int, int> > flushed = schemePairs(rig.bed);
        started.reset();
        WithLogs<CMD7300SenseController> next;
        rig.attach(next);
        ModuleConfigure module = rig.module("RS485=" + emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
        module.setModuleId(21);
        results["restart"] = next.init(1, module, VideoResolution());
        next.stopControllerThreads();
        results["restartKeeps"] = schemePairs(rig.bed) == flushed ? 1 : 0;
        results["again"] = next.resetParameters();
        next.getParamScheme(scheme);
        results["schemeAgain"] = scheme;
        results["copiesAgain"] = factoryCopies(rig.bed) ? 1 : 0;
    }
    testing::internal::GetCapturedStdout();
    return writeResults(results);
}

// Run in a child only (the parent names its results file).
TEST(SchemeResetFaultsChild, DISABLED_Run)
{
    const char* results = std::getenv(kChildSetting);
    const char* unapplied = std::getenv(kUnappliedSetting);
    ASSERT_NE(results, nullptr);
    ASSERT_NE(unapplied, nullptr);
    EXPECT_EQ(childReset(std::string(unapplied) == "1"), 0);
}

std::map<std::string, int> runResetChild(bool p_bUnapplied, const std::vector<std::string>& p_settings,
                                         const std::string& p_strLay = std::string())
{
    std::vector<std::string> settings = p_settings;
    settings.push_back(std::string(kUnappliedSetting) + "=" + (p_bUnapplied ? "1" : "0"));
    settings.push_back(std::string(kLaySetting) + "=" + p_strLay);
    return runChildTest("SchemeResetFaultsChild.DISABLED_Run", settings);
}

// The counts, among the read-kind calls the shim counts, of the first after
// the start mark and of the last before the end mark.
std::pair<long, long> factoryReadsOfTheReset(const std::string& p_strLog)
{
    long start = 0;
    long last = 0;
    bool in = false;
    for (const ShimCall& call : readShimLog(p_strLog)) {
        if (call.path.find(kReadMark) != std::string::npos) {
            in = true;
            start = 0;
            continue;
        }
        if (call.path.find(kReadEndMark) != std::string::npos) {
            break;
        }
        if (in) {
            start = start == 0 ? call.n : start;
            last = call.n;
        }
    }
    return {start, last};
}

struct ResetFault {
    const char* name;
    bool unapplied;
    // The read kind ("readopen", "read") that fails on the file of readPath,
    // if any: every one from the reset's first on, its last alone, or its
    // first alone.
    enum Reads { EveryLater, LastAlone, FirstAlone };
    const char* readKind;
    const char* readPath;
    Reads reads;
    // The file-changing kind (write, fsync, syncdir, rename) that fails once
    // in the copy of the scheme file writeFile, if any; with writeLater, as
    // on a full flash, every later one of that kind fails too.
    const char* writeKind;
    const char* writeFile;
    bool writeLater;
    // What the scheme files hold before the reset (kLaySetting).
    const char* lay;
    // A fault after every copy is written: the reset goes through.
    bool through;
};

void PrintTo(const ResetFault& p_fault, std::ostream* p_out)
{
    *p_out << p_fault.name;
}

class SchemeResetFaults : public testing::TestWithParam<ResetFault> {};

TEST_P(SchemeResetFaults, AnswerZeroChangesNothingAndOneMakesEveryCopy)
{
    const ResetFault& fault = GetParam();
    const std::string readKind = fault.readKind;
    const std::string writeKind = fault.writeKind;
    TempDir scratch;
    const std::string readLogFile = scratch.under("/reads");
    const std::string log = scratch.under("/calls");
    std::vector<std::string> clean;
    if (!readKind.empty()) {
        clean = {"FW_SHIM_READ_FAIL_CALLS=" + readKind, std::string("FW_SHIM_READ_FAIL_PATH=") + fault.readPath,
                 "FW_SHIM_READ_LOG_FILE=" + readLogFile};
    }
    if (!writeKind.empty()) {
        clean.push_back("FW_SHIM_LOG_FILE=" + log);
    }
    const std::map<std::string, int> uncut = runResetChild(fault.unapplied, clean, fault.lay);
    ASSERT_EQ(uncut.count("copiesAgain"), 1u);
    EXPECT_EQ(uncut.at("step"), 1);
    EXPECT_EQ(uncut.at("copies"), 1);
    std::vector<std::string> settings;
    if (!readKind.empty()) {
        const std::pair<long, long> reads = factoryReadsOfTheReset(readLogFile);
        ASSERT_GT(reads.first, 0);
        settings = {"FW_SHIM_READ_FAIL_CALLS=" + readKind, std::string("FW_SHIM_READ_FAIL_PATH=") + fault.readPath,
                    "FW_SHIM_READ_FAIL_AT=" +
                        std::to_string(fault.reads == ResetFault::LastAlone ? reads.second : reads.first)};
        if (fault.reads == ResetFault::EveryLater) {
            settings.push_back("FW_SHIM_READ_FAIL_LATER=1");
        }
    }
    if (!writeKind.empty()) {
        const long at = failingCall(readShimLog(log), writeKind, fault.writeFile);
        ASSERT_GT(at, 0);
        settings.insert(settings.end(), {"FW_SHIM_FAIL_CALLS=" + writeKind, "FW_SHIM_FAIL_PATH=config_file",
                                         "FW_SHIM_FAIL_AT=" + std::to_string(at),
                                         fault.writeLater ? "FW_SHIM_FAIL_ERRNO=28" : "FW_SHIM_FAIL_ERRNO=5"});
        if (fault.writeLater) {
            settings.push_back("FW_SHIM_FAIL_LATER=1");
        }
    }
    std::map<std::string, int> run = runResetChild(fault.unapplied, settings, fault.lay);
    ASSERT_EQ(run.count("copiesAgain"), 1u);
    EXPECT_EQ(run["init"], 1);
    EXPECT_EQ(run["first"], 1);
    EXPECT_EQ(run["set"], 1);
    EXPECT_EQ(run["flushed"], 0);
    EXPECT_EQ(run["schemeBefore"], fault.unapplied ? 1 : 0);
    EXPECT_EQ(run["moded"], 1);
    if (fault.through) {
        EXPECT_EQ(run["step"], 1);
        EXPECT_EQ(run["copies"], 1);
        EXPECT_EQ(run["scheme"], 0);
        EXPECT_EQ(run["modeNoted"], 0);
    } else {
        EXPECT_EQ(run["modeNoted"], 1);
        // Each of these faults leaves a file unread or a copy not written
        // or not put in place.
        EXPECT_EQ(run["step"], 0);
        EXPECT_EQ(run["asBefore"], 1);
        EXPECT_EQ(run["scheme"], run["schemeBefore"]);
        EXPECT_EQ(run["cachedAsBefore"], 1);
        EXPECT_EQ(run["flushAsBefore"], 1);
    }
    // No copy is left beside the scheme files, and an answer of 0 leaves
    // the folder's names as they were.
    EXPECT_EQ(run["staged"], 0);
    if (run["step"] == 0) {
        EXPECT_EQ(run["listingAsBefore"], 1);
    }
    // Neither a flush after it nor the next start changes what it left.
    EXPECT_EQ(run["flushKeeps"], 1);
    // (A start makes a scheme file that is not there.)
    EXPECT_EQ(run["restartKeeps"], fault.through || std::string(fault.lay) != "noScheme1" ? 1 : 0);
    // Once the fault is over, a reset goes through.
    const bool over = (readKind.empty() || fault.reads != ResetFault::EveryLater) && !fault.writeLater;
    EXPECT_EQ(run["again"], over ? 1 : 0);
    if (over) {
        EXPECT_EQ(run["schemeAgain"], 0);
    }
    EXPECT_EQ(run["copiesAgain"], over ? 1 : 0);
}

const char* const kFactoryRead = "/sensor_Factory.cfg";

const ResetFault kResetFaults[] = {
    {"FactoryOpenFailing", false, "readopen", kFactoryRead, ResetFault::EveryLater, "", "", false, "", false},
    {"FactoryReadFailing", false, "read", kFactoryRead, ResetFault::EveryLater, "", "", false, "", false},
    {"FactoryOpenFailingNoSchemeApplied", true, "readopen", kFactoryRead, ResetFault::EveryLater, "", "", false, "",
     false},
    {"FactoryReadFailingNoSchemeApplied", true, "read", kFactoryRead, ResetFault::EveryLater, "", "", false, "",
     false},
    // A read that fails once is made again: the reset goes through.
    {"OnlyTheResetsLastFactoryOpenFailing", false, "readopen", kFactoryRead, ResetFault::LastAlone, "", "", false, "",
     true},
    {"OnlyTheResetsLastFactoryReadFailing", false, "read", kFactoryRead, ResetFault::LastAlone, "", "", false, "",
     true},
    // The reset's last read of scheme file 0: the switch to scheme 0 takes
    // the pairs the reset wrote, it reads no file once they are in place.
    {"OnlyTheResetsLastScheme0OpenFailing", false, "readopen", "/sensor0.cfg", ResetFault::LastAlone, "", "", false,
     "", false},
    {"CopyOfScheme1Write", false, "", "", ResetFault::LastAlone, "write", "sensor1.cfg", false, "", false},
    {"CopyOfScheme1Sync", false, "", "", ResetFault::LastAlone, "fsync", "sensor1.cfg", false, "", false},
    // The one folder sync, once every copy is in place: the sensor.xml
    // write that notes scheme 0 syncs the folder again.
    {"FolderSyncOfTheCopiesInPlace", false, "", "", ResetFault::LastAlone, "syncdir", "sensor2.cfg", false, "", true},
    // A rename that fails puts back the files put in place before it: the
    // host's scheme file 1, and no scheme file 1 where none was.
    {"Scheme2RenameFailingPutsBackTheHostsScheme1", false, "", "", ResetFault::LastAlone, "rename", "sensor2.cfg",
     false, "host", false},
    {"Scheme2RenameFailingRemovesTheScheme1ItMadeWhereNoneWas", false, "", "", ResetFault::LastAlone, "rename",
     "sensor2.cfg", false, "noScheme1", false},
    {"CopyOfScheme2WriteNoSchemeApplied", true, "", "", ResetFault::LastAlone, "write", "sensor2.cfg", false, "",
     false},
    // Scheme file 1, unread, could not be put back after a later copy failed.
    {"Scheme1UnreadableThenCopyOfScheme2Write", false, "readopen", "/sensor1.cfg", ResetFault::FirstAlone, "write",
     "sensor2.cfg", false, "", false},
    // A full flash from the first copy on (no scheme applied: the flush
    // writes nothing before it).
    {"CopiesOnAFullFlashNoSchemeApplied", true, "", "", ResetFault::LastAlone, "open", "sensor0.cfg", true, "", false},
    {"CopiesOnAFullFlashFromTheSecondNoSchemeApplied", true, "", "", ResetFault::LastAlone, "write", "sensor1.cfg",
     true, "host", false},
};

// The kinds of file call the shim fails in the every-call trial, and their
// names in its log: every kind for one failed call (EIO), those a flash that
// fills fails for the full flash (ENOSPC from a call on).
const char* const kEveryKind = "write,rename,link,open,fsync,syncdir,unlink,close";
const std::vector<std::string> kEveryCall = {"open", "write", "fsync", "syncdir", "rename",
                                             "link", "unlink", "remove", "close"};
const char* const kFullKind = "write,open";
const std::vector<std::string> kFullCall = {"open", "write"};

// The counts, among the calls p_calls names on the parameter folder, of
// those between the reset's start mark and its end mark.
std::vector<long> callsOfTheReset(const std::string& p_strLog, const std::vector<std::string>& p_calls)
{
    std::vector<long> calls;
    long counted = 0;
    bool in = false;
    for (const ShimCall& call : readShimLog(p_strLog)) {
        if (call.path.find(kMark) != std::string::npos) {
            in = true;
            continue;
        }
        if (call.path.find(kEndMark) != std::string::npos) {
            break;
        }
        const bool ofKind = std::find(p_calls.begin(), p_calls.end(), call.call) != p_calls.end();
        if (!ofKind || (call.path + " " + call.second).find("config_file") == std::string::npos) {
            continue;
        }
        ++counted;
        if (in) {
            calls.push_back(counted);
        }
    }
    return calls;
}

// One share of the every-call trial: one failed call (EIO) or a full flash
// from that call on, at every p_nShares-th call of the reset from p_nShare.
struct EveryCallShare {
    bool full;
    int share;
};

const int kShares = 8;

void PrintTo(const EveryCallShare& p_share, std::ostream* p_out)
{
    *p_out << (p_share.full ? "full flash " : "one failed call ") << p_share.share;
}

class SchemeResetFaultsEveryCall : public testing::TestWithParam<EveryCallShare> {};

// A reset with scheme 0 in force and the host's schemes 1 and 2 beside it:
// an answer of 1 leaves every scheme file a factory copy with scheme 0 in
// force and the mode 0 noted, an answer of 0 every scheme file, the cache
// and the host's mode as they were; a flush after it and the next start
// keep what it left.
TEST_P(SchemeResetFaultsEveryCall, AnAnswerOfZeroLeavesEveryFileAsItWas)
{
    const EveryCallShare& share = GetParam();
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    const std::vector<std::string> kinds = {std::string("FW_SHIM_FAIL_CALLS=") + (share.full ? kFullKind : kEveryKind),
                                            "FW_SHIM_FAIL_PATH=config_file"};
    std::vector<std::string> clean = kinds;
    clean.push_back("FW_SHIM_LOG_FILE=" + log);
    const std::map<std::string, int> uncut = runResetChild(false, clean, "host");
    ASSERT_EQ(uncut.count("copiesAgain"), 1u);
    ASSERT_EQ(uncut.at("step"), 1);
    const std::vector<long> calls = callsOfTheReset(log, share.full ? kFullCall : kEveryCall);
    ASSERT_GT(calls.size(), 10u);
    for (std::size_t i = static_cast<std::size_t>(share.share); i < calls.size(); i += kShares) {
        const long at = calls[i];
        const std::string name = std::string(share.full ? "ENOSPC from call " : "EIO at call ") + std::to_string(at);
        std::vector<std::string> settings = kinds;
        settings.push_back("FW_SHIM_FAIL_AT=" + std::to_string(at));
        settings.push_back(share.full ? "FW_SHIM_FAIL_ERRNO=28" : "FW_SHIM_FAIL_ERRNO=5");
        if (share.full) {
            settings.push_back("FW_SHIM_FAIL_LATER=1");
        }
        std::map<std::string, int> run = runResetChild(false, settings, "host");
        ASSERT_EQ(run.count("copiesAgain"), 1u) << name;
        if (run["step"] == 1) {
            EXPECT_EQ(run["copies"], 1) << name;
            EXPECT_EQ(run["scheme"], 0) << name;
            EXPECT_EQ(run["modeNoted"], 0) << name;
        } else {
            EXPECT_EQ(run["modeNoted"], 1) << name;
            EXPECT_EQ(run["step"], 0) << name;
            EXPECT_EQ(run["asBefore"], 1) << name;
            EXPECT_EQ(run["scheme"], 0) << name;
            EXPECT_EQ(run["cachedAsBefore"], 1) << name;
            EXPECT_EQ(run["flushAsBefore"], 1) << name;
        }
        EXPECT_EQ(run["flushKeeps"], 1) << name;
        EXPECT_EQ(run["restartKeeps"], 1) << name;
        EXPECT_EQ(run["staged"], 0) << name;
        if (run["step"] == 0) {
            EXPECT_EQ(run["listingAsBefore"], 1) << name;
        }
    }
}

// A reset with the host's schemes 1 and 2 whose call p_strKind on
// p_strFile fails (p_nErrno; with p_bLater every later one of the kind as
// well), with p_extra settings: the child's results.
std::map<std::string, int> resetWithFault(const std::string& p_strKind, const std::string& p_strFile, int p_nErrno,
                                          bool p_bLater, const std::vector<std::string>& p_extra = {},
                                          const std::string& p_strLog = std::string())
{
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    std::vector<std::string> clean = p_extra;
    clean.push_back("FW_SHIM_LOG_FILE=" + log);
    const std::map<std::string, int> uncut = runResetChild(false, clean, "host");
    EXPECT_EQ(uncut.count("step") != 0 ? uncut.at("step") : -1, 1);
    const long at = failingCall(readShimLog(log), p_strKind, p_strFile);
    EXPECT_GT(at, 0) << p_strKind << " of " << p_strFile;
    std::vector<std::string> settings = p_extra;
    settings.insert(settings.end(), {"FW_SHIM_FAIL_CALLS=" + p_strKind, "FW_SHIM_FAIL_PATH=config_file",
                                     "FW_SHIM_FAIL_AT=" + std::to_string(at),
                                     "FW_SHIM_FAIL_ERRNO=" + std::to_string(p_nErrno)});
    if (p_bLater) {
        settings.push_back("FW_SHIM_FAIL_LATER=1");
    }
    if (!p_strLog.empty()) {
        settings.push_back("FW_SHIM_LOG_FILE=" + p_strLog);
    }
    return runResetChild(false, settings, "host");
}

// The reset notes mode 0 in sensor.xml once the copies are in place: when
// that write fails, every scheme file goes back and no copy, nor a second
// name of a scheme file, is left in the folder.
TEST(SchemeResetFaultsNamed, AResetWhoseModeWriteFailsLeavesNoCopyBesideTheSchemeFiles)
{
    std::map<std::string, int> run = resetWithFault("write", "sensor.xml", 28, false);
    EXPECT_EQ(run["step"], 0);
    EXPECT_EQ(run["asBefore"], 1);
    EXPECT_EQ(run["listingAsBefore"], 1);
    EXPECT_EQ(run["staged"], 0);
    EXPECT_EQ(run["modeNoted"], 1);
    EXPECT_EQ(run["again"], 1);
}

// The copy of a later scheme file that cannot be written: the copies
// already written beside the scheme files go as well.
TEST(SchemeResetFaultsNamed, AResetWhoseCopyOfALaterSchemeFileFailsLeavesNoCopyBesideTheSchemeFiles)
{
    std::map<std::string, int> run = resetWithFault("write", "sensor2.cfg", 5, false);
    EXPECT_EQ(run["step"], 0);
    EXPECT_EQ(run["asBefore"], 1);
    EXPECT_EQ(run["listingAsBefore"], 1);
    EXPECT_EQ(run["staged"], 0);
}

// Resets retried on a flash that fills from the copy of scheme file 2 on
// each fail the same way: the folder holds the same names after them all.
TEST(SchemeResetFaultsNamed, ResetsRetriedOnAFillingFlashPileNoCopiesUp)
{
    std::map<std::string, int> run =
        resetWithFault("write", "sensor2.cfg", 28, true, {std::string(kRetriesSetting) + "=3"});
    EXPECT_EQ(run["step"], 0);
    EXPECT_EQ(run["retried"], 0);
    EXPECT_EQ(run["listingAfterRetries"], 1);
    EXPECT_EQ(run["stagedAfterRetries"], 0);
    EXPECT_EQ(run["asBefore"], 1);
}

// The folder sync that holds the copies in place fails once: the reset
// goes through only with a later sync of the folder made (the write of the
// mode, or the reset's own again) before it ends.
TEST(SchemeResetFaultsNamed, AResetWhoseCopiesFolderSyncFailsEndsWithTheFolderSynced)
{
    TempDir scratch;
    const std::string log = scratch.under("/faulted");
    std::map<std::string, int> run = resetWithFault("syncdir", "sensor2.cfg", 5, false, {}, log);
    EXPECT_EQ(run["step"], 1);
    EXPECT_EQ(run["copies"], 1);
    bool failed = false;
    bool syncedAfter = false;
    for (const ShimCall& call : readShimLog(log)) {
        if (call.path.find(kEndMark) != std::string::npos) {
            break;
        }
        const bool folderSync = call.call == "syncdir" && call.path.find("config_file") != std::string::npos;
        if (folderSync && (call.second == "failed")) {
            failed = true;
        } else if (folderSync && failed) {
            syncedAfter = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(syncedAfter);
}

// A reset that cannot go on after its write of the mode was renamed in
// place (the folder sync after it failed) puts back the mode sensor.xml
// held, not the one the controller holds.
TEST(SchemeResetFaultsNamed, AResetThatCannotGoOnPutsBackTheModeSensorXmlHeld)
{
    std::map<std::string, int> run =
        resetWithFault("syncdir", "sensor.xml", 5, false, {std::string(kFileModeSetting) + "=1"});
    EXPECT_EQ(run["fileModed"], 1);
    EXPECT_EQ(run["step"], 0);
    EXPECT_EQ(run["modeNoted"], 2);
    EXPECT_EQ(run["asBefore"], 1);
    EXPECT_EQ(run["listingAsBefore"], 1);
}

std::vector<EveryCallShare> everyCallShares()
{
    std::vector<EveryCallShare> shares;
    for (const bool full : {false, true}) {
        for (int i = 0; i < kShares; ++i) {
            shares.push_back({full, i});
        }
    }
    return shares;
}

INSTANTIATE_TEST_SUITE_P(EachCall, SchemeResetFaultsEveryCall, testing::ValuesIn(everyCallShares()),
                         [](const testing::TestParamInfo<EveryCallShare>& p_info) {
                             return std::string(p_info.param.full ? "FullFlash" : "OneFailedCall") +
                                    std::to_string(p_info.param.share);
                         });

INSTANTIATE_TEST_SUITE_P(EachFault, SchemeResetFaults, testing::ValuesIn(kResetFaults),
                         [](const testing::TestParamInfo<ResetFault>& p_info) { return std::string(p_info.param.name); });

}  // namespace
