#include "sensor/modules/DrovelISPSenseController.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sensor/host/AewbLibrary.h"
#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleDetail.h"
#include "sensor/modules/ModuleGpioLines.h"

namespace {

typedef DrovelISPSenseController C;

struct SetRow {
    int id;
    int (C::*set)(int);
    const char* tableLine;  // logged when the operation returns 0 (nullptr: none)
};

struct GetRow {
    int id;
    int (C::*get)(int&);
    const char* failureLine;
};

const SetRow kSetTable[] = {
    {1, &C::setBrightness, "setBrightness failed"},
    {2, &C::setSaturation, nullptr},
    {3, &C::setContrast, nullptr},
    {4, &C::setGainMode, "setGainMode failed "},
    {5, &C::setMaxGain, "setMaxGain failed "},
    {6, &C::setFixedGain, "setFixedGain failed "},
    {7, &C::setShutterMode, "setShutterMode failed "},
    {8, &C::setMaxShutterTime, "setMaxShutterMode failed "},
    {9, &C::setFixedShutterTime, "setFixedShutterMode failed "},
    {10, &ISensorController::setDayNightMode, nullptr},
    {11, &C::setDayToNightTransition, nullptr},
    {12, &C::setNightToDayTransition, nullptr},
    {13, &C::setSharpness, nullptr},
    {15, &C::setNightColor, nullptr},
    {16, &C::setIrisSpeed, nullptr},
    {18, &C::setAutoIris, nullptr},
    {23, &C::setPowerFrequency, nullptr},
    {24, &C::setHighlightHold, nullptr},
    {25, &C::setPhotometryArea, nullptr},
    {26, &C::setWBmode, "setWBmode failed"},
    {27, &C::setWBmanual, "setWBmanual failed"},
    {28, &C::setRedGain, "setRedGain failed"},
    {29, &C::setBlueGain, "setBlueGain failed"},
    {30, &C::setMirrorMode, "setMirrorMode failed"},
    {32, &C::setHDRMode, "setHDRMode failed"},
    {33, &C::setHDRRunMode, "setHDRRunMode failed"},
    {34, &C::setNRMode, "setNRMode failed"},
    {35, &C::setNRManualLevel, nullptr},
    {36, &C::setNRAuto, nullptr},
    {37, &C::setTNFLevel, nullptr},
    {39, &C::setDoorMode, "setDoorMode failed"},
    {57, &ISensorController::setDNSwitchDelay, nullptr},
    {58, &ISensorController::setDTNTime_H, "setDTNTime_H failed"},
    {59, &ISensorController::setDTNTime_M, "setDTNTime_M failed"},
    {60, &ISensorController::setNTDTime_H, "setNTDTime_H failed"},
    {61, &ISensorController::setNTDTime_M, "setNTDTime_M failed"},
    {62, &ISensorController::setTNFMode, nullptr},
};

const GetRow kGetTable[] = {
    {1, &C::getBrightness, nullptr},
    {2, &C::getSaturation, nullptr},
    {3, &C::getContrast, nullptr},
    {4, &C::getGainMode, "getGainMode failed "},
    {5, &C::getMaxGain, nullptr},
    {6, &C::getFixedGain, nullptr},
    {7, &C::getShutterMode, "getShutterMode failed "},
    {8, &C::getMaxShutterTime, nullptr},
    {9, &C::getFixedShutterTime, nullptr},
    {10, &ISensorController::getDayNightMode, nullptr},
    {11, &C::getDayToNightTransition, nullptr},
    {12, &C::getNightToDayTransition, nullptr},
    {13, &C::getSharpness, nullptr},
    {15, &C::getNightColor, nullptr},
    {16, &C::getIrisSpeed, nullptr},
    {18, &C::getAutoIris, nullptr},
    {23, &C::getPowerFrequency, nullptr},
    {24, &C::getHighlightHold, nullptr},
    {25, &C::getPhotometryArea, nullptr},
    {26, &C::getWBmode, nullptr},
    {27, &C::getWBmanual, nullptr},
    {28, &C::getRedGain, nullptr},
    {29, &C::getBlueGain, nullptr},
    {30, &C::getMirrorMode, nullptr},
    {32, &C::getHDRMode, nullptr},
    {33, &C::getHDRRunMode, nullptr},
    {34, &C::getNRMode, nullptr},
    {35, &C::getNRManual, nullptr},
    {36, &C::getNRAuto, nullptr},
    {37, &ISensorController::getTNF, nullptr},
    {39, &C::getDoorMode, nullptr},
    {57, &ISensorController::getDNSwitchDelay, nullptr},
    {58, &ISensorController::getDTNTime_H, nullptr},
    {59, &ISensorController::getDTNTime_M, nullptr},
    {60, &ISensorController::getNTDTime_H, nullptr},
    {61, &ISensorController::getNTDTime_M, nullptr},
    {62, &ISensorController::getTNFMode, nullptr},
};

const int kMirrorCodes[4] = {0, 2, 1, 3};

// The library's settings fields of one byte: a wider value would spill into
// the field above.
const int kByteFieldMax = 255;

}  // namespace

DrovelISPSenseController::DrovelISPSenseController(int p_nModuleId)
    : ISensorController(p_nModuleId),
      m_nHDRAbility(0),
      m_nWBCtrl(0),
      m_nHDRCtrl(0),
      m_nNR(0),
      m_nAutoIris(0),
      m_nPowerFrequency(0)
{
    m_pIdManager->addParameterId(1, 1, 12);
    m_pIdManager->addParameterId(1, 15, 16);
    m_pIdManager->addParameterId(1, 18, 18);
    m_pIdManager->addParameterId(1, 24, 30);
    m_pIdManager->addParameterId(1, 32, 37);
    m_pIdManager->addParameterId(1, 39, 39);
    m_pIdManager->addParameterId(1, 57, 62);
    setSensorConfigVersion(23);
    setSensorConfigVersion2(4);
}

DrovelISPSenseController::~DrovelISPSenseController() noexcept(false)
{
    stopControllerThreads();
}

int DrovelISPSenseController::getMirrorValue(int&)
{
    return 0;
}

int DrovelISPSenseController::initFactorySetting()
{
    return 1;
}

int DrovelISPSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    const int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    // While a stored file is applied the night-to-day threshold is the
    // file's: a scheme whose thresholds both lie below the lower one in
    // force is never refused for the one it has not sent yet (it comes
    // after, and the day-to-night one is the file's when it is sent).
    // Either one holds against the other a partly applied scheme's file
    // keeps as well; the night-to-day one against the day-to-night one of a
    // stored file being applied too (sent first: a host's set between the
    // two would leave the file's refused).
    int kept = 0;
    if (p_nId == 11) {
        int nightToDay = 0;
        if (((appliedFileValue(12, nightToDay) || getParameter(12, nightToDay) != 0) && p_nValue <= nightToDay) ||
            (keptFileValue(12, kept) && p_nValue <= kept)) {
            ErrorPrintf("ntd=%d,dtn=%d", std::max(nightToDay, kept), p_nValue);
            return 0;
        }
    } else if (p_nId == 12) {
        int dayToNight = 0;
        int filed = 0;
        if ((getParameter(11, dayToNight) != 0 && p_nValue >= dayToNight) ||
            (appliedFileValue(11, filed) && p_nValue >= filed) || (keptFileValue(11, kept) && p_nValue >= kept)) {
            ErrorPrintf("dtn=%d,ntd=%d", dayToNight, p_nValue);
            return 0;
        }
    }
    for (const SetRow& row : kSetTable) {
        if (row.id != p_nId) {
            continue;
        }
        if ((this->*row.set)(p_nValue) == 0) {
            if (row.tableLine != nullptr) {
                ErrorPrintf("%s", row.tableLine);
            }
            return 0;
        }
        return 1;
    }
    ErrorPrintf("paramid=%d error ", p_nId);
    return -1;
}

int DrovelISPSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    if (p_nId == 14) {
        p_nValue = 0;
        return 1;
    }
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) == 1) {
        return 1;
    }
    for (const GetRow& row : kGetTable) {
        if (row.id != p_nId) {
            continue;
        }
        if ((this->*row.get)(p_nValue) == 0) {
            if (row.failureLine != nullptr) {
                ErrorPrintf("%s", row.failureLine);
            }
            return 0;
        }
        return 1;
    }
    ErrorPrintf("paramid=%d error ", p_nId);
    return 0;
}

// Bit fields.

int DrovelISPSenseController::getAppointValue(int p_nWord, int& p_nValue, int p_nBitA, int p_nBitB)
{
    if (p_nBitA < 0 || p_nBitA > 31 || p_nBitB < 0 || p_nBitB > 31) {
        ErrorPrintf("getAppointValue() parameter error");
        return 0;
    }
    const int lo = p_nBitA < p_nBitB ? p_nBitA : p_nBitB;
    const int hi = p_nBitA < p_nBitB ? p_nBitB : p_nBitA;
    const unsigned int shifted = static_cast<unsigned int>(p_nWord) << (31 - hi);
    p_nValue = static_cast<int>(shifted >> (31 - hi + lo));
    return 1;
}

int DrovelISPSenseController::modifyAppointValue(int& p_nWord, int p_nValue, int p_nBitA, int p_nBitB)
{
    if (p_nBitA < 0 || p_nBitA > 31 || p_nBitB < 0 || p_nBitB > 31) {
        ErrorPrintf("modifyAppointValue() parameter error");
        return 0;
    }
    const int lo = p_nBitA < p_nBitB ? p_nBitA : p_nBitB;
    const int hi = p_nBitA < p_nBitB ? p_nBitB : p_nBitA;
    const unsigned int mask = (0xFFFFFFFFu >> (lo + 31 - hi)) << lo;
    const unsigned int word = (static_cast<unsigned int>(p_nWord) & ~mask) | (static_cast<unsigned int>(p_nValue) << lo);
    p_nWord = static_cast<int>(word);
    return 1;
}

int DrovelISPSenseController::writeWordField(int& p_nWord, int p_nValue, int p_nLow, int p_nHigh,
                                             int (*p_setter)(int))
{
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    modifyAppointValue(p_nWord, p_nValue, p_nLow, p_nHigh);
    p_setter(p_nWord);
    return 1;
}

int DrovelISPSenseController::readWordField(int& p_nWord, int& p_nValue, int p_nLow, int p_nHigh,
                                            int (*p_getter)())
{
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    p_nWord = p_getter();
    return getAppointValue(p_nWord, p_nValue, p_nLow, p_nHigh);
}

// Set operations.

int DrovelISPSenseController::setBrightness(int p_nValue)
{
    return DvAewb_UiSetBrtness(p_nValue) == 0 ? 1 : 0;
}

int DrovelISPSenseController::setSaturation(int p_nValue)
{
    DvAewb_UiSetSatDgr(p_nValue);
    return 1;
}

int DrovelISPSenseController::setContrast(int p_nValue)
{
    DvAewb_UiSetContrast(p_nValue);
    return 1;
}

int DrovelISPSenseController::setGainMode(int p_nValue)
{
    if (p_nValue != 0 && p_nValue != 1) {
        ErrorPrintf("no such gain mode value(%d)", p_nValue);
        return 0;
    }
    if (DvAewb_UiSetGainCtrlMode(p_nValue) != 0) {
        ErrorPrintf("DvAewb_UiSetGainCtrlMode(%d) failed", p_nValue);
        return 0;
    }
    return 1;
}

int DrovelISPSenseController::setMaxGain(int p_nValue)
{
    if (DvAewb_UiSetMaxGain4Auto(p_nValue) != 0) {
        ErrorPrintf("DvAewb_UiSetMaxGain4Auto failed Gain=%d", p_nValue);
        return 0;
    }
    return 1;
}

int DrovelISPSenseController::setFixedGain(int p_nValue)
{
    if (DvAewb_UiSetFixGain4Manu(p_nValue) != 0) {
        ErrorPrintf("DvAewb_UiSetFixGain4Manu failed ,Gain=%d", p_nValue);
        return 0;
    }
    return 1;
}

int DrovelISPSenseController::setShutterMode(int p_nValue)
{
    if (p_nValue != 0 && p_nValue != 1) {
        ErrorPrintf("set shutter mode(%d) failed", p_nValue);
        return 0;
    }
    if (DvAewb_UiSetShutrCtrlMode(p_nValue) != 0) {
        ErrorPrintf("DvAewb_UiSetShutrCtrlMode(%d) failed", p_nValue);
        return 0;
    }
    return 1;
}

int DrovelISPSenseController::setMaxShutterTime(int p_nValue)
{
    if (DvAewb_UiSetMaxShutr4Auto(p_nValue) != 0) {
        ErrorPrintf("DvAewb_UiSetMaxShutr4Auto failed MaxShutterTime = %d", p_nValue);
        return 0;
    }
    return 1;
}

int DrovelISPSenseController::setFixedShutterTime(int p_nValue)
{
    if (DvAewb_UiSetFixShutr4Manu(p_nValue) != 0) {
        ErrorPrintf("DvAewb_UiSetFixShutr4Manu failed FixedShutterTime = %d", p_nValue);
        return 0;
    }
    return 1;
}

int DrovelISPSenseController::setDayToNightTransition(int p_nValue)
{
    DvAewb_UiSetDayToNightTransition(p_nValue);
    return 1;
}

int DrovelISPSenseController::setNightToDayTransition(int p_nValue)
{
    DvAewb_UiSetNightToDayTransition(p_nValue);
    return 1;
}

int DrovelISPSenseController::setSharpness(int p_nValue)
{
    DvAewb_UiSetSharpness(p_nValue);
    return 1;
}

int DrovelISPSenseController::setNightColor(int p_nValue)
{
    DvAewb_UiSetNightColorMode(1, p_nValue);
    return 1;
}

int DrovelISPSenseController::setIrisSpeed(int p_nValue)
{
    DvAewb_UiSetIncreaseValue(p_nValue);
    return 1;
}

int DrovelISPSenseController::setAutoIris(int p_nValue)
{
    DvAewb_UiSetIrisCtrlMod(p_nValue);
    return 1;
}

int DrovelISPSenseController::setHighlightHold(int p_nValue)
{
    DvAewb_UiSetHlcCtrl(p_nValue);
    return 1;
}

int DrovelISPSenseController::setPhotometryArea(int p_nValue)
{
    DvAewb_UiSetAeCtrlMode(p_nValue);
    return 1;
}

int DrovelISPSenseController::setWBmode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        ErrorPrintf("p_nWBmode is out of range");
        return 0;
    }
    return writeWordField(m_nWBCtrl, p_nValue, 0, 3, &DvAewb_UiSetWbCtrlMode);
}

int DrovelISPSenseController::setWBmanual(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 5) {
        ErrorPrintf("p_nWBmanual is out of range");
        return 0;
    }
    return writeWordField(m_nWBCtrl, p_nValue, 4, 7, &DvAewb_UiSetWbCtrlMode);
}

int DrovelISPSenseController::setRedGain(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        ErrorPrintf("p_nRedGain is out of range");
        return 0;
    }
    return writeWordField(m_nWBCtrl, p_nValue, 8, 15, &DvAewb_UiSetWbCtrlMode);
}

int DrovelISPSenseController::setBlueGain(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        ErrorPrintf("p_nBlueGain is out of range");
        return 0;
    }
    return writeWordField(m_nWBCtrl, p_nValue, 16, 31, &DvAewb_UiSetWbCtrlMode);
}

int DrovelISPSenseController::setMirrorMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 3) {
        ErrorPrintf("CommonOperator.setMirrorMode Error: value(%d)", p_nValue);
        return 0;
    }
    DvAewb_UiSetMirrorFlipMode(kMirrorCodes[p_nValue]);
    return 1;
}

int DrovelISPSenseController::setHDRRunMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        ErrorPrintf("setHDRMode out of range,setHDRMode=%d", p_nValue);
        return 0;
    }
    return writeWordField(m_nHDRCtrl, p_nValue, 4, 7, &DvAewb_UiSetHdrMode);
}

int DrovelISPSenseController::setNRMode(int p_nMode)
{
    switch (p_nMode) {
    case 0:
        return setNRControl(0);
    case 1: {
        if (setNRControl(1) == 0) {
            return 0;
        }
        int manual = 0;
        if (getParameter(35, manual) == 0) {
            return 0;
        }
        return setNRManual(manual);
    }
    case 2:
        if (setNRControl(1) == 0) {
            return 0;
        }
        return setNRManual(0);
    default:
        // No mode: refused, so that no start sends it.
        return 0;
    }
}

int DrovelISPSenseController::setTNFLevel(int p_nLevel)
{
    // The filter mode 1 switches the filter off, a level other than 0 on:
    // both set its work mode. The level held sent again while the mode held
    // is 1 stays off: the host switched the filter off after that level.
    int mode = 0;
    int held = 0;
    const bool off = m_pSensorLastValueCache->getSensorValue(62, mode) != 0 && mode == 1;
    if (off && m_pSensorLastValueCache->getSensorValue(37, held) != 0 && held == p_nLevel) {
        return 1;
    }
    if (setTNF(p_nLevel) == 0) {
        return 0;
    }
    // A new level that turns the filter on makes the mode held follow to 2,
    // the level in force, so that a start that applies the mode after the
    // level leaves the filter as this set did.
    if (p_nLevel != 0 && off) {
        followValue(62, 2);
        m_nTNFMode = 2;
    }
    return 1;
}

int DrovelISPSenseController::setNRControl(int p_nValue)
{
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    modifyAppointValue(m_nNR, p_nValue, 0, 3);
    std::printf("set nrcontrol=%d,m_nNR=%d\n", p_nValue, m_nNR);
    DvAewb_UiSetNrCtrl(m_nNR);
    return 1;
}

int DrovelISPSenseController::setNRManual(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > kByteFieldMax) {
        ErrorPrintf("p_nNRManual(%d) is out of range", p_nValue);
        return 0;
    }
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    modifyAppointValue(m_nNR, p_nValue, 8, 15);
    std::printf("set kongyu=%d,m_nNR=%d\n", p_nValue, m_nNR);
    DvAewb_UiSetNrCtrl(m_nNR);
    return 1;
}

int DrovelISPSenseController::setNRManualLevel(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > kByteFieldMax) {
        ErrorPrintf("p_nNRManual(%d) is out of range", p_nValue);
        return 0;
    }
    // Noise reduction mode 2 holds the manual level at 0: the level is kept
    // until a mode that takes it.
    int mode = 0;
    if (getParameter(34, mode) != 0 && mode == 2) {
        return 1;
    }
    return setNRManual(p_nValue);
}

const std::vector<ISensorController::KeptGate>& DrovelISPSenseController::keptGates() const
{
    // Mode 1 sends the manual level itself.
    static const std::vector<KeptGate> kGates = {{34, 35, openAt({0})}};
    return kGates;
}

int DrovelISPSenseController::setNRAuto(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > kByteFieldMax) {
        ErrorPrintf("p_nNRAuto(%d) is out of range", p_nValue);
        return 0;
    }
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    modifyAppointValue(m_nNR, p_nValue, 16, 23);
    std::printf("set max=%d,m_nNR=%d\n", p_nValue, m_nNR);
    DvAewb_UiSetNrCtrl(m_nNR);
    return 1;
}

int DrovelISPSenseController::setDoorMode(int p_nMode)
{
    if (p_nMode != 0 && p_nMode != 1) {
        ErrorPrintf("setDoorMode out of range,p_nMode=%d", p_nMode);
        return 0;
    }
    int value = p_nMode;
    if (dvaewb_ioctrlParam(0, 0, &value) == -1) {
        ErrorPrintf("setDoorMode error!");
        return 0;
    }
    std::printf("set to dvaewb_ioctrlParam() value is: %d\n", value);
    return 1;
}

// Get operations.

int DrovelISPSenseController::getBrightness(int& p_nValue)
{
    p_nValue = DvAewb_UiGetBrtness();
    return 1;
}

int DrovelISPSenseController::getSaturation(int& p_nValue)
{
    p_nValue = DvAewb_UiGetSatDgr();
    return 1;
}

int DrovelISPSenseController::getContrast(int& p_nValue)
{
    p_nValue = DvAewb_UiGetContrast();
    return 1;
}

int DrovelISPSenseController::getGainMode(int& p_nValue)
{
    const int mode = DvAewb_UiGetGainCtrlMode();
    if (mode != 0 && mode != 1) {
        ErrorPrintf("getGainModeFailed mode=%d", mode);
        return 0;
    }
    p_nValue = mode;
    return 1;
}

int DrovelISPSenseController::getMaxGain(int& p_nValue)
{
    p_nValue = DvAewb_UiGetMaxGain4Auto();
    return 1;
}

int DrovelISPSenseController::getFixedGain(int& p_nValue)
{
    p_nValue = DvAewb_UiGetFixGain4Manu();
    return 1;
}

int DrovelISPSenseController::getShutterMode(int& p_nValue)
{
    const int mode = DvAewb_UiGetShutrCtrlMode();
    if (mode != 0 && mode != 1) {
        ErrorPrintf("get shutter mode failed mode=%d", mode);
        return 0;
    }
    p_nValue = mode;
    return 1;
}

int DrovelISPSenseController::getMaxShutterTime(int& p_nValue)
{
    p_nValue = DvAewb_UiGetMaxShutr4Auto();
    return 1;
}

int DrovelISPSenseController::getFixedShutterTime(int& p_nValue)
{
    p_nValue = DvAewb_UiGetFixShutr4Manu();
    return 1;
}

int DrovelISPSenseController::getDayToNightTransition(int& p_nValue)
{
    p_nValue = DvAewb_UiGetDayToNightTransition();
    return 1;
}

int DrovelISPSenseController::getNightToDayTransition(int& p_nValue)
{
    p_nValue = DvAewb_UiGetNightToDayTransition();
    return 1;
}

int DrovelISPSenseController::getSharpness(int& p_nValue)
{
    p_nValue = DvAewb_UiGetSharpness();
    return 1;
}

int DrovelISPSenseController::getNightColor(int& p_nValue)
{
    p_nValue = DvAewb_UiGetNightColorMode();
    return 1;
}

int DrovelISPSenseController::getIrisSpeed(int& p_nValue)
{
    p_nValue = 16;
    return 1;
}

int DrovelISPSenseController::getAutoIris(int& p_nValue)
{
    p_nValue = m_nAutoIris == 1 ? 1 : 0;
    return 1;
}

int DrovelISPSenseController::getHighlightHold(int& p_nValue)
{
    p_nValue = DvAewb_UiGetHlcCtrl();
    return 1;
}

int DrovelISPSenseController::getPhotometryArea(int& p_nValue)
{
    p_nValue = DvAewb_UiGetAeCtrlMode();
    return 1;
}

int DrovelISPSenseController::getWBmode(int& p_nValue)
{
    return readWordField(m_nWBCtrl, p_nValue, 0, 3, &DvAewb_UiGetWbCtrlMode);
}

int DrovelISPSenseController::getWBmanual(int& p_nValue)
{
    return readWordField(m_nWBCtrl, p_nValue, 4, 7, &DvAewb_UiGetWbCtrlMode);
}

int DrovelISPSenseController::getRedGain(int& p_nValue)
{
    return readWordField(m_nWBCtrl, p_nValue, 8, 15, &DvAewb_UiGetWbCtrlMode);
}

int DrovelISPSenseController::getBlueGain(int& p_nValue)
{
    return readWordField(m_nWBCtrl, p_nValue, 16, 31, &DvAewb_UiGetWbCtrlMode);
}

int DrovelISPSenseController::getMirrorMode(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int DrovelISPSenseController::getHDRRunMode(int& p_nValue)
{
    return readWordField(m_nHDRCtrl, p_nValue, 4, 7, &DvAewb_UiGetHdrMode);
}

int DrovelISPSenseController::getNRMode(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int DrovelISPSenseController::getNRControl(int& p_nValue)
{
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    m_nNR = DvAewb_UiGetNrCtrl();
    std::printf("get nrcontrol = %d\n", m_nNR);
    return getAppointValue(m_nNR, p_nValue, 0, 3);
}

int DrovelISPSenseController::getNRManual(int& p_nValue)
{
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    m_nNR = DvAewb_UiGetNrCtrl();
    std::printf("get nrman = %d\n", m_nNR);
    return getAppointValue(m_nNR, p_nValue, 8, 15);
}

int DrovelISPSenseController::getNRAuto(int& p_nValue)
{
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    m_nNR = DvAewb_UiGetNrCtrl();
    std::printf("get nrauto = %d\n", m_nNR);
    return getAppointValue(m_nNR, p_nValue, 16, 23);
}

int DrovelISPSenseController::getDoorMode(int& p_nValue)
{
    p_nValue = 1;
    return 1;
}

// Module description.

int DrovelISPSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    ModuleDetail module(*this);
    if (module.parse(p_objModule.getDetail()) == 0 || module.readNumber("isInfrared", m_nIsInfrared) == 0 ||
        module.readNumber("autoIris", m_nAutoIris) == 0) {
        return 0;
    }
    const ModuleParameterParser& detail = module.parser();
    std::string text;
    ModuleParameterParser parameters;
    if (parameters.parse(p_objModule.getParameters()) == 0) {
        ErrorPrintf("parse senseParameter failed");
        return 0;
    }
    if (detail.getValue("isNewInfrared", text) != 0) {
        m_bIsNewInfrared = std::strtol(text.c_str(), nullptr, 10) != 0;
    } else {
        std::printf("get isNewInfrared from detail failed");
        m_bIsNewInfrared = false;
    }
    if (detail.getValue("GPIO", text) == 0) {
        ErrorPrintf("get GPIO from detail failed");
        return 0;
    }
    if (ModuleGpioLines::readRequired(*this, ModuleSerialPort::kErrorLog, text, m_nGPIO, true) == 0) {
        return 0;
    }
    ModuleGpioLines::readOptional(detail, "GPIOInfraredLight", m_nGPIOInfraredLight);
    ModuleGpioLines::readOptional(detail, "GPIODNLevel", m_nGPIODNLevel);
    if (detail.getValue("TNF", text) != 0) {
        m_nTNFEnable = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    } else {
        std::printf("get TNF from detail failed\n");
        m_nTNFEnable = 0;
    }
    if (detail.getValue("HDR", text) != 0) {
        m_nHDRAbility = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    } else {
        std::printf("get HDR from detail failed\n");
        m_nHDRAbility = 0;
    }
    enterDayMode();
    return 1;
}

// Day/night, HDR and video system.

int DrovelISPSenseController::getDNStatusFromSensor(int& p_nState)
{
    const int gain = DvAewb_UiGetGain();
    if (gain >= DvAewb_UiGetDayToNightTransition()) {
        p_nState = 0;
        return 1;
    }
    if (gain <= DvAewb_UiGetNightToDayTransition()) {
        p_nState = 1;
    }
    return 1;
}

int DrovelISPSenseController::turnPictureToDay()
{
    DvAewb_UiSetDayNightStat(0);
    return 1;
}

int DrovelISPSenseController::turnPictureToNight()
{
    DvAewb_UiSetDayNightStat(1);
    return 1;
}

int DrovelISPSenseController::getCurrentGain(int& p_nGain)
{
    p_nGain = DvAewb_UiGetIso() * 100 / 4096;
    return 1;
}

int DrovelISPSenseController::updateHDRMode(int p_nMode)
{
    return writeWordField(m_nHDRCtrl, p_nMode, 0, 3, &DvAewb_UiSetHdrMode);
}

int DrovelISPSenseController::setHDRMode(int p_nMode)
{
    if (static_cast<unsigned int>(p_nMode) > 3) {
        ErrorPrintf("setHDRMode out of range,setHDRMode=%d", p_nMode);
        return 0;
    }
    if (p_nMode < 3) {
        if (updateHDRMode(p_nMode) == 0) {
            return 0;
        }
        m_nHDRMode = p_nMode;
        return 1;
    }
    int result = 0;
    if (m_nDNState == 1) {
        result = updateHDRMode(1);
    } else if (m_nDNState == 0) {
        result = updateHDRMode(2);
    } else {
        return 0;
    }
    if (result == 0) {
        return 0;
    }
    m_nHDRMode = 3;
    return 1;
}

int DrovelISPSenseController::getHDRMode(int& p_nMode)
{
    if (m_nHDRAbility == 1) {
        p_nMode = 2;
    } else if (m_nHDRAbility == 0) {
        p_nMode = 0;
    }
    return 1;
}

int DrovelISPSenseController::setPowerFrequency(int p_nValue)
{
    m_nPowerFrequency = p_nValue;
    DvAewb_UiSetVideoSystem(p_nValue);
    if (p_nValue == 0) {
        DRV_displaySetMode(1);
    } else if (p_nValue == 1) {
        DRV_displaySetMode(0);
    }
    return 1;
}

int DrovelISPSenseController::getPowerFrequency(int& p_nValue)
{
    p_nValue = m_nPowerFrequency;
    return 1;
}

int DrovelISPSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    if (p_nVideoSystem == 1) {
        setPowerFrequency(0);
    } else if (p_nVideoSystem == 0) {
        setPowerFrequency(1);
    } else {
        ErrorPrintf("DrovelISPSenseController::setSensorVideoSystem Failed, VideoSystem = %d", p_nVideoSystem);
        return 0;
    }
    SensorWait::wait(DrovelTime(3, 0));
    return 1;
}
