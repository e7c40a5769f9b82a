#ifndef SENSOR_MODULES_VISCACAMERABLOCK_H
#define SENSOR_MODULES_VISCACAMERABLOCK_H

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ViscaBlockProfile.h"
#include "sensor/modules/ViscaExchange.h"

// What the VISCA camera block twins (CMD7300, CMD8100_Old, CMD8100) share:
// their parameter ids as a table of operations, the frames of each
// operation, day/night through the block or the IR light board on the same
// line, start-up and the exchange. Base is ISensorController or the zoom
// module base; the profile holds what tells the twins apart.
template <class Base>
class ViscaCameraBlock : public Base {
public:
    ViscaCameraBlock(int p_nModuleId, const ViscaBlockProfile& p_profile);
    ~ViscaCameraBlock() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int IrisUp() override;
    int IrisDown() override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int enterAutoMode() override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int NotifySensorInitComplate() override;
    int UpdateParameters(std::string& p_strText) override;
    int getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength) override;
    int setParameterValue(const char* p_pCommand, int p_nLength) override;
    int setDayNightMode(int p_nMode) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // Parameter operations (result 1 when acknowledged or nothing to send).
    int setExposalMode(int p_nMode);
    int setBrightness(int p_nBrightness);
    int setSharpness(int p_nSharpness);
    int setSaturation(int p_nSaturation);
    int setMirror(int p_nMirror);
    int setIris(int p_nIris);
    int setPhotometry(int p_nValue);
    int setShutter(int p_nShutter);
    int setWDRMode(int p_nValue);
    int setDeFog(int p_nValue);
    int setNoiseReduction(int p_nValue);
    int setThreshold(int p_nThreshold);
    int setMaxGain(int p_nMaxGain);
    int setFocusNearLimit(int p_nValue);
    int setSensitivity(int p_nValue);
    int setWBMode(int p_nMode);
    int setShutDownLimit(int p_nValue);
    int FocusUp();
    int FocusDown();
    int OnePushTrigger();

    int getGeneration() const;

protected:
    // Ids beyond the shared table (the zoom block's masks): -1 when the id
    // is none of them, else the operation's result.
    virtual int setExtraParameter(int p_nId, int p_nValue);
    virtual int getExtraParameter(int p_nId, int& p_nValue);

    int sendFrame(const std::string& p_strFrame);
    // Register byte 3 of the 81 09 04 24 72 FF reply; 0 (logged) when the
    // block gave no well-formed reply.
    int inquireVideoRegister(int& p_nByte);
    // FE 05 03 01 01 0A FF, then the block's 20 s restart.
    int restartModule();
    bool isSupportedVideoSystem(int p_nVideoSystem);

    const ViscaBlockProfile& m_profile;
    ViscaExchange m_objExchange;
    int m_nGeneration;

private:
    enum Availability { kAlways, kWithTNF, kWithShutDownLimit };
    enum FailureLine { kNameAndValue, kNameOnly, kNoLine };

    struct SetRow {
        int id;
        int (ViscaCameraBlock::*operation)(int);
        const char* name;
        FailureLine line;
        Availability availability;
    };
    struct GetRow {
        int id;
        int (ViscaCameraBlock::*getter)(int&);  // null: the profile's fixed value
        const char* name;
        FailureLine line;
        Availability availability;
    };

    bool isAvailable(Availability p_eAvailability) const;
    int outOfRange(const char* p_szName, int p_nValue, bool p_bIs);
    int sendValue(int p_nCategory, int p_nValue);
    int sendPair(const std::string& p_strFirst, const std::string& p_strSecond);
    int lightBoard(int p_nValue);
    int dayNightModeOp(int p_nMode);
    int focusModeOp(int p_nMode);
    int tnfModeOp(int p_nMode);
    int irisUpOp(int);
    int irisDownOp(int);
    int focusUpOp(int);
    int focusDownOp(int);
    int onePushOp(int);

    static const SetRow kSetRows[];
    static const GetRow kGetRows[];
};

template <class Base>
const typename ViscaCameraBlock<Base>::SetRow ViscaCameraBlock<Base>::kSetRows[] = {
    {0, &ViscaCameraBlock::setExposalMode, "setExposalMode", kNameAndValue, kAlways},
    {1, &ViscaCameraBlock::setBrightness, "setBrightness", kNameAndValue, kAlways},
    {2, &ViscaCameraBlock::setSharpness, "setSharpness", kNameAndValue, kAlways},
    {3, &ViscaCameraBlock::setSaturation, "setSaturation", kNameAndValue, kAlways},
    {4, &ViscaCameraBlock::setMirror, "setMirror", kNameAndValue, kAlways},
    {5, &ViscaCameraBlock::setIris, "setIris", kNameAndValue, kAlways},
    {6, &ViscaCameraBlock::setPhotometry, "setPhotometry", kNameAndValue, kAlways},
    {7, &ViscaCameraBlock::setShutter, "setShutter", kNameAndValue, kAlways},
    {9, &ViscaCameraBlock::setWDRMode, "setWDRMode", kNameAndValue, kAlways},
    {10, &ViscaCameraBlock::setDeFog, "setDeFog", kNameAndValue, kAlways},
    {11, &ViscaCameraBlock::setNoiseReduction, "setNoiseReduction", kNameAndValue, kAlways},
    {12, &ViscaCameraBlock::dayNightModeOp, nullptr, kNameAndValue, kAlways},
    {13, &ViscaCameraBlock::setThreshold, "setThreshold", kNameAndValue, kAlways},
    {14, &ViscaCameraBlock::setMaxGain, "setMaxGain", kNameAndValue, kAlways},
    {15, &ViscaCameraBlock::focusModeOp, "setFocusMode", kNameAndValue, kAlways},
    {16, &ViscaCameraBlock::setFocusNearLimit, "setFocusNearLimit", kNameAndValue, kAlways},
    {17, &ViscaCameraBlock::setSensitivity, "setSensitivity", kNameAndValue, kAlways},
    {18, &ViscaCameraBlock::tnfModeOp, "setTNFMode", kNameAndValue, kWithTNF},
    {19, &ViscaCameraBlock::setWBMode, "setWBMode", kNameAndValue, kAlways},
    {20, &ViscaCameraBlock::setShutDownLimit, "setShutDownLimit", kNameAndValue, kWithShutDownLimit},
    {52, &ViscaCameraBlock::irisUpOp, "IrisUp", kNameAndValue, kAlways},
    {53, &ViscaCameraBlock::irisDownOp, "IrisDown", kNameAndValue, kAlways},
    {54, &ViscaCameraBlock::focusUpOp, "FocusUp", kNameAndValue, kAlways},
    {55, &ViscaCameraBlock::focusDownOp, "FocusDown", kNameAndValue, kAlways},
    {56, &ISensorController::setPowerMode, "setPowerMode", kNameAndValue, kAlways},
    {57, &ISensorController::setNearLight, "setNearLight", kNameAndValue, kAlways},
    {58, &ISensorController::setMiddleLight, nullptr, kNoLine, kAlways},
    {59, &ISensorController::setFarLight, "setFarLight", kNameAndValue, kAlways},
    {60, &ISensorController::setDTNTime_H, "setDTNTime_H failed", kNameOnly, kAlways},
    {61, &ISensorController::setDTNTime_M, "setDTNTime_M failed", kNameOnly, kAlways},
    {62, &ISensorController::setNTDTime_H, "setNTDTime_H failed", kNameOnly, kAlways},
    {63, &ISensorController::setNTDTime_M, "setNTDTime_M failed", kNameOnly, kAlways},
    {64, &ViscaCameraBlock::onePushOp, "OnePushTrigger failed\n", kNameOnly, kAlways},
};

template <class Base>
const typename ViscaCameraBlock<Base>::GetRow ViscaCameraBlock<Base>::kGetRows[] = {
    {0, nullptr, "getExposalMode", kNameAndValue, kAlways},
    {1, nullptr, "getBrightness", kNameAndValue, kAlways},
    {2, nullptr, "getSharpness", kNameAndValue, kAlways},
    {3, nullptr, "getSaturation", kNameAndValue, kAlways},
    {4, nullptr, "getMirror", kNameAndValue, kAlways},
    {5, nullptr, "getIris", kNameAndValue, kAlways},
    {6, nullptr, "getPhotometry", kNameAndValue, kAlways},
    {7, nullptr, "getShutter", kNameAndValue, kAlways},
    {9, nullptr, "getWDR", kNameAndValue, kAlways},
    {10, nullptr, "getDeFog", kNameAndValue, kAlways},
    {11, nullptr, "getNoiseReduction", kNameAndValue, kAlways},
    {12, &ISensorController::getDayNightMode, nullptr, kNameAndValue, kAlways},
    {13, nullptr, "getThreshold", kNameAndValue, kAlways},
    {14, nullptr, "getGainLimit", kNameAndValue, kAlways},
    {15, &ISensorController::getFocusMode, "getFocusMode", kNameAndValue, kAlways},
    {16, nullptr, "getFocusNearLimit", kNameAndValue, kAlways},
    {17, nullptr, "getSensitivity", kNameAndValue, kAlways},
    {18, &ISensorController::getTNFMode, "getTNFMode", kNameAndValue, kWithTNF},
    {19, nullptr, "getWBMode", kNameAndValue, kAlways},
    {20, nullptr, "getShutDownLimit", kNameAndValue, kWithShutDownLimit},
    {56, &ISensorController::getPowerMode, "getPowerMode", kNameAndValue, kAlways},
    {57, &ISensorController::getNearLight, "getNearLight", kNameAndValue, kAlways},
    {58, &ISensorController::getMiddleLight, "getMiddleLight", kNameAndValue, kAlways},
    {59, &ISensorController::getFarLight, "getFarLight", kNameAndValue, kAlways},
    {60, &ISensorController::getDTNTime_H, "getDTNTime_H failed", kNameOnly, kAlways},
    {61, &ISensorController::getDTNTime_M, "getDTNTime_M failed", kNameOnly, kAlways},
    {62, &ISensorController::getNTDTime_H, "getNTDTime_H failed", kNameOnly, kAlways},
    {63, &ISensorController::getNTDTime_M, "getNTDTime_M failed", kNameOnly, kAlways},
};

template <class Base>
ViscaCameraBlock<Base>::ViscaCameraBlock(int p_nModuleId, const ViscaBlockProfile& p_profile)
    : Base(p_nModuleId),
      m_profile(p_profile),
      m_objExchange(*this, ViscaExchange::AckOrCompletion),
      m_nGeneration(3)
{
    this->setSensorConfigVersion(p_profile.configVersion);
    this->setSensorConfigVersion2(p_profile.configVersion2);
}

template <class Base>
ViscaCameraBlock<Base>::~ViscaCameraBlock() noexcept(false)
{
    this->stopControllerThreads();
}

template <class Base>
int ViscaCameraBlock<Base>::getGeneration() const
{
    return m_nGeneration;
}

template <class Base>
bool ViscaCameraBlock<Base>::isAvailable(Availability p_eAvailability) const
{
    switch (p_eAvailability) {
    case kWithTNF: return m_profile.hasTNF;
    case kWithShutDownLimit: return m_profile.hasShutDownLimit;
    default: return true;
    }
}

template <class Base>
int ViscaCameraBlock<Base>::outOfRange(const char* p_szName, int p_nValue, bool p_bIs)
{
    if (p_bIs) {
        this->ErrorPrintf("%s(%d) is out of range", p_szName, p_nValue);
    } else {
        this->ErrorPrintf("%s(%d) out of range", p_szName, p_nValue);
    }
    return 0;
}

template <class Base>
int ViscaCameraBlock<Base>::sendFrame(const std::string& p_strFrame)
{
    return this->setParameterValue(p_strFrame.data(), static_cast<int>(p_strFrame.size()));
}

template <class Base>
int ViscaCameraBlock<Base>::sendValue(int p_nCategory, int p_nValue)
{
    return sendFrame(ViscaExchange::commandFrame({p_nCategory, p_nValue}));
}

template <class Base>
int ViscaCameraBlock<Base>::sendPair(const std::string& p_strFirst, const std::string& p_strSecond)
{
    if (sendFrame(p_strFirst) == 0) {
        return 0;
    }
    return sendFrame(p_strSecond);
}

// ---- parameter dispatch ----

template <class Base>
int ViscaCameraBlock<Base>::setParameterToSensor(int p_nId, int p_nValue)
{
    if (this->m_SensorStatus != ISensorController::InitSuccess) {
        return 0;
    }
    int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    const SetRow* row = nullptr;
    for (const SetRow& entry : kSetRows) {
        if (entry.id == p_nId && isAvailable(entry.availability)) {
            row = &entry;
        }
    }
    if (row == nullptr) {
        result = setExtraParameter(p_nId, p_nValue);
        if (result <= 0) {
            return result;
        }
    } else if ((this->*(row->operation))(p_nValue) == 0) {
        const char* name = row->id == 12 ? m_profile.dayNightSetName : row->name;
        if (row->line == kNameAndValue) {
            this->ErrorPrintf("%s error,value is %d", name, p_nValue);
        } else if (row->line == kNameOnly) {
            this->ErrorPrintf("%s", name);
        }
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (this->m_SensorStatus != ISensorController::InitSuccess) {
        return 0;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    const GetRow* row = nullptr;
    for (const GetRow& entry : kGetRows) {
        if (entry.id == p_nId && isAvailable(entry.availability)) {
            row = &entry;
        }
    }
    int result;
    if (row == nullptr) {
        result = getExtraParameter(p_nId, p_nValue);
        if (result <= 0) {
            return 0;
        }
    } else if (row->getter == nullptr) {
        p_nValue = m_profile.fixedValues[row->id];
    } else if ((this->*(row->getter))(p_nValue) == 0) {
        const char* name = row->id == 12 ? m_profile.dayNightGetName : row->name;
        if (row->line == kNameAndValue) {
            this->ErrorPrintf("%s error,value is %d", name, p_nValue);
        } else if (row->line == kNameOnly) {
            this->ErrorPrintf("%s", name);
        }
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::setExtraParameter(int, int)
{
    return -1;
}

template <class Base>
int ViscaCameraBlock<Base>::getExtraParameter(int, int&)
{
    return -1;
}

// ---- parameter operations ----

template <class Base>
int ViscaCameraBlock<Base>::setExposalMode(int p_nMode)
{
    static const int kCodes[] = {0x00, 0x0A, 0x0B, 0xA0};
    if (p_nMode < 0 || p_nMode > m_profile.maxExposureMode) {
        return 0;
    }
    if (sendValue(0x39, kCodes[p_nMode]) == 0) {
        return 0;
    }
    int value = 0;
    if (p_nMode == 1) {
        return this->getParameter(7, value) != 0 ? setShutter(value) : 0;
    }
    if (p_nMode == 2) {
        return this->getParameter(5, value) != 0 ? setIris(value) : 0;
    }
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::setBrightness(int p_nBrightness)
{
    if (p_nBrightness < 0 || p_nBrightness > 100) {
        return outOfRange("p_nBrightness", p_nBrightness, true);
    }
    const int level = m_profile.brightness == ViscaBlockProfile::kTenthsPlusTwo ? p_nBrightness / 10 + 2
                                                                                : p_nBrightness * 14 / 100;
    return sendFrame(ViscaExchange::commandFrame({0x4E, 0x00, 0x00, 0x00, level}));
}

template <class Base>
int ViscaCameraBlock<Base>::setSharpness(int p_nSharpness)
{
    if (p_nSharpness < 0 || p_nSharpness > 100) {
        return outOfRange("p_Sharpness", p_nSharpness, true);
    }
    return sendFrame(
        ViscaExchange::commandFrame({0x42, 0x00, 0x00, 0x00, p_nSharpness * m_profile.sharpnessFactor / 100}));
}

template <class Base>
int ViscaCameraBlock<Base>::setSaturation(int p_nSaturation)
{
    if (p_nSaturation < 0 || p_nSaturation > 100) {
        return outOfRange("p_nSaturation", p_nSaturation, true);
    }
    return sendFrame(ViscaExchange::commandFrame({0x49, 0x00, 0x00, 0x00, p_nSaturation * 14 / 100}));
}

template <class Base>
int ViscaCameraBlock<Base>::setMirror(int p_nMirror)
{
    // h, v of the two frames; generation 4 blocks have them the other way.
    static const int kFrames[4][2] = {{0x03, 0x03}, {0x02, 0x03}, {0x03, 0x02}, {0x02, 0x02}};
    if (p_nMirror < 0 || p_nMirror > 3) {
        return outOfRange("p_nMirror", p_nMirror, true);
    }
    const bool inverted = m_profile.mirrorByGeneration && m_nGeneration == 4;
    int h = kFrames[p_nMirror][0];
    int v = kFrames[p_nMirror][1];
    if (inverted) {
        h ^= 0x01;
        v ^= 0x01;
    }
    return sendPair(ViscaExchange::commandFrame({0x61, h}), ViscaExchange::commandFrame({0x66, v}));
}

template <class Base>
int ViscaCameraBlock<Base>::setIris(int p_nIris)
{
    int mode = 0;
    if (this->getParameter(0, mode) == 0) {
        return 0;
    }
    if (mode != 2) {
        return 1;
    }
    if (p_nIris < 5 || p_nIris > 17) {
        return outOfRange("p_nIris", p_nIris, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x4B, p_nIris));
}

template <class Base>
int ViscaCameraBlock<Base>::setPhotometry(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("setPhotometry", p_nValue, false);
    }
    return sendValue(0xA2, p_nValue);
}

template <class Base>
int ViscaCameraBlock<Base>::setShutter(int p_nShutter)
{
    int mode = 0;
    if (this->getParameter(0, mode) == 0) {
        return 0;
    }
    if (mode != 1) {
        return 1;
    }
    if (p_nShutter < 0 || p_nShutter > m_profile.maxShutter) {
        return outOfRange("p_nShutter", p_nShutter, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x4A, p_nShutter));
}

template <class Base>
int ViscaCameraBlock<Base>::setWDRMode(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("p_nWD", p_nValue, true);
    }
    return sendValue(0x3D, p_nValue);
}

template <class Base>
int ViscaCameraBlock<Base>::setDeFog(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("p_nDeFog", p_nValue, true);
    }
    return sendValue(0xA1, p_nValue);
}

template <class Base>
int ViscaCameraBlock<Base>::setNoiseReduction(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 6) {
        return outOfRange("p_nNR", p_nValue, true);
    }
    return sendValue(0x53, p_nValue);
}

template <class Base>
int ViscaCameraBlock<Base>::setThreshold(int p_nThreshold)
{
    if (m_profile.thresholdHeldByInfrared && this->m_nIsInfrared != 0) {
        return 1;
    }
    if (p_nThreshold < 0 || p_nThreshold > 28) {
        return outOfRange("p_nThreshold", p_nThreshold, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x21, p_nThreshold));
}

template <class Base>
int ViscaCameraBlock<Base>::setMaxGain(int p_nMaxGain)
{
    // Upper end of each gain step of the table.
    static const int kSteps[] = {0, 3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28, 30, 33, 35, 38};
    const int limit = m_profile.gainTable ? 38 : 28;
    if (p_nMaxGain < 0 || p_nMaxGain > limit) {
        return outOfRange("p_nMaxGain", p_nMaxGain, true);
    }
    int gain = 0;
    if (m_profile.gainTable) {
        while (kSteps[gain] < p_nMaxGain) {
            ++gain;
        }
    } else {
        gain = p_nMaxGain <= 2 ? p_nMaxGain : (p_nMaxGain + 3) / 2;
    }
    return sendValue(0x2C, gain);
}

template <class Base>
int ViscaCameraBlock<Base>::setFocusMode(int p_nMode)
{
    switch (p_nMode) {
    case 0:
        return sendPair(ViscaExchange::commandFrame({0x38, 0x02}), ViscaExchange::commandFrame({0x57, 0x02}));
    case 1:
        return sendPair(ViscaExchange::commandFrame({0x38, 0x02}), ViscaExchange::commandFrame({0x57, 0x00}));
    case 2:
        return sendValue(0x38, 0x03);
    default:
        return 1;
    }
}

template <class Base>
int ViscaCameraBlock<Base>::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::setFocusNearLimit(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 4) {
        return outOfRange("p_nFocusNearLimit", p_nValue, true);
    }
    return sendFrame(ViscaExchange::commandFrame({0x28, 0x00, 0x00, 0x00, p_nValue}));
}

template <class Base>
int ViscaCameraBlock<Base>::setSensitivity(int p_nValue)
{
    if (p_nValue < 1 || p_nValue > m_profile.maxSensitivity) {
        return outOfRange("setSensitivity", p_nValue, false);
    }
    return sendValue(0x58, m_profile.sensitivityMinusOne ? p_nValue - 1 : p_nValue);
}

template <class Base>
int ViscaCameraBlock<Base>::setWBMode(int p_nMode)
{
    if (!(p_nMode == 0 || p_nMode == 4 || (p_nMode == 9 && m_profile.whiteBalanceNine))) {
        return outOfRange("setWBMode", p_nMode, false);
    }
    return sendValue(0x35, p_nMode);
}

template <class Base>
int ViscaCameraBlock<Base>::setShutDownLimit(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 12) {
        return outOfRange("setShutDownLimit", p_nValue, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0xA3, p_nValue));
}

template <class Base>
int ViscaCameraBlock<Base>::IrisUp()
{
    return sendValue(0x0B, 0x02);
}

template <class Base>
int ViscaCameraBlock<Base>::IrisDown()
{
    return sendValue(0x0B, 0x03);
}

template <class Base>
int ViscaCameraBlock<Base>::FocusUp()
{
    return sendValue(0x08, 0x03);
}

template <class Base>
int ViscaCameraBlock<Base>::FocusDown()
{
    return sendValue(0x08, 0x02);
}

template <class Base>
int ViscaCameraBlock<Base>::OnePushTrigger()
{
    return sendValue(0x18, 0x01);
}

template <class Base>
int ViscaCameraBlock<Base>::dayNightModeOp(int p_nMode)
{
    return this->setDayNightMode(p_nMode);
}

template <class Base>
int ViscaCameraBlock<Base>::focusModeOp(int p_nMode)
{
    return this->setFocusMode(p_nMode);
}

template <class Base>
int ViscaCameraBlock<Base>::tnfModeOp(int p_nMode)
{
    return this->setTNFMode(p_nMode);
}

template <class Base>
int ViscaCameraBlock<Base>::irisUpOp(int)
{
    return this->IrisUp();
}

template <class Base>
int ViscaCameraBlock<Base>::irisDownOp(int)
{
    return this->IrisDown();
}

template <class Base>
int ViscaCameraBlock<Base>::focusUpOp(int)
{
    return FocusUp();
}

template <class Base>
int ViscaCameraBlock<Base>::focusDownOp(int)
{
    return FocusDown();
}

template <class Base>
int ViscaCameraBlock<Base>::onePushOp(int)
{
    return OnePushTrigger();
}

template <class Base>
int ViscaCameraBlock<Base>::getMirrorValue(int& p_nValue)
{
    int value = 0;
    if (this->getParameter(4, value) == 0) {
        return 0;
    }
    p_nValue = value;
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::UpdateParameters(std::string&)
{
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::initFactorySetting()
{
    return 1;
}

// ---- day and night ----

template <class Base>
int ViscaCameraBlock<Base>::setDayNightMode(int p_nMode)
{
    this->m_nDayNightMode = p_nMode == 0 ? 4 : p_nMode;
    this->reInitDelayStartTime();
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::lightBoard(int p_nValue)
{
    char frame[8] = {static_cast<char>(0xFE), 0x01, 0x1E, 0x02, 0x00, static_cast<char>(p_nValue), 0,
                     static_cast<char>(0xFF)};
    this->computeSum(frame, 8);
    return this->setParameterValue(frame, 8);
}

template <class Base>
int ViscaCameraBlock<Base>::enterAutoMode()
{
    if (this->m_nIsInfrared != 0) {
        return lightBoard(0);
    }
    return sendValue(0x51, 0x02);
}

template <class Base>
int ViscaCameraBlock<Base>::turnPictureToNight()
{
    if (this->m_nIsInfrared != 0) {
        return lightBoard(1);
    }
    return sendPair(ViscaExchange::commandFrame({0x51, 0x03}), ViscaExchange::commandFrame({0x01, 0x02}));
}

template <class Base>
int ViscaCameraBlock<Base>::turnPictureToDay()
{
    if (this->m_nIsInfrared != 0) {
        return lightBoard(2);
    }
    return sendPair(ViscaExchange::commandFrame({0x51, 0x03}), ViscaExchange::commandFrame({0x01, 0x03}));
}

template <class Base>
int ViscaCameraBlock<Base>::getDNStatusFromSensor(int& p_nState)
{
    const std::string inquiry = ViscaExchange::inquiryFrame({0x01});
    char reply[4] = {0, 0, 0, 0};
    if (this->getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 4) == 0) {
        this->ErrorPrintf("get dn failed ");
        return 0;
    }
    const int state = static_cast<unsigned char>(reply[2]);
    if (ViscaExchange::isInquiryReply(reply, 4) && (state == 0x02 || state == 0x03)) {
        const bool day = (state == 0x02) == m_profile.dayOnReply02;
        p_nState = day ? 1 : 0;
        return 1;
    }
    if (m_profile.dayNightOutOfRangeAllBytes) {
        this->ErrorPrintf("get daynight value out of range:0x%x,0x%x,0x%x,0x%x", static_cast<unsigned char>(reply[0]),
                          static_cast<unsigned char>(reply[1]), state, static_cast<unsigned char>(reply[3]));
    } else {
        this->ErrorPrintf("get daynight value out of range value = %d", state);
    }
    return 0;
}

// ---- exchange, start-up, video system ----

template <class Base>
int ViscaCameraBlock<Base>::setParameterValue(const char* p_pCommand, int p_nLength)
{
    if (this->m_pUARTController.isNull()) {
        return 0;
    }
    return m_objExchange.command(*this->m_pUARTController, this->m_nUartFd, this->m_objUartMutex, this->m_pRecvBuf,
                                 p_pCommand, p_nLength);
}

template <class Base>
int ViscaCameraBlock<Base>::getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply,
                                              int p_nReplyLength)
{
    if (this->m_pUARTController.isNull()) {
        return 0;
    }
    return m_objExchange.inquiry(*this->m_pUARTController, this->m_nUartFd, this->m_objUartMutex, this->m_pRecvBuf,
                                 p_pCommand, p_nLength, p_pReply, p_nReplyLength);
}

template <class Base>
int ViscaCameraBlock<Base>::NotifySensorInitComplate()
{
    static const char kNotice[] = {static_cast<char>(0x81), 0x09, 0x04, 0x22, static_cast<char>(0xFF)};
    const int written = !this->m_pUARTController.isNull() ? this->m_pUARTController->writePort(this->m_nUartFd, kNotice, 5) : -1;
    if (written == 5) {
        return 1;
    }
    this->ErrorPrintf("send @NotifySensorInitComplate failed,nRet=%d", written);
    SensorWait::wait(DrovelTime(1, 0));
    return 0;
}

template <class Base>
bool ViscaCameraBlock<Base>::isSupportedVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem == 0 || p_nVideoSystem == 1) {
        return true;
    }
    this->ErrorPrintf("video system(%d) not supported", p_nVideoSystem);
    return false;
}

template <class Base>
int ViscaCameraBlock<Base>::inquireVideoRegister(int& p_nByte)
{
    const std::string inquiry = ViscaExchange::inquiryFrame({0x24, 0x72});
    char reply[5] = {0, 0, 0, 0, 0};
    if (this->getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 5) == 0 ||
        !ViscaExchange::isInquiryReply(reply, 5)) {
        this->ErrorPrintf("get sensor video system failed");
        return 0;
    }
    p_nByte = static_cast<unsigned char>(reply[3]);
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::restartModule()
{
    static const char kRestart[] = {static_cast<char>(0xFE), 0x05, 0x03, 0x01, 0x01, 0x0A, static_cast<char>(0xFF)};
    const int written = !this->m_pUARTController.isNull() ? this->m_pUARTController->writePort(this->m_nUartFd, kRestart, 7) : -1;
    if (written != 7) {
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    std::printf("Restarting sensor\n");
    SensorWait::wait(DrovelTime(20, 0));
    this->clearUartBuffer();
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::initController(int, const ModuleConfigure& p_objModule)
{
    std::printf("__%s::init,ModuleConfigure is(%s,%s)\n", m_profile.className, p_objModule.getDetail().c_str(),
                p_objModule.getParameters().c_str());
    this->m_bIsCameraModule = true;
    ModuleParameterParser detail;
    if (detail.parse(p_objModule.getDetail()) == 0) {
        this->ErrorPrintf("parse detail failed");
        return 0;
    }
    std::string device;
    if (detail.getValue("RS485", device) == 0) {
        this->ErrorPrintf("get RS232DeviceName from detail failed");
        return 0;
    }
    std::string text;
    if (detail.getValue("isInfrared", text) == 0) {
        this->ErrorPrintf("get isInfrared from detail failed");
        return 0;
    }
    this->m_nIsInfrared = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    if (m_profile.readsGeneration) {
        if (detail.getValue("generation", text) == 0) {
            this->ErrorPrintf("get generation from detail failed");
            m_nGeneration = 0;
        } else {
            m_nGeneration = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
        }
        std::printf("m_nGeneration=%d\n", m_nGeneration);
    }
    ModuleParameterParser parameters;
    if (parameters.parse(p_objModule.getParameters()) == 0) {
        this->ErrorPrintf("parse senseParameter failed");
        return 0;
    }
    if (parameters.getValue("RS485", text) == 0) {
        this->ErrorPrintf("get RS232Parameter from senseParameter failed");
        return 0;
    }
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    const int count = std::sscanf(text.c_str(), "%d,%d,%d,%d", &p1, &p2, &p3, &p4);
    if (count != 4) {
        this->ErrorPrintf("parse RS485 param failed,nRet=%d", count);
        return 0;
    }
    std::printf("RS485(%s) param is (%d,%d,%d,%d)\n", device.c_str(), p1, p2, p3, p4);
    if (this->m_pUARTController.isNull() || !ModuleValueCheck::isUartDevice(device)) {
        this->ErrorPrintf("open uart (%s) failed", device.c_str());
        return 0;
    }
    this->m_nUartFd = this->m_pUARTController->openPort(device.c_str());
    if (this->m_nUartFd < 0) {
        this->ErrorPrintf("open uart (%s) failed", device.c_str());
        return 0;
    }
    if (this->m_pUARTController->setPortAttributes(this->m_nUartFd, p1, p2, p4, p3) == 0) {
        return 0;
    }
    this->clearUartBuffer();
    if (sendValue(0x3E, 0x02) == 0) {
        if (m_profile.brightnessOnMustSucceed) {
            return 0;
        }
        this->ErrorPrintf("Brightness on Failed.");
    }
    return 1;
}

#endif
