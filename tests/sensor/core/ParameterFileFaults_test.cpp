// Starts on a parameter folder whose file calls fail once, made by the
// file-call shim in a run of this program as a child: a version change
// whose removal of a file fails, an old sensor.cfg taken into scheme 0
// whose step after the merge (or the merge itself) fails, a scheme file
// without pairs whose keep-aside is not synced. Each child starts the
// controller three times on one folder, the host saving a change after
// the first start, and reports what the files hold after each.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/host/SensorParameterParser.h"
#include "tests/sensor/core/FollowingModuleController.h"
#include "tests/sensor/core/ParameterFolder.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/ShimLog.h"
#include "tests/support/TempDir.h"

namespace {

const char* const kResultsSetting = "FW_PARAMETER_FAULTS_RESULTS";
const char* const kLaySetting = "FW_PARAMETER_FAULTS_LAY";
// Set: the host saves a second change after the second start.
const char* const kSecondSaveSetting = "FW_PARAMETER_FAULTS_SECOND_SAVE";
// Set: each start runs in the automatic scheme mode, the camera's default:
// the automatic step puts the scheme of the time in force, the host saves a
// change to it after the first and the second start.
const char* const kAutomaticSetting = "FW_PARAMETER_FAULTS_AUTOMATIC";
// Set: after the first save the host resets the parameters.
const char* const kResetSetting = "FW_PARAMETER_FAULTS_RESET";
// Set: after the first save the host switches to scheme 1 and back to 0,
// and saves again.
const char* const kSwitchBackSetting = "FW_PARAMETER_FAULTS_SWITCH_BACK";
// The number of the first start's module reads that fail.
const char* const kFailingReadsSetting = "FW_PARAMETER_FAULTS_FAILING_READS";
// Counted calls (a write, then a read) that mark the beginning and the end
// of the first start in the shim's logs.
const char* const kStartingMark = "/first-start-begins";
const char* const kStartedMark = "/first-start-done";
// The same before the host's first save.
const char* const kSaveMark = "/first-save-begins";

// The module's values as FileController reads them, and a factory file of
// another first version (2) that holds other values.
const std::string kModuleFactory = "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,4)";
const std::string kOldFactory = "(1,31)(2,32)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,2)(10001,4)";
// The host's scheme files: scheme 0's brightness 77, scheme 1 from 18:00.
const std::string kHostScheme0 = "(1,77)(2,12)(500,1)(501,0)(502,0)(503,18)(504,0)(20,3)";
const std::string kHostScheme1 = "(1,11)(2,40)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)";
const std::string kHostScheme2 = "(1,11)(2,41)(500,0)(501,0)(502,0)(503,24)(504,0)(20,3)";

std::map<int, int> pairsOf(const std::string& p_strText)
{
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(p_strText, values);
    return values;
}

// Scheme file i as a start makes it from the module's factory file.
std::map<int, int> freshCopy(int p_nIndex)
{
    std::map<int, int> values = pairsOf(kModuleFactory);
    values.erase(10000);
    values.erase(10001);
    values[500] = p_nIndex == 0 ? 1 : 0;
    return values;
}

// The folder a child lays before its first start.
void lay(SensorTestBed& p_bed, const std::string& p_strLay)
{
    if (p_strLay == "version") {
        p_bed.dir().writeFile(kDir + "sensor_Factory.cfg", kOldFactory);
    } else if (p_strLay == "version2") {
        // The first version the controller's, the second another.
        p_bed.dir().writeFile(kDir + "sensor_Factory.cfg",
                              "(1,31)(2,32)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,9)");
    } else if (p_strLay == "firstboot") {
        return;  // nothing there yet
    } else if (p_strLay == "cutscheme0") {
        // The second version number another, scheme 0 cut to nothing.
        p_bed.dir().writeFile(kDir + "sensor_Factory.cfg",
                              "(1,31)(2,32)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,9)");
        p_bed.dir().writeFile(kDir + "sensor0.cfg", "");
        p_bed.dir().writeFile(kDir + "sensor1.cfg", kHostScheme1);
        p_bed.dir().writeFile(kDir + "sensor2.cfg", kHostScheme2);
        return;
    } else if (p_strLay == "oldfileversion") {
        // An old sensor.cfg beside the files of another first version.
        p_bed.dir().writeFile(kDir + "sensor_Factory.cfg", kOldFactory);
        p_bed.dir().writeFile(kDir + "sensor.cfg", "(1,88)(2,89)(99,5)");
    } else if (p_strLay != "nofactory") {
        p_bed.dir().writeFile(kDir + "sensor_Factory.cfg", kModuleFactory);
    }
    p_bed.dir().writeFile(kDir + "sensor0.cfg", kHostScheme0);
    p_bed.dir().writeFile(kDir + "sensor1.cfg", p_strLay == "pairless" ? std::string() : kHostScheme1);
    p_bed.dir().writeFile(kDir + "sensor2.cfg", kHostScheme2);
    if (p_strLay == "staletemp") {
        // The new file of a save that a process no longer running left.
        p_bed.dir().writeFile(kDir + "sensor0.cfg.tmp.2147483000.1", "(1,");
    }
    if (p_strLay == "oldfile") {
        p_bed.dir().writeFile(kDir + "sensor.cfg", "(1,88)(99,5)");
    }
}

// What one start leaves, as results named "<what><n>".
void noteFolder(SensorTestBed& p_bed, int p_nStart, std::map<std::string, int>& p_results)
{
    const std::string n = std::to_string(p_nStart);
    const std::map<std::string, std::string> files = parameterFolder(p_bed);
    const auto text = [&files](const std::string& p_strName) {
        const std::map<std::string, std::string>::const_iterator it = files.find(p_strName);
        return it != files.end() ? it->second : std::string("<none>");
    };
    const std::map<int, int> factory = pairsOf(text("sensor_Factory.cfg"));
    p_results["factoryVersion" + n] = factory.count(10000) != 0 ? factory.at(10000) : -1;
    p_results["factorySecondVersion" + n] = factory.count(10001) != 0 ? factory.at(10001) : -1;
    p_results["factoryOld" + n] = factory.count(1) != 0 && factory.at(1) == 31 ? 1 : 0;
    bool fresh = true;
    for (int i = 0; i < 3; ++i) {
        fresh = fresh && pairsOf(text("sensor" + std::to_string(i) + ".cfg")) == freshCopy(i);
    }
    p_results["fresh" + n] = fresh ? 1 : 0;
    p_results["freshScheme1_" + n] = pairsOf(text("sensor1.cfg")) == freshCopy(1) ? 1 : 0;
    const std::map<int, int> scheme0 = pairsOf(text("sensor0.cfg"));
    p_results["brightness" + n] = scheme0.count(1) != 0 ? scheme0.at(1) : -1;
    p_results["enable0_" + n] = scheme0.count(500) != 0 ? scheme0.at(500) : -1;
    p_results["oldThere" + n] = files.count("sensor.cfg");
    p_results["oldKept" + n] = text("sensor.cfg.kept") == "(1,88)(99,5)" ? 1 : 0;
    p_results["pairlessKept" + n] = files.count("sensor1.cfg.kept") != 0 && text("sensor1.cfg.kept").empty() ? 1 : 0;
    p_results["contrast" + n] = scheme0.count(2) != 0 ? scheme0.at(2) : -1;
    p_results["freshScheme2_" + n] = pairsOf(text("sensor2.cfg")) == freshCopy(2) ? 1 : 0;
    p_results["factoryBrightness" + n] = factory.count(1) != 0 ? factory.at(1) : -1;
    p_results["factoryContrast" + n] = factory.count(2) != 0 ? factory.at(2) : -1;
    int staged = 0;
    for (const std::pair<const std::string, std::string>& file : files) {
        staged += file.first.find(".tmp.") != std::string::npos ? 1 : 0;
    }
    p_results["staged" + n] = staged;
}

// A mark in the shim's logs: the file p_strPath made (a counted open), then
// opened and read (two counted reads) and looked up (a counted lookup).
void markCalls(const std::string& p_strPath)
{
    int fd = ::open(p_strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ::close(fd);
    }
    fd = ::open(p_strPath.c_str(), O_RDONLY);
    if (fd >= 0) {
        char byte = 0;
        if (::read(fd, &byte, 1) < 0) {
            byte = 0;
        }
        ::close(fd);
    }
    if (::access(p_strPath.c_str(), F_OK) != 0) {
        std::printf("mark %s not there\n", p_strPath.c_str());
    }
}

// The parameter folder without sensor.xml (whose scheme index follows the
// switches), as text.
std::string folderText(SensorTestBed& p_bed)
{
    std::map<std::string, std::string> files = parameterFolder(p_bed);
    files.erase("sensor.xml");
    return describe(files);
}

int childRun()
{
    unsetenv("LD_PRELOAD");
    const char* layName = std::getenv(kLaySetting);
    SensorTestBed bed;
    lay(bed, layName != nullptr ? layName : "");
    SafePointer<IGPIO> gpio(new FakeGPIO());
    SafePointer<IUARTController> uart(new ScriptedUART());
    std::map<std::string, int> results;
    const bool secondSave = std::getenv(kSecondSaveSetting) != nullptr;
    const bool automatic = std::getenv(kAutomaticSetting) != nullptr;
    std::string saved;
    markCalls(bed.dir().under(kStartingMark));
    testing::internal::CaptureStdout();
    const char* failingReads = std::getenv(kFailingReadsSetting);
    for (int n = 1; n <= 3; ++n) {
        // The module at power-up, keeping what it is sent.
        FollowingModuleController controller;
        if (n == 1 && failingReads != nullptr) {
            controller.failReads(std::atoi(failingReads));
        }
        controller.setOperator(uart, gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        results["init" + std::to_string(n)] = controller.init(0, module, VideoResolution());
        controller.stopControllerThreads();
        if (automatic) {
            const std::string at = std::to_string(n);
            if (n == 1) {
                markCalls(bed.dir().under(kStartedMark));
                noteFolder(bed, 0, results);
            }
            // The automatic step, as the controller's thread makes it.
            controller.m_nParamMode = 1;
            controller.paramSchemeSwitchBody();
            results["scheme" + at] = controller.m_nCurrentParamScheme;
            results["inForceBrightness" + at] = -1;
            results["inForceContrast" + at] = -1;
            controller.getParameter(1, results["inForceBrightness" + at]);
            controller.getParameter(2, results["inForceContrast" + at]);
            if (n < 3) {
                results["set" + at] = controller.setParameter(n, n == 1 ? 55 : 66);
                results["flushed" + at] = controller.flush();
            }
            noteFolder(bed, n, results);
            continue;
        }
        if (n == 1) {
            TempDir& dir = bed.dir();
            markCalls(dir.under(kStartedMark));
            noteFolder(bed, 0, results);
            // The host's change to scheme 0, saved.
            results["switched"] = controller.switchScheme(0);
            results["heldBeforeSet"] = -1;
            controller.getParameter(1, results["heldBeforeSet"]);
            results["set"] = controller.setParameter(1, 55);
            markCalls(dir.under(kSaveMark));
            results["flushed"] = controller.flush();
            if (std::getenv(kSwitchBackSetting) != nullptr) {
                results["switchedAway"] = controller.switchScheme(1);
                results["switchedBack"] = controller.switchScheme(0);
                results["heldAfterSwitchBack"] = -1;
                controller.getParameter(1, results["heldAfterSwitchBack"]);
                results["flushedBack"] = controller.flush();
            }
            if (std::getenv(kResetSetting) != nullptr) {
                noteFolder(bed, 10, results);
                const std::string before = folderText(bed);
                results["reset"] = controller.resetParameters();
                results["resetKeptFiles"] = folderText(bed) == before ? 1 : 0;
                noteFolder(bed, 11, results);
            }
        } else if (n == 2 && secondSave) {
            results["switched2"] = controller.switchScheme(0);
            results["set2"] = controller.setParameter(2, 66);
            results["flushed2"] = controller.flush();
            saved = folderText(bed);
        } else if (n == 3 && secondSave) {
            // A start after a save changes nothing.
            results["settled3"] = folderText(bed) == saved ? 1 : 0;
        }
        noteFolder(bed, n, results);
    }
    testing::internal::GetCapturedStdout();
    std::ofstream out(std::getenv(kResultsSetting));
    for (const std::pair<const std::string, int>& result : results) {
        out << result.first << " " << result.second << "\n";
    }
    return out.good() ? 0 : 1;
}

// Run in a child only (the parent names its results file).
TEST(ParameterFileFaultsChild, DISABLED_Run)
{
    ASSERT_NE(std::getenv(kResultsSetting), nullptr);
    EXPECT_EQ(childRun(), 0);
}

// A child's run on the folder p_strLay under the shim with these settings:
// its results, "name value" a line.
std::map<std::string, int> runChild(const std::string& p_strLay, const std::vector<std::string>& p_settings)
{
    TempDir root;
    TempDir scratch;
    std::vector<std::string> settings = p_settings;
    settings.push_back(std::string(kResultsSetting) + "=" + scratch.under("/results"));
    settings.push_back(std::string(kLaySetting) + "=" + p_strLay);
    settings.push_back("TMPDIR=" + root.path());
    const int status =
        runChildUnderShim(FW_FILE_SHIM, root.path(), programOfThisProcess(),
                          {"--gtest_filter=ParameterFileFaultsChild.DISABLED_Run", "--gtest_also_run_disabled_tests"},
                          settings);
    EXPECT_EQ(status, 0);
    std::map<std::string, int> results;
    std::istringstream lines(readWholeFile(scratch.under("/results")));
    std::string name;
    int value = 0;
    while (lines >> name >> value) {
        results[name] = value;
    }
    return results;
}

// Each named result of a child's run as expected.
void expectResults(const std::map<std::string, int>& p_run, const std::map<std::string, int>& p_expected,
                   const std::string& p_strName)
{
    for (const std::pair<const std::string, int>& expected : p_expected) {
        const std::map<std::string, int>::const_iterator result = p_run.find(expected.first);
        ASSERT_NE(result, p_run.end()) << p_strName << ": " << expected.first;
        EXPECT_EQ(result->second, expected.second) << p_strName << ": " << expected.first;
    }
}

// One call of the first start, found in the log of a run without faults:
// the p_nNth (from 1) call named p_strCall on a path that ends in
// p_strFile, or the first folder sync after it (p_bSyncAfter). Its count
// among the calls of the shim kind p_strKind on the parameter folder
// (FW_SHIM_FAIL_AT), 0 when there is none.
struct Step {
    const char* name;
    const char* kind;  // the shim kind that fails it
    const char* call;  // the call the file's step makes
    const char* file;
    bool syncAfter;
};

long countOf(const std::string& p_strLog, const Step& p_step)
{
    const std::vector<std::string> kindCalls =
        std::string(p_step.kind) == "unlink"   ? std::vector<std::string>{"unlink", "unlinkat", "remove"}
        : std::string(p_step.kind) == "rename" ? std::vector<std::string>{"rename", "link"}
        : std::string(p_step.kind) == "write"  ? std::vector<std::string>{"write"}
                                               : std::vector<std::string>{"syncdir"};
    long counted = 0;
    bool found = false;
    for (const ShimCall& logged : readShimLog(p_strLog)) {
        const std::string& call = logged.call;
        const std::string& path = logged.path;
        const std::string& second = logged.second;
        if (path.find(kStartedMark) != std::string::npos) {
            return 0;
        }
        const bool ofKind = std::find(kindCalls.begin(), kindCalls.end(), call) != kindCalls.end() &&
                            (path + " " + second).find("config_file") != std::string::npos;
        counted += ofKind ? 1 : 0;
        // The file, or the new file of its save.
        const std::string file = std::string("/") + p_step.file;
        const bool ofFile = (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0) ||
                            path.find(file + ".tmp.") != std::string::npos;
        if (!found && call == p_step.call && ofFile) {
            found = true;
            if (!p_step.syncAfter) {
                return counted;
            }
            continue;
        }
        if (found && p_step.syncAfter && call == "syncdir") {
            return counted;
        }
    }
    return 0;
}

// The run of p_strLay with p_step failing once (EIO), after a run without
// a fault has found it; empty when the first start makes no such call and
// p_bMayBeMissing.
std::map<std::string, int> runWithFault(const std::string& p_strLay, const Step& p_step,
                                        bool p_bMayBeMissing = false)
{
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    const std::map<std::string, int> clean = runChild(p_strLay, {"FW_SHIM_LOG_FILE=" + log});
    EXPECT_EQ(clean.count("fresh3"), 1u);
    const long at = countOf(log, p_step);
    if (at == 0 && p_bMayBeMissing) {
        return {};
    }
    EXPECT_GT(at, 0) << p_step.name;
    return runChild(p_strLay, {std::string("FW_SHIM_FAIL_CALLS=") + p_step.kind, "FW_SHIM_FAIL_PATH=config_file",
                               "FW_SHIM_FAIL_AT=" + std::to_string(at), "FW_SHIM_FAIL_ERRNO=5"});
}

void PrintTo(const Step& p_step, std::ostream* p_out)
{
    *p_out << p_step.name << " (" << p_step.kind << ")";
}

// A name of a step for a test: its letters and digits.
std::string stepName(const testing::TestParamInfo<Step>& p_info)
{
    std::string name = std::string(p_info.param.name) + "_" + p_info.param.kind + "_" + p_info.param.call;
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }),
               name.end());
    return name;
}

// Without a fault, a version change is done by the first start and the
// host's save stands.
TEST(ParameterFileFaults, AVersionChangeIsDoneByTheFirstStart)
{
    const std::map<std::string, int> clean = runChild("version", {});
    expectResults(clean, {{"fresh0", 1}, {"factoryVersion1", 3}, {"brightness3", 55}}, "no fault");
}

// A version change whose removal of one file fails once (the removal itself
// or the folder sync after it): the start makes the removals again, whole,
// and does the change; the host's save stands through the next two starts.
class VersionChangeRemovalFault : public testing::TestWithParam<Step> {};

TEST_P(VersionChangeRemovalFault, IsRedoneByTheStart)
{
    const Step& step = GetParam();
    const std::string name = std::string(step.kind) + " of " + step.file;
    std::map<std::string, int> run = runWithFault("version", step);
    expectResults(run,
                  {{"init1", 1},
                   {"fresh0", 1},
                   {"factoryVersion0", 3},
                   {"factoryOld0", 0},
                   {"flushed", 0},
                   {"brightness1", 55},
                   {"brightness2", 55},
                   {"brightness3", 55},
                   {"freshScheme1_3", 1},
                   {"factoryVersion3", 3},
                   {"factoryOld3", 0}},
                  name);
}

std::vector<Step> versionChangeRemovals()
{
    std::vector<Step> steps;
    for (const char* file : {"sensor0.cfg", "sensor1.cfg", "sensor2.cfg", "sensor_Factory.cfg"}) {
        steps.push_back({file, "unlink", "unlink", file, false});
        steps.push_back({file, "syncdir", "unlink", file, true});
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(EachRemoval, VersionChangeRemovalFault, testing::ValuesIn(versionChangeRemovals()), stepName);

// The same for a change of the second version number alone, which removes
// the factory file only: the start removes it again and makes it anew; the
// host's scheme files stay.
TEST(ParameterFileFaults, ASecondVersionChangeWithAFailedRemovalIsRedoneByTheStart)
{
    const Step step = {"removal of the factory file", "unlink", "unlink", "sensor_Factory.cfg", false};
    std::map<std::string, int> run = runWithFault("version2", step);
    expectResults(run,
                  {{"factoryOld0", 0},
                   {"factorySecondVersion0", 4},
                   {"flushed", 0},
                   {"factorySecondVersion1", 4},
                   {"factorySecondVersion3", 4},
                   {"factoryOld3", 0},
                   {"brightness3", 55}},
                  step.name);
}

// The count of p_step's call in a run without faults (as countOf), and that
// of the same kind's next call.
std::string twoCallsOf(const std::string& p_strLay, const Step& p_step)
{
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    runChild(p_strLay, {"FW_SHIM_LOG_FILE=" + log});
    const long at = countOf(log, p_step);
    EXPECT_GT(at, 0) << p_step.name;
    return std::to_string(at) + "," + std::to_string(at + 1);
}

// A removal that fails at both tries of the start leaves the change to the
// host's save, which makes it before it writes: the save stands, the
// factory file is of this version from then on, with the module's values.
TEST(ParameterFileFaults, AVersionChangeTheStartCouldNotMakeIsMadeByTheSave)
{
    const Step step = {"removal of scheme 0", "unlink", "unlink", "sensor0.cfg", false};
    std::map<std::string, int> run =
        runChild("version", {"FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file",
                             "FW_SHIM_FAIL_AT=" + twoCallsOf("version", step), "FW_SHIM_FAIL_ERRNO=16"});
    expectResults(run,
                  {{"init1", 1},
                   // The old files stay through the start, the factory file
                   // with its own version.
                   {"factoryVersion0", 2},
                   {"factoryOld0", 1},
                   {"flushed", 0},
                   {"factoryVersion1", 3},
                   {"factoryOld1", 0},
                   {"factoryBrightness1", 11},
                   {"freshScheme1_1", 1},
                   {"freshScheme2_1", 1},
                   {"brightness1", 55},
                   {"brightness2", 55},
                   {"brightness3", 55},
                   {"factoryVersion3", 3}},
                  step.name);
}

// A scheme file the start cannot make after the change (its write failing at
// both tries) is made by the host's first save.
TEST(ParameterFileFaults, ASchemeFileTheStartCouldNotMakeIsMadeByTheSave)
{
    const Step step = {"write of scheme 1", "write", "write", "sensor1.cfg", false};
    std::map<std::string, int> run =
        runChild("version", {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=config_file",
                             "FW_SHIM_FAIL_AT=" + twoCallsOf("version", step), "FW_SHIM_FAIL_ERRNO=28"});
    expectResults(run,
                  {{"freshScheme1_0", 0},
                   {"flushed", 0},
                   {"freshScheme1_1", 1},
                   {"freshScheme2_1", 1},
                   {"brightness1", 55},
                   {"brightness3", 55},
                   {"freshScheme1_3", 1}},
                  step.name);
}

// A removal that fails at every try: no save is answered as done while the
// next start would undo it, and the old factory file never takes this
// version.
TEST(ParameterFileFaults, AVersionChangeThatCannotBeMadeAnswersNoSaveAsDone)
{
    std::map<std::string, int> run =
        runChild("version", {"FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=sensor0.cfg", "FW_SHIM_FAIL_AT=1",
                             "FW_SHIM_FAIL_LATER=1", "FW_SHIM_FAIL_ERRNO=13"});
    expectResults(run,
                  {{"init1", 1},
                   {"flushed", 508},
                   {"factoryVersion1", 2},
                   {"factoryVersion2", 2},
                   {"factoryVersion3", 2},
                   {"init3", 1}},
                  "every removal of scheme 0 fails");
}

// The old sensor.cfg taken into scheme 0 whose step after the merge fails
// (its rename aside, the folder sync after it, a removal, the folder sync
// after that): it is never taken again, so the host's save made after that
// start stands through the next two. A start that keeps it aside makes no
// removal of it: such a step is not there to fail.
class OldSingleFileFault : public testing::TestWithParam<Step> {};

TEST_P(OldSingleFileFault, IsTakenOnce)
{
    const Step& step = GetParam();
    const bool aside = std::string(step.call) == "rename";  // made by every such start
    std::map<std::string, int> run = runWithFault("oldfile", step, !aside);
    if (run.empty()) {
        return;
    }
    expectResults(run,
                  {{"brightness0", 88},
                   {"oldThere0", 0},
                   {"flushed", 0},
                   {"brightness1", 55},
                   {"brightness2", 55},
                   {"brightness3", 55}},
                  step.name);
}

const Step kOldSingleFileSteps[] = {
    // Scheme 0 in place, its folder not synced: the keep-aside's sync holds
    // both.
    {"FolderSyncOfSchemeZerosMerge", "syncdir", "rename", "sensor0.cfg", true},
    {"RenameAside", "rename", "rename", "sensor.cfg", false},
    {"FolderSyncAfterTheRename", "syncdir", "rename", "sensor.cfg", true},
    {"Removal", "unlink", "unlink", "sensor.cfg", false},
    {"Removal", "unlink", "remove", "sensor.cfg", false},
    {"FolderSyncAfterTheRemoval", "syncdir", "unlink", "sensor.cfg", true},
    {"FolderSyncAfterTheRemoval", "syncdir", "remove", "sensor.cfg", true},
};

INSTANTIATE_TEST_SUITE_P(EachStepAfterTheMerge, OldSingleFileFault, testing::ValuesIn(kOldSingleFileSteps), stepName);

// Without a fault the old sensor.cfg is kept aside under a name no start
// takes.
TEST(ParameterFileFaults, AnOldSingleFileIsKeptAsideOnceTaken)
{
    const std::map<std::string, int> clean = runChild("oldfile", {});
    expectResults(clean, {{"oldKept0", 1}, {"oldThere0", 0}, {"brightness3", 55}}, "no fault");
}

// The count of the p_nNth read (from 1) of p_strFile in the first start of a
// run without faults, among the reads of the kinds p_strKinds.
long readOf(const std::string& p_strLay, const std::string& p_strKinds, const std::string& p_strFile, int p_nNth,
            const char* p_szMark = kStartingMark)
{
    TempDir scratch;
    const std::string reads = scratch.under("/reads");
    runChild(p_strLay, {"FW_SHIM_READ_LOG_FILE=" + reads, "FW_SHIM_READ_FAIL_CALLS=" + p_strKinds});
    bool in = false;
    int seen = 0;
    for (const ShimCall& logged : readShimLog(reads)) {
        in = in || logged.path.find(p_szMark) != std::string::npos;
        if (in && logged.path.find(p_strFile) != std::string::npos && ++seen == p_nNth) {
            return logged.n;
        }
    }
    return 0;
}

// The old factory file whose reads fail p_nFailures times in a row from the
// start's first (the start's two, then the save's): the run's results.
std::map<std::string, int> runWithFactoryReadsFailing(int p_nFailures)
{
    // The start's first read, and its second try right after it.
    const long first = readOf("version", "readopen", "sensor_Factory.cfg", 1);
    EXPECT_GT(first, 0);
    const std::string start = std::to_string(first) + "," + std::to_string(first + 1);
    // The save's first read in a run whose start's two failed.
    TempDir scratch;
    const std::string reads = scratch.under("/reads");
    runChild("version", {"FW_SHIM_READ_LOG_FILE=" + reads, "FW_SHIM_READ_FAIL_CALLS=readopen",
                         "FW_SHIM_READ_FAIL_AT=" + start});
    long save = 0;
    bool in = false;
    for (const ShimCall& logged : readShimLog(reads)) {
        in = in || logged.path.find(kSaveMark) != std::string::npos;
        if (in && logged.path.find("sensor_Factory.cfg") != std::string::npos) {
            save = logged.n;
            break;
        }
    }
    EXPECT_GT(save, 0);
    std::string at = start + "," + std::to_string(save);
    if (p_nFailures > 3) {
        at += "," + std::to_string(save + 1);
    }
    return runChild("version", {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_AT=" + at});
}

// Four failed reads of the old factory file in a row (the start's two and
// the save's two): the save writes no factory file under this version, so
// that the next start does the change; three are made good by the save.
TEST(ParameterFileFaults, FourFailedReadsOfTheOldFactoryFileLeaveTheChangeToTheNextStart)
{
    expectResults(runWithFactoryReadsFailing(4),
                  {{"factoryVersion0", 2}, {"flushed", 508}, {"factoryVersion1", 2}, {"factoryOld1", 1},
                   {"factoryVersion2", 3}, {"factoryOld2", 0}, {"fresh2", 1}},
                  "four reads failing");
    expectResults(runWithFactoryReadsFailing(3),
                  {{"factoryVersion0", 2}, {"flushed", 0}, {"factoryVersion1", 3}, {"factoryOld1", 0},
                   {"brightness3", 55}},
                  "three reads failing");
}

// The factory file of the other version whose first open fails at both
// tries of the start: no save stamps it with this version; the host's save
// reads its numbers again and makes the change before it writes.
TEST(ParameterFileFaults, AVersionCheckWhoseReadFailsTwiceIsMadeByTheSave)
{
    const long at = readOf("version", "readopen", "sensor_Factory.cfg", 1);
    ASSERT_GT(at, 0);
    std::map<std::string, int> run =
        runChild("version", {"FW_SHIM_READ_FAIL_CALLS=readopen",
                             "FW_SHIM_READ_FAIL_AT=" + std::to_string(at) + "," + std::to_string(at + 1)});
    expectResults(run,
                  {{"init1", 1},
                   {"factoryVersion0", 2},
                   {"flushed", 0},
                   {"factoryVersion1", 3},
                   {"factoryOld1", 0},
                   {"factoryBrightness1", 11},
                   {"freshScheme1_1", 1},
                   {"brightness1", 55},
                   {"brightness2", 55},
                   {"brightness3", 55},
                   {"factoryVersion3", 3},
                   {"factoryOld3", 0}},
                  "both reads of the version check failing");
}

// A factory file the start cannot make (its write failing at both tries)
// is made by the host's first save, with the values the start read from the
// module: the save answers 0 and a switch is not refused.
TEST(ParameterFileFaults, AFactoryFileTheStartCouldNotMakeIsMadeByTheSave)
{
    const Step step = {"write of the factory file", "write", "write", "sensor_Factory.cfg", false};
    std::map<std::string, int> run =
        runChild("nofactory", {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=config_file",
                               "FW_SHIM_FAIL_AT=" + twoCallsOf("nofactory", step), "FW_SHIM_FAIL_ERRNO=28",
                               std::string(kSecondSaveSetting) + "=1"});
    expectResults(run,
                  {{"factoryVersion0", -1},
                   {"switched", 1},
                   {"flushed", 0},
                   {"factoryVersion1", 3},
                   {"factoryBrightness1", 11},
                   {"brightness1", 55},
                   {"switched2", 1},
                   {"flushed2", 0},
                   {"brightness3", 55},
                   {"contrast3", 66}},
                  step.name);
}

// The old sensor.cfg whose merge into scheme 0 fails once (the write of
// scheme 0) is taken by the start's second try: the host's save stands and
// no start merges the old file over it.
TEST(ParameterFileFaults, AnOldSingleFileWhoseMergeFailsOnceIsTakenByTheStart)
{
    const Step step = {"write of scheme 0", "write", "write", "sensor0.cfg", false};
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    ASSERT_EQ(runChild("oldfile", {"FW_SHIM_LOG_FILE=" + log}).count("brightness3"), 1u);
    const long at = countOf(log, step);
    ASSERT_GT(at, 0);
    std::map<std::string, int> run =
        runChild("oldfile", {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=config_file",
                             "FW_SHIM_FAIL_AT=" + std::to_string(at), "FW_SHIM_FAIL_ERRNO=28"});
    expectResults(run,
                  {{"brightness0", 88},
                   {"oldThere0", 0},
                   {"oldKept0", 1},
                   {"flushed", 0},
                   {"brightness1", 55},
                   {"brightness2", 55},
                   {"brightness3", 55}},
                  step.name);
}

// A merge that fails at both tries leaves the take to the run: scheme 0 is
// read as the merge made it, and the host's save of scheme 0 takes the old
// file aside, so that no start merges it over the save.
TEST(ParameterFileFaults, AnOldSingleFileTheStartCouldNotTakeIsTakenBySchemeZerosSave)
{
    const Step step = {"write of scheme 0", "write", "write", "sensor0.cfg", false};
    std::map<std::string, int> run =
        runChild("oldfile", {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=config_file",
                             "FW_SHIM_FAIL_AT=" + twoCallsOf("oldfile", step), "FW_SHIM_FAIL_ERRNO=28"});
    expectResults(run,
                  {{"brightness0", 77},
                   {"oldThere0", 1},
                   // The run holds scheme 0 as the take made it.
                   {"heldBeforeSet", 88},
                   {"flushed", 0},
                   {"oldThere1", 0},
                   {"oldKept1", 1},
                   {"brightness1", 55},
                   {"brightness2", 55},
                   {"brightness3", 55}},
                  step.name);
}

// A scheme file without pairs renamed aside at a start whose folder sync
// then fails is aside all the same: the start makes it from the factory
// file, and the next save in the folder holds both names.
TEST(ParameterFileFaults, APairlessSchemeFileWhoseKeepAsideIsNotSyncedIsMadeByTheStart)
{
    const Step step = {"folder sync of the keep-aside", "syncdir", "rename", "sensor1.cfg", true};
    std::map<std::string, int> run = runWithFault("pairless", step);
    expectResults(run, {{"pairlessKept0", 1}, {"freshScheme1_0", 1}, {"freshScheme1_3", 1}, {"brightness3", 55}},
                  step.name);
}

// The matrix: every file call of a first start on each folder (a version
// change of the first number, of the second alone, the take of an old
// sensor.cfg, the factory file's making) failing once, and every read of a
// parameter file or of sensorAbility.xml in it failing once; then the host
// saves a change after the first and the second start, and a third start
// follows. After each: a save answered as done is in the files at every
// later start, the factory file is of this version with the module's values
// from the first save on, no old value comes back, no staged copy is left,
// and a start after a save changes nothing.
const char* const kMatrixLays[] = {"version", "version2", "oldfile", "nofactory"};
// Each lay's trials are parted among this many tests, which share the cores.
const int kMatrixShares = 4;

struct Trial {
    std::string what;
    std::vector<std::string> settings;
};

// The shim kind that fails a logged call, and the errors it fails with (the
// one used goes round the list from call to call of the kind).
bool kindOfCall(const std::string& p_strCall, std::string& p_strKind, std::vector<int>& p_errors)
{
    if (p_strCall == "open") {
        p_strKind = "open";
        p_errors = {EACCES, ENOSPC, EIO};
    } else if (p_strCall == "write") {
        p_strKind = "write";
        p_errors = {ENOSPC, EIO};
    } else if (p_strCall == "fsync") {
        p_strKind = "fsync";
        p_errors = {EIO};
    } else if (p_strCall == "syncdir") {
        p_strKind = "syncdir";
        p_errors = {EIO};
    } else if (p_strCall == "rename" || p_strCall == "link") {
        p_strKind = "rename";
        p_errors = {EBUSY, EACCES, EIO};
    } else if (p_strCall == "unlink" || p_strCall == "unlinkat" || p_strCall == "remove") {
        p_strKind = "unlink";
        p_errors = {EBUSY, EACCES, EIO};
    } else {
        return false;
    }
    return true;
}

// Each call of a failing kind on the parameter folder in the call log
// p_strLog, up to the end of the first start: the call, its shim kind and
// errors (kindOfCall), and whether it is one of the first start's.
void eachFolderCallToTheFirstStartsEnd(
    const std::string& p_strLog,
    const std::function<void(const ShimCall&, const std::string&, const std::vector<int>&, bool)>& p_call)
{
    bool inStart = false;
    for (const ShimCall& logged : readShimLog(p_strLog)) {
        inStart = inStart || logged.path.find(kStartingMark) != std::string::npos;
        if (logged.path.find(kStartedMark) != std::string::npos) {
            return;
        }
        std::string kind;
        std::vector<int> errors;
        if (kindOfCall(logged.call, kind, errors) &&
            (logged.path + " " + logged.second).find("config_file") != std::string::npos) {
            p_call(logged, kind, errors, inStart);
        }
    }
}

// A run of p_strLay without faults, with the child's setting p_szSetting,
// that logs every counted call in p_strLog and the read-kind calls of the
// kinds p_szReadKinds in p_strReads: its results.
std::map<std::string, int> loggedRun(const std::string& p_strLay, const std::string& p_strLog,
                                     const std::string& p_strReads, const char* p_szReadKinds, const char* p_szSetting)
{
    return runChild(p_strLay, {"FW_SHIM_LOG_FILE=" + p_strLog, "FW_SHIM_READ_LOG_FILE=" + p_strReads,
                               std::string("FW_SHIM_READ_FAIL_CALLS=") + p_szReadKinds, std::string(p_szSetting) + "=1"});
}

// A trial for each read-kind call of the kinds p_szKinds (as the shim names
// them) that the first start made on the parameter files or
// sensorAbility.xml, from the read log p_strReads of a run without faults:
// that call failing once (EIO).
void addReadTrials(const std::string& p_strReads, const char* p_szKinds, std::vector<Trial>& p_trials)
{
    bool inStart = false;
    for (const ShimCall& logged : readShimLog(p_strReads)) {
        if (logged.path.find(kStartingMark) != std::string::npos) {
            inStart = true;
            continue;
        }
        if (logged.path.find(kStartedMark) != std::string::npos) {
            break;
        }
        if (!inStart || (logged.path.find("config_file") == std::string::npos &&
                         logged.path.find("sensorAbility") == std::string::npos)) {
            continue;
        }
        const std::string file = logged.path.substr(logged.path.find_last_of('/') + 1);
        p_trials.push_back({logged.call + " of " + file + " (read " + std::to_string(logged.n) + ", EIO)",
                            {std::string("FW_SHIM_READ_FAIL_CALLS=") + p_szKinds,
                             "FW_SHIM_READ_FAIL_AT=" + std::to_string(logged.n), "FW_SHIM_READ_FAIL_ERRNO=5"}});
    }
}

// Every trial of p_strLay, from the logs of a run without faults.
std::vector<Trial> trialsOf(const std::string& p_strLay)
{
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    const std::string reads = scratch.under("/reads");
    EXPECT_EQ(loggedRun(p_strLay, log, reads, "readopen,read", kSecondSaveSetting).count("settled3"), 1u) << p_strLay;
    std::vector<Trial> trials;
    std::map<std::string, long> counted;  // calls of each kind on the folder so far
    eachFolderCallToTheFirstStartsEnd(log, [&](const ShimCall& logged, const std::string& kind,
                                               const std::vector<int>& errors, bool inStart) {
        // The fsync kind fails the folders' syncs as well.
        long at = ++counted[kind];
        if (kind == "syncdir") {
            ++counted["fsync"];
        }
        if (!inStart) {
            return;
        }
        const int error = errors[static_cast<std::size_t>(at) % errors.size()];
        const std::string file = logged.path.substr(logged.path.find_last_of('/') + 1);
        trials.push_back({logged.call + " of " + file + " (" + kind + " " + std::to_string(at) + ", errno " +
                              std::to_string(error) + ")",
                          {"FW_SHIM_FAIL_CALLS=" + kind, "FW_SHIM_FAIL_PATH=config_file",
                           "FW_SHIM_FAIL_AT=" + std::to_string(at), "FW_SHIM_FAIL_ERRNO=" + std::to_string(error)}});
    });
    addReadTrials(reads, "readopen,read", trials);
    return trials;
}

// What every trial of p_strLay ends with (p_strWhat names it).
void expectSound(const std::string& p_strLay, const std::map<std::string, int>& p_run, const std::string& p_strWhat)
{
    std::map<std::string, int> expected = {{"flushed", 0}, {"flushed2", 0}, {"settled3", 1}};
    for (int n = 1; n <= 3; ++n) {
        const std::string at = std::to_string(n);
        expected["init" + at] = 1;
        // The first save stands at every later start, the second at the
        // last one.
        expected["brightness" + at] = 55;
        expected["factoryVersion" + at] = 3;
        expected["factorySecondVersion" + at] = 4;
        expected["factoryOld" + at] = 0;
        expected["factoryContrast" + at] = 12;
        expected["staged" + at] = 0;
        expected["oldThere" + at] = 0;
        if (std::string(p_strLay) == "version") {
            // Every other scheme file a copy of the new factory file.
            expected["freshScheme1_" + at] = 1;
            expected["freshScheme2_" + at] = 1;
        }
    }
    expected["contrast3"] = 66;
    // The start itself, making each failed step again, settles the files.
    expected["staged0"] = 0;
    expected["oldThere0"] = 0;
    expected["factoryVersion0"] = 3;
    expected["factorySecondVersion0"] = 4;
    expected["factoryOld0"] = 0;
    if (p_strLay == "version") {
        expected["fresh0"] = 1;
    }
    if (p_strLay == "oldfile") {
        expected["brightness0"] = 88;
        expected["heldBeforeSet"] = 88;
    }
    expectResults(p_run, expected, p_strLay + ", " + p_strWhat);
}

class ParameterFileMatrix : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(ParameterFileMatrix, EachCallFailingOnceLeavesEverySaveStanding)
{
    const std::string lay = std::get<0>(GetParam());
    const int share = std::get<1>(GetParam());
    const std::vector<Trial> trials = trialsOf(lay);
    ASSERT_FALSE(trials.empty());
    for (std::size_t i = static_cast<std::size_t>(share); i < trials.size(); i += kMatrixShares) {
        std::vector<std::string> settings = trials[i].settings;
        settings.push_back(std::string(kSecondSaveSetting) + "=1");
        expectSound(lay, runChild(lay, settings), trials[i].what);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLay, ParameterFileMatrix,
                         testing::Combine(testing::ValuesIn(kMatrixLays), testing::Range(0, kMatrixShares)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& p_info) {
                             return std::string(std::get<0>(p_info.param)) + "Share" +
                                    std::to_string(std::get<1>(p_info.param) + 1) + "Of" +
                                    std::to_string(kMatrixShares);
                         });

// The matrix in the automatic scheme mode: every lookup (a stat, an access,
// a folder's listing) of a first start failing once, and every file's
// removal failing at both of the start's tries; after each, three starts
// with a host save after the first and the second. Every save that flush
// answered 0 for is the one in force at each later automatic start, and
// scheme 0 is in force at every start (no scheme is made disabled because
// of a fault).
const char* const kAutomaticLays[] = {"firstboot", "version", "version2", "cutscheme0", "nofactory", "oldfile"};

// Every such trial of p_strLay, from the logs of a run without faults.
std::vector<Trial> automaticTrialsOf(const std::string& p_strLay)
{
    TempDir scratch;
    const std::string log = scratch.under("/calls");
    const std::string reads = scratch.under("/reads");
    EXPECT_EQ(loggedRun(p_strLay, log, reads, "lookup,listing", kAutomaticSetting).count("inForceContrast3"), 1u)
        << p_strLay;
    std::vector<Trial> trials;
    addReadTrials(reads, "lookup,listing", trials);
    // The removals: the first two of each file's (the start's two tries).
    std::set<std::string> removed;
    eachFolderCallToTheFirstStartsEnd(log, [&](const ShimCall& logged, const std::string& kind,
                                               const std::vector<int>&, bool inStart) {
        const std::string file = logged.path.substr(logged.path.find_last_of('/'));
        if (!inStart || kind != "unlink" || logged.path.find("config_file") == std::string::npos ||
            file.find(".tmp.") != std::string::npos || !removed.insert(file).second) {
            return;
        }
        trials.push_back({"two removals of " + file.substr(1),
                          {"FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file" + file, "FW_SHIM_FAIL_AT=1,2",
                           "FW_SHIM_FAIL_ERRNO=5"}});
    });
    return trials;
}

// What every trial ends with in the automatic mode.
void expectInForce(const std::map<std::string, int>& p_run, const std::string& p_strWhat)
{
    std::map<std::string, int> expected = {{"set1", 1}, {"set2", 1}, {"flushed2", 0}, {"inForceContrast3", 66}};
    for (int n = 1; n <= 3; ++n) {
        expected["init" + std::to_string(n)] = 1;
        expected["scheme" + std::to_string(n)] = 0;
    }
    const std::map<std::string, int>::const_iterator first = p_run.find("flushed1");
    if (first != p_run.end() && first->second == 0) {
        expected["inForceBrightness2"] = 55;
        expected["inForceBrightness3"] = 55;
    }
    expectResults(p_run, expected, p_strWhat);
}

class AutomaticSchemeMatrix : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(AutomaticSchemeMatrix, EachLookupOrRemovalFaultLeavesEverySaveInForce)
{
    const std::string lay = std::get<0>(GetParam());
    const int share = std::get<1>(GetParam());
    if (share == 0) {
        expectInForce(runChild(lay, {std::string(kAutomaticSetting) + "=1"}), lay + ", no fault");
    }
    const std::vector<Trial> trials = automaticTrialsOf(lay);
    ASSERT_FALSE(trials.empty());
    for (std::size_t i = static_cast<std::size_t>(share); i < trials.size(); i += kMatrixShares) {
        std::vector<std::string> settings = trials[i].settings;
        settings.push_back(std::string(kAutomaticSetting) + "=1");
        expectInForce(runChild(lay, settings), lay + ", " + trials[i].what);
    }
}

INSTANTIATE_TEST_SUITE_P(EachLay, AutomaticSchemeMatrix,
                         testing::Combine(testing::ValuesIn(kAutomaticLays), testing::Range(0, kMatrixShares)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& p_info) {
                             return std::string(std::get<0>(p_info.param)) + "Share" +
                                    std::to_string(std::get<1>(p_info.param) + 1) + "Of" +
                                    std::to_string(kMatrixShares);
                         });

// The cases a user met, each a row with its control: the folder, the
// faults and the child's settings, and what the run ends with.
struct NamedCase {
    const char* name;
    const char* lay;
    std::vector<std::string> settings;
    std::map<std::string, int> expected;
};

void PrintTo(const NamedCase& p_case, std::ostream* p_out)
{
    *p_out << p_case.name;
}

class ParameterFileCase : public testing::TestWithParam<NamedCase> {};

TEST_P(ParameterFileCase, EndsAsTheHostSaved)
{
    const NamedCase& row = GetParam();
    expectResults(runChild(row.lay, row.settings), row.expected, row.name);
}

const std::string kAutomatic = std::string(kAutomaticSetting) + "=1";
const std::string kReset = std::string(kResetSetting) + "=1";

const NamedCase kNamedCases[] = {
    // A lookup of a scheme file that fails once at a first boot is made
    // again: the start makes every scheme file, scheme 0 in force.
    {"ALookupOfSchemeOneFailingOnceAtAFirstBoot", "firstboot",
     {kAutomatic, "FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_PATH=config_file/sensor1.cfg",
      "FW_SHIM_READ_FAIL_AT=1"},
     {{"fresh0", 1}, {"scheme1", 0}, {"flushed1", 0}, {"inForceBrightness2", 55}, {"inForceBrightness3", 55}}},
    // Failing at both tries: the file is neither taken as there nor made
    // over what it may hold; the first save makes it.
    {"ALookupOfSchemeOneFailingTwiceAtAFirstBoot", "firstboot",
     {kAutomatic, "FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_PATH=config_file/sensor1.cfg",
      "FW_SHIM_READ_FAIL_AT=1,2"},
     {{"freshScheme1_0", 0}, {"enable0_0", 1}, {"scheme1", 0}, {"flushed1", 0}, {"freshScheme1_1", 1},
      {"inForceBrightness2", 55}, {"inForceBrightness3", 55}}},
    {"AFirstBoot", "firstboot", {kAutomatic},
     {{"fresh0", 1}, {"scheme1", 0}, {"flushed1", 0}, {"inForceBrightness2", 55}, {"inForceBrightness3", 55}}},
    // Both removals of scheme 1 failing at a version change: scheme 0 is
    // made of this version's values, in force; the save that does the
    // change writes it enabled, with this version's contrast.
    {"BothRemovalsOfSchemeOneFailingAtAVersionChange", "version",
     {kAutomatic, "FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file/sensor1.cfg", "FW_SHIM_FAIL_AT=1,2",
      "FW_SHIM_FAIL_ERRNO=5"},
     {{"enable0_0", 1},
      {"contrast0", 12},
      {"scheme1", 0},
      {"flushed1", 0},
      {"enable0_1", 1},
      {"contrast1", 12},
      {"factoryVersion1", 3},
      {"factoryOld1", 0},
      {"freshScheme1_1", 1},
      {"inForceBrightness2", 55},
      {"inForceContrast2", 12},
      {"inForceBrightness3", 55}}},
    {"AVersionChange", "version", {kAutomatic},
     {{"enable0_0", 1}, {"scheme1", 0}, {"flushed1", 0}, {"enable0_1", 1}, {"contrast1", 12}, {"inForceBrightness2", 55}}},
    // A cut scheme 0 at a change of the second version number is made anew,
    // in force.
    {"ACutSchemeZeroAtASecondVersionChange", "cutscheme0", {kAutomatic},
     {{"enable0_0", 1}, {"scheme1", 0}, {"flushed1", 0}, {"inForceBrightness2", 55}, {"inForceBrightness3", 55}}},
    // Its keep-aside failing at both tries: the start leaves it, the first
    // save puts it aside and makes scheme 0, in force from the next start.
    {"ACutSchemeZeroWhoseKeepAsideFailsTwice", "cutscheme0",
     {kAutomatic, "FW_SHIM_FAIL_CALLS=rename", "FW_SHIM_FAIL_PATH=config_file/sensor0.cfg", "FW_SHIM_FAIL_AT=1,2",
      "FW_SHIM_FAIL_ERRNO=5"},
     {{"enable0_0", -1}, {"enable0_1", 1}, {"scheme2", 0}, {"flushed2", 0}, {"inForceContrast3", 66}}},
    {"ASecondVersionChange", "version2", {kAutomatic},
     {{"enable0_0", 1}, {"scheme1", 0}, {"flushed1", 0}, {"inForceBrightness2", 55}}},
    // The start's read of the module failing once is made again: the factory
    // file holds what the module held at power-up.
    {"TheStartsModuleReadFailingOnce", "firstboot",
     {std::string(kFailingReadsSetting) + "=1", kReset},
     {{"factoryBrightness0", 11}, {"flushed", 0}, {"factoryBrightness1", 11}, {"reset", 1}, {"brightness11", 11}}},
    {"TheStartsModuleRead", "firstboot", {kReset},
     {{"factoryBrightness0", 11}, {"flushed", 0}, {"factoryBrightness1", 11}, {"reset", 1}, {"brightness11", 11}}},
    // Failing at both tries: no save writes the module's values of then as
    // the factory's, a reset copies nothing, and the next start, which
    // reads the module, makes the factory file of its values at power-up.
    {"TheStartsModuleReadFailingTwice", "firstboot",
     {std::string(kFailingReadsSetting) + "=2", kReset},
     {{"factoryVersion0", -1},
      {"flushed", 508},
      {"factoryVersion10", -1},
      {"reset", 0},
      {"resetKeptFiles", 1},
      {"factoryVersion1", -1},
      {"factoryVersion2", 3},
      {"factoryBrightness2", 11},
      {"factoryBrightness3", 11}}},
    // A listing of the folder that fails once at a start is made again: the
    // new file a cut save left goes.
    {"AListingOfTheFolderFailingOnce", "staletemp",
     {"FW_SHIM_READ_FAIL_CALLS=listing", "FW_SHIM_READ_FAIL_PATH=config_file", "FW_SHIM_READ_FAIL_AT=1"},
     {{"staged0", 0}, {"flushed", 0}, {"brightness3", 55}}},
    {"AListingOfTheFolder", "staletemp", {}, {{"staged0", 0}, {"flushed", 0}, {"brightness3", 55}}},
    // Under a lasting removal fault a reset copies nothing: the version
    // change is not done.
    {"AResetUnderALastingRemovalFault", "version",
     {kReset, "FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file/sensor1.cfg", "FW_SHIM_FAIL_AT=1",
      "FW_SHIM_FAIL_LATER=1", "FW_SHIM_FAIL_ERRNO=5"},
     {{"flushed", 508}, {"reset", 0}, {"resetKeptFiles", 1}, {"factoryOld11", 1}}},
    {"AResetAfterAVersionChange", "version", {kReset},
     {{"flushed", 0}, {"reset", 1}, {"brightness11", 11}, {"enable0_11", 1}, {"freshScheme1_11", 1}}},
    // An old sensor.cfg beside an unfinished version change: its take waits
    // for the change; the run holds scheme 0 as the merge with this
    // version's values, and the save that does the change keeps it.
    {"AnOldSingleFileBesideAnUnfinishedVersionChange", "oldfileversion",
     {"FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file/sensor1.cfg", "FW_SHIM_FAIL_AT=1,2",
      "FW_SHIM_FAIL_ERRNO=5"},
     {{"oldThere0", 1},
      {"heldBeforeSet", 88},
      {"flushed", 0},
      {"brightness1", 55},
      {"contrast1", 89},
      {"oldThere1", 0},
      {"factoryOld1", 0},
      {"freshScheme1_1", 1},
      {"brightness3", 55},
      {"contrast3", 89}}},
    {"AnOldSingleFileBesideAVersionChange", "oldfileversion", {},
     {{"oldThere0", 0}, {"heldBeforeSet", 88}, {"flushed", 0}, {"brightness1", 55}, {"contrast1", 89},
      {"contrast3", 89}}},
    // Both removals of the factory file failing at a change of the second
    // number: the change is left to the save, which does it.
    {"BothRemovalsOfTheFactoryFileFailingAtASecondVersionChange", "version2",
     {"FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file/sensor_Factory.cfg", "FW_SHIM_FAIL_AT=1,2",
      "FW_SHIM_FAIL_ERRNO=5"},
     {{"factorySecondVersion0", 9}, {"flushed", 0}, {"factorySecondVersion1", 4}, {"factoryOld1", 0},
      {"factoryBrightness1", 11}, {"brightness3", 55}}},
    // The save of scheme 0 that takes the old sensor.cfg aside ends the
    // run's reading of scheme 0 as the merge: a switch away and back
    // applies the save.
    {"ASwitchBackAfterTheSaveThatTookTheOldSingleFile", "oldfile",
     {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=config_file/sensor0.cfg", "FW_SHIM_FAIL_AT=1,2",
      "FW_SHIM_FAIL_ERRNO=28", std::string(kSwitchBackSetting) + "=1"},
     {{"heldBeforeSet", 88}, {"flushed", 0}, {"switchedBack", 1}, {"heldAfterSwitchBack", 55}, {"flushedBack", 0},
      {"brightness1", 55}, {"brightness3", 55}}},
    // A version change that only the save's read finds, whose removal then
    // fails in that save: the save is not answered as done, and the next
    // start does the change.
    {"AVersionChangeTheSaveFindsWhoseRemovalFails", "version",
     {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_PATH=sensor_Factory.cfg", "FW_SHIM_READ_FAIL_AT=1,2",
      "FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_PATH=config_file/sensor1.cfg", "FW_SHIM_FAIL_AT=1,2",
      "FW_SHIM_FAIL_ERRNO=5"},
     {{"flushed", 508}, {"factoryVersion1", 2}, {"factoryVersion2", 3}, {"fresh2", 1}}},
    // A scheme file that neither the start nor the save could make: the
    // save is not answered as done.
    {"ASchemeFileNeitherTheStartNorTheSaveCouldMake", "version",
     {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=config_file/sensor1.cfg", "FW_SHIM_FAIL_AT=1,2,3,4",
      "FW_SHIM_FAIL_ERRNO=28"},
     {{"freshScheme1_0", 0}, {"flushed", 508}, {"freshScheme1_1", 0}, {"freshScheme1_2", 1}}},
};

INSTANTIATE_TEST_SUITE_P(EachCase, ParameterFileCase, testing::ValuesIn(kNamedCases),
                         [](const testing::TestParamInfo<NamedCase>& p_info) { return std::string(p_info.param.name); });

}  // namespace
