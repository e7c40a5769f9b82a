/*
 * Starts modules from descriptions with a setting missing or malformed and checks which step's
 * text is reported, and where. IT1, Seawolf and Effio must put it in the error log, ITN on the
 * console alone. Missing optional keys must be mentioned on the console without ending the
 * start-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "sensor/modules/EffioSenseController.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"

namespace {

struct Refusal {
    std::string detail;
    std::string parameters;
    std::string message;
};

// A start-up from a description that cannot serve: it fails with the text
// of the first step that refuses, in the error log or (ITN) only on the
// console.
template <class C>
void expectRefusal(const Refusal& p_refusal, bool p_bErrorLog)
{
    SerialModuleRig rig;
    WithLogs<C> controller;
    rig.attach(controller);
    testing::internal::CaptureStdout();
    const int result = controller.initController(0, rig.module(p_refusal.detail, p_refusal.parameters));
    // The capture has to end before the first check: gtest prints failures to stdout, and they
    // would be swallowed with the console text.
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0) << p_refusal.message;
    const bool logged = rig.bed.errorLog().find(p_refusal.message) != std::string::npos;
    // Equality tests both ways: with p_bErrorLog false the text must be absent from the error log.
    EXPECT_EQ(logged, p_bErrorLog) << p_refusal.message;
    if (!p_bErrorLog) {
        EXPECT_NE(console.find(p_refusal.message + "\n"), std::string::npos) << p_refusal.message;
    }
}

}  // namespace

TEST(SummedFrameStartUp, TheFirstRefusingStepNamesItselfInEachModulesOrder)
{
    // IT1, ITN and Seawolf want "GPIO" before the parameter text and scan it after.
    const Refusal common[] = {
        {"isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", "get RS232DeviceName from detail failed"},
        {"RS232=/dev/null;GPIO=1,2,1", "RS232=9600,8,1,0", "get isInfrared from detail failed"},
        {"RS232=/dev/null;isInfrared=0", "RS485=9600,8,1,0", "get GPIO from detail failed"},
        {"RS232=/dev/null;isInfrared=0;GPIO=1,2", "RS485=9600,8,1,0", "get RS232Parameter from senseParameter failed"},
        {"RS232=/dev/null;isInfrared=0;GPIO=1,2", "RS232=9600,8,1,0", "parse GPIO param failed,nRet=2"},
        {"RS232=/dev/null;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1", "parse RS232 param failed,nRet=3"},
        {"RS232=../etc/passwd;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", "open UART(../etc/passwd) failed"},
    };
    // The fourth row has no RS232 text and a GPIO list one value short, and the missing text must
    // win. The fifth supplies the text, so the scan is reached and "1,2" gives nRet=2.
    for (const Refusal& refusal : common) {
        expectRefusal<IT1SenseController>(refusal, true);
        expectRefusal<SeawolfSenseController>(refusal, true);
        expectRefusal<ITNSenseController>(refusal, false);
    }
    // Effio asks for the parameter text before "GPIO".
    expectRefusal<EffioSenseController>(
        {"RS232=/dev/null;isInfrared=0", "RS485=9600,8,1,0", "get RS232Parameter from senseParameter failed"}, true);
}

TEST(SummedFrameStartUp, MissingOptionalKeysAreOnlyMentionedOnTheConsole)
{
    SerialModuleRig rig;
    WithLogs<SeawolfSenseController> seawolf;
    rig.attach(seawolf);
    testing::internal::CaptureStdout();
    // This is the description of the table's last row, which fails at opening the port, so the
    // absent keys did not stop the start-up.
    EXPECT_EQ(seawolf.initController(0, rig.module("RS232=../etc/passwd;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0")),
              0);
    const std::string console = testing::internal::GetCapturedStdout();
    for (const char* key : {"TNF", "isNewInfrared", "GPIOInfraredLight", "GPIODNLevel"}) {
        EXPECT_NE(console.find(std::string("get ") + key + " from detail failed\n"), std::string::npos) << key;
        // The bare key is searched for, so a mention in any wording fails the check.
        EXPECT_EQ(rig.bed.errorLog().find(key), std::string::npos) << key;
    }
}
