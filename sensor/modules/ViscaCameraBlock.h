#ifndef SENSOR_MODULES_VISCACAMERABLOCK_H
#define SENSOR_MODULES_VISCACAMERABLOCK_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/ViscaBlockProfile.h"
#include "sensor/modules/ViscaGetRow.h"
#include "sensor/modules/ViscaModule.h"
#include "sensor/modules/ViscaSetRow.h"

// What the VISCA camera block twins (CMD7300, CMD8100_Old, CMD8100) share:
// their parameter ids as one table of rows, day/night through the block or
// the IR light board on the same line, and start-up. Base is
// ISensorController or the zoom module base; the profile holds what tells
// the twins apart. A twin is added with a ViscaBlockProfile; a setting that
// differs beyond the profile's fields gets an operation reading the profile.
template <class Base>
class ViscaCameraBlock : public ViscaModule<Base> {
public:
    ViscaCameraBlock(int p_nModuleId, const ViscaBlockProfile& p_profile);
    ~ViscaCameraBlock() noexcept(false) override;

    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int enterAutoMode() override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setDayNightMode(int p_nMode) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;

    // Parameter operations (result 1 when acknowledged or nothing to send).
    int setExposalMode(int p_nMode);
    int setBrightness(int p_nBrightness);
    int setSharpness(int p_nSharpness);
    int setMirror(int p_nMirror);
    int setShutter(int p_nShutter);
    int setThreshold(int p_nThreshold);
    int setMaxGain(int p_nMaxGain);
    int setSensitivity(int p_nValue);
    int setWBMode(int p_nMode);
    // The settings that are their row's rule.
    int setSaturation(int p_nValue) { return rowRule(3, p_nValue); }
    int setIris(int p_nValue) { return rowRule(5, p_nValue); }
    int setPhotometry(int p_nValue) { return rowRule(6, p_nValue); }
    int setWDRMode(int p_nValue) { return rowRule(9, p_nValue); }
    int setDeFog(int p_nValue) { return rowRule(10, p_nValue); }
    int setNoiseReduction(int p_nValue) { return rowRule(11, p_nValue); }
    int setFocusNearLimit(int p_nValue) { return rowRule(16, p_nValue); }
    int setShutDownLimit(int p_nValue) { return rowRule(20, p_nValue); }

protected:
    // Ids beyond the shared table (the zoom block's masks): -1 when the id
    // is none of them, else the operation's result.
    virtual int setExtraParameter(int p_nId, int p_nValue);
    virtual int getExtraParameter(int p_nId, int& p_nValue);

    const ViscaBlockProfile& m_profile;

private:
    typedef ViscaRule Rule;
    typedef ViscaSetRow<ViscaCameraBlock> SetRow;
    typedef ViscaGetRow<ViscaCameraBlock> GetRow;  // no fixed value: the profile's

    // Ids 18 and 20 only on the twins whose profile has them.
    bool handles(int p_nId) const;

    // The rule of the row of p_nId applied to p_nValue.
    int rowRule(int p_nId, int p_nValue);
    // The shutter's rule, its range the profile's.
    ViscaRule shutterRule() const;

    static const SetRow kSetRows[];
    static const GetRow kGetRows[];
};

template <class Base>
const typename ViscaCameraBlock<Base>::SetRow ViscaCameraBlock<Base>::kSetRows[] = {
    {0, &ViscaCameraBlock::setExposalMode, "setExposalMode", Rule::kError, {}},
    {1, &ViscaCameraBlock::setBrightness, "setBrightness", Rule::kError, {}},
    {2, &ViscaCameraBlock::setSharpness, "setSharpness", Rule::kError, {}},
    {3, nullptr, "setSaturation", Rule::kError, {{}, {"p_nSaturation", 0, 100}, {Rule::kLastByte, 0x49, 14, 100}}},
    {4, &ViscaCameraBlock::setMirror, "setMirror", Rule::kError, {}},
    {5, nullptr, "setIris", Rule::kError, {{0, Rule::bits({2})}, {"p_nIris", 5, 17}, {Rule::kNibbles, 0x4B}}},
    {6, nullptr, "setPhotometry", Rule::kError, {{}, {"setPhotometry", 2, 3, Rule::kOutOfRange}, {Rule::kValue, 0xA2}}},
    {7, &ViscaCameraBlock::setShutter, "setShutter", Rule::kError, {}},
    {9, nullptr, "setWDRMode", Rule::kError, {{}, {"p_nWD", 2, 3}, {Rule::kValue, 0x3D}}},
    {10, nullptr, "setDeFog", Rule::kError, {{}, {"p_nDeFog", 2, 3}, {Rule::kValue, 0xA1}}},
    {11, nullptr, "setNoiseReduction", Rule::kError, {{}, {"p_nNR", 0, 6}, {Rule::kValue, 0x53}}},
    {12, &ViscaCameraBlock::setDayNightMode, nullptr, Rule::kError, {}},
    {13, &ViscaCameraBlock::setThreshold, "setThreshold", Rule::kError, {}},
    {14, &ViscaCameraBlock::setMaxGain, "setMaxGain", Rule::kError, {}},
    {15, &ViscaCameraBlock::setFocusMode, "setFocusMode", Rule::kError, {}},
    {16, nullptr, "setFocusNearLimit", Rule::kError, {{}, {"p_nFocusNearLimit", 0, 4}, {Rule::kLastByte, 0x28}}},
    {17, &ViscaCameraBlock::setSensitivity, "setSensitivity", Rule::kError, {}},
    {18, &ViscaCameraBlock::setTNFMode, "setTNFMode", Rule::kError, {}},
    {19, &ViscaCameraBlock::setWBMode, "setWBMode", Rule::kError, {}},
    {20, nullptr, "setShutDownLimit", Rule::kError, {{}, {"setShutDownLimit", 0, 12}, {Rule::kNibbles, 0xA3}}},
    {52, nullptr, "IrisUp", Rule::kError, ViscaModule<Base>::kIrisUp},
    {53, nullptr, "IrisDown", Rule::kError, ViscaModule<Base>::kIrisDown},
    {54, nullptr, "FocusUp", Rule::kError, ViscaModule<Base>::kFocusUp},
    {55, nullptr, "FocusDown", Rule::kError, ViscaModule<Base>::kFocusDown},
    {56, &ISensorController::setPowerMode, "setPowerMode", Rule::kError, {}},
    {64, nullptr, "OnePushTrigger failed\n", Rule::kWhole, ViscaModule<Base>::kOnePush},
};

template <class Base>
const typename ViscaCameraBlock<Base>::GetRow ViscaCameraBlock<Base>::kGetRows[] = {
    {0, nullptr, "getExposalMode", Rule::kError},
    {1, nullptr, "getBrightness", Rule::kError},
    {2, nullptr, "getSharpness", Rule::kError},
    {3, nullptr, "getSaturation", Rule::kError},
    {4, nullptr, "getMirror", Rule::kError},
    {5, nullptr, "getIris", Rule::kError},
    {6, nullptr, "getPhotometry", Rule::kError},
    {7, nullptr, "getShutter", Rule::kError},
    {9, nullptr, "getWDR", Rule::kError},
    {10, nullptr, "getDeFog", Rule::kError},
    {11, nullptr, "getNoiseReduction", Rule::kError},
    {12, &ISensorController::getDayNightMode, nullptr, Rule::kError},
    {13, nullptr, "getThreshold", Rule::kError},
    {14, nullptr, "getGainLimit", Rule::kError},
    {15, &ISensorController::getFocusMode, "getFocusMode", Rule::kError},
    {16, nullptr, "getFocusNearLimit", Rule::kError},
    {17, nullptr, "getSensitivity", Rule::kError},
    {18, &ViscaCameraBlock::getTNFMode, "getTNFMode", Rule::kError},
    {19, nullptr, "getWBMode", Rule::kError},
    {20, nullptr, "getShutDownLimit", Rule::kError},
    {56, &ISensorController::getPowerMode, "getPowerMode", Rule::kError},
};

template <class Base>
ViscaCameraBlock<Base>::ViscaCameraBlock(int p_nModuleId, const ViscaBlockProfile& p_profile)
    : ViscaModule<Base>(p_nModuleId, p_profile.module), m_profile(p_profile)
{
}

template <class Base>
ViscaCameraBlock<Base>::~ViscaCameraBlock() noexcept(false)
{
    this->stopControllerThreads();
}

template <class Base>
int ViscaCameraBlock<Base>::rowRule(int p_nId, int p_nValue)
{
    return this->applyRow(kSetRows, p_nId, p_nValue);
}

template <class Base>
bool ViscaCameraBlock<Base>::handles(int p_nId) const
{
    return (p_nId != 18 || m_profile.hasTNF) && (p_nId != 20 || m_profile.hasShutDownLimit);
}

// ---- parameter dispatch ----

template <class Base>
int ViscaCameraBlock<Base>::setParameterToSensor(int p_nId, int p_nValue)
{
    int result = this->setCoreParameter(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    const SetRow* row = handles(p_nId) ? this->findRow(kSetRows, p_nId) : nullptr;
    if (row != nullptr) {
        return this->runSet(*this, *row, p_nId == 12 ? m_profile.dayNightSetName : row->name, p_nValue);
    }
    result = setExtraParameter(p_nId, p_nValue);
    return result <= 0 ? result : this->settled();
}

template <class Base>
int ViscaCameraBlock<Base>::getParameterFromSensor(int p_nId, int& p_nValue)
{
    const int result = this->getCoreParameter(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    const GetRow* row = handles(p_nId) ? this->findRow(kGetRows, p_nId) : nullptr;
    if (row != nullptr) {
        const int fixed = row->id <= 20 ? m_profile.fixedValues[row->id] : 0;
        return this->runGet(*this, *row, p_nId == 12 ? m_profile.dayNightGetName : row->name, fixed, p_nValue);
    }
    return getExtraParameter(p_nId, p_nValue) <= 0 ? 0 : this->settled();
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

// ---- parameter operations that read the profile ----

template <class Base>
int ViscaCameraBlock<Base>::setExposalMode(int p_nMode)
{
    static const int kCodes[] = {0x00, 0x0A, 0x0B, 0xA0};
    if (p_nMode < 0 || p_nMode > m_profile.maxExposureMode) {
        return 0;
    }
    if (this->sendValue(0x39, kCodes[p_nMode]) == 0) {
        return 0;
    }
    if (p_nMode == 1) {
        return this->applyKept(shutterRule(), 7);
    }
    if (p_nMode == 2) {
        const SetRow* iris = this->findRow(kSetRows, 5);
        return this->applyKept(iris->rule, 5);
    }
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::setBrightness(int p_nBrightness)
{
    const bool tenths = m_profile.brightness == ViscaBlockProfile::kTenthsPlusTwo;
    const Rule rule = {
        {}, {"p_nBrightness", 0, 100}, {Rule::kLastByte, 0x4E, tenths ? 1 : 14, tenths ? 10 : 100, tenths ? 2 : 0}};
    return this->applyRule(rule, p_nBrightness);
}

template <class Base>
int ViscaCameraBlock<Base>::setSharpness(int p_nSharpness)
{
    const Rule rule = {{}, {"p_Sharpness", 0, 100}, {Rule::kLastByte, 0x42, m_profile.sharpnessFactor, 100}};
    return this->applyRule(rule, p_nSharpness);
}

template <class Base>
int ViscaCameraBlock<Base>::setMirror(int p_nMirror)
{
    return this->setMirrorFrames("p_nMirror", p_nMirror, m_profile.mirrorByGeneration && this->m_nGeneration == 4);
}

template <class Base>
int ViscaCameraBlock<Base>::setShutter(int p_nShutter)
{
    return this->applyRule(shutterRule(), p_nShutter);
}

template <class Base>
ViscaRule ViscaCameraBlock<Base>::shutterRule() const
{
    return {{0, Rule::bits({1})}, {"p_nShutter", 0, m_profile.maxShutter}, {Rule::kNibbles, 0x4A}};
}

template <class Base>
int ViscaCameraBlock<Base>::setThreshold(int p_nThreshold)
{
    if (m_profile.thresholdHeldByInfrared && this->m_nIsInfrared != 0) {
        return 1;
    }
    const Rule rule = {{}, {"p_nThreshold", 0, 28}, {Rule::kNibbles, 0x21}};
    return this->applyRule(rule, p_nThreshold);
}

template <class Base>
int ViscaCameraBlock<Base>::setMaxGain(int p_nMaxGain)
{
    // Upper end of each gain step of the table.
    static const int kSteps[] = {0, 3, 5, 8, 10, 13, 15, 18, 20, 23, 25, 28, 30, 33, 35, 38};
    const int limit = m_profile.gainTable ? 38 : 28;
    if (p_nMaxGain < 0 || p_nMaxGain > limit) {
        return this->outOfRange("p_nMaxGain", p_nMaxGain, Rule::kIsOutOfRange);
    }
    int gain = 0;
    if (m_profile.gainTable) {
        while (kSteps[gain] < p_nMaxGain) {
            ++gain;
        }
    } else {
        gain = p_nMaxGain <= 2 ? p_nMaxGain : (p_nMaxGain + 3) / 2;
    }
    return this->sendValue(0x2C, gain);
}

template <class Base>
int ViscaCameraBlock<Base>::setSensitivity(int p_nValue)
{
    const Rule rule = {{},
                       {"setSensitivity", 1, m_profile.maxSensitivity, Rule::kOutOfRange},
                       {Rule::kValue, 0x58, 1, 1, m_profile.sensitivityMinusOne ? -1 : 0}};
    return this->applyRule(rule, p_nValue);
}

template <class Base>
int ViscaCameraBlock<Base>::setWBMode(int p_nMode)
{
    const unsigned modes = Rule::bits({0, 4}) | (m_profile.whiteBalanceNine ? Rule::bits({9}) : 0u);
    const Rule rule = {{}, {"setWBMode", 1, 0, Rule::kOutOfRange, modes}, {Rule::kValue, 0x35}};
    return this->applyRule(rule, p_nMode);
}

template <class Base>
int ViscaCameraBlock<Base>::setFocusMode(int p_nMode)
{
    switch (p_nMode) {
    case 0:
    case 1:
        return this->sendPair(ViscaExchange::commandFrame({0x38, 0x02}),
                              ViscaExchange::commandFrame({0x57, p_nMode == 0 ? 0x02 : 0x00}));
    case 2:
        return this->sendValue(0x38, 0x03);
    default:
        // No frame for it: refused, so that no value the block never took
        // is kept.
        return 0;
    }
}

template <class Base>
int ViscaCameraBlock<Base>::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

// ---- day and night ----

template <class Base>
int ViscaCameraBlock<Base>::setDayNightMode(int p_nMode)
{
    // The day/night thread acts on the modes 0-4 only.
    if (p_nMode < 0 || p_nMode > 4) {
        return 0;
    }
    this->m_nDayNightMode = p_nMode == 0 ? 4 : p_nMode;
    this->reInitDelayStartTime();
    return 1;
}

template <class Base>
int ViscaCameraBlock<Base>::enterAutoMode()
{
    if (this->m_nIsInfrared != 0) {
        return this->lightBoard(0);
    }
    return this->sendValue(0x51, 0x02);
}

template <class Base>
int ViscaCameraBlock<Base>::turnPictureToNight()
{
    if (this->m_nIsInfrared != 0) {
        return this->lightBoard(1);
    }
    return this->sendPair(ViscaExchange::commandFrame({0x51, 0x03}), ViscaExchange::commandFrame({0x01, 0x02}));
}

template <class Base>
int ViscaCameraBlock<Base>::turnPictureToDay()
{
    if (this->m_nIsInfrared != 0) {
        return this->lightBoard(2);
    }
    return this->sendPair(ViscaExchange::commandFrame({0x51, 0x03}), ViscaExchange::commandFrame({0x01, 0x03}));
}

template <class Base>
int ViscaCameraBlock<Base>::getDNStatusFromSensor(int& p_nState)
{
    int state = 0;
    if (this->inquireDayNight(state, "get dn failed ", m_profile.dayNightOutOfRangeAllBytes) == 0) {
        return 0;
    }
    p_nState = (state == 0x02) == m_profile.dayOnReply02 ? 1 : 0;
    return 1;
}

// ---- start-up ----

template <class Base>
int ViscaCameraBlock<Base>::initController(int, const ModuleConfigure& p_objModule)
{
    std::string device;
    std::string settings;
    if (this->readModuleSettings(p_objModule, device, settings) == 0 || this->openPort(device, settings) == 0) {
        return 0;
    }
    this->clearUartBuffer();
    if (this->sendValue(0x3E, 0x02) == 0) {
        if (m_profile.brightnessOnMustSucceed) {
            return 0;
        }
        this->ErrorPrintf("Brightness on Failed.");
    }
    return 1;
}

#endif
