// sensorctl_bench: a bulk load of every settable id of the CMD7300 VISCA
// controller and of the CMD7200 ASCII register controller, each against the
// module emulator on a pseudo-terminal at 9600 baud. Prints the wall time
// beside the floor: the bytes on the wire (both ways) at 10 bits per byte
// plus the pauses the controllers take (recorded through the wait seam and
// waited for real).
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "bench/SensorctlBenchRun.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

bool run(const char* p_szName, int p_nModuleId, std::unique_ptr<EmulatedLink> p_pLink, const std::string& p_strLoad)
{
    return sensorctlBenchRun(p_szName, p_nModuleId, std::move(p_pLink), "RS485", "isInfrared=0;generation=3",
                             VideoResolution(), p_strLoad);
}

}  // namespace

int main()
{
    const std::string root = sensorctlBenchBegin();
    if (root.empty()) {
        std::printf("no temporary root\n");
        return 1;
    }
    std::unique_ptr<ViscaEmulatedLink> visca(new ViscaEmulatedLink());
    visca->setRegister(0x72, 0x11);
    const bool viscaDone = run("CMD7300", 21, std::move(visca),
                               "(0,0)(1,50)(2,50)(3,50)(4,1)(5,10)(6,2)(7,5)(9,2)(10,2)(11,3)(12,0)(13,10)(14,20)"
                               "(15,1)(16,2)(17,2)(19,4)(20,3)(52,0)(53,0)(54,0)(55,0)(64,0)");
    std::unique_ptr<AsciiRegisterEmulatedLink> ascii(new AsciiRegisterEmulatedLink());
    ascii->setRegister(0xFFFE, 1);
    const bool asciiDone =
        run("CMD7200", 22, std::move(ascii), "(1,50)(2,50)(3,1)(4,0)(5,0)(6,3)(7,1)(8,2)(9,1)");
    sensorctlBenchEnd(root);
    return viscaDone && asciiDone ? 0 : 1;
}
