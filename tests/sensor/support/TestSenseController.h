#ifndef TESTS_SENSOR_SUPPORT_TESTSENSECONTROLLER_H
#define TESTS_SENSOR_SUPPORT_TESTSENSECONTROLLER_H

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sensor/core/ISensorController.h"

// A controller for the core's tests: a scripted module behind the virtual
// operations, every call recorded, and the base members the tests look at
// made public.
class TestSenseController : public ISensorController {
public:
    struct Equipment {
        int isInfrared = 0;
        bool isNewInfrared = false;
        bool cameraModule = false;
        // The module's lines are in handles of the controller's own (as the
        // IT1 family keeps them), not in m_nUartFd.
        bool ownSerialHandles = false;
        int gpio[3] = {1, 10, 1};
        int gpioInfraredLight[3] = {1, 11, 0};
        int gpioDNLevel[3] = {1, 12, 1};
    };

    explicit TestSenseController(int p_nModuleId = 30);
    ~TestSenseController() noexcept(false) override;

    // Registers ids the way a controller's constructor does.
    void addIds(int p_nType, int p_nFirst, int p_nLast);
    void setEquipment(const Equipment& p_objEquipment);
    void setInitResult(int p_nResult);
    void setVideoSystemResult(int p_nResult);
    // setParameterToSensor of an id answers this (1 unless set), whatever
    // its value.
    void setSendResult(int p_nId, int p_nResult);
    // setParameterToSensor of the id answers 0 for this value (a module
    // that refuses that value of it and takes the others).
    void setRefusedValue(int p_nId, int p_nValue);
    // getParameterFromSensor of an id answers 1 with this value; ids
    // without a value fail.
    void setModuleValue(int p_nId, int p_nValue);
    // UpdateParameters changes the id's value in the text it is given.
    void setUpdatedValue(int p_nId, int p_nValue);
    void setDNStatus(int p_nResult, int p_nState);
    void setGain(int p_nResult, int p_nGain);
    void setPictureResults(int p_nDay, int p_nNight);
    void setFrameResult(int p_nResult);

    std::vector<std::pair<int, int> > sent() const;
    std::vector<std::string> frames() const;
    std::vector<std::string> events() const;
    void clearRecords();
    int autoModeCalls() const;

    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int getMirrorValue(int& p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int setParameterValue(const char* p_pCommand, int p_nLength) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int enterAutoMode() override;
    int updateHDRMode(int p_nMode) override;
    int set2AParam(int p_nValue) override;
    int getCurrentGain(int& p_nGain) override;
    int UpdateParameters(std::string& p_strText) override;

    using ISensorController::m_bBaseDNSwitch;
    using ISensorController::m_bInitFinished;
    using ISensorController::m_bIsCameraModule;
    using ISensorController::m_bOwnSerialHandles;
    using ISensorController::m_bResetting;
    using ISensorController::m_nCurrentParamScheme;
    using ISensorController::m_nDNDefault;
    using ISensorController::m_nDNState;
    using ISensorController::m_nDNSwitchDelay;
    using ISensorController::m_nDTNTime;
    using ISensorController::m_nDayNightMode;
    using ISensorController::m_nGPIO;
    using ISensorController::m_nGPIODNLevel;
    using ISensorController::m_nGPIOInfraredLight;
    using ISensorController::m_nDebugMode;
    using ISensorController::m_nHDRMode;
    using ISensorController::m_nISPDelayTime;
    using ISensorController::m_nIsInfrared;
    using ISensorController::m_nLastA0;
    using ISensorController::m_nLastDayNightMode;
    using ISensorController::m_nLastDC;
    using ISensorController::m_nLastEE;
    using ISensorController::m_nLastTM;
    using ISensorController::m_nNTDTime;
    using ISensorController::m_nParamMode;
    using ISensorController::m_nTNFEnable;
    using ISensorController::m_nTNFLevel;
    using ISensorController::m_nTNFMode;
    using ISensorController::m_nUartFd;
    using ISensorController::m_bRealTimeUpdate;
    using ISensorController::m_pParamSchemeList;
    using ISensorController::m_pSensorLastValueCache;
    using ISensorController::m_pSensorUserValueCache;
    using ISensorController::m_pUsrFileOperatorList;

private:
    void note(const std::string& p_strEvent);

    mutable std::mutex m_lock;
    Equipment m_objEquipment;
    int m_nInitResult;
    int m_nVideoSystemResult;
    std::map<int, int> m_mapSendResults;
    std::set<std::pair<int, int> > m_refusedValues;
    std::map<int, int> m_mapModuleValues;
    std::map<int, int> m_mapUpdatedValues;
    int m_nDNResult;
    int m_nDNStatus;
    int m_nGainResult;
    int m_nGain;
    int m_nDayResult;
    int m_nNightResult;
    int m_nFrameResult;
    int m_nAutoModeCalls;
    std::vector<std::pair<int, int> > m_sent;
    std::vector<std::string> m_frames;
    std::vector<std::string> m_events;
};

#endif
