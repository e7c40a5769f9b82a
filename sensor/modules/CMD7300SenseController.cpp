#include "sensor/modules/CMD7300SenseController.h"

#include <cstdio>

#include "sensor/core/IdManager.h"

namespace {

const ViscaBlockProfile kProfile = {
    "CMD7300SenseController",
    ViscaBlockProfile::kFourteenHundredths,
    14,
    3,
    18,
    true,
    true,
    6,
    true,
    true,
    true,
    true,
    true,
    false,
    false,
    true,
    true,
    true,
    "setDNMode",
    "getDNMode",
    {0, 50, 40, 90, 0, 16, 2, 0, 0, 3, 3, 6, 0, 10, 30, 1, 2, 2, 0, 4, 0},
    2,
    1,
};

}  // namespace

CMD7300SenseController::CMD7300SenseController() : ViscaCameraBlock<ISensorController>(kModuleId, kProfile)
{
    m_pIdManager->addParameterId(1, 0, 7);
    m_pIdManager->addParameterId(1, 9, 20);
    m_pIdManager->addParameterId(1, 56, 63);
    m_pIdManager->addParameterId(3, 52, 55);
    m_pIdManager->addParameterId(3, 64);
}

CMD7300SenseController::~CMD7300SenseController() noexcept(false)
{
    stopControllerThreads();
}

int CMD7300SenseController::initFactorySetting()
{
    return ISensorController::initFactorySetting();
}

int CMD7300SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    if (!isSupportedVideoSystem(p_nVideoSystem)) {
        return 0;
    }
    int current = 0;
    if (inquireVideoRegister(current) == 0) {
        return 0;
    }
    const int expected = p_nVideoSystem == 1 ? 0x01 : 0x0E;
    if (current == expected) {
        std::printf("Video system not change!\n");
        return 1;
    }
    std::printf("set video system,nValue=%d,szRecv[3]=%d\n", expected, current);
    const std::string frame = p_nVideoSystem == 1 ? ViscaExchange::commandFrame({0x24, 0x72, 0x01, 0x01})
                                                  : ViscaExchange::commandFrame({0x24, 0x72, 0x00, 0x0E});
    if (sendFrame(frame) == 0) {
        return 0;
    }
    return restartModule();
}

int CMD7300SenseController::getCurrentGain(int& p_nGain)
{
    const std::string inquiry = ViscaExchange::inquiryFrame({0x4C});
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    if (getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 7) == 0 ||
        !ViscaExchange::isInquiryReply(reply, 7)) {
        ErrorPrintf("get AGC failed ");
        SensorWait::wait(DrovelTime(3, 0));
        p_nGain = 0;
        return 1;
    }
    p_nGain = ((static_cast<unsigned char>(reply[4]) * 16) & 0xF0) | static_cast<unsigned char>(reply[5]);
    return 1;
}
