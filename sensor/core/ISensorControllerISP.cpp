// ISensorController: the ISP table's real-time settings and the temporal
// noise filter.
#include "sensor/core/ISensorController.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "sensor/host/DriverLibrary.h"
#include "sensor/core/EE.h"
#include "sensor/core/ISPParam.h"
#include "sensor/core/ISPParamParse.h"
#include "sensor/core/SensorWait.h"

namespace {

const int kNothingHandled = -100;
const int kOff = -1;
const int kEEOn = -2;
// The highest noise-filter level (A0 0); level 1 gives A0 255, 0 is off.
const int kLastTNFLevel = 100;
// Shortest closing wait of one controller thread pass.
const long kMinPassMicroseconds = 100000;

bool isOneOf(int p_nModule, std::initializer_list<int> p_modules)
{
    for (int module : p_modules) {
        if (module == p_nModule) {
            return true;
        }
    }
    return false;
}

}  // namespace

int ISensorController::ISPParamThreadInit()
{
    ISPParamParse parser;
    m_pISPParam->clear();
    if (parser.parse() == 0) {
        ErrorPrintf("objISPParamParse.parse failed");
        return 0;
    }
    parser.getISPParam(*m_pISPParam);
    m_bRealTimeUpdate = parser.getRealTimeUpdate();
    m_nISPDelayTime = parser.getDelayTime();
    return 1;
}

int ISensorController::ISPParamBody()
{
    if (m_bRealTimeUpdate) {
        ISPParamThreadInit();
    }
    {
        // One pair like a host set's: a host set of the noise filter's mode,
        // which this pass reads before it drives the filter, comes before the
        // pass or after it, never inside it.
        std::lock_guard<PairTurns> pair(m_objPairLock);
        bool enabled = false;
        if (m_pISPParam->getEnableFlag("DN", enabled) != 0 && enabled) {
            setISPParam("DN", m_nDNState);
        }
        enabled = false;
        if (m_pISPParam->getEnableFlag("GAIN", enabled) != 0 && enabled) {
            int gain = 0;
            if (getCurrentGain(gain) == 0) {
                ErrorPrintf("get current gain failed\n");
            } else {
                setISPParam("GAIN", gain);
            }
        }
    }
    // The closing wait paces the controller thread: a table without a time
    // (or a time of 0 s or less) still leaves kMinPassMicroseconds.
    const int seconds = m_nISPDelayTime;
    SensorWait::wait(seconds > 0 ? DrovelTime(seconds, 0) : DrovelTime(0, kMinPassMicroseconds));
    return 0;
}

int ISensorController::setISPParam(const std::string& p_strSection, int p_nSelector)
{
    setEEParam(p_strSection, p_nSelector);
    setDCParam(p_strSection, p_nSelector);
    set3DNRParam(p_strSection, p_nSelector);
    return 1;
}

int ISensorController::setEEParam(const std::string& p_strSection, int p_nSelector)
{
    if (isOneOf(m_nModuleId, {4, 5, 6})) {
        return 1;
    }
    int value = kNothingHandled;
    if (m_nTNFMode == 1 && m_nModuleId == 21) {
        value = kOff;
    } else if (m_pISPParam->getParam(p_strSection, "EE", p_nSelector, value) == 0) {
        value = kNothingHandled;
    }
    // Levels start at 0; -1 and -2 switch the enhancer; any other negative
    // value is no level and counts as absent.
    if (value < 0 && value != kOff && value != kEEOn) {
        return 1;
    }
    if (value == m_nLastEE) {
        return 1;
    }
    if (value == kOff) {
        std::printf("close EE\n");
        DRV_ipipeSetEEEnable(0);
    } else if (value == kEEOn) {
        std::printf("open EE\n");
        DRV_ipipeSetEEEnable(1);
    } else {
        std::printf("set ee=%d\n", value);
        m_pEE->setEE(value);
    }
    m_nLastEE = value;
    return 1;
}

int ISensorController::setDCParam(const std::string& p_strSection, int p_nSelector)
{
    int value = 0;
    if (m_pISPParam->getParam(p_strSection, "DC", p_nSelector, value) != 0 && value != m_nLastDC) {
        std::printf("set DC=%d\n", value);
        DRV_isifSetDcSub(static_cast<short>(value & 0xFFFF));
        m_nLastDC = value;
    }
    return 1;
}

void ISensorController::driveTNFOff()
{
    std::printf("close TNF\n");
    DRV_SetKTNFWorkMode(0);
}

int ISensorController::set3DNRParam(const std::string& p_strSection, int p_nSelector)
{
    DVMutexGuard guard(m_objTNFMutex, __FILE_NAME__, __LINE__);
    if (m_nTNFMode == 1 || m_nTNFMode == 2) {
        return 1;
    }
    int a0 = 0;
    if (m_pISPParam->getParam(p_strSection, "A0", p_nSelector, a0) != 0 && a0 != m_nLastA0) {
        const int tm = m_nLastTM;
        if (a0 == kOff || tm == kOff) {
            driveTNFOff();
        } else {
            std::printf("set A0=%d,TM=%d\n", a0, tm);
            DRV_SetKTNFWorkMode(1);
            DRV_SetKTNF_TYPE(1);
            DRV_SetKTNF_TNF_A0(a0);
            DRV_SetKTNF_TNF_TM(tm);
        }
        m_nLastA0 = a0;
    }
    int tm = 0;
    if (m_pISPParam->getParam(p_strSection, "TM", p_nSelector, tm) == 0 || tm == m_nLastTM) {
        return 1;
    }
    const int lastA0 = m_nLastA0;
    if (lastA0 == kOff || tm == kOff) {
        driveTNFOff();
    } else {
        std::printf("set TM=%d,A0=%d\n", tm, lastA0);
        DRV_SetKTNFWorkMode(1);
        DRV_SetKTNF_TYPE(1);
        DRV_SetKTNF_TNF_A0(lastA0);
        DRV_SetKTNF_TNF_TM(tm);
    }
    m_nLastTM = tm;
    return 1;
}

int ISensorController::getTNFMode(int& p_nMode)
{
    p_nMode = (m_nTNFEnable != 0 && !isOneOf(m_nModuleId, {16, 24, 11, 19})) ? 0 : 1;
    return 1;
}

int ISensorController::getTNF(int& p_nLevel)
{
    p_nLevel = m_nTNFEnable != 0 ? 50 : 0;
    return 1;
}

int ISensorController::setTNF(int p_nLevel)
{
    // Levels 1 to 100 map onto the filter's A0 from 255 down to 0 (0 is off);
    // outside them the map hands the driver an A0 beyond 0-255, or folds
    // back onto the A0 of another level.
    if (p_nLevel < 0 || p_nLevel > kLastTNFLevel) {
        ErrorPrintf("setTNF(%d) out of range", p_nLevel);
        return 0;
    }
    DVMutexGuard guard(m_objTNFMutex, __FILE_NAME__, __LINE__);
    if (p_nLevel == 0) {
        DRV_SetKTNFWorkMode(0);
        m_nTNFLevel = 0;
        return 1;
    }
    DRV_SetKTNFWorkMode(1);
    DRV_SetKTNF_TYPE(1);
    const int a0 = std::abs(255 * (p_nLevel - 1) / 99 - 255);
    std::printf("setTNF=%d\n", a0);
    DRV_SetKTNF_TNF_A0(a0);
    m_nTNFLevel = p_nLevel;
    return 1;
}

void ISensorController::tnfLevelSent()
{
}

// Any mode: 1 switches the filter off, 2 drives it at the level last set,
// and every other mode hands it to the ISP table, as 0 (the default the
// getter reports) does. Such a mode sends the driver nothing 0 would not,
// the cache holds the mode set, and a start that applies it again leaves
// the filter as it was; a stored file may hold one, and refusing it would
// stop every start at the mode.
int ISensorController::setTNFMode(int p_nMode)
{
    if (p_nMode == 1) {
        DVMutexGuard guard(m_objTNFMutex, __FILE_NAME__, __LINE__);
        DRV_SetKTNFWorkMode(0);
        m_nLastA0 = kOff;
        m_nLastTM = kOff;
        m_nTNFMode = p_nMode;
        return 1;
    }
    if (p_nMode == 2) {
        setTNF(m_nTNFLevel);
        tnfLevelSent();
    }
    m_nTNFMode = p_nMode;
    return 1;
}
