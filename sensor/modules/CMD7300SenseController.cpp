#include "sensor/modules/CMD7300SenseController.h"

#include "sensor/core/IdManager.h"

namespace {

const ViscaBlockProfile kProfile = {
    {"CMD7300SenseController", ViscaExchange::AckOrCompletion, true, 4, false, 0x01, 0x0E, 2, 1},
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
    true,
    true,
    "setDNMode",
    "getDNMode",
    {0, 50, 40, 90, 0, 16, 2, 0, 0, 3, 3, 6, 0, 10, 30, 1, 2, 2, 0, 4, 0},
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

int CMD7300SenseController::writeVideoRegister(int p_nVideoSystem, int)
{
    return sendFrame(p_nVideoSystem == 1 ? ViscaExchange::commandFrame({0x24, 0x72, 0x01, 0x01})
                                         : ViscaExchange::commandFrame({0x24, 0x72, 0x00, 0x0E}));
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
