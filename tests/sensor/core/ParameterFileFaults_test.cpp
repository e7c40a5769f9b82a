// Starts on a parameter folder whose file calls fail once, made by the
// file-call shim in a run of this program as a child: a version change
// whose removal of a file fails, an old sensor.cfg taken into scheme 0
// whose step after the merge (or the merge itself) fails, a scheme file
// without pairs whose keep-aside is not synced. Each child starts the
// controller three times on one folder, the host saving a change after
// the first start, and reports what the files hold after each.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/host/SensorParameterParser.h"
#include "tests/sensor/core/ParameterFolder.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/ShimLog.h"
#include "tests/support/TempDir.h"

namespace {

const char* const kResultsSetting = "FW_PARAMETER_FAULTS_RESULTS";
const char* const kLaySetting = "FW_PARAMETER_FAULTS_LAY";
// A counted call that marks the end of the first start in the shim's log.
const char* const kStartedMark = "/first-start-done";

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
    } else {
        p_bed.dir().writeFile(kDir + "sensor_Factory.cfg", kModuleFactory);
    }
    p_bed.dir().writeFile(kDir + "sensor0.cfg", kHostScheme0);
    p_bed.dir().writeFile(kDir + "sensor1.cfg", p_strLay == "pairless" ? std::string() : kHostScheme1);
    p_bed.dir().writeFile(kDir + "sensor2.cfg", kHostScheme2);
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
    p_results["oldThere" + n] = files.count("sensor.cfg");
    p_results["oldKept" + n] = text("sensor.cfg.kept") == "(1,88)(99,5)" ? 1 : 0;
    p_results["pairlessKept" + n] = files.count("sensor1.cfg.kept") != 0 && text("sensor1.cfg.kept").empty() ? 1 : 0;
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
    testing::internal::CaptureStdout();
    for (int n = 1; n <= 3; ++n) {
        FileController controller;
        controller.setOperator(uart, gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        results["init" + std::to_string(n)] = controller.init(0, module, VideoResolution());
        controller.stopControllerThreads();
        if (n == 1) {
            TempDir& dir = bed.dir();
            std::ofstream(dir.under(kStartedMark)) << "m";
            noteFolder(bed, 0, results);
            // The host's change to scheme 0, saved.
            results["switched"] = controller.switchScheme(0);
            results["set"] = controller.setParameter(1, 55);
            results["flushed"] = controller.flush();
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

// A version change whose removal of one file fails (the removal itself or
// the folder sync after it): the first start leaves the change for the next
// one, its flush never gives the old factory file the new version, and the
// next start does the change whole (every scheme file made from the new
// factory file), which the one after keeps.
class VersionChangeRemovalFault : public testing::TestWithParam<Step> {};

TEST_P(VersionChangeRemovalFault, IsDoneByTheNextStart)
{
    const Step& step = GetParam();
    const std::string name = std::string(step.kind) + " of " + step.file;
    std::map<std::string, int> run = runWithFault("version", step);
    expectResults(run, {{"init1", 1}, {"flushed", 0}}, name);
    if (std::string(step.file) == "sensor_Factory.cfg" && std::string(step.kind) == "syncdir") {
        // Removed, its removal synced by the new factory file's save: the
        // change is done.
        expectResults(run, {{"fresh0", 1}, {"brightness3", 55}}, name);
        return;
    }
    expectResults(run,
                  {// Left to the next start: the old factory file keeps its
                   // version, through the host's flush too.
                   {"factoryOld0", 1},
                   {"factoryVersion0", 2},
                   {"factoryVersion1", 2},
                   // Done by the next start, kept by the one after.
                   {"factoryVersion2", 3},
                   {"factoryOld2", 0},
                   {"fresh2", 1},
                   {"fresh3", 1},
                   {"factoryVersion3", 3}},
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
// the factory file only: its failed removal leaves the old factory file
// with its second version through the host's flush, and the next start
// makes it anew; the host's scheme files stay.
TEST(ParameterFileFaults, ASecondVersionChangeWithAFailedRemovalIsDoneByTheNextStart)
{
    const Step step = {"removal of the factory file", "unlink", "unlink", "sensor_Factory.cfg", false};
    std::map<std::string, int> run = runWithFault("version2", step);
    expectResults(run,
                  {{"factoryOld1", 1},
                   {"factorySecondVersion1", 9},
                   {"factoryOld2", 0},
                   {"factorySecondVersion2", 4},
                   {"factorySecondVersion3", 4},
                   {"brightness3", 55}},
                  step.name);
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

// The old sensor.cfg whose merge into scheme 0 fails (the write of scheme 0)
// stays where it is, scheme 0 as the host had it: the next start takes it.
TEST(ParameterFileFaults, AnOldSingleFileStaysWhenSchemeZeroIsNotWritten)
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
                  {{"brightness0", 77},
                   {"oldThere0", 1},
                   {"oldKept0", 0},
                   // Taken by the next start, once.
                   {"oldThere2", 0},
                   {"brightness2", 88},
                   {"brightness3", 88}},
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

}  // namespace
