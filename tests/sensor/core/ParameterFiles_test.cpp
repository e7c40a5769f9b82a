#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/HostClock.h"
#include "sensor/core/ParamScheme.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "sensor/host/SensorParameterParser.h"
#include "tests/sensor/core/FollowingModuleController.h"
#include "tests/sensor/core/ParameterFolder.h"
#include "tests/sensor/support/TestSenseController.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Wait.h"

namespace {

const char* const kModuleValues = "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)";
// A factory file made at a start: the module's values and the controller's
// version pairs.
const std::string kFactoryFile = std::string(kModuleValues) + "(10000,3)(10001,4)";

// A file of the parameter folder put in place with these bytes, whatever
// stood there.
void putFile(SensorTestBed& p_bed, const std::string& p_path, const std::string& p_text)
{
    std::filesystem::remove_all(p_bed.dir().under(p_path));
    p_bed.dir().writeFile(p_path, p_text);
}

// A folder put where a file of the parameter folder stood.
void putFolder(SensorTestBed& p_bed, const std::string& p_path)
{
    std::filesystem::remove_all(p_bed.dir().under(p_path));
    std::filesystem::create_directory(p_bed.dir().under(p_path));
}

// The parameter folder put back to the files noted by parameterFolder().
void restoreFolder(SensorTestBed& p_bed, const std::map<std::string, std::string>& p_files)
{
    for (const auto& stored : p_files) {
        std::filesystem::remove_all(p_bed.dir().under(kDir + stored.first));
        if (stored.second != "<folder>") {
            p_bed.dir().writeFile(kDir + stored.first, stored.second);
        }
    }
}

class ParameterFilesTest : public ::testing::Test {
protected:
    ParameterFilesTest() : m_gpio(new FakeGPIO()), m_uart(new ScriptedUART()) {}
    ~ParameterFilesTest() noexcept override {}

    void start(FileController& p_controller)
    {
        p_controller.setOperator(m_uart, m_gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        ASSERT_EQ(p_controller.init(0, module, VideoResolution()), 1);
        p_controller.stopControllerThreads();
        m_output = testing::internal::GetCapturedStdout();
    }

    // Scheme 1's file holds a value of id 2 that the module refuses: a
    // switch to it applies only part of the file.
    void refuseSecondIdOfSchemeOne(FileController& p_controller)
    {
        m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,21)(2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
        p_controller.setRefusedValue(2, 22);
    }

    // Parameter files holding the host's changes, as a camera that has run
    // leaves them: scheme 0's brightness 77, scheme 1 from 18:00, the mode
    // and index the host chose. What the folder then holds.
    std::map<std::string, std::string> hostFiles()
    {
        {
            FileController controller;
            start(controller);
            testing::internal::CaptureStdout();
            EXPECT_EQ(controller.setParamMode(7), 1);
            EXPECT_EQ(controller.setParamSchemeToFile(1), 1);
            testing::internal::GetCapturedStdout();
        }
        m_bed.dir().writeFile(kDir + "sensor0.cfg", "(1,77)(2,12)(500,1)(501,0)(502,0)(503,18)(504,0)(20,3)");
        m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,11)(2,40)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)");
        return parameterFolder(m_bed);
    }

    // Scheme 1's file as a start makes it.
    void restoreSchemeOne()
    {
        putFile(m_bed, kDir + "sensor1.cfg", "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
    }

    SensorTestBed m_bed;
    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
    std::string m_output;
};

TEST_F(ParameterFilesTest, FirstStartCreatesEveryFile)
{
    FileController controller;
    start(controller);
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), kFactoryFile);
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(m_bed.read(kDir + "sensor2.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
    const std::string xml = m_bed.read(kDir + "sensor.xml");
    EXPECT_NE(xml.find("<Configure name=\"sensor\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("name=\"SchemeIndex\" value=\"-2\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("name=\"SchemeMode\" value=\"0\""), std::string::npos) << xml;
    ASSERT_EQ(controller.m_pParamSchemeList.size(), 3u);
    int enable = -1;
    int end = -1;
    controller.m_pParamSchemeList[0]->getEnableFlag(enable);
    controller.m_pParamSchemeList[0]->getEndTime(end);
    EXPECT_EQ(enable, 1);
    EXPECT_EQ(end, 2400);
    controller.m_pParamSchemeList[1]->getEnableFlag(enable);
    EXPECT_EQ(enable, 0);
}

TEST_F(ParameterFilesTest, VersionPairsDecideWhatARestartKeeps)
{
    {
        FileController controller;
        start(controller);
        ASSERT_EQ(controller.switchScheme(0), 1);
        controller.setParameter(1, 15);
        controller.setParameter(20, 9);
        EXPECT_EQ(controller.flush(), 0);
    }
    // The first flush gave the factory file its version pairs.
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"),
              "(1,11)(2,12)(20,9)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,4)");
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,15)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,9)");
    EXPECT_EQ(m_bed.read(kDir + "sensor_Especial.cfg"), "(20,9)(10000,3)(10001,4)");
    {
        FileController controller;  // same versions: nothing removed
        start(controller);
    }
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,15)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,9)");
    {
        FileController controller;  // second version changed: only the factory file goes
        controller.setSensorConfigVersion2(5);
        start(controller);
        EXPECT_NE(m_output.find("sensor configure version 2 changed delete configure files"), std::string::npos);
    }
    // Made anew with the version pairs at once: the next start keeps it.
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), std::string(kModuleValues) + "(10000,3)(10001,5)");
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,15)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,9)");
    {
        FileController controller;
        controller.setSensorConfigVersion2(5);
        start(controller);
        EXPECT_EQ(m_output.find("version 2 changed"), std::string::npos) << m_output;
    }
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,15)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,9)");
    {
        FileController controller;  // first version changed: every file is rebuilt
        controller.setSensorConfigVersion(6);
        controller.setSensorConfigVersion2(5);
        start(controller);
    }
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), std::string(kModuleValues) + "(10000,6)(10001,5)");
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(m_bed.read(kDir + "sensor2.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
}

TEST_F(ParameterFilesTest, FactoryFileWithVersion999PassesEveryTest)
{
    m_bed.dir().writeFile(kDir + "sensor_Factory.cfg", "(1,1)(10000,999)(10001,999)");
    for (int i = 0; i < 3; ++i) {
        m_bed.dir().writeFile(kDir + "sensor" + std::to_string(i) + ".cfg", "(1,7)(500,1)");
    }
    FileController controller;
    start(controller);
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), "(1,1)(10000,999)(10001,999)");
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,7)(500,1)");
}

TEST_F(ParameterFilesTest, OldSingleFileBecomesSchemeZeroMergedWithTheFactoryIds)
{
    m_bed.dir().writeFile(kDir + "sensor.cfg", "(1,77)(99,5)");
    {
        FileController controller;
        start(controller);
    }
    EXPECT_NE(m_output.find("sensor config file " + kDir + "sensor.cfg moved into " + kDir + "sensor0.cfg\n"),
              std::string::npos)
        << m_output;
    EXPECT_FALSE(m_bed.exists(kDir + "sensor.cfg"));
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,77)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    const std::map<std::string, std::string> files = parameterFolder(m_bed);
    FileController controller;  // the next start keeps it
    start(controller);
    EXPECT_EQ(parameterFolder(m_bed), files) << describe(parameterFolder(m_bed)) << m_output;
}

// Without a factory file read whole (a folder in its place) the old single
// file is not taken: it stays, and so does scheme 0, until a start that
// reads the factory file takes it.
TEST_F(ParameterFilesTest, AnOldSingleFileWaitsForAFactoryFileReadWhole)
{
    std::map<std::string, std::string> expected = hostFiles();
    const std::string factory = expected.at("sensor_Factory.cfg");
    std::filesystem::remove(m_bed.dir().under(kDir + "sensor_Factory.cfg"));
    m_bed.dir().writeFile(kDir + "sensor_Factory.cfg/inside", "x");
    m_bed.dir().writeFile(kDir + "sensor.cfg", "(1,33)(99,5)");
    {
        FileController controller;
        start(controller);
    }
    expected["sensor_Factory.cfg"] = "<folder>";
    expected["sensor.cfg"] = "(1,33)(99,5)";
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << m_output;
    std::filesystem::remove_all(m_bed.dir().under(kDir + "sensor_Factory.cfg"));
    m_bed.dir().writeFile(kDir + "sensor_Factory.cfg", factory);
    FileController controller;
    start(controller);
    EXPECT_FALSE(m_bed.exists(kDir + "sensor.cfg"));
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,33)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
}

// An old single file that holds no pair (cut inside one, empty, no pairs at
// all) never becomes scheme 0: it is kept aside under its own name (the
// next free one) and the host's scheme 0 stays; one that cannot be read (a
// folder in its place) stays where it is.
struct OldFileCase {
    const char* name;
    const char* content;  // "<folder>": a folder in its place
    bool keptNameTaken;
};

void PrintTo(const OldFileCase& p_case, std::ostream* p_out)
{
    *p_out << p_case.name;
}

class OldFileAtStart : public ParameterFilesTest, public ::testing::WithParamInterface<OldFileCase> {};

TEST_P(OldFileAtStart, NeverBecomesSchemeZeroWithoutPairs)
{
    const OldFileCase& entry = GetParam();
    std::map<std::string, std::string> expected = hostFiles();
    if (std::string(entry.content) == "<folder>") {
        m_bed.dir().writeFile(kDir + "sensor.cfg/inside", "x");
        expected["sensor.cfg"] = "<folder>";
    } else {
        m_bed.dir().writeFile(kDir + "sensor.cfg", entry.content);
        expected[entry.keptNameTaken ? "sensor.cfg.kept.1" : "sensor.cfg.kept"] = entry.content;
    }
    if (entry.keptNameTaken) {
        m_bed.dir().writeFile(kDir + "sensor.cfg.kept", "an earlier one");
        expected["sensor.cfg.kept"] = "an earlier one";
    }
    {
        FileController controller;
        start(controller);
    }
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << "-- expected:\n"
                                                << describe(expected) << m_output;
    FileController controller;  // the next start keeps every file
    start(controller);
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << m_output;
}

INSTANTIATE_TEST_SUITE_P(ParameterFiles, OldFileAtStart,
                         ::testing::Values(OldFileCase{"CutInAPair", "(1,77)(2,1", false},
                                           OldFileCase{"Empty", "", false},
                                           OldFileCase{"NoPairsKeptUnderTheNextFreeName", "sensor", true},
                                           OldFileCase{"AFolderInItsPlace", "<folder>", false}),
                         [](const ::testing::TestParamInfo<OldFileCase>& info) { return std::string(info.param.name); });

TEST_F(ParameterFilesTest, FlushChecksTheWindowOfTheSchemeInForce)
{
    FileController controller;
    start(controller);
    ASSERT_EQ(controller.switchScheme(0), 1);
    const struct {
        int startHour, startMinute, endHour, endMinute;
        int result;
    } cases[] = {
        {23, 5, 24, 0, 0}, {24, 1, 24, 0, 505}, {0, 0, 24, 1, 506}, {22, 0, 6, 0, 507}, {8, 3, 8, 3, 507},
        // Values whose time does not fit an int are still after 24:00.
        {21474837, 0, 24, 0, 505}, {0, 214748365, 24, 0, 505}, {0, 0, 21474837, 0, 506},
    };
    for (const auto& entry : cases) {
        controller.setParameter(501, entry.startHour);
        controller.setParameter(502, entry.startMinute);
        controller.setParameter(503, entry.endHour);
        controller.setParameter(504, entry.endMinute);
        EXPECT_EQ(controller.flush(), entry.result) << entry.startHour << ":" << entry.startMinute;
    }
    int start = 0;
    int end = 0;
    controller.m_pParamSchemeList[0]->getStartTime(start);
    controller.m_pParamSchemeList[0]->getEndTime(end);
    EXPECT_EQ(start, 2350);
    EXPECT_EQ(end, 2400);
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,11)(2,12)(500,1)(501,23)(502,5)(503,24)(504,0)(20,3)");
}

TEST_F(ParameterFilesTest, FlushAfterAPartialSwitchKeepsTheNewSchemesFile)
{
    FileController controller;
    start(controller);
    ASSERT_EQ(controller.switchScheme(0), 1);
    controller.setParameter(1, 15);
    refuseSecondIdOfSchemeOne(controller);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.switchScheme(1), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    // The line names every pair of the file the module did not take.
    EXPECT_NE(out.find("parameter file pairs not applied: (2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(controller.m_nCurrentParamScheme, 1);
    const std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
    const bool especialBefore = m_bed.exists(kDir + "sensor_Especial.cfg");
    EXPECT_EQ(controller.flush(), 508);
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,21)(2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    // Nothing else is written either: the factory file stays as the start
    // made it, no especial file.
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), factory);
    EXPECT_EQ(factory, kFactoryFile);
    EXPECT_FALSE(especialBefore);
    EXPECT_FALSE(m_bed.exists(kDir + "sensor_Especial.cfg"));
    // Once the scheme is applied whole again, flush commits it.
    controller.setSendResult(2, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.resetToLastParameters(), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(controller.m_bResetting);
    EXPECT_EQ(controller.flush(), 0);
}

// After a switch that applied part of its scheme the host's change reaches
// the module; from then on flush saves the change and keeps the rest of the
// scheme's file (the refused pair with its own value), the automatic step
// runs again, and the change is in the scheme's file at the next start.
TEST_F(ParameterFilesTest, AHostChangeAfterAPartialSwitchIsSavedAndComesBack)
{
    {
        FileController controller;
        start(controller);
        ASSERT_EQ(controller.switchScheme(0), 1);
        refuseSecondIdOfSchemeOne(controller);
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.switchScheme(1), 0);
        EXPECT_EQ(controller.flush(), 508);
        controller.m_nParamMode = 1;
        controller.paramSchemeSwitchBody();
        EXPECT_EQ(controller.m_nCurrentParamScheme, 1);  // held while the cache is no scheme's
        controller.clearRecords();
        EXPECT_EQ(controller.setParameter(1, 19), 1);
        EXPECT_EQ(controller.sent(), (std::vector<std::pair<int, int> >{{1, 19}}));
        EXPECT_FALSE(controller.m_bResetting);
        EXPECT_EQ(controller.flush(), 0);
        EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,19)(2,22)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)");
        controller.paramSchemeSwitchBody();  // scheme 0 holds the whole day
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(controller.m_nCurrentParamScheme, 0);
    }
    FileController controller;
    start(controller);
    controller.clearRecords();
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.setParamScheme(1), 1);
    testing::internal::GetCapturedStdout();
    const std::vector<std::pair<int, int> > sent = controller.sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::make_pair(1, 19)), sent.end());
    int value = 0;
    EXPECT_EQ(controller.getParameter(1, value), 1);
    EXPECT_EQ(value, 19);
}

// The scheme a switch applied in part and the host then saved is the one in
// force: the flush names it in sensor.xml (where the switch left the old
// index), so that a start that follows the record comes back to the save.
// While sensor.xml cannot take it (a folder in its place) the flush answers
// 508; once it can, the next flush records it.
TEST_F(ParameterFilesTest, AFlushAfterAPartialSwitchRecordsItsScheme)
{
    const std::string xml = kDir + "sensor.xml";
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "sensor.xml a folder at the first flush" : "sensor.xml as it was");
        FileController controller;
        start(controller);
        testing::internal::CaptureStdout();
        ASSERT_EQ(controller.switchScheme(0), 1);
        const std::string recorded = m_bed.read(xml);
        refuseSecondIdOfSchemeOne(controller);
        const int partial = controller.switchScheme(1);
        int before = -5;
        controller.getParamSchemeFromFile(before);
        const int unsaved = controller.flush();
        const int set = controller.setParameter(1, 19);
        if (folder) {
            putFolder(m_bed, xml);
        }
        const int first = controller.flush();
        if (folder) {
            putFile(m_bed, xml, recorded);
        }
        int between = -5;
        controller.getParamSchemeFromFile(between);
        const int second = controller.flush();
        int after = -5;
        controller.getParamSchemeFromFile(after);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(partial, 0);
        EXPECT_EQ(before, 0);
        EXPECT_EQ(unsaved, 508);
        EXPECT_EQ(set, 1);
        EXPECT_EQ(first, folder ? 508 : 0);
        EXPECT_EQ(between, folder ? 0 : 1);
        EXPECT_EQ(second, 0);
        EXPECT_EQ(after, 1);
        EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,19)(2,22)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)");
        EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg").find("(1,19)"), std::string::npos);
    }
}

// Choosing the partly applied scheme again applies it again; once it is
// whole, choosing it once more only commits.
TEST_F(ParameterFilesTest, ChoosingAPartlyAppliedSchemeAgainAppliesIt)
{
    FileController controller;
    start(controller);
    ASSERT_EQ(controller.switchScheme(0), 1);
    refuseSecondIdOfSchemeOne(controller);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.switchScheme(1), 0);
    controller.clearRecords();
    // Refused again, tried once more, and nothing after it: still held.
    EXPECT_EQ(controller.setParamScheme(1), 0);
    EXPECT_EQ(controller.sent(), (std::vector<std::pair<int, int> >{{2, 22}, {2, 22}}));
    EXPECT_TRUE(controller.m_bResetting);
    EXPECT_EQ(controller.flush(), 508);
    controller.setSendResult(2, 1);
    controller.clearRecords();
    EXPECT_EQ(controller.setParamScheme(1), 1);
    EXPECT_EQ(controller.sent(), (std::vector<std::pair<int, int> >{{2, 22}}));
    EXPECT_FALSE(controller.m_bResetting);
    EXPECT_EQ(controller.flush(), 0);
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,21)(2,22)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)");
    controller.clearRecords();
    EXPECT_EQ(controller.setParamScheme(1), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(controller.sent().empty());
}

// A whole parameter text set by the host counts as a host change too, and a
// reset ends a partial switch as well.
TEST_F(ParameterFilesTest, HostTextsAndResetsEndAPartialSwitch)
{
    FileController controller;
    start(controller);
    ASSERT_EQ(controller.switchScheme(0), 1);
    refuseSecondIdOfSchemeOne(controller);
    testing::internal::CaptureStdout();
    const int partial = controller.switchScheme(1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(controller.setParameters("(1,18)(20,4)"), 0);
    EXPECT_FALSE(controller.m_bResetting);
    EXPECT_EQ(controller.flush(), 0);
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,18)(2,22)(500,1)(501,0)(502,0)(503,24)(504,0)(20,4)");
    m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,21)(2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    testing::internal::CaptureStdout();
    const int again = controller.switchScheme(1);
    controller.setSendResult(2, 1);
    const int reset = controller.resetParameters();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(again, 0);
    EXPECT_EQ(reset, 1);
    EXPECT_FALSE(controller.m_bResetting);
    EXPECT_EQ(controller.m_nCurrentParamScheme, 0);
    EXPECT_EQ(controller.flush(), 0);
}

// Scheme 0 runs 06:00-18:00, scheme 1 18:00-24:00 with a value of its own
// after the pair the module refuses. After the partial switch the cache
// holds scheme 0's values from that pair on, its window among them; a host
// change, or a set to the value held, must not carry them into scheme 1;
// a set of the refused pair's id to the value held ends that pair.
TEST_F(ParameterFilesTest, AfterAPartialSwitchFlushKeepsWhatTheSwitchDidNotApply)
{
    class WindowController : public FileController {
    public:
        WindowController()
        {
            addIds(1, 3, 3);
            setModuleValue(3, 13);
        }
    };
    const std::string schemeOne = "(1,21)(2,22)(3,23)(20,3)(500,1)(501,18)(502,0)(503,24)(504,0)";
    const struct {
        int id;
        int value;
        const char* saved;
    } cases[] = {
        {1, 19, "(1,19)(2,22)(3,23)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)"},
        {3, 14, "(1,21)(2,22)(3,14)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)"},
        // The value held (scheme 0's) changes nothing in the files.
        {3, 13, "(1,21)(2,22)(3,23)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)"},
        // But the value held of the pair the module refused is the host's.
        {2, 12, "(1,21)(2,12)(3,23)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)"},
        {501, 6, "(1,21)(2,22)(3,23)(500,1)(501,18)(502,0)(503,24)(504,0)(20,3)"},
        // A window the host sets is the host's.
        {501, 19, "(1,21)(2,22)(3,23)(500,1)(501,19)(502,0)(503,24)(504,0)(20,3)"},
    };
    for (const auto& entry : cases) {
        WindowController controller;
        start(controller);
        m_bed.dir().writeFile(kDir + "sensor0.cfg", "(1,11)(2,12)(3,13)(20,3)(500,1)(501,6)(502,0)(503,18)(504,0)");
        m_bed.dir().writeFile(kDir + "sensor1.cfg", schemeOne);
        controller.loadSchemeParamToMemory();
        testing::internal::CaptureStdout();
        ASSERT_EQ(controller.switchScheme(0), 1);
        controller.setRefusedValue(2, 22);
        EXPECT_EQ(controller.switchScheme(1), 0);
        EXPECT_EQ(controller.flush(), 508);
        EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), schemeOne);
        EXPECT_EQ(controller.setParameter(entry.id, entry.value), 1);
        EXPECT_EQ(controller.flush(), 0) << entry.id << "," << entry.value;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), entry.saved) << entry.id << "," << entry.value;
        int start = 0;
        int end = 0;
        controller.m_pParamSchemeList[1]->getStartTime(start);
        controller.m_pParamSchemeList[1]->getEndTime(end);
        EXPECT_EQ(start, entry.id == 501 && entry.value == 19 ? 1900 : 1800) << entry.id << "," << entry.value;
        EXPECT_EQ(end, 2400);
        // Scheme 0's file is untouched, and the automatic switch still
        // picks scheme 1 at its time.
        EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,11)(2,12)(3,13)(20,3)(500,1)(501,6)(502,0)(503,18)(504,0)");
        controller.m_nParamMode = 1;
        testing::internal::CaptureStdout();
        HostClock::setTimeOfDay(7, 0);
        controller.paramSchemeSwitchBody();
        const int morning = controller.m_nCurrentParamScheme;
        HostClock::setTimeOfDay(20, 0);
        controller.paramSchemeSwitchBody();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(morning, 0);
        EXPECT_EQ(controller.m_nCurrentParamScheme, 1) << entry.id << "," << entry.value;
    }
}

// The factory file takes the especial values the module holds: after a
// partial switch only those of the pairs it applied, of a reset's pairs and
// of the host's; once a switch or a reset applies the scheme whole, every
// one. Id 30 comes after the especial id 20 and before the especial id 40.
TEST_F(ParameterFilesTest, TheFactoryFileTakesTheEspecialValuesTheModuleHolds)
{
    class EspecialController : public FileController {
    public:
        EspecialController()
        {
            addIds(1, 30, 30);
            addIds(2, 40, 40);
            setModuleValue(30, 1);
            setModuleValue(40, 7);
        }
    };
    const char* const schemeOne = "(1,21)(2,22)(20,5)(30,31)(40,9)(500,1)(501,0)(502,0)(503,24)(504,0)";
    const struct {
        const char* name;
        const char* schemeOne;
        std::function<void(EspecialController&)> steps;
        int flushed;
        const char* factory;
    } cases[] = {
        {"switch stopped at 30, host set", schemeOne,
         [](EspecialController& p_controller) {
             p_controller.setSendResult(30, 0);
             EXPECT_EQ(p_controller.switchScheme(1), 0);
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
         },
         0, "(1,11)(2,12)(20,5)(30,1)(40,7)"},
        {"switch stopped at 2, host set, reset stopped at 30", schemeOne,
         [](EspecialController& p_controller) {
             p_controller.setSendResult(2, 0);
             EXPECT_EQ(p_controller.switchScheme(1), 0);
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
             p_controller.setSendResult(2, 1);
             p_controller.setSendResult(30, 0);
             EXPECT_EQ(p_controller.resetToLastParameters(), 0);
         },
         0, "(1,11)(2,12)(20,5)(30,1)(40,7)"},
        {"switch stopped at 2, then applied whole", schemeOne,
         [](EspecialController& p_controller) {
             p_controller.setSendResult(2, 0);
             EXPECT_EQ(p_controller.switchScheme(1), 0);
             p_controller.setSendResult(2, 1);
             EXPECT_EQ(p_controller.switchScheme(1), 1);
         },
         0, "(1,11)(2,12)(20,5)(30,1)(40,9)"},
        {"switch stopped at 2, then reset whole", schemeOne,
         [](EspecialController& p_controller) {
             p_controller.setSendResult(2, 0);
             EXPECT_EQ(p_controller.switchScheme(1), 0);
             p_controller.setSendResult(2, 1);
             EXPECT_EQ(p_controller.resetToLastParameters(), 1);
         },
         0, "(1,11)(2,12)(20,5)(30,1)(40,9)"},
        // Neither the cache nor scheme 1's file holds an especial value the
        // switch applied: writing would drop the class from the files.
        {"no especial value at hand", "(1,21)(2,22)(30,31)(500,1)(501,0)(502,0)(503,24)(504,0)",
         [](EspecialController& p_controller) {
             p_controller.setSendResult(2, 0);
             EXPECT_EQ(p_controller.switchScheme(1), 0);
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
         },
         508, "(1,11)(2,12)(20,3)(30,1)(40,7)"},
    };
    for (const auto& entry : cases) {
        // Every case starts from a flash without parameter files.
        for (const char* file :
             {"sensor_Factory.cfg", "sensor_Especial.cfg", "sensor0.cfg", "sensor1.cfg", "sensor2.cfg"}) {
            ::unlink(m_bed.dir().under(kDir + file).c_str());
        }
        EspecialController controller;
        start(controller);
        m_bed.dir().writeFile(kDir + "sensor1.cfg", entry.schemeOne);
        testing::internal::CaptureStdout();
        ASSERT_EQ(controller.switchScheme(0), 1) << entry.name;
        entry.steps(controller);
        const int flushed = controller.flush();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(flushed, entry.flushed) << entry.name;
        std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
        factory = factory.substr(0, factory.find("(500,"));
        EXPECT_EQ(factory, entry.factory) << entry.name;
    }
}

// The scheme's file is what flush keeps after a partial switch; where it is
// emptied, damaged or a folder by then, nothing is written, the host's value
// stays at hand, and a scheme applied whole is saved as before.
TEST_F(ParameterFilesTest, APartlyAppliedSchemeWhoseFileIsGoneWritesNothing)
{
    const struct {
        const char* name;
        std::function<void(TempDir&, const std::string&)> spoil;
    } faults[] = {
        {"empty", [](TempDir& p_dir, const std::string& p_path) { p_dir.writeFile(p_path, ""); }},
        {"damaged", [](TempDir& p_dir, const std::string& p_path) { p_dir.writeFile(p_path, "(1,2"); }},
        {"folder",
         [](TempDir& p_dir, const std::string& p_path) {
             ::unlink(p_dir.under(p_path).c_str());
             ::mkdir(p_dir.under(p_path).c_str(), 0755);
         }},
    };
    for (const auto& fault : faults) {
        FileController controller;
        start(controller);
        ASSERT_EQ(controller.switchScheme(0), 1) << fault.name;
        refuseSecondIdOfSchemeOne(controller);
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.switchScheme(1), 0) << fault.name;
        EXPECT_EQ(controller.setParameter(1, 19), 1) << fault.name;
        fault.spoil(m_bed.dir(), kDir + "sensor1.cfg");
        const std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
        const std::string scheme0 = m_bed.read(kDir + "sensor0.cfg");
        EXPECT_EQ(controller.flush(), 508) << fault.name;
        EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), factory) << fault.name;
        EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), scheme0) << fault.name;
        int value = 0;
        EXPECT_EQ(controller.getParameter(1, value), 1);
        EXPECT_EQ(value, 19) << fault.name;
        EXPECT_EQ(controller.switchScheme(0), 1) << fault.name;
        EXPECT_EQ(controller.setParameter(1, 17), 1) << fault.name;
        EXPECT_EQ(controller.flush(), 0) << fault.name;
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg").find("(1,17)"), 0u) << fault.name;
        ::rmdir(m_bed.dir().under(kDir + "sensor1.cfg").c_str());
        m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
    }
}

TEST_F(ParameterFilesTest, ResetToLastParametersThatAppliesNothingKeepsTheFlag)
{
    FileController controller;
    start(controller);
    ASSERT_EQ(controller.switchScheme(0), 1);
    controller.setParameter(1, 15);  // differs from the file, so it is sent again
    controller.setSendResult(1, 0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.resetToLastParameters(), 0);
    EXPECT_FALSE(controller.m_bResetting);
    controller.setSendResult(1, 1);
    controller.setParameter(2, 16);
    controller.setSendResult(2, 0);
    EXPECT_EQ(controller.resetToLastParameters(), 0);  // id 1 applied, then id 2 refused
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(controller.m_bResetting);
    EXPECT_NE(m_bed.errorLog().find("setParameters @resetToLastParameters failed"), std::string::npos);
}

TEST_F(ParameterFilesTest, FlushWritesNoClassWhoseValuesAreMissing)
{
    FileController controller;
    start(controller);
    controller.m_nCurrentParamScheme = -1;
    const std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
    EXPECT_EQ(controller.flush(), 508);  // nothing applied yet: the cache holds no values
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), factory);
    EXPECT_FALSE(m_bed.exists(kDir + "sensor_Especial.cfg"));
}

TEST_F(ParameterFilesTest, ReadingSchemesByIndexAndByClock)
{
    FileController controller;
    start(controller);
    m_bed.dir().writeFile(kDir + "sensor0.cfg", "(1,1)(500,0)(501,8)(502,0)(503,9)(504,0)");
    m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,2)(500,1)(501,8)(502,0)(503,9)(504,0)");
    // A start hour whose time does not fit an int begins after every time of day.
    m_bed.dir().writeFile(kDir + "sensor2.cfg", "(1,3)(500,1)(501,30000000)(502,0)(503,24)(504,0)");
    controller.loadSchemeParamToMemory();
    std::string text;
    EXPECT_EQ(controller.readParamByScheme(-1, text), 1);
    EXPECT_EQ(text, kFactoryFile);
    EXPECT_EQ(controller.readParamByScheme(-2, text), 0);
    EXPECT_EQ(controller.readParamByScheme(3, text), 0);
    const struct {
        int hour, minute, scheme;
    } cases[] = {{8, 30, 1}, {9, 0, -1}, {7, 59, -1}};
    for (const auto& entry : cases) {
        HostClock::setTimeOfDay(entry.hour, entry.minute);
        int scheme = 99;
        EXPECT_EQ(controller.readCurrentParam(scheme, text), 1);
        EXPECT_EQ(scheme, entry.scheme) << entry.hour << ":" << entry.minute;
    }
}

TEST_F(ParameterFilesTest, NegativeSchemeCountIsRefused)
{
    m_bed.writeSchemeCount(-2);
    FileController controller;
    int count = 7;
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.getParamSchemeNum(count), 0);
    EXPECT_EQ(controller.initSensorFilesHandler(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(count, 7);
}

TEST_F(ParameterFilesTest, SchemeCountsBeyondOneDaysWindowsAreRefused)
{
    // A day holds at most 24 scheme windows; a larger count would make init
    // create that many files (and one near 2^31 exhaust memory).
    const struct {
        int count;
        int result;
    } cases[] = {{24, 1}, {1, 1}, {0, 1}, {25, 0}, {1500, 0}, {2147483647, 0}, {-2, 0}};
    for (const auto& entry : cases) {
        m_bed.writeSchemeCount(entry.count);
        FileController controller;
        int count = 7;
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.getParamSchemeNum(count), entry.result) << entry.count;
        const std::string output = testing::internal::GetCapturedStdout();
        if (entry.result == 1) {
            EXPECT_EQ(count, entry.count);
            EXPECT_NE(output.find("p_nSchemeNum=" + std::to_string(entry.count) + "\n"), std::string::npos);
            continue;
        }
        EXPECT_EQ(count, 7) << entry.count;
        EXPECT_NE(output.find("p_nSchemeNum=" + std::to_string(entry.count) + " refused\n"), std::string::npos)
            << output;
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.initSensorFilesHandler(), 0) << entry.count;
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(controller.m_pUsrFileOperatorList.empty()) << entry.count;
        EXPECT_FALSE(m_bed.exists(kDir + "sensor0.cfg")) << entry.count;
    }
}

// The factory file decides the start by one read. Only one read whole with
// another first version rebuilds the scheme files (above); one that is
// damaged, cut, empty or without version pair is kept aside under a free
// name and only it is made anew; one that is not there is made; one that
// cannot be read (a folder in its place) is left, and nothing is made or
// removed on it.
struct FactoryFileCase {
    const char* name;
    const char* content;  // nullptr: removed; "<folder>": a folder in its place
    bool keptNameTaken;
};

void PrintTo(const FactoryFileCase& p_case, std::ostream* p_out)
{
    *p_out << p_case.name;
}

class FactoryFileAtStart : public ParameterFilesTest, public ::testing::WithParamInterface<FactoryFileCase> {};

TEST_P(FactoryFileAtStart, NeverCostsTheSchemeFilesUnlessOfAnotherVersion)
{
    const FactoryFileCase& entry = GetParam();
    std::map<std::string, std::string> expected = hostFiles();
    const std::string factory = m_bed.dir().under(kDir + "sensor_Factory.cfg");
    std::filesystem::remove(factory);
    const bool folder = entry.content != nullptr && std::string(entry.content) == "<folder>";
    if (folder) {
        std::filesystem::create_directory(factory);
        expected["sensor_Factory.cfg"] = "<folder>";
    } else {
        if (entry.content != nullptr) {
            m_bed.dir().writeFile(kDir + "sensor_Factory.cfg", entry.content);
            expected[entry.keptNameTaken ? "sensor_Factory.cfg.kept.1" : "sensor_Factory.cfg.kept"] = entry.content;
        }
        expected["sensor_Factory.cfg"] = kFactoryFile;
    }
    if (entry.keptNameTaken) {
        m_bed.dir().writeFile(kDir + "sensor_Factory.cfg.kept", "an earlier one");
        expected["sensor_Factory.cfg.kept"] = "an earlier one";
    }
    {
        FileController controller;
        start(controller);
    }
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << "-- expected:\n"
                                                << describe(expected) << m_output;
    {
        FileController controller;  // the next start keeps every file
        start(controller);
    }
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << m_output;
}

INSTANTIATE_TEST_SUITE_P(
    ParameterFiles, FactoryFileAtStart,
    ::testing::Values(FactoryFileCase{"Cut", "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(5", false},
                      FactoryFileCase{"CutAfterAPair", "(1,11)(2,12)(20,3)", false},
                      FactoryFileCase{"Empty", "", false},
                      FactoryFileCase{"WithoutVersionPairKeptUnderTheNextFreeName", kModuleValues, true},
                      FactoryFileCase{"NotThere", nullptr, false},
                      FactoryFileCase{"AFolderInItsPlace", "<folder>", false}),
    [](const ::testing::TestParamInfo<FactoryFileCase>& info) { return std::string(info.param.name); });

// A scheme file that is not there is made from the factory file alone,
// taking no part in the automatic switch; the host's others stay byte for
// byte.
TEST_F(ParameterFilesTest, OneMissingSchemeFileIsTheOnlyOneMade)
{
    std::map<std::string, std::string> expected = hostFiles();
    std::filesystem::remove(m_bed.dir().under(kDir + "sensor1.cfg"));
    expected["sensor1.cfg"] = "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)";
    FileController controller;
    start(controller);
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << m_output;
    ASSERT_EQ(controller.m_pParamSchemeList.size(), 3u);
    int enable = -1;
    controller.m_pParamSchemeList[0]->getEnableFlag(enable);
    EXPECT_EQ(enable, 1);
    controller.m_pParamSchemeList[1]->getEnableFlag(enable);
    EXPECT_EQ(enable, 0);
}

// A scheme file that is there and read whole but holds no pair (empty, cut
// inside a pair, no pairs at all) is kept aside under a free name and made
// from the factory file like a missing one, taking no part in the automatic
// switch; one that cannot be read (a folder in its place) is left as it is.
struct SchemeFileCase {
    const char* name;
    const char* content;  // "<folder>": a folder in its place
    bool keptNameTaken;   // a folder at the first kept name
};

void PrintTo(const SchemeFileCase& p_case, std::ostream* p_out)
{
    *p_out << p_case.name;
}

class SchemeFileAtStart : public ParameterFilesTest, public ::testing::WithParamInterface<SchemeFileCase> {};

TEST_P(SchemeFileAtStart, WithoutPairsIsKeptAsideAndMadeAgain)
{
    const SchemeFileCase& entry = GetParam();
    std::map<std::string, std::string> expected = hostFiles();
    const std::string path = kDir + "sensor1.cfg";
    std::filesystem::remove(m_bed.dir().under(path));
    if (std::string(entry.content) == "<folder>") {
        m_bed.dir().writeFile(path + "/inside", "x");
        expected["sensor1.cfg"] = "<folder>";
    } else {
        m_bed.dir().writeFile(path, entry.content);
        expected[entry.keptNameTaken ? "sensor1.cfg.kept.1" : "sensor1.cfg.kept"] = entry.content;
        expected["sensor1.cfg"] = "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)";
    }
    if (entry.keptNameTaken) {
        std::filesystem::create_directory(m_bed.dir().under(path + ".kept"));
        expected["sensor1.cfg.kept"] = "<folder>";
    }
    {
        FileController controller;
        start(controller);
        ASSERT_EQ(controller.m_pParamSchemeList.size(), 3u);
        int enable = -1;
        controller.m_pParamSchemeList[1]->getEnableFlag(enable);
        EXPECT_EQ(enable, 0);
    }
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << "-- expected:\n"
                                                << describe(expected) << m_output;
    FileController controller;  // the next start keeps every file
    start(controller);
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << m_output;
}

INSTANTIATE_TEST_SUITE_P(ParameterFiles, SchemeFileAtStart,
                         ::testing::Values(SchemeFileCase{"Empty", "", false},
                                           SchemeFileCase{"CutInAPair", "(1,11)(2,40)(500,1)(501,1", false},
                                           SchemeFileCase{"NoPairsKeptUnderTheNextFreeName", "sensor", true},
                                           SchemeFileCase{"AFolderInItsPlace", "<folder>", false}),
                         [](const ::testing::TestParamInfo<SchemeFileCase>& info) {
                             return std::string(info.param.name);
                         });

// When every scheme file holds no pair, they are all made as on a first
// start: scheme 0 alone takes part in the automatic switch.
TEST_F(ParameterFilesTest, EverySchemeFileWithoutPairsIsMadeAsOnAFirstStart)
{
    std::map<std::string, std::string> expected = hostFiles();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "sensor" + std::to_string(i) + ".cfg";
        m_bed.dir().writeFile(kDir + name, "");
        expected[name + ".kept"] = "";
        expected[name] = std::string("(1,11)(2,12)(20,3)(500,") + (i == 0 ? "1" : "0") + ")(501,0)(502,0)(503,24)(504,0)";
    }
    FileController controller;
    start(controller);
    EXPECT_EQ(parameterFolder(m_bed), expected) << describe(parameterFolder(m_bed)) << m_output;
}

// A reset makes every scheme file a whole factory copy with its enable
// flag and puts scheme 0 in force, answering 1, or changes nothing and
// answers 0: when the factory file holds no pair (whether the flush could
// save it or, with no scheme applied, did not try), or a scheme file
// cannot be read or written (a folder in its place), every file and the
// scheme in force stay as they were, and the module is sent nothing.
TEST_F(ParameterFilesTest, AResetIsWholeOrChangesNothing)
{
    const std::map<std::string, std::string> host = hostFiles();
    const struct {
        const char* name;
        bool applied;  // scheme 1 applied whole; else only in part
        std::function<void(TempDir&)> spoil;
        int result;
    } cases[] = {
        {"no fault", true, [](TempDir&) {}, 1},
        {"no fault, no scheme applied", false, [](TempDir&) {}, 1},
        {"factory file cut", true, [](TempDir& p_dir) { p_dir.writeFile(kDir + "sensor_Factory.cfg", "(1,11)(2"); }, 0},
        {"factory file cut, no scheme applied", false,
         [](TempDir& p_dir) { p_dir.writeFile(kDir + "sensor_Factory.cfg", "(1,11)(2"); }, 0},
        {"factory file empty, no scheme applied", false,
         [](TempDir& p_dir) { p_dir.writeFile(kDir + "sensor_Factory.cfg", ""); }, 0},
        {"factory file of version pairs only", true,
         [](TempDir& p_dir) { p_dir.writeFile(kDir + "sensor_Factory.cfg", "(10000,3)(10001,4)"); }, 0},
        {"folder for scheme 0", true,
         [](TempDir& p_dir) {
             std::filesystem::remove(p_dir.under(kDir + "sensor0.cfg"));
             p_dir.writeFile(kDir + "sensor0.cfg/inside", "x");
         },
         0},
        {"folder for scheme 2", false,
         [](TempDir& p_dir) {
             std::filesystem::remove(p_dir.under(kDir + "sensor2.cfg"));
             p_dir.writeFile(kDir + "sensor2.cfg/inside", "x");
         },
         0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        std::filesystem::remove_all(m_bed.dir().under(kDir));
        for (const auto& file : host) {
            m_bed.dir().writeFile(kDir + file.first, file.second);
        }
        FileController controller;
        start(controller);
        testing::internal::CaptureStdout();
        if (entry.applied) {
            ASSERT_EQ(controller.switchScheme(1), 1);
            EXPECT_EQ(controller.flush(), 0);
        } else {
            controller.setSendResult(2, 0);
            EXPECT_EQ(controller.switchScheme(1), 0);
            EXPECT_EQ(controller.flush(), 508);
        }
        entry.spoil(m_bed.dir());
        const std::map<std::string, std::string> before = parameterFolder(m_bed);
        const std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
        // A pair the switch could not apply is in no cache.
        int cached = 0;
        const int known = controller.getParameter(2, cached);
        EXPECT_EQ(known, entry.applied ? 1 : 0);
        controller.setSendResult(2, 1);
        controller.clearRecords();
        const int result = controller.resetParameters();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, entry.result);
        if (entry.result == 0) {
            EXPECT_EQ(parameterFolder(m_bed), before) << describe(parameterFolder(m_bed));
            EXPECT_EQ(controller.m_nCurrentParamScheme, 1);
            EXPECT_TRUE(controller.sent().empty());
            int value = 0;
            EXPECT_EQ(controller.getParameter(2, value), known);
            EXPECT_EQ(value, cached);
            continue;
        }
        EXPECT_EQ(controller.m_nCurrentParamScheme, 0);
        EXPECT_FALSE(controller.m_bResetting);
        const std::string values = factory.substr(0, factory.find("(10000,"));
        for (int i = 0; i < 3; ++i) {
            std::string copy = values;
            copy.replace(copy.find("(500,"), 7, i == 0 ? "(500,1)" : "(500,0)");
            EXPECT_EQ(m_bed.read(kDir + "sensor" + std::to_string(i) + ".cfg"), copy) << i;
        }
    }
}

// A reset whose switch to scheme 0 is refused by the module has made every
// scheme file a factory copy but has no scheme 0 in force: it answers 0,
// and once the module takes the pairs the switch answers 1.
TEST_F(ParameterFilesTest, AResetWhoseSwitchIsRefusedAnswersZero)
{
    hostFiles();
    FileController controller;
    start(controller);
    testing::internal::CaptureStdout();
    ASSERT_EQ(controller.switchScheme(1), 1);
    controller.setSendResult(2, 0);
    const int reset = controller.resetParameters();
    controller.setSendResult(2, 1);
    const int switched = controller.setParamScheme(0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(reset, 0);
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(controller.m_nCurrentParamScheme, 0);
}

// A sensor.xml that is there but does not load is kept aside and made anew
// from the index and mode in memory, at the start and at a write; one that
// cannot be written makes the write, the reset and the scheme change fail.
TEST_F(ParameterFilesTest, ASensorXmlThatDoesNotLoadIsKeptAsideAndMadeAnew)
{
    const std::string path = kDir + "sensor.xml";
    const std::string whole = hostFiles()["sensor.xml"];
    ASSERT_GT(whole.size(), 100u);
    const struct {
        const char* name;
        std::string content;
    } damaged[] = {{"cut", whole.substr(0, 100)}, {"empty", ""}, {"no document", "sensor"}};
    for (const auto& entry : damaged) {
        SCOPED_TRACE(entry.name);
        std::filesystem::remove(m_bed.dir().under(path + ".kept"));
        m_bed.dir().writeFile(path, entry.content);
        FileController controller;  // its mode in memory is 0
        start(controller);
        EXPECT_EQ(m_bed.read(path + ".kept"), entry.content);
        int mode = -1;
        int index = -1;
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.getParamSchemeModeFromFile(mode), 1);
        EXPECT_EQ(controller.getParamSchemeFromFile(index), 1);
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(index, -2);
        // Damaged while the camera runs: the next write makes it anew.
        std::filesystem::remove(m_bed.dir().under(path + ".kept"));
        m_bed.dir().writeFile(path, entry.content);
        EXPECT_EQ(controller.setParamMode(5), 1);
        EXPECT_EQ(m_bed.read(path + ".kept"), entry.content);
        EXPECT_EQ(controller.getParamSchemeModeFromFile(mode), 1);
        EXPECT_EQ(mode, 5);
        EXPECT_EQ(controller.resetParameters(), 1);
        testing::internal::GetCapturedStdout();
    }
    // Nothing can be written where a folder stands.
    std::filesystem::remove(m_bed.dir().under(path));
    std::filesystem::create_directory(m_bed.dir().under(path));
    FileController controller;
    start(controller);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.setParamMode(1), 0);
    EXPECT_EQ(controller.m_nParamMode, 0);
    EXPECT_EQ(controller.switchScheme(1), 0);
    EXPECT_EQ(controller.setParamScheme(0), 0);
    EXPECT_EQ(controller.resetParameters(), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::filesystem::is_directory(m_bed.dir().under(path)));
}

// A factory file of another first version removes the scheme files first
// and itself last: a start cut off after any of the removals finds the
// factory file of the other version still there and rebuilds every file
// (the order under a failed removal: ParameterFileFaults).
TEST_F(ParameterFilesTest, AFactoryFileOfAnotherVersionGoesLast)
{
    const std::string old = "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,2)(10001,4)";
    const std::string rebuilt[] = {"(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)",
                                   "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)",
                                   "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)"};
    // 0 to 3 scheme files already removed by a start that was cut off.
    for (int removed = 0; removed <= 3; ++removed) {
        SCOPED_TRACE(removed);
        m_bed.dir().writeFile(kDir + "sensor_Factory.cfg", old);
        for (int i = 0; i < 3; ++i) {
            const std::string path = m_bed.dir().under(kDir + "sensor" + std::to_string(i) + ".cfg");
            std::filesystem::remove(path);
            if (i >= removed) {
                m_bed.dir().writeFile(kDir + "sensor" + std::to_string(i) + ".cfg", "(1,77)(500,1)");
            }
        }
        const std::size_t before = m_bed.daemon().commands().size();
        FileController controller;
        start(controller);
        // Removed by the library itself, no shell command for any of them.
        EXPECT_EQ(m_bed.daemon().commands().size(), before);
        EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), kFactoryFile);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m_bed.read(kDir + "sensor" + std::to_string(i) + ".cfg"), rebuilt[i]) << i;
        }
    }
}

// Without the number of schemes nothing of another version is removed: the
// factory file stays to be found by the next start, which removes and
// rebuilds every file once the number can be had.
TEST_F(ParameterFilesTest, AVersionChangeWaitsForTheNumberOfSchemes)
{
    const std::string old = "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,2)(10001,4)";
    m_bed.dir().writeFile(kDir + "sensor_Factory.cfg", old);
    for (int i = 0; i < 3; ++i) {
        m_bed.dir().writeFile(kDir + "sensor" + std::to_string(i) + ".cfg", "(1,77)(500,1)");
    }
    m_bed.writeSchemeCount(25);
    {
        FileController controller;
        start(controller);
    }
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), old);
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,77)(500,1)");
    m_bed.writeSchemeCount(3);
    {
        FileController controller;
        start(controller);
    }
    EXPECT_EQ(m_bed.read(kDir + "sensor_Factory.cfg"), kFactoryFile);
    EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
}

// A scheme file that cannot be read whole (empty, cut, no document of pairs,
// version pairs alone, a folder in its place) applies nothing when the host
// switches to it: the answer is 0, scheme 0 stays in force with the host's
// change, and no flush writes scheme 0's values into the file. A reset to
// the stored values of such a file answers 0 too.
TEST_F(ParameterFilesTest, ASwitchToASchemeFileThatHoldsNoPairAppliesNothing)
{
    const std::string one = kDir + "sensor1.cfg";
    const struct {
        const char* name;
        const char* text;  // nullptr: a folder
    } files[] = {
        {"empty", ""}, {"cut", "(1,11)(2,1"}, {"no pairs", "sensor"}, {"versions only", "(10000,3)(10001,4)"},
        {"folder", nullptr},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        FileController controller;
        start(controller);
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.switchScheme(0), 1);
        EXPECT_EQ(controller.setParameter(1, 77), 1);
        if (file.text != nullptr) {
            putFile(m_bed, one, file.text);
        } else {
            putFolder(m_bed, one);
        }
        controller.clearRecords();
        const int chosen = controller.setParamScheme(1);
        int scheme = -5;
        controller.getParamScheme(scheme);
        const std::vector<std::pair<int, int> > sent = controller.sent();
        const int automatic = controller.switchScheme(1);
        m_bed.dir().writeFile(kDir + "sensor0.cfg", "");
        const int last = controller.resetToLastParameters();
        const int flushed = controller.flush();
        int index = -5;
        controller.getParamSchemeFromFile(index);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(chosen, 0);
        EXPECT_EQ(scheme, 0);
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(automatic, 0);
        EXPECT_EQ(last, 0);
        EXPECT_TRUE(controller.sent().empty());
        EXPECT_EQ(flushed, 0);
        EXPECT_EQ(index, 0);
        EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,77)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)");
        if (file.text != nullptr) {
            EXPECT_EQ(m_bed.read(one), file.text);
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(m_bed.dir().under(one)));
        }
        restoreSchemeOne();
    }
}

// A flush that stops before it writes (a partly applied scheme whose file
// cannot be read, a window refused with 505 to 507) keeps the host's change
// noted: the host's switch and a reset answer 0 and change nothing, the
// files keep every byte (a power cut finds what was there before), and a
// start after a kill finds the stored values. Once a flush saves the change
// the switch goes on.
TEST_F(ParameterFilesTest, AFlushThatStopsEarlyKeepsTheHostOnTheChangeItDidNotSave)
{
    const std::string one = kDir + "sensor1.cfg";
    const struct {
        const char* name;
        int scheme;
        int other;
        std::function<void(FileController&, SensorTestBed&)> change;
        int flushed;
        std::function<void(FileController&, SensorTestBed&)> mend;
        const char* file;
        const char* saved;
    } cases[] = {
        {"partly applied, its file a folder", 1, 0,
         [this](FileController& p_controller, SensorTestBed& p_bed) {
             refuseSecondIdOfSchemeOne(p_controller);
             EXPECT_EQ(p_controller.switchScheme(1), 0);
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
             putFolder(p_bed, kDir + "sensor1.cfg");
         },
         508,
         [](FileController&, SensorTestBed& p_bed) {
             putFile(p_bed, kDir + "sensor1.cfg", "(1,21)(2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
         },
         "sensor1.cfg", "(1,19)(2,22)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)"},
        // The factory file in force: it takes the especial values.
        {"factory partly applied, its file a folder", -1, 0,
         [](FileController& p_controller, SensorTestBed& p_bed) {
             p_bed.dir().writeFile(kDir + "sensor_Factory.cfg",
                                   "(1,21)(2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,4)");
             p_controller.setRefusedValue(2, 22);
             EXPECT_EQ(p_controller.switchScheme(-1), 0);
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
             EXPECT_EQ(p_controller.setParameter(20, 4), 1);
             putFolder(p_bed, kDir + "sensor_Factory.cfg");
         },
         508,
         [](FileController&, SensorTestBed& p_bed) {
             putFile(p_bed, kDir + "sensor_Factory.cfg",
                     "(1,21)(2,22)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,4)");
         },
         "sensor_Factory.cfg", "(1,21)(2,22)(20,4)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,3)(10001,4)"},
        {"window ending before it starts", 0, 1,
         [](FileController& p_controller, SensorTestBed&) {
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
             EXPECT_EQ(p_controller.setParameter(501, 22), 1);
             EXPECT_EQ(p_controller.setParameter(503, 6), 1);
         },
         507, [](FileController& p_controller, SensorTestBed&) { EXPECT_EQ(p_controller.setParameter(503, 24), 1); },
         "sensor0.cfg", "(1,19)(2,12)(500,1)(501,22)(502,0)(503,24)(504,0)(20,3)"},
        {"start after 24:00", 0, 1,
         [](FileController& p_controller, SensorTestBed&) {
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
             EXPECT_EQ(p_controller.setParameter(501, 25), 1);
         },
         505, [](FileController& p_controller, SensorTestBed&) { EXPECT_EQ(p_controller.setParameter(501, 6), 1); },
         "sensor0.cfg", "(1,19)(2,12)(500,1)(501,6)(502,0)(503,24)(504,0)(20,3)"},
        {"end after 24:00", 0, 1,
         [](FileController& p_controller, SensorTestBed&) {
             EXPECT_EQ(p_controller.setParameter(1, 19), 1);
             EXPECT_EQ(p_controller.setParameter(504, 1), 1);
         },
         506, [](FileController& p_controller, SensorTestBed&) { EXPECT_EQ(p_controller.setParameter(504, 0), 1); },
         "sensor0.cfg", "(1,19)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const std::string file = kDir + entry.file;
        std::map<std::string, std::string> before;
        {
            FileController controller;
            start(controller);
            testing::internal::CaptureStdout();
            EXPECT_EQ(controller.switchScheme(0), 1);
            entry.change(controller, m_bed);
            before = parameterFolder(m_bed);
            const int flushed = controller.flush();
            const int chosen = controller.setParamScheme(entry.other);
            int scheme = -5;
            controller.getParamScheme(scheme);
            int value = 0;
            controller.getParameter(1, value);
            const int reset = controller.resetParameters();
            int afterReset = -5;
            controller.getParamScheme(afterReset);
            const std::map<std::string, std::string> after = parameterFolder(m_bed);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(flushed, entry.flushed);
            EXPECT_EQ(chosen, 0);
            EXPECT_EQ(scheme, entry.scheme);
            EXPECT_EQ(value, 19);
            EXPECT_EQ(reset, 0);
            EXPECT_EQ(afterReset, entry.scheme);
            EXPECT_EQ(after, before) << describe(after);
        }
        // Killed with the change unsaved: the next start has the files as
        // they were, the change is not in them (never reported saved).
        {
            FileController controller;
            start(controller);
            testing::internal::CaptureStdout();
            EXPECT_EQ(parameterFolder(m_bed), before);
            for (const auto& stored : before) {
                if (stored.second == "<folder>") {
                    std::filesystem::remove_all(m_bed.dir().under(kDir + stored.first));
                }
            }
            EXPECT_EQ(controller.switchScheme(0), 1);
            entry.change(controller, m_bed);
            EXPECT_EQ(controller.flush(), entry.flushed);
            EXPECT_EQ(controller.setParamScheme(entry.other), 0);
            entry.mend(controller, m_bed);
            const int flushed = controller.flush();
            const std::string saved = m_bed.read(file);
            const int chosen = controller.setParamScheme(entry.other);
            int scheme = -5;
            controller.getParamScheme(scheme);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(flushed, 0);
            EXPECT_EQ(saved, entry.saved);
            EXPECT_EQ(chosen, 1);
            EXPECT_EQ(scheme, entry.other);
        }
        restoreFolder(m_bed, before);
        restoreSchemeOne();
    }
}

// A switch that applied its scheme but whose index sensor.xml did not take
// (a folder in its place) answers 0; chosen again it answers 0 while the
// index still cannot be written, and 1 once it is. A start after a kill in
// between finds the old index. The same holds for a scheme applied in part
// that the host's change made its own: it was never recorded.
TEST_F(ParameterFilesTest, AnIndexSensorXmlDidNotTakeIsWrittenWhenTheSchemeIsChosenAgain)
{
    const std::string xml = kDir + "sensor.xml";
    const struct {
        const char* name;
        bool partly;
    } cases[] = {{"applied whole", false}, {"applied in part, then set by the host", true}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        std::string recorded;
        {
            FileController controller;
            start(controller);
            testing::internal::CaptureStdout();
            EXPECT_EQ(controller.switchScheme(0), 1);
            recorded = m_bed.read(xml);
            int first = -5;
            int second = -5;
            if (entry.partly) {
                refuseSecondIdOfSchemeOne(controller);
                first = controller.switchScheme(1);
                EXPECT_EQ(controller.setParameter(1, 19), 1);
                controller.setSendResult(2, 1);
                putFolder(m_bed, xml);
                second = controller.setParamScheme(1);
            } else {
                putFolder(m_bed, xml);
                first = controller.setParamScheme(1);
                second = controller.setParamScheme(1);
            }
            int scheme = -5;
            controller.getParamScheme(scheme);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(first, 0);
            EXPECT_EQ(second, 0);
            EXPECT_EQ(scheme, 1);
            EXPECT_TRUE(std::filesystem::is_directory(m_bed.dir().under(xml)));
            // The flash holds sensor.xml as it was; the index chosen is in
            // none of its bytes.
            putFile(m_bed, xml, recorded);
            testing::internal::CaptureStdout();
            controller.clearRecords();
            const int again = controller.setParamScheme(1);
            const std::vector<std::pair<int, int> > sent = controller.sent();
            int index = -5;
            controller.getParamSchemeFromFile(index);
            // Recorded now: chosen once more it is only a flush, which
            // writes nothing to sensor.xml.
            const std::string written = m_bed.read(xml);
            putFolder(m_bed, xml);
            const int once = controller.setParamScheme(1);
            putFile(m_bed, xml, written);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(again, 1);
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(index, 1);
            EXPECT_EQ(once, 1);
        }
        // Killed before it was written again: the next start finds scheme 0.
        m_bed.dir().writeFile(xml, recorded);
        FileController controller;
        start(controller);
        int index = -5;
        testing::internal::CaptureStdout();
        controller.getParamSchemeFromFile(index);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(index, 0);
        restoreSchemeOne();
    }
}

// The especial file that a flush cannot write (a folder in its place) makes
// the flush report it, though the other files are saved; once it can be
// written again, the next flush saves it.
TEST_F(ParameterFilesTest, AFlushWhoseEspecialFileIsNotSavedReportsIt)
{
    const std::string especial = kDir + "sensor_Especial.cfg";
    FileController controller;
    start(controller);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.switchScheme(0), 1);
    EXPECT_EQ(controller.setParameter(20, 4), 1);
    std::filesystem::create_directory(m_bed.dir().under(especial));
    const int held = controller.flush();
    const std::string scheme0 = m_bed.read(kDir + "sensor0.cfg");
    const std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
    std::filesystem::remove(m_bed.dir().under(especial));
    const int saved = controller.flush();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(held, 508);
    EXPECT_EQ(scheme0, "(1,11)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,4)");
    EXPECT_EQ(factory.find("(20,4)"), factory.find("(20,"));
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(m_bed.read(especial).find("(20,4)"), 0u);
}

// A controller whose seams between the steps of a reset, the pairs of a
// switch and the read and write of sensor.xml call the test's hook.
// The hook is told the seam: "reset", "pair" or "sensor.xml".
class SeamController : public FileController {
public:
    std::function<void(const std::string&)> hook;

protected:
    void resetStep(ResetStep) override { pass("reset"); }
    void pairApplied(int) override { pass("pair"); }
    void sensorXmlRead(const std::string&) override { pass("sensor.xml"); }

private:
    void pass(const std::string& p_strSeam)
    {
        if (hook) {
            hook(p_strSeam);
        }
    }
};

// A call made on a thread of its own beside the caller's: started, then
// waited for until it is done or sleeps in the kernel (blocked on a lock
// the caller holds).
class BesideCall {
public:
    explicit BesideCall(const std::function<void()>& p_call)
        : m_thread([this, p_call] {
              m_tid = static_cast<int>(::syscall(SYS_gettid));
              p_call();
              m_done = true;
          })
    {
        waitUntil([this] { return m_done || (m_tid != 0 && threadState(::getpid(), m_tid) == 'S'); }, 5000);
    }
    ~BesideCall() { m_thread.join(); }
    bool done() const { return m_done; }

private:
    std::atomic<int> m_tid{0};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

// The pairs of a parameter text.
std::map<int, int> pairsOf(const std::string& p_strText)
{
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(p_strText, values);
    return values;
}

// A host flush beside a reset, at each step of it (each copy written, each
// put in place, the scheme list made, each pair of its switch), from scheme
// 0 or 1 holding the host's values: it waits for the whole reset, so that
// when the reset answers 1 every scheme file holds the factory pairs with
// its enable flag and scheme 0 is in force.
class ResetBesideAFlush : public ParameterFilesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ResetBesideAFlush, TheFlushWaitsForTheResetsSwitch)
{
    const std::map<std::string, std::string> host = hostFiles();
    const std::map<int, int> factory = [&host] {
        std::map<int, int> values = pairsOf(host.at("sensor_Factory.cfg"));
        values.erase(10000);
        values.erase(10001);
        return values;
    }();
    {
        const int from = GetParam();
        // The steps a reset passes, counted in one without a flush.
        int steps = 0;
        for (int at = -1; at < steps; ++at) {
            SCOPED_TRACE("from scheme " + std::to_string(from) + ", flush at step " + std::to_string(at));
            std::filesystem::remove_all(m_bed.dir().under(kDir));
            restoreFolder(m_bed, host);
            SeamController controller;
            start(controller);
            testing::internal::CaptureStdout();
            ASSERT_EQ(controller.switchScheme(from), 1);
            int passed = 0;
            std::unique_ptr<BesideCall> flush;
            controller.hook = [&](const std::string& p_strSeam) {
                if (p_strSeam != "sensor.xml" && passed++ == at) {
                    flush.reset(new BesideCall([&controller] { controller.flush(); }));
                }
            };
            const int reset = controller.resetParameters();
            controller.hook = nullptr;
            const bool flushedInside = flush && flush->done();
            flush.reset();
            testing::internal::GetCapturedStdout();
            if (at == -1) {
                steps = passed;
                ASSERT_GT(steps, 6);
            }
            EXPECT_FALSE(flushedInside);
            EXPECT_EQ(reset, 1);
            EXPECT_EQ(controller.m_nCurrentParamScheme, 0);
            for (int i = 0; i < 3; ++i) {
                std::map<int, int> copy = factory;
                copy[500] = i == 0 ? 1 : 0;
                EXPECT_EQ(pairsOf(m_bed.read(kDir + "sensor" + std::to_string(i) + ".cfg")), copy) << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FromEachScheme, ResetBesideAFlush, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& p_info) {
                             return "FromScheme" + std::to_string(p_info.param);
                         });

// setParamMode beside the automatic switch's note of the new index, the
// note made while the mode's write is between its read and its save of
// sensor.xml (and the other way round): both items are in sensor.xml.
TEST_F(ParameterFilesTest, TheModeAndTheIndexWrittenBesideEachOtherAreBothKept)
{
    hostFiles();
    for (const bool modeFirst : {true, false}) {
        SCOPED_TRACE(modeFirst ? "the index noted inside the mode's write" : "the mode written inside the index's note");
        SeamController controller;
        start(controller);
        testing::internal::CaptureStdout();
        ASSERT_EQ(controller.switchScheme(0), 1);
        std::unique_ptr<BesideCall> other;
        int switched = -1;
        int moded = -1;
        // The first call's write of sensor.xml, between its read and its
        // save, starts the other call.
        std::atomic<bool> armed{true};
        controller.hook = [&](const std::string& p_strSeam) {
            if (p_strSeam == "sensor.xml" && armed.exchange(false)) {
                other.reset(new BesideCall([&] {
                    if (modeFirst) {
                        switched = controller.switchScheme(1);
                    } else {
                        moded = controller.setParamMode(3);
                    }
                }));
            }
        };
        if (modeFirst) {
            moded = controller.setParamMode(3);
        } else {
            switched = controller.switchScheme(1);
        }
        other.reset();
        controller.hook = nullptr;
        int mode = -1;
        int index = -1;
        EXPECT_EQ(controller.getParamSchemeModeFromFile(mode), 1);
        EXPECT_EQ(controller.getParamSchemeFromFile(index), 1);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(moded, 1);
        EXPECT_EQ(switched, 1);
        EXPECT_EQ(mode, 3);
        EXPECT_EQ(index, 1);
    }
}

// sensor.xml gone while the camera runs (or never made at the start) is
// made by the next write that needs it, from the values in memory and the
// one written: a switch and a mode answer 1 and both items are there.
TEST_F(ParameterFilesTest, AMissingSensorXmlIsMadeByTheNextWrite)
{
    const std::string path = kDir + "sensor.xml";
    FileController controller;
    start(controller);
    testing::internal::CaptureStdout();
    std::filesystem::remove(m_bed.dir().under(path));
    EXPECT_EQ(controller.switchScheme(1), 1);
    int index = -1;
    int mode = -1;
    EXPECT_EQ(controller.getParamSchemeFromFile(index), 1);
    EXPECT_EQ(controller.getParamSchemeModeFromFile(mode), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(mode, 0);
    std::filesystem::remove(m_bed.dir().under(path));
    EXPECT_EQ(controller.setParamMode(4), 1);
    EXPECT_EQ(controller.getParamSchemeFromFile(index), 1);
    EXPECT_EQ(controller.getParamSchemeModeFromFile(mode), 1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(mode, 4);
    std::filesystem::remove(m_bed.dir().under(path));
    EXPECT_EQ(controller.resetParameters(), 1);
    EXPECT_EQ(controller.getParamSchemeFromFile(index), 1);
    EXPECT_EQ(controller.getParamSchemeModeFromFile(mode), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(index, 0);
    EXPECT_EQ(mode, 0);
}

// A save or a reset cut short leaves its new files, and a reset the second
// names of the scheme files, beside the stored files: the next start removes
// them and keeps the stored files as they are.
TEST_F(ParameterFilesTest, AStartRemovesTheCopiesACutSaveOrResetLeft)
{
    const std::map<std::string, std::string> host = hostFiles();
    // The id of a process that has ended.
    const pid_t ended = fork();
    if (ended == 0) {
        _exit(0);
    }
    ASSERT_GT(ended, 0);
    int status = 0;
    ASSERT_EQ(waitpid(ended, &status, 0), ended);
    const std::string pid = std::to_string(ended);
    for (const std::string& name : {"sensor0.cfg.tmp." + pid + ".4000000000", "sensor1.cfg.tmp." + pid + ".3",
                                    "sensor2.cfg.tmp." + pid + ".4", "sensor_Factory.cfg.tmp." + pid + ".5",
                                    "sensor.xml.tmp." + pid + ".6"}) {
        m_bed.dir().writeFile(kDir + name, "(1,99)(2,99)(500,1)(501,0)(502,0)(503,24)(504,0)");
    }
    FileController controller;
    start(controller);
    std::map<std::string, std::string> files = parameterFolder(m_bed);
    files.erase("sensor.xml");
    std::map<std::string, std::string> expected = host;
    expected.erase("sensor.xml");
    EXPECT_EQ(files, expected) << describe(files);
}

// A controller whose automatic step calls the test's hook between its
// choice of a scheme and the switch to it.
class ChoosingController : public FileController {
public:
    std::function<void(int)> chosen;

protected:
    void automaticSchemeChosen(int p_nIndex) override
    {
        if (chosen) {
            chosen(p_nIndex);
        }
    }
};

// A reset made between the automatic step's choice (scheme 1, from the
// host's windows) and its switch: the step switches to nothing the reset
// replaced, scheme 0 of the reset stays in force; without the reset the
// step switches to scheme 1.
TEST_F(ParameterFilesTest, TheAutomaticStepMakesNoSwitchChosenBeforeAReset)
{
    for (const bool reset : {false, true}) {
        hostFiles();
        m_bed.dir().writeFile(kDir + "sensor0.cfg", "(1,77)(2,12)(500,1)(501,0)(502,0)(503,6)(504,0)(20,3)");
        m_bed.dir().writeFile(kDir + "sensor1.cfg", "(1,41)(2,40)(500,1)(501,6)(502,0)(503,24)(504,0)(20,3)");
        ChoosingController controller;
        start(controller);
        int resetResult = -1;
        int chosen = -2;
        controller.chosen = [&](int p_nIndex) {
            const bool first = chosen == -2;
            chosen = p_nIndex;
            if (reset && first) {
                resetResult = controller.resetParameters();
            }
        };
        testing::internal::CaptureStdout();
        controller.m_nParamMode = 1;
        controller.paramSchemeSwitchBody();
        testing::internal::GetCapturedStdout();
        int brightness = -1;
        controller.getParameter(1, brightness);
        EXPECT_EQ(chosen, 1) << reset;
        EXPECT_EQ(controller.m_nCurrentParamScheme, reset ? 0 : 1) << reset;
        EXPECT_EQ(brightness, reset ? 11 : 41) << reset;
        if (reset) {
            EXPECT_EQ(resetResult, 1);
            EXPECT_EQ(m_bed.read(kDir + "sensor1.cfg"), "(1,11)(2,12)(20,3)(500,0)(501,0)(502,0)(503,24)(504,0)");
        }
    }
}

// A reset and a flush at once while a version change is left undone (scheme
// 1 a folder the change cannot remove), the host's set on a module that
// keeps it: the reset copies nothing and no factory file of this version is
// made of the module's values of then; once the folder goes, the save does
// the change with the values the start read, and a reset restores them.
TEST_F(ParameterFilesTest, AResetBesideAFlushOfAnUnfinishedVersionChangeCopiesNothing)
{
    const std::string old = "(1,31)(2,32)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)(10000,2)(10001,4)";
    m_bed.dir().writeFile(kDir + "sensor_Factory.cfg", old);
    m_bed.dir().writeFile(kDir + "sensor0.cfg", "(1,77)(2,12)(500,1)(501,0)(502,0)(503,24)(504,0)(20,3)");
    m_bed.dir().writeFile(kDir + "sensor1.cfg/inside", "x");
    FollowingModuleController controller;
    start(controller);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.switchScheme(0), 1);
    EXPECT_EQ(controller.setParameter(1, 55), 1);
    int reset = -1;
    int flushed = -1;
    {
        std::thread resetting([&] { reset = controller.resetParameters(); });
        std::thread flushing([&] { flushed = controller.flush(); });
        resetting.join();
        flushing.join();
    }
    const std::string factory = m_bed.read(kDir + "sensor_Factory.cfg");
    std::filesystem::remove_all(m_bed.dir().under(kDir + "sensor1.cfg"));
    const int saved = controller.flush();
    const std::string made = m_bed.read(kDir + "sensor_Factory.cfg");
    const std::string scheme0 = m_bed.read(kDir + "sensor0.cfg");
    const int restored = controller.resetParameters();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(reset, 0);
    EXPECT_EQ(flushed, 508);
    EXPECT_EQ(pairsOf(factory).at(10000), 2) << factory;
    EXPECT_EQ(pairsOf(factory).at(1), 31) << factory;
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(made, kFactoryFile);
    EXPECT_EQ(pairsOf(scheme0).at(1), 55) << scheme0;
    EXPECT_EQ(pairsOf(scheme0).at(500), 1) << scheme0;
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(m_bed.read(kDir + "sensor0.cfg"), "(1,11)(2,12)(20,3)(500,1)(501,0)(502,0)(503,24)(504,0)");
    int brightness = -1;
    controller.getParameter(1, brightness);
    EXPECT_EQ(brightness, 11);
}

// A first boot whose read of the module for the factory file answers a
// value its setter refuses (a stray reply): read again, the factory file
// holds the module's own value; with every read stray, no factory file is
// made from it, and the saves wait for a start that reads the module.
TEST_F(ParameterFilesTest, AFactoryValueItsSetterRefusesIsReadAgainAndNeverStored)
{
    struct Case {
        int strayReads;
        std::string factory;  // empty: none made
    };
    for (const Case& row : {Case{0, kFactoryFile}, Case{1, kFactoryFile}, Case{2, ""}}) {
        // A first boot: nothing in the parameter folder.
        for (const auto& entry : std::filesystem::directory_iterator(m_bed.dir().under(kDir))) {
            std::filesystem::remove_all(entry.path());
        }
        SensorTestBed& bed = m_bed;
        FollowingModuleController controller;
        controller.refuse(2, 99);
        controller.strayReads(2, 99, row.strayReads);
        start(controller);
        testing::internal::CaptureStdout();
        const bool made = bed.exists(kDir + "sensor_Factory.cfg");
        const std::string factory = made ? bed.read(kDir + "sensor_Factory.cfg") : std::string();
        const int flushed = controller.flush();
        const bool madeBySave = bed.exists(kDir + "sensor_Factory.cfg");
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(factory, row.factory) << row.strayReads;
        if (row.factory.empty()) {
            EXPECT_EQ(flushed, 508);
        }
        EXPECT_EQ(madeBySave, !row.factory.empty()) << row.strayReads;
    }
}

}  // namespace
