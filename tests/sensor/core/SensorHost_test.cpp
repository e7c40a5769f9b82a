/*
 * Runs the sensorhost program as a child process and judges it by its exit status and the text it
 * prints. Each test sets up a test bed, starts the host through one helper that blocks until the
 * child has ended, then searches the collected output for expected lines. One test covers a full
 * run on a pseudo-terminal serial line, the other a library path that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "tests/sensor/support/PtyPeer.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/support/ChildProgram.h"

namespace {

struct HostRun {
    int status;
    std::string output;
};

// The arguments go through a shell unquoted, so spaces split them. Stderr is merged into the pipe,
// which lets one search cover both streams. A status of -1 means that the pipe could not be opened
// or that no normal exit was seen.
HostRun runHost(const std::string& p_strArguments)
{
    const std::string command = childShellCommand(SENSORHOST_PROGRAM) + " " + p_strArguments + " 2>&1";
    HostRun run{-1, std::string()};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    size_t n = 0;
    // Reading to the end before pclose keeps the child from blocking on a full pipe; 700 bytes
    // arrive as 512, then 188, then 0 ends the loop.
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
        run.output.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not the exit code: an exit with 3 comes back as 768 on Linux.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

bool contains(const std::string& p_strText, const std::string& p_strPart)
{
    return p_strText.find(p_strPart) != std::string::npos;
}

TEST(SensorHost, LoadsTheLibraryAndDrivesTheNullControllerThroughEveryOperation)
{
    SensorTestBed bed;
    PtyPeer line;
    ASSERT_TRUE(line.isOpen());
    // Module 200 is listed first, yet the run must report module 3.
    bed.dir().writeFile("/hd1/moduleConfig/moduleConfig.xml",
                        "<ModuleConfig>\n"
                        "  <Module id=\"200\" detail=\"RS232=/dev/null\"/>\n"
                        "  <Module id=\"3\" detail=\"RS232=" +
                            line.slaveName() +
                            ";isInfrared=0\" parameters=\"RS232=9600,8,1,0;GUIConfig=ui.xml;Prefix=N\"/>\n"
                            "</ModuleConfig>\n");
    const HostRun run = runHost("--config /hd1/moduleConfig/moduleConfig.xml --set 500=1 --get 500 --all");
    EXPECT_TRUE(contains(run.output, "sensorhost: loaded ")) << run.output;
    EXPECT_TRUE(contains(run.output, "sensorhost: SensorFile init 0, module 3")) << run.output;
    EXPECT_TRUE(contains(run.output, "sensorhost: serial RS232 (" + line.slaveName() + ") open, attributes set"))
        << run.output;
    EXPECT_TRUE(contains(run.output, "SensorControllerManager::initController error")) << run.output;
    EXPECT_TRUE(contains(run.output, "sensorhost: controller type 0 status 1")) << run.output;
    EXPECT_TRUE(contains(run.output, "set 500=1 -> 0")) << run.output;
    // The set returned 0, but the get after it yields -1 rather than the 1 just given.
    EXPECT_TRUE(contains(run.output, "get 500 -> 0 value -1")) << run.output;
    // The controller never started: without sensor.xml the reset cannot
    // record its mode and says so.
    const char* const expected[] = {"op getMirrorValue = 0", "op setSensorVideoSystem = 0", "op initController = 0",
                                    "op setParameterToSensor = 0", "op getParameterFromSensor = 0",
                                    "op NotifySensorInitComplate = 1", "op flush = 508", "op resetParameters = 0",
                                    "op getZoomValue = 0", "op doDependOnThread done"};
    // Inside this loop the name line is the expected text and hides the pseudo-terminal above.
    for (const char* line : expected) {
        EXPECT_TRUE(contains(run.output, line)) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.status, 3) << run.output;
}

TEST(SensorHost, RefusesAMissingLibrary)
{
    SensorTestBed bed;
    const HostRun run = runHost("--library /nonexistent/libsensorctl.so --config /x.xml");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.output, "cannot load /nonexistent/libsensorctl.so")) << run.output;
}

}  // namespace
