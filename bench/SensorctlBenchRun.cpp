/*
 * Times one bulk parameter load on an emulated module and compares the wall time with a floor
 * computed from its bytes and pauses. The begin call prepares the root and the wait hook, any
 * number of runs may follow, and the end call undoes both. The wait hook and the counting port
 * filter by thread id, so a run selects its own thread just before the load and deselects it just
 * after. The pause total is file-level state that keeps growing across runs, which is why a run
 * works with differences.
 */
#include "bench/SensorctlBenchRun.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "bench/LoadThreadUART.h"
#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/SerialUARTController.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorWait.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

// Both the emulator's pace and the floor use this value and must agree; the port parameters in
// sensorctlBenchRun spell the same rate as text.
const int kBaud = 9600;

// Guards g_waitedSeconds and g_loadThread, which threads other than the load's also reach through
// recordingWait.
std::mutex g_waitLock;
double g_waitedSeconds = 0.0;
// The thread that runs the timed load: only its pauses are the load's. A
// thread the load starts (a day/night poll) pauses beside it, not in it.
std::thread::id g_loadThread;

void recordingWait(const DrovelTime& p_span)
{
    {
        std::lock_guard<std::mutex> guard(g_waitLock);
        if (std::this_thread::get_id() == g_loadThread) {
            // A span of 1 s and 500000 us adds 1.5.
            g_waitedSeconds += static_cast<double>(p_span.m_sec) + static_cast<double>(p_span.m_usec) / 1e6;
        }
    }
    // The real wait comes after the guard's scope ends; under the lock, one thread's pause would
    // hold up another's and distort the timing.
    DrovelTime::wait(p_span);
}

void timeLoadOn(std::thread::id p_thread)
{
    std::lock_guard<std::mutex> guard(g_waitLock);
    g_loadThread = p_thread;
}

double waited()
{
    std::lock_guard<std::mutex> guard(g_waitLock);
    return g_waitedSeconds;
}

bool writeFile(const std::string& p_strPath, const std::string& p_strText)
{
    FILE* file = std::fopen(p_strPath.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    std::fputs(p_strText.c_str(), file);
    std::fclose(file);
    return true;
}

std::string makeRoot()
{
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array;
    // afterwards it holds the path.
    char pattern[] = "/tmp/sensorctl_bench.XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return std::string();
    }
    const std::string root = pattern;
    // Parents stand before their children because mkdir makes one level at a time.
    for (const char* dir : {"/mnt", "/mnt/mtd", "/mnt/mtd/log", "/mnt/mtd/code", "/mnt/mtd/code/config_file", "/hd1",
                            "/hd1/moduleConfig", "/hd1/program", "/hd1/program/config", "/var", "/var/run"}) {
        ::mkdir((root + dir).c_str(), 0755);
    }
    writeFile(root + "/hd1/moduleConfig/sensorAbility.xml",
              "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"sensorAbility\">\n"
              "  <Configure name=\"scheme\">\n    <ConfigItem name=\"SchemeNum\" value=\"1\"/>\n"
              "  </Configure>\n</Configure>\n");
    ::setenv("FIRMWARE_ROOT", root.c_str(), 1);
    return root;
}

}  // namespace

std::string sensorctlBenchBegin()
{
    const std::string root = makeRoot();
    // Without a root the wait function stays as it was, so a failed begin needs no matching end.
    if (!root.empty()) {
        SensorWait::setWaitFunction(&recordingWait);
    }
    return root;
}

void sensorctlBenchEnd(const std::string& p_strRoot)
{
    SensorWait::setWaitFunction(nullptr);
    const std::string cleanup = "rm -rf " + p_strRoot;
    if (std::system(cleanup.c_str()) != 0) {
        std::printf("could not remove %s\n", p_strRoot.c_str());
    }
}

bool sensorctlBenchRun(const char* p_szName, int p_nModuleId, std::unique_ptr<EmulatedLink> p_pLink,
                       const std::string& p_strPort, const std::string& p_strDetail,
                       const VideoResolution& p_oResolution, const std::string& p_strLoad)
{
    ModuleEmulator emulator(std::move(p_pLink));
    if (!emulator.isOpen()) {
        std::printf("%s: no pseudo-terminal\n", p_szName);
        return false;
    }
    // The raw pointer keeps the concrete type at hand for countThread and countedBytes, while uart
    // holds the same object.
    LoadThreadUART* const port = new LoadThreadUART(new SerialUARTController());
    SafePointer<IUARTController> uart(port);
    SafePointer<IGPIO> gpio(new FakeGPIO());
    SafePointer<ISensorController> controller = SenseControllerFactory::create(p_nModuleId);
    controller->setOperator(uart, gpio);
    ModuleConfigure module;
    module.setModuleId(p_nModuleId);
    // With port RS485 and detail "isInfrared=0" this gives "RS485=<slave name>;isInfrared=0",
    // which leads the controller to the emulator's terminal.
    module.setDetail(p_strPort + "=" + emulator.slaveName() + ";" + p_strDetail);
    module.setParameters(p_strPort + "=9600,8,1,0");
    // Success is 1 here, whereas setParameters below reports it as 0.
    if (controller->init(1, module, p_oResolution) != 1) {
        std::printf("%s: init failed\n", p_szName);
        return false;
    }
    controller->stopControllerThreads();
    // Leave the start-up traffic behind, then time the load on a paced line.
    usleep(200000);
    emulator.setBaudRate(kBaud);
    emulator.clearTranscript();
    const long long bytesBefore = emulator.wireBytes();
    const double waitedBefore = waited();
    const long long countedBefore = port->countedBytes();
    // The floor counts only what the thread of the load sends, reads and
    // waits for.
    timeLoadOn(std::this_thread::get_id());
    port->countThread(std::this_thread::get_id());
    const auto start = std::chrono::steady_clock::now();
    const int result = controller->setParameters(p_strLoad);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A default id matches no running thread, so both counters stand still before the totals are
    // read.
    port->countThread(std::thread::id());
    timeLoadOn(std::thread::id());
    const long long wire = emulator.wireBytes() - bytesBefore;
    const long long bytes = port->countedBytes() - countedBefore;
    const double pauses = waited() - waitedBefore;
    // For 1920 bytes and 0.5 s of pauses: 19200 bits at 9600 baud take 2.0 s, so the floor is 2.5
    // s.
    const double floor = static_cast<double>(bytes) * 10.0 / kBaud + pauses;
    std::printf("%-8s result %d, %zu frames, %lld bytes on the wire (%lld of the load), pauses %.3f s\n", p_szName,
                result, emulator.frames().size(), wire, bytes, pauses);
    // No load runs faster than its own bytes and pauses: a wall below the
    // floor is a floor that counts what the load did not wait for.
    const bool belowFloor = wall < floor;
    // With a floor of 2.5 s, a wall of 2.4 is below it, 2.6 is within the 2.75 limit and 2.8 is
    // above.
    std::printf("%-8s wall %.3f s, floor %.3f s, ratio %.3f %s\n", p_szName, wall, floor, wall / floor,
                belowFloor ? "(below the floor: the floor is wrong)"
                           : (wall <= 1.1 * floor ? "(within 1.1 x floor)" : "(above 1.1 x floor)"));
    if (!emulator.refused().empty()) {
        std::printf("%-8s %zu frames refused by the emulator\n", p_szName, emulator.refused().size());
    }
    // Refused frames and a wall above 1.1 times the floor are only printed; they do not make the
    // run fail.
    return result == 0 && !belowFloor;
}

