// sensorctl_modules2_bench: a bulk load of the settable ids of one controller
// of each summed-frame and register link family (Effio, Hitachi-compatible
// ASCII, IT1, ITN, Seawolf), each against the module emulator on a
// pseudo-terminal at 9600 baud. Prints the wall time beside the floor: the
// bytes on the wire (both ways) at 10 bits per byte plus the pauses the
// controllers take (recorded through the wait seam and waited for real).
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "bench/SensorctlBenchRun.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"

namespace {

bool run(const char* p_szName, int p_nModuleId, std::unique_ptr<EmulatedLink> p_pLink, const std::string& p_strPort,
         const std::string& p_strDetail, const std::string& p_strLoad)
{
    VideoResolution resolution;
    resolution.setVideoWidth(1280);
    resolution.setVideoHeight(720);
    return sensorctlBenchRun(p_szName, p_nModuleId, std::move(p_pLink), p_strPort, p_strDetail, resolution,
                             p_strLoad);
}

}  // namespace

int main()
{
    const std::string root = sensorctlBenchBegin();
    if (root.empty()) {
        std::printf("no temporary root\n");
        return 1;
    }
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
    sensorctlBenchEnd(root);
    return done ? 0 : 1;
}
