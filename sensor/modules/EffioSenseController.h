#ifndef SENSOR_MODULES_EFFIOSENSECONTROLLER_H
#define SENSOR_MODULES_EFFIOSENSECONTROLLER_H

#include <atomic>
#include <mutex>

#include "sensor/modules/SummedFrameController.h"

namespace EFFIO_TOOL {
void printArray(const char* p_pBytes, int p_nLength);
void printIntArray(const int* p_pValues, int p_nLength);
}  // namespace EFFIO_TOOL

// Controller of the Effio DSP modules (module ids 10 and 13): a register bank
// addressed by category and byte number, read and written over summed frames;
// every parameter is a bit field of one byte or of a little-endian word.
class EffioSenseController : public SummedFrameController {
public:
    // One register field: category, first byte number, one or two bytes, and
    // the bits of the byte or word it occupies.
    struct Field {
        int category;
        int byteNumber;
        int byteCount;
        int width;
        int position;
        int count;
    };

    // The rules of an accessor over its field: a read gives field * readMul /
    // readDiv and fails beyond readMax (-1: none), logging readText when
    // there is one; a set refuses values outside 0..setMax (-1: none),
    // logging setText when there is one, and writes value * writeMul /
    // writeDiv into the field or, wholeByte, over its whole byte unread.
    struct FieldRule {
        const Field* field;
        int readMul;
        int readDiv;
        int readMax;
        const char* readText;
        int setMax;
        const char* setText;
        int writeMul;
        int writeDiv;
        bool wholeByte;
    };

    EffioSenseController();
    ~EffioSenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;
    int updateHDRMode(int p_nMode) override;

    // Register link.
    int getParameters(char* p_pRequest, int p_nRequestLen, char* p_pOut, int p_nOutLen);
    int setParameters(char* p_pRequest, int p_nRequestLen);
    // The end of a failed exchange: the drain, then what comes late dropped
    // (dropLate); 0.
    int failedExchange();
    static int assembleData(int p_nHigh, int p_nLow);
    static void splitData(int p_nValue, int& p_nHigh, int& p_nLow);
    static int getAppointedBit(int p_nValue, int p_nWidth, int p_nPos, int p_nCount);
    static int modifyAppointedBits(int p_nValue, int p_nWidth, int p_nBits, int p_nPos, int p_nCount);

    // Field access: a read of the field, and a masked read-modify-write that
    // refuses a value wider than the field.
    int readField(const Field& p_field, int& p_nValue);
    int writeField(const Field& p_field, int p_nValue);
    int writeWholeByte(int p_nCategory, int p_nByteNumber, int p_nValue);
    int readRule(const FieldRule& p_rule, int& p_nValue);
    int writeRule(const FieldRule& p_rule, int p_nValue);

    int getBrightness(int& p_nValue);
    int setBrightness(int p_nValue);
    int getSharpness(int& p_nValue);
    int setSharpness(int p_nValue);
    int getMirror(int& p_nValue);
    int setMirror(int p_nValue);
    int getExposal(int& p_nValue);
    int setExposal(int p_nValue);
    int getWB(int& p_nValue);
    int setWB(int p_nValue);
    int getRGain(int& p_nValue);
    int setRGain(int p_nValue);
    int getBGain(int& p_nValue);
    int setBGain(int p_nValue);
    int getExposalMode(int& p_nValue);
    int setExposalMode(int p_nValue);
    int getShutterSpeed(int& p_nValue);
    int setShutterSpeed(int p_nValue);
    int getNR2_FILMODE(int& p_nValue);
    int setNR2_FILMODE(int p_nValue);
    int getBackLight(int& p_nValue);
    int setBackLight(int p_nValue);
    int getBackLightLevel(int& p_nValue);
    int setBackLightLevel(int p_nValue);
    int getATR(int& p_nValue);
    int setATR(int p_nValue);
    int getAGCMode(int& p_nValue);
    int setAGCMode(int p_nValue);
    int getMaxAGC(int& p_nValue);
    int setMaxAGC(int p_nValue);
    int getAEHighValue(int& p_nValue);
    int getDayToNightTransition(int& p_nValue);
    int setDayToNightTransition(int p_nValue);
    int getNightToDayTransition(int& p_nValue);
    int setNightToDayTransition(int p_nValue);

protected:
    // Runs in a field's write with the register read and its new bits not
    // yet sent (nothing here).
    virtual void fieldRead(const Field& p_field);

    // A field's write reads its register, changes the field's bits and
    // sends it back in one step under m_fieldMutex, so that a write of
    // another field of the same bytes never falls between. It is taken just
    // outside the link's lock and nothing but that lock is taken under it.
    std::mutex m_fieldMutex;
    std::atomic<int> m_nMirror;
    // Set by the host, read by the day/night thread.
    std::atomic<int> m_nDayToNightTransition;
    std::atomic<int> m_nNightToDayTransition;

private:
    int checkStatus(const unsigned char* p_pReply);

    static const SummedFrameRow<EffioSenseController> kRows[];
};

#endif
