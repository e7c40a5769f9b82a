#include "sensor/modules/CMD8100_OldSenseController.h"

#include <cstdio>

#include "sensor/core/IdManager.h"

namespace {

const ViscaBlockProfile kProfile = {
    "CMD8100_OldSenseController",
    ViscaBlockProfile::kTenthsPlusTwo,
    15,
    2,
    17,
    false,
    false,
    3,
    false,
    false,
    false,
    true,
    false,
    false,
    true,
    false,
    false,
    true,
    "setDayNightMode",
    "getDayNightMode",
    {0, 50, 55, 90, 0, 17, 2, 0, 0, 3, 3, 6, 0, 0, 28, 1, 2, 2, 0, 4, 0},
    4,
    2,
};

}  // namespace

CMD8100_OldSenseController::CMD8100_OldSenseController()
    : ViscaCameraBlock<ISensorController>(kModuleId, kProfile), m_nVideoSystemChanged(0)
{
    m_pIdManager->addParameterId(1, 0, 7);
    m_pIdManager->addParameterId(1, 9, 19);
    m_pIdManager->addParameterId(1, 56, 63);
    m_pIdManager->addParameterId(3, 52, 55);
    m_pIdManager->addParameterId(3, 64);
}

CMD8100_OldSenseController::~CMD8100_OldSenseController() noexcept(false)
{
    stopControllerThreads();
}

int CMD8100_OldSenseController::setVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem == 1) {
        std::printf("____set PAL\n");
        return sendFrame(ViscaExchange::commandFrame({0x24, 0x72, 0x00, 0x08}));
    }
    if (p_nVideoSystem == 0) {
        std::printf("____set NTSC\n");
        return sendFrame(ViscaExchange::commandFrame({0x24, 0x72, 0x00, 0x06}));
    }
    return 1;
}

int CMD8100_OldSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    if (!isSupportedVideoSystem(p_nVideoSystem)) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 100));
    int current = 0;
    if (inquireVideoRegister(current) == 0) {
        return 0;
    }
    const int expected = p_nVideoSystem == 1 ? 0x08 : 0x06;
    if (current == expected && m_nVideoSystemChanged != 1) {
        std::printf("Video system not change!\n");
        return 1;
    }
    if (current != expected) {
        std::printf("set video system,nValue=%d,szRecv[3]=%d\n", expected, current);
        setVideoSystem(p_nVideoSystem);
        m_nVideoSystemChanged = 1;
    }
    return restartModule();
}
