// ISensorController: the controller thread's pass, day/night and IR-cut
// switching, and the IR lamp board frames.
#include "sensor/core/ISensorController.h"

#include <cmath>
#include <cstdio>
#include <mutex>

#include "sensor/core/SensorWait.h"
#include "technic/DVDeviceTime.h"

namespace {

const DrovelTime kSwitchPause(0, 100000);
const DrovelTime kFailurePause(1, 0);

const int kFirstDayNightMode = 0;
const int kLastDayNightMode = 4;
const int kLastSwitchHour = 24;
const int kLastSwitchMinute = 5;

const int kItemPowerMode = 0x01;
const int kItemNearLight = 0x06;
const int kItemMiddleLight = 0x07;
const int kItemFarLight = 0x08;

// The module detail keys of the three GPIO triples, by GPIOLine.
const char* const kLineKeys[] = {"GPIO", "GPIOInfraredLight", "GPIODNLevel"};

}  // namespace

int ISensorController::DNChangeThreadBody()
{
    paramSchemeSwitchBody();
    doDependOnThread();
    if (m_bBaseDNSwitch) {
        DNSwitchHandle();
    }
    ISPParamBody();
    return 0;
}

int ISensorController::DNSwitchHandle()
{
    // One pair like a host set's, taken before the day/night lock: a host
    // set of the HDR mode, which an entry reads and then sends, comes before
    // the pass or after it, never between the read and the send.
    std::lock_guard<PairTurns> pair(m_objPairLock);
    DVMutexGuard guard(m_objDNMutex, __FILE_NAME__, __LINE__);
    int wanted = -1;
    if (DNSwitchJudge(wanted) == 0) {
        m_nLastDayNightMode = m_nDayNightMode;
        return 1;
    }
    set2AParam(wanted);
    if (m_nDayNightMode == 4) {
        m_nLastDayNightMode = 4;
        m_nDNState = wanted;
        return 1;
    }
    if (wanted == 1) {
        if (enterDayMode() == 0) {
            std::printf("enterDayMode failed\n");
            return 0;
        }
    } else if (wanted == 0) {
        if (enterNightMode() == 0) {
            std::printf("enterNightMode failed\n");
            return 0;
        }
    } else {
        std::printf("=====error!=====nCurrentDNStatus out of range,nCurrentDNStatus=%d\n", wanted);
        return 0;
    }
    m_nLastDayNightMode = m_nDayNightMode;
    return 1;
}

int ISensorController::DNSwitchJudge(int& p_nWanted)
{
    const int mode = m_nDayNightMode;
    switch (mode) {
    case 0: {
        int state = -1;
        if (getCurrentDNStatus(state) == 0) {
            std::printf("getCurrentDNStatus false\n");
            return 0;
        }
        if (m_nIsInfrared != 0 && !m_bIsNewInfrared) {
            p_nWanted = state;
            return 1;
        }
        if (isTimeToSwitch(state) == 0) {
            return 0;
        }
        p_nWanted = state;
        return 1;
    }
    case 1:
        p_nWanted = 1;
        return 1;
    case 2:
        p_nWanted = 0;
        return 1;
    case 3: {
        int wanted = -1;
        DNSwitchByTime(wanted);
        p_nWanted = wanted;
        return 1;
    }
    case 4: {
        if (m_nLastDayNightMode != 4) {
            enterAutoMode();
        }
        int state = -1;
        if (getCurrentDNStatus(state) == 0) {
            std::printf("getCurrentDNStatus false\n");
            return 0;
        }
        p_nWanted = state;
        return 1;
    }
    default:
        ErrorPrintf("====error=====,m_nDayNightMode out of range");
        return 0;
    }
}

int ISensorController::getCurrentDNStatus(int& p_nState)
{
    if (m_nIsInfrared == 0 || m_bIsCameraModule) {
        if (getDNStatusFromSensor(p_nState) == 0) {
            ErrorPrintf("getDNStatusFromSensor failed");
            return 0;
        }
        return 1;
    }
    if (m_nIsInfrared == 1 && !m_bIsNewInfrared) {
        if (!isGPIOLineSet(kFilterLine)) {
            return 0;
        }
        int level = -1;
        if (m_pGPIO->getGPIOLevel(m_nGPIO[0], m_nGPIO[1], level) == 0) {
            ErrorPrintf("GPIO(%d) get DNLevel failed value = %d", m_nGPIO[1], level);
            return 0;
        }
        p_nState = level == m_nGPIO[2] ? 1 : 0;
        return 1;
    }
    if (m_bIsNewInfrared) {
        if (getDNStatusFromLDR(p_nState) == 0) {
            ErrorPrintf("getDNStatusFromLDR failed");
            return 0;
        }
        return 1;
    }
    return 0;
}

int ISensorController::getDNStatusFromLDR(int& p_nState)
{
    if (!isGPIOLineSet(kLightSensorLine)) {
        return 0;
    }
    int level = -1;
    if (m_pGPIO->getGPIOLevel(m_nGPIODNLevel[0], m_nGPIODNLevel[1], level) == 0) {
        ErrorPrintf("GPIO(%d) get DNLevel failed value = %d", m_nGPIODNLevel[1], level);
        return 0;
    }
    p_nState = level == m_nGPIODNLevel[2] ? 1 : 0;
    return 1;
}

int ISensorController::getDNStatusFromSensor(int&)
{
    return 1;
}

int ISensorController::isTimeToSwitch(int p_nWanted)
{
    if (m_nIsInfrared != 0 && !m_bIsNewInfrared) {
        return 1;
    }
    if (p_nWanted != m_nLastWantedDNStatus) {
        reInitDelayStartTime();
        m_nLastWantedDNStatus = p_nWanted;
        if (p_nWanted == 0) {
            return 1;
        }
    }
    double now = 0.0;
    getCurrentTime(now);
    return std::fabs(now - m_dDelayStartTime.load()) >= static_cast<double>(m_nDNSwitchDelay.load()) ? 1 : 0;
}

int ISensorController::DNSwitchByTime(int& p_nWanted)
{
    DVDeviceTime::getCurrentTime(m_objCurrentTime);
    const int now = m_objCurrentTime.wHour * 100 + m_objCurrentTime.wMinute;
    const int dtn = m_nDTNTime;
    const int ntd = m_nNTDTime;
    if (dtn > ntd) {
        p_nWanted = (ntd <= now && now < dtn) ? 1 : 0;
        return 1;
    }
    if (dtn < ntd) {
        p_nWanted = (dtn <= now && now < ntd) ? 0 : 1;
        return 1;
    }
    std::printf("Error @ DNSwitchByTime\n");
    return 0;
}

int ISensorController::enterDayMode()
{
    if (m_nDNState == 1 && m_nLastDayNightMode == m_nDayNightMode) {
        return 1;
    }
    std::printf("!!!enterDayMode\n");
    const int hdr = m_nHDRMode;
    hdrModeRead(hdr);
    if (hdr == 3) {
        updateHDRMode(1);
    }
    if (SwitchInfraredIrCutToDay() == 0) {
        ErrorPrintf("SwitchInfraredIrCutToDay failed\n");
        return 0;
    }
    if (turnPictureToDay() == 0) {
        ErrorPrintf("turnPictureToDay failed\n");
        return 0;
    }
    m_nDNState = 1;
    return 1;
}

int ISensorController::enterNightMode()
{
    if (m_nDNState == 0 && m_nLastDayNightMode == m_nDayNightMode) {
        return 1;
    }
    std::printf("!!!enterNightMode\n");
    const int hdr = m_nHDRMode;
    hdrModeRead(hdr);
    if (hdr == 3) {
        updateHDRMode(2);
    }
    if (turnPictureToNight() == 0) {
        ErrorPrintf("turnPictureToNight failed\n");
        return 0;
    }
    if (SwitchInfraredIrCutToNight() == 0) {
        ErrorPrintf("SwitchInfraredIrCutToNight failed\n");
        return 0;
    }
    m_nDNState = 0;
    return 1;
}

void ISensorController::hdrModeRead(int)
{
}

int ISensorController::SwitchInfraredIrCutToNight()
{
    if (m_bIsCameraModule) {
        return 1;
    }
    if ((m_nIsInfrared == 0 || m_nIsInfrared == 2 || m_bIsNewInfrared) && isGPIOLineSet(kFilterLine)) {
        if (m_pGPIO->setGPIOLevel(m_nGPIO[0], m_nGPIO[1], 1 - m_nGPIO[2]) == 0) {
            ErrorPrintf("gpio set filter failed");
            SensorWait::wait(kFailurePause);
            return 0;
        }
    }
    SensorWait::wait(kSwitchPause);
    if (!m_bIsNewInfrared || m_nIsInfrared == 2 || !isGPIOLineSet(kLampLine)) {
        return 1;
    }
    if (m_pGPIO->setGPIOLevel(m_nGPIOInfraredLight[0], m_nGPIOInfraredLight[1], 1 - m_nGPIOInfraredLight[2]) == 0) {
        ErrorPrintf("gpio set infrared failed");
        SensorWait::wait(kFailurePause);
        return 0;
    }
    return 1;
}

int ISensorController::SwitchInfraredIrCutToDay()
{
    if (m_bIsCameraModule) {
        return 1;
    }
    if (m_bIsNewInfrared && m_nIsInfrared != 2 && isGPIOLineSet(kLampLine)) {
        if (m_pGPIO->setGPIOLevel(m_nGPIOInfraredLight[0], m_nGPIOInfraredLight[1], m_nGPIOInfraredLight[2]) == 0) {
            ErrorPrintf("gpio set infrared failed");
            SensorWait::wait(kFailurePause);
            return 0;
        }
    }
    SensorWait::wait(kSwitchPause);
    if ((m_nIsInfrared == 0 || m_nIsInfrared == 2 || m_bIsNewInfrared) && isGPIOLineSet(kFilterLine)) {
        if (m_pGPIO->setGPIOLevel(m_nGPIO[0], m_nGPIO[1], m_nGPIO[2]) == 0) {
            ErrorPrintf("gpio set filter failed");
            SensorWait::wait(kFailurePause);
            return 0;
        }
    }
    return 1;
}

bool ISensorController::isGPIOLineSet(GPIOLine p_eLine)
{
    const int* const lines[] = {m_nGPIO, m_nGPIOInfraredLight, m_nGPIODNLevel};
    return isGPIOLineSet(p_eLine, lines[p_eLine]);
}

bool ISensorController::isGPIOLineSet(GPIOLine p_eLine, const int* p_pLine)
{
    // Group, pin and level: a line given without its level, or with a level
    // that is no logic level, is not driven with a level worked out from it
    // (nor read against it).
    if (p_pLine[0] >= 0 && p_pLine[1] >= 0 && (p_pLine[2] == 0 || p_pLine[2] == 1)) {
        return true;
    }
    const unsigned int bit = 1u << p_eLine;
    if ((m_nUnsetLinesNamed.fetch_or(bit) & bit) == 0) {
        ErrorPrintf("%s not set, the line is not driven or read", kLineKeys[p_eLine]);
    }
    return false;
}

int ISensorController::turnPictureToDay()
{
    return 1;
}

int ISensorController::turnPictureToNight()
{
    return 1;
}

int ISensorController::turnToAutoDayNightMode()
{
    return 1;
}

int ISensorController::turnToManualDayNightMode()
{
    return 1;
}

int ISensorController::enterAutoMode()
{
    return 1;
}

int ISensorController::setDayNightMode(int p_nMode)
{
    // Only the five modes the pass knows: a mode it does not know leaves the
    // picture where the last one put it, and a start puts it to day, so a
    // restart would change the picture while the cache holds the same mode.
    if (p_nMode < kFirstDayNightMode || p_nMode > kLastDayNightMode) {
        ErrorPrintf("setDayNightMode(%d) out of range", p_nMode);
        return 0;
    }
    DVMutexGuard guard(m_objDNMutex, __FILE_NAME__, __LINE__);
    if (p_nMode == 0) {
        turnToAutoDayNightMode();
    } else if (p_nMode >= 1 && p_nMode <= 3) {
        turnToManualDayNightMode();
    }
    m_nDayNightMode = p_nMode;
    reInitDelayStartTime();
    return 1;
}

int ISensorController::getDayNightMode(int& p_nMode)
{
    std::printf("ISensorController::getDayNightMode() p_nDayNightMode(%d)\n", m_nDNDefault);
    p_nMode = m_nDNDefault;
    return 1;
}

int ISensorController::reInitDelayStartTime()
{
    double now = 0.0;
    getCurrentTime(now);
    m_dDelayStartTime = now;
    return 1;
}

int ISensorController::getCurrentTime(double& p_dSeconds)
{
    p_dSeconds = DVDeviceTime::getSeconds();
    return 1;
}

// Any number of seconds: the delay is only kept here and read by the
// automatic mode's wait before a change to day (a delay of 0 or less enters
// day in the pass that sees it, a long one waits that long). It reaches no
// module or driver, the cache holds what the controller holds, and every
// start stores the saved delay again before a pass reads it.
int ISensorController::setDNSwitchDelay(int p_nSeconds)
{
    m_nDNSwitchDelay = p_nSeconds;
    return 1;
}

int ISensorController::getDNSwitchDelay(int& p_nSeconds)
{
    p_nSeconds = 5;
    return 1;
}

namespace {

// The time stored unless it would equal the other switch time once the
// controller runs (during init and while parameters are applied as a whole,
// hour and minute arrive one at a time and may match for a moment).
int storeSwitchTime(ISensorController& p_controller, std::atomic<int>& p_nTime, int p_nOther, int p_nValue,
                    bool p_bCheck, bool p_bDayToNight)
{
    if (p_bCheck && p_nValue == p_nOther) {
        p_controller.ErrorPrintf("failed:DTNTIME == NTDTIME,value = %d\n", p_nValue);
        return 0;
    }
    if (p_bDayToNight) {
        std::printf("set DTN time:%d\n", p_nValue);
    } else {
        std::printf("set NTD time:%d\n", p_nValue);
    }
    p_nTime = p_nValue;
    return 1;
}

// An hour of the day (24 is the day's end, as for the scheme windows) and
// a minute in tens of minutes. Each setter keeps the other part of the time
// as it stands: a minute of 60 or more would carry into the hour, and a
// negative part would take the other part with it, so that the time held
// would no longer be the hour and minute the cache holds and a later set or
// a start would change it.
bool switchTimePartInRange(ISensorController& p_controller, const char* p_szName, int p_nValue, int p_nLast)
{
    if (p_nValue >= 0 && p_nValue <= p_nLast) {
        return true;
    }
    p_controller.ErrorPrintf("%s(%d) out of range", p_szName, p_nValue);
    return false;
}

}  // namespace

int ISensorController::setDTNTime_H(int p_nHour)
{
    if (!switchTimePartInRange(*this, "setDTNTime_H", p_nHour, kLastSwitchHour)) {
        return 0;
    }
    const int value = p_nHour * 100 + m_nDTNTime % 100;
    return storeSwitchTime(*this, m_nDTNTime, m_nNTDTime, value, m_bInitFinished && !m_bResetting,
                           true);
}

int ISensorController::setDTNTime_M(int p_nMinute)
{
    if (!switchTimePartInRange(*this, "setDTNTime_M", p_nMinute, kLastSwitchMinute)) {
        return 0;
    }
    const int value = p_nMinute * 10 + (m_nDTNTime / 100) * 100;
    return storeSwitchTime(*this, m_nDTNTime, m_nNTDTime, value, m_bInitFinished && !m_bResetting,
                           true);
}

int ISensorController::setNTDTime_H(int p_nHour)
{
    if (!switchTimePartInRange(*this, "setNTDTime_H", p_nHour, kLastSwitchHour)) {
        return 0;
    }
    const int value = p_nHour * 100 + m_nNTDTime % 100;
    return storeSwitchTime(*this, m_nNTDTime, m_nDTNTime, value, m_bInitFinished && !m_bResetting,
                           false);
}

int ISensorController::setNTDTime_M(int p_nMinute)
{
    if (!switchTimePartInRange(*this, "setNTDTime_M", p_nMinute, kLastSwitchMinute)) {
        return 0;
    }
    const int value = p_nMinute * 10 + (m_nNTDTime / 100) * 100;
    return storeSwitchTime(*this, m_nNTDTime, m_nDTNTime, value, m_bInitFinished && !m_bResetting,
                           false);
}

int ISensorController::getDTNTime_H(int& p_nHour)
{
    p_nHour = 18;
    return 1;
}

int ISensorController::getDTNTime_M(int& p_nMinute)
{
    p_nMinute = 0;
    return 1;
}

int ISensorController::getNTDTime_H(int& p_nHour)
{
    p_nHour = 6;
    return 1;
}

int ISensorController::getNTDTime_M(int& p_nMinute)
{
    p_nMinute = 0;
    return 1;
}

int ISensorController::lampFrame(const char* p_szName, int p_nItem, int p_nValue, unsigned int p_nLimit)
{
    if (static_cast<unsigned int>(p_nValue) > p_nLimit) {
        ErrorPrintf("%s(%d) out of range", p_szName, p_nValue);
        return 0;
    }
    if (m_nIsInfrared == 0) {
        return 1;
    }
    char frame[8] = {static_cast<char>(0xFE), 0x01, 0x1E, 0x02, static_cast<char>(p_nItem),
                     static_cast<char>(p_nValue), 0x00, static_cast<char>(0xFF)};
    computeSum(frame, 8);
    return setParameterValue(frame, 8) != 0 ? 1 : 0;
}

int ISensorController::setNearLight(int p_nLevel)
{
    return lampFrame("setNearLight", kItemNearLight, p_nLevel, 100);
}

int ISensorController::setMiddleLight(int p_nLevel)
{
    return lampFrame("setMiddleLight", kItemMiddleLight, p_nLevel, 100);
}

int ISensorController::setFarLight(int p_nLevel)
{
    return lampFrame("setFarLight", kItemFarLight, p_nLevel, 100);
}

int ISensorController::setPowerMode(int p_nMode)
{
    return lampFrame("setPowerMode", kItemPowerMode, p_nMode, 1);
}

int ISensorController::getNearLight(int& p_nLevel)
{
    p_nLevel = 50;
    return 1;
}

int ISensorController::getMiddleLight(int& p_nLevel)
{
    p_nLevel = 50;
    return 1;
}

int ISensorController::getFarLight(int& p_nLevel)
{
    p_nLevel = 50;
    return 1;
}

int ISensorController::getPowerMode(int& p_nMode)
{
    p_nMode = 0;
    return 1;
}
