// sensorctl_modules2_bench: a bulk load of the settable ids of one controller
// of each summed-frame and register link family (Effio, Hitachi-compatible
// ASCII, IT1, ITN, Seawolf), each against the module emulator on a
// pseudo-terminal at 9600 baud. Prints the wall time beside the floor: the
// bytes on the wire (both ways) at 10 bits per byte plus the pauses the
// controllers take (recorded through the wait seam and waited for real).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/SerialUARTController.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorWait.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"

namespace {

const int kBaud = 9600;

std::mutex g_waitLock;
double g_waitedSeconds = 0.0;

void recordingWait(const DrovelTime& p_span)
{
    {
        std::lock_guard<std::mutex> guard(g_waitLock);
        g_waitedSeconds += static_cast<double>(p_span.m_sec) + static_cast<double>(p_span.m_usec) / 1e6;
    }
    DrovelTime::wait(p_span);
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
    char pattern[] = "/tmp/sensorctl_bench.XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return std::string();
    }
    const std::string root = pattern;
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

// Brings the controller up on the emulator, then times one bulk load.
bool run(const char* p_szName, int p_nModuleId, std::unique_ptr<EmulatedLink> p_pLink, const std::string& p_strPort,
         const std::string& p_strDetail, const std::string& p_strLoad)
{
    ModuleEmulator emulator(std::move(p_pLink));
    if (!emulator.isOpen()) {
        std::printf("%s: no pseudo-terminal\n", p_szName);
        return false;
    }
    SafePointer<IUARTController> uart(new SerialUARTController());
    SafePointer<IGPIO> gpio(new FakeGPIO());
    SafePointer<ISensorController> controller = SenseControllerFactory::create(p_nModuleId);
    controller->setOperator(uart, gpio);
    ModuleConfigure module;
    module.setModuleId(p_nModuleId);
    module.setDetail(p_strPort + "=" + emulator.slaveName() + ";" + p_strDetail);
    module.setParameters(p_strPort + "=9600,8,1,0");
    VideoResolution resolution;
    resolution.setVideoWidth(1280);
    resolution.setVideoHeight(720);
    if (controller->init(1, module, resolution) != 1) {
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
    const auto start = std::chrono::steady_clock::now();
    const int result = controller->setParameters(p_strLoad);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long bytes = emulator.wireBytes() - bytesBefore;
    const double pauses = waited() - waitedBefore;
    const double floor = static_cast<double>(bytes) * 10.0 / kBaud + pauses;
    std::printf("%-8s result %d, %zu frames, %lld bytes on the wire, pauses %.3f s\n", p_szName, result,
                emulator.frames().size(), bytes, pauses);
    std::printf("%-8s wall %.3f s, floor %.3f s, ratio %.3f %s\n", p_szName, wall, floor, wall / floor,
                wall <= 1.1 * floor ? "(within 1.1 x floor)" : "(above 1.1 x floor)");
    if (!emulator.refused().empty()) {
        std::printf("%-8s %zu frames refused by the emulator\n", p_szName, emulator.refused().size());
    }
    return result == 0;
}

}  // namespace

int main()
{
    const std::string root = makeRoot();
    if (root.empty()) {
        std::printf("no temporary root\n");
        return 1;
    }
    SensorWait::setWaitFunction(&recordingWait);
    bool done = true;
    done = run("Effio", 10, std::unique_ptr<EmulatedLink>(new EffioEmulatedLink()), "RS232",
               "isInfrared=0;GPIO=1,2,1",
               "(1,50)(2,50)(3,1)(4,1)(5,2)(6,100)(7,100)(12,1)(13,3)(14,1)(15,1)(16,10)(17,1)(18,1)(19,64)") &&
           done;
    std::unique_ptr<HitachiAsciiEmulatedLink> ascii(new HitachiAsciiEmulatedLink());
    ascii->setRegister(0xE1EE, 0x6A);
    done = run("Compat", 14, std::move(ascii), "RS485", "isInfrared=1",
               "(1,50)(2,50)(3,50)(4,100)(6,0)(7,40)(12,0)(13,1)(14,1)(16,50)(17,1)(18,120)(19,0)") &&
           done;
    done = run("IT1", 2, std::unique_ptr<EmulatedLink>(new IT1EmulatedLink()), "RS232", "isInfrared=0;GPIO=1,2,1",
               "(1,50)(2,50)(3,0)(5,184)(6,50)(8,1)(9,194)(11,5)(12,128)(13,50)(14,1)(15,10)(16,100)(17,2)(19,0)") &&
           done;
    done = run("ITN", 15, std::unique_ptr<EmulatedLink>(new ITNEmulatedLink()), "RS232", "isInfrared=0;GPIO=1,2,1",
               "(1,0)(2,50)(3,50)(4,50)(5,0)(11,50)(12,60)(13,20)(14,50)(15,0)(16,1)(17,100)(19,0)(20,1)(25,1)"
               "(26,1)") &&
           done;
    done = run("Seawolf", 12, std::unique_ptr<EmulatedLink>(new SeawolfEmulatedLink()), "RS232",
               "isInfrared=0;GPIO=1,2,1", "(1,0)(2,50)(3,50)(4,50)(5,10)(6,50)(7,0)(9,0)(11,0)(13,5)(18,30)(20,2)") &&
           done;
    SensorWait::setWaitFunction(nullptr);
    const std::string cleanup = "rm -rf " + root;
    if (std::system(cleanup.c_str()) != 0) {
        std::printf("could not remove %s\n", root.c_str());
    }
    return done ? 0 : 1;
}
