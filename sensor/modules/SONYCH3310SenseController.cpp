/*
 * Adapts the shared Sony block to one camera model through a parameter table, a profile and the
 * few inquiries that differ. An exposure reading builds a frame with SonyViscaLink, sends it
 * through getParameterValue, has the reply checked and then decodes it; askValue does this for
 * shutter, iris and gain, while the mode has its own code table. For a video system change the
 * module's current format is read first and handed to changeVideoFormat together with the target.
 */
#include "sensor/modules/SONYCH3310SenseController.h"

#include <cstdio>

#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

namespace {

typedef SonyParameterRow<SONYCH3310SenseController> Row;
typedef SonyBlockCommands B;
typedef ISensorController S;
typedef SONYCH3310SenseController C;

// The rows beyond the family table of SonyCameraBlock, or in place of its own.
const Row kParameters[] = {
    Row::inquired(10, "setExposalMode", &B::setExposalMode, &C::getExposalMode, "getExposalMode"),
    Row::inquired(11, "setShutter", &B::kShutter, &C::getShutter, "getShutter"),
    Row::inquired(12, "setIris", &B::setIris, &C::getIris, "getIris"),
    Row::inquired(14, "setGain", &B::kGain, &C::getGain, "getGain"),
    Row::command(52, "setBrightness", &B::setBrightness, 50),
    Row::own(56, "setPowerMode", &S::setPowerMode, &S::getPowerMode, Row::kNameAndValue),
    Row::own(57, "setNearLight", &S::setNearLight, &S::getNearLight, Row::kNameAndValue),
    Row::own(58, "setMiddleLight", &S::setMiddleLight, &S::getMiddleLight, Row::kNoLine),
    Row::own(59, "setFarLight", &S::setFarLight, &S::getFarLight, Row::kNameAndValue),
    Row::own(60, "setDTNTime_H failed", &S::setDTNTime_H, &S::getDTNTime_H, Row::kNameOnly),
    Row::own(61, "setDTNTime_M failed", &S::setDTNTime_M, &S::getDTNTime_M, Row::kNameOnly),
    Row::own(62, "setNTDTime_H failed", &S::setNTDTime_H, &S::getNTDTime_H, Row::kNameOnly),
    Row::own(63, "setNTDTime_M failed", &S::setNTDTime_M, &S::getNTDTime_M, Row::kNameOnly),
};

// The fields are filled by position. The id ranges have to agree with kParameters: the range 56 to
// 63, for instance, covers the eight own rows above. The range and value tables each close with a
// row of zeros, so new rows go before it.
const SonyBlockProfile kProfile = {
    18,
    "SONYCH3310SenseController.cpp",
    "SonyCH3310",
    "get RS485Parameter from senseParameter failed",
    SonyBlockCommands::kCH3310,
    {{1, 1, 8}, {1, 10, 30}, {1, 32, 34}, {1, 38, 41}, {1, 44, 52}, {1, 56, 63}, {3, 37, 37}, {0, 0, 0}},
    // The bright in per cent (50) is the one that gives the bright's 21 back.
    {{3, 0}, {13, 21}, {40, 0}, {50, 73}, {0, 0}},
    1,
    4,
    false,    // logsRefusedRead
    false,    // irisSteps
    nullptr,  // autoModeLine
    2,        // dayNightTries
    true,     // dayNightOutOfRangePause
    true,     // gainFailureShowsResult
    false,    // gainFailureDumpsReply
    true,     // videoChangeSetsRestartPending
    "restart sensor recv time out",
};

}  // namespace

SONYCH3310SenseController::SONYCH3310SenseController()
    : SonyCH3310Block(kProfile, kParameters, sizeof(kParameters) / sizeof(kParameters[0]))
{
}

SONYCH3310SenseController::~SONYCH3310SenseController() noexcept(false)
{
    // Stopped here, while this class's overrides and readings can still be reached by a running
    // thread.
    stopControllerThreads();
}

// Shared by the readings whose value comes as two nibbles. A failed exchange and a malformed reply
// both log the caller's text and leave p_nValue as it was.
int SONYCH3310SenseController::askValue(int p_nCategory, int& p_nValue, const char* p_szFailedText)
{
    const std::string frame = SonyViscaLink::inquiryFrame(p_nCategory);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) == 0 ||
        !SonyViscaLink::isInquiryReply(reply, 7)) {
        ErrorPrintf("%s", p_szFailedText);
        return 0;
    }
    // Bytes 4 and 5 carry one nibble each, the high one first: 0x01 and 0x05 give 1 * 16 + 5 = 21.
    p_nValue = (reply[4] & 0x0F) * 16 + (reply[5] & 0x0F);
    return 1;
}

int SONYCH3310SenseController::getExposalMode(int& p_nValue)
{
    // Until the start-up is finished the answer is mode 0 with success, and nothing is sent on the
    // line.
    if (!m_bInitFinished) {
        p_nValue = 0;
        return 1;
    }
    // Pairs of module code and parameter value: a reply of 0x0A is reported as 2. A code that is
    // not listed, such as 0x05, ends in the same failure as a missing reply.
    static const int kModes[][2] = {{0x00, 0}, {0x03, 1}, {0x0A, 2}, {0x0B, 3}, {0x0D, 4}};
    const std::string frame = SonyViscaLink::inquiryFrame(0x39);
    char reply[4] = {0, 0, 0, 0};
    if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 4) != 0 &&
        SonyViscaLink::isInquiryReply(reply, 4)) {
        for (const auto& mode : kModes) {
            if (static_cast<unsigned char>(reply[2]) == mode[0]) {
                p_nValue = mode[1];
                std::printf("p_nExposalMode=%d\n", p_nValue);
                return 1;
            }
        }
    }
    ErrorPrintf("getExposalMode failed");
    return 0;
}

int SONYCH3310SenseController::getShutter(int& p_nValue)
{
    // askValue has already logged the failure, so only the result is passed on; getIris and
    // getGain do the same.
    if (askValue(0x4A, p_nValue, "getShutter failed") == 0) {
        return 0;
    }
    std::printf("p_nShutter=%d\n", p_nValue);
    return 1;
}

int SONYCH3310SenseController::getIris(int& p_nValue)
{
    if (askValue(0x4B, p_nValue, "getIri failed") == 0) {
        return 0;
    }
    // Raw values 0 and 1 both count as 0, so a successful reading never gives 1.
    if (p_nValue == 1) {
        p_nValue = 0;
    }
    std::printf("p_nIri=%d\n", p_nValue);
    return 1;
}

int SONYCH3310SenseController::getGain(int& p_nValue)
{
    if (askValue(0x4C, p_nValue, "getGain failed") == 0) {
        return 0;
    }
    std::printf("p_nGain=%d\n", p_nValue);
    return 1;
}

int SONYCH3310SenseController::checkInterSync()
{
    char reply[5];
    // The reply buffer starts uninitialised, so it may be read only after this call has succeeded.
    if (askRegister(0x56, reply, 2, nullptr, "get sync failed") == 0) {
        return 0;
    }
    // With 0 in byte 3 the synchronisation is still to be opened, and the result is that of
    // openInterSync. With 1 nothing needs doing; other values are an error.
    if (reply[3] == 0) {
        return openInterSync();
    }
    if (reply[3] == 1) {
        std::printf("it's inter-sync\n");
        return 1;
    }
    ErrorPrintf("get sync error!");
    return 0;
}

int SONYCH3310SenseController::setVideoSystem(int p_nVideoSystem)
{
    // A system other than 0 or 1 is passed over with success and nothing is written, whereas
    // setSensorVideoSystem refuses it with 0.
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        return 1;
    }
    return writeVideoFormat(p_nVideoSystem, p_nVideoSystem == 1 ? 0x11 : 0x0E);
}

int SONYCH3310SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    // Only NTSC and PAL exist on this block; anything else would restart the
    // camera for nothing.
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        ErrorPrintf("unsupported video system(%d)", p_nVideoSystem);
        return 0;
    }
    char reply[5];
    if (askRegister(0x72, reply, 2, "get video system second", "get videosystem failed") == 0) {
        return 0;
    }
    // The format code comes as two nibbles: 0x01 and 0x01 make 0x11, the code of system 1, and
    // 0x00 and 0x0E make 0x0E, that of system 0.
    const int current = (reply[2] & 0x0F) * 16 + (reply[3] & 0x0F);
    std::printf("nGetVideoSystem=%x\n", current);
    const int target = p_nVideoSystem == 1 ? 0x11 : 0x0E;
    // Called even when the format already matches; the comparison is passed in, so the choice of
    // what to do then lies with changeVideoFormat.
    return changeVideoFormat(p_nVideoSystem, target, target == current, reply[3]);
}
