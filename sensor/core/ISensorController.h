#ifndef SENSOR_CORE_ISENSORCONTROLLER_H
#define SENSOR_CORE_ISENSORCONTROLLER_H

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sensor/core/PairTurns.h"
#include "sensor/core/PartlyAppliedScheme.h"
#include "sensor/core/UnfinishedStartSteps.h"
#include "sensor/host/IGPIO.h"
#include "sensor/host/IUARTController.h"
#include "sensor/host/ModuleConfigure.h"
#include "records/VideoResolution.h"
#include "technic/DVMutex.h"
#include "technic/DVSystemTime.h"
#include "technic/GThread.h"
#include "technic/SafePointer.h"

class XmlConfigureTool;

class EE;
class IdManager;
class ISPParam;
class ParamScheme;
class SensorCache;
class SensorConfigFile;
class SensorLog;

#define SENSOR_PRINTF_FORMAT(a, b) __attribute__((format(printf, a, b)))

// Base of every camera-module controller. It holds the state all controllers
// share (module id, UART and GPIO handles, parameter caches and files,
// schemes, day/night state, ISP state, logs, the "DayNightChangeThread"),
// brings the module up in init and tears everything down in its destructor.
//
// The controller thread calls virtual operations: the destructor of every
// most-derived controller calls stopControllerThreads() first, so that no
// pass runs while a derived part is being destroyed.
class ISensorController {
public:
    enum SensorStatus { NotInit = 1, InitSuccess = 2 };

    explicit ISensorController(int p_nModuleId);

    // The 61 virtual operations, in their fixed order (the destructor counts
    // twice: complete-object and deleting).
    virtual ~ISensorController() noexcept(false);
    virtual int updateSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution);
    virtual int resetParameters();
    virtual int resetToLastParameters();
    virtual int flush();
    virtual int getMirrorValue(int& p_nValue) = 0;
    virtual int set2AParam(int p_nValue);
    virtual int getCameraVerInf(std::string& p_strVersion);
    virtual int restoreAeMode();
    virtual int setRunAutoIris();
    virtual int IrisUp();
    virtual int IrisDown();
    virtual int FocusFar(int p_nSpeed);
    virtual int FocusNear(int p_nSpeed);
    virtual int ZoomIn(int p_nSpeed);
    virtual int ZoomOut(int p_nSpeed);
    virtual int getZoomValue(int& p_nZoom, int& p_nFocus);
    virtual int setZoomValue(int p_nZoom);
    virtual int setFocusValue(int p_nFocus);
    virtual int getFocusValue(int& p_nFocus);
    virtual int setFocusMode(int p_nMode);
    virtual int getFocusMode(int& p_nMode);
    virtual int StopZoomContrl();
    virtual int StopFocusContrl();
    virtual int StopIris();
    virtual int setZoomAndFocusValue(int p_nZoom, int p_nFocus);
    virtual int getDayNightState(int& p_nState);
    virtual int getCameraFocusMode(int& p_nMode);
    virtual int setNearLight(int p_nLevel);
    virtual int getNearLight(int& p_nLevel);
    virtual int setMiddleLight(int p_nLevel);
    virtual int getMiddleLight(int& p_nLevel);
    virtual int setFarLight(int p_nLevel);
    virtual int getFarLight(int& p_nLevel);
    virtual int getStillImageValue(int& p_nValue);
    virtual int enterAutoMode();
    virtual int setPowerMode(int p_nMode);
    virtual int getPowerMode(int& p_nMode);
    virtual int getParameterFromSensor(int p_nId, int& p_nValue);
    virtual int setParameterToSensor(int p_nId, int p_nValue);
    virtual int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) = 0;
    virtual int NotifySensorInitComplate();
    virtual int UpdateParameters(std::string& p_strText);
    virtual int getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength);
    virtual int setParameterValue(const char* p_pCommand, int p_nLength);
    virtual int setDayNightMode(int p_nMode);
    virtual int getDayNightMode(int& p_nMode);
    virtual int getDNStatusFromSensor(int& p_nState);
    virtual int getDNStatusFromLDR(int& p_nState);
    virtual int turnPictureToDay();
    virtual int turnPictureToNight();
    virtual int turnToAutoDayNightMode();
    virtual int turnToManualDayNightMode();
    virtual int SwitchInfraredIrCutToDay();
    virtual int SwitchInfraredIrCutToNight();
    virtual int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) = 0;
    virtual int initFactorySetting();
    virtual int getCurrentGain(int& p_nGain);
    virtual void doDependOnThread();
    virtual int updateHDRMode(int p_nMode);

    // Life cycle.
    int init(int p_nVideoSystem, const ModuleConfigure& p_objModule, const VideoResolution& p_objResolution);
    void setOperator(const SafePointer<IUARTController>& p_pUART, const SafePointer<IGPIO>& p_pGPIO);
    int getSensorType() const;
    int getSensorStatus() const;
    // Stops the controller thread; harmless when it never ran or was stopped.
    void stopControllerThreads();

    // Parameter access.
    int setParameter(int p_nId, int p_nValue);
    // 0 when every pair was applied; otherwise the negated id of the first
    // pair refused (the pairs after it are not tried), and kRefusedIdZero
    // when that pair is one of id 0.
    int setParameters(const std::string& p_strText);
    // Result of setParameters for a refused pair of id 0. Its negation is the
    // id of the first version number, whose pairs setParameter always takes,
    // so no other refusal gives it.
    static const int kRefusedIdZero = -10000;
    // A value kept unsent while another id's value holds it back, which a
    // set of that id sends when its gate opens: while the governing id goes
    // from a value outside p_nOpen to one in it (bit v: value v), the
    // dependent's cached value is sent again through setParameterToSensor,
    // the governing id answering its new value meanwhile. It goes after the
    // governing id's own frames (a module still in the old mode would drop
    // it), and only at the set that opens the gate.
    struct KeptGate {
        int governingId;
        int dependentId;
        unsigned open;
        // Whether a value outside 0 to 31 opens the gate.
        bool openOutside = false;
    };
    static constexpr unsigned openAt(std::initializer_list<int> p_values)
    {
        unsigned mask = 0;
        for (int value : p_values) {
            mask |= 1u << value;
        }
        return mask;
    }
    static bool opens(const KeptGate& p_gate, int p_nValue)
    {
        if (p_nValue < 0 || p_nValue >= 32) {
            return p_gate.openOutside;
        }
        return ((p_gate.open >> p_nValue) & 1u) != 0;
    }
    int getParameter(int p_nId, int& p_nValue);
    int getParameters(const std::string& p_strIdText, std::string& p_strText);
    int getAllParameters(std::string& p_strText);
    int getAllParametersFromSensor(std::string& p_strText);
    int UpdateParametersIdValue(std::string& p_strText, int p_nId, int p_nValue);

    // Parameter schemes.
    int createSensorXML();
    int getValueFromParamSchemeNode(const std::string& p_strName, std::string& p_strValue);
    int setValueToParamSchemeNode(const std::string& p_strName, const std::string& p_strValue);
    int getParamSchemeModeFromFile(int& p_nMode);
    int getParamSchemeFromFile(int& p_nIndex);
    int setParamSchemeModeToFile(int p_nMode);
    int setParamSchemeToFile(int p_nIndex);
    int setParamMode(int p_nMode);
    int getParamMode(int& p_nMode);
    int getParamScheme(int& p_nIndex);
    int setParamScheme(int p_nIndex);
    int switchScheme(int p_nIndex);
    int paramSchemeSwitchBody();
    int getParamSchemeNum(int& p_nCount);
    int getEnableParam(int& p_nValue);
    int getParamStartTime_H(int& p_nValue);
    int getParamStartTime_M(int& p_nValue);
    int getParamEndTime_H(int& p_nValue);
    int getParamEndTime_M(int& p_nValue);

    // Parameter files.
    void setSensorConfigVersion(int p_nVersion);
    void setSensorConfigVersion2(int p_nVersion);
    int checkSensorConfigVersion();
    int initConfigFile();
    int createSensorFile_Factory();
    int isSensorSchemeFilesExist();
    int copySchemeFilesFromFactory();
    int initSensorFilesHandler();
    int resetSchemeFiles();
    int loadSchemeParamToMemory();
    int readCurrentParam(int& p_nScheme, std::string& p_strText);
    int readParamByScheme(int p_nScheme, std::string& p_strText);

    // Day/night and IR-cut switching.
    int DNChangeThreadBody();
    int DNSwitchHandle();
    int DNSwitchJudge(int& p_nWanted);
    int getCurrentDNStatus(int& p_nState);
    int isTimeToSwitch(int p_nWanted);
    int DNSwitchByTime(int& p_nWanted);
    int enterDayMode();
    int enterNightMode();
    int reInitDelayStartTime();
    int getCurrentTime(double& p_dSeconds);
    int setDNSwitchDelay(int p_nSeconds);
    int getDNSwitchDelay(int& p_nSeconds);
    int setDTNTime_H(int p_nHour);
    int setDTNTime_M(int p_nMinute);
    int setNTDTime_H(int p_nHour);
    int setNTDTime_M(int p_nMinute);
    int getDTNTime_H(int& p_nHour);
    int getDTNTime_M(int& p_nMinute);
    int getNTDTime_H(int& p_nHour);
    int getNTDTime_M(int& p_nMinute);

    // Real-time ISP and driver image settings.
    int ISPParamThreadInit();
    int ISPParamBody();
    int setISPParam(const std::string& p_strSection, int p_nSelector);
    int setEEParam(const std::string& p_strSection, int p_nSelector);
    int setDCParam(const std::string& p_strSection, int p_nSelector);
    int set3DNRParam(const std::string& p_strSection, int p_nSelector);
    int getTNFMode(int& p_nMode);
    int setTNFMode(int p_nMode);
    int getTNF(int& p_nLevel);
    int setTNF(int p_nLevel);

    // A set that gives another id a new value on the module (two ids that
    // write one register or one module state): both caches take it, and a
    // host's set that does it counts as a change of that id as well, so that
    // flush saves it beside the set's own (after a scheme switch that
    // stopped partway too) and a start applying both leaves what the set
    // left.
    void followValue(int p_nId, int p_nValue);

    // Log and debug output. Formats are printf formats (never data); a text
    // longer than the buffer is cut.
    void InitPrintf(const char* p_szFormat, ...) SENSOR_PRINTF_FORMAT(2, 3);
    void ErrorPrintf(const char* p_szFormat, ...) SENSOR_PRINTF_FORMAT(2, 3);
    void Debug_Printf(const char* p_szFormat, ...) SENSOR_PRINTF_FORMAT(2, 3);
    void recodeArray(const char* p_pData, int p_nLength);
    void printDebugMessage();

    // Serial exchange utilities.
    void computeSum(char* p_pFrame, int p_nLength);
    int checkUARTRecv(const char* p_pPattern, int p_nPatternLength, const char* p_pReceived, int p_nReceivedLength);
    void clearUartBuffer();
    int stopPTZ();

    // Device paths of the parameter files.
    static const char* const kSensorXmlPath;
    static const char* const kSensorAbilityPath;
    static const char* const kFactoryFilePath;
    static const char* const kEspecialFilePath;
    static const char* const kSchemeFilePrefix;
    static const char* const kOldParamFilePath;
    static const char* const kErrorLogPath;
    static const char* const kInitLogPath;
    static const char* const kDebugSwitchPath;
    static const char* const kDumpSwitchPath;
    // Most schemes sensorAbility.xml may name (one day's windows).
    static const int kMaxSchemes = 24;
    // Bounds of one clearUartBuffer drain.
    static const int kMaxDrainBlocks = 64;
    static const int kMaxDrainMilliseconds = 2000;

protected:
    int m_nModuleId;
    int m_nUartFd;
    DVMutex m_objUartMutex;
    // The mutex that every frame on m_nUartFd goes out under, stopPTZ's too:
    // m_objUartMutex unless the controller's exchanges hold one of their own.
    DVMutex* m_pUartFrameMutex;
    bool m_bIsCameraModule;
    // True for a family that keeps its serial lines in handles of its own
    // and never opens m_nUartFd: the PTZ stop does not apply to it.
    bool m_bOwnSerialHandles;
    int m_SensorStatus;
    int m_nConfigVersion;
    int m_nConfigVersion2;
    IdManager* m_pIdManager;
    SensorCache* m_pSensorUserValueCache;
    SensorCache* m_pSensorLastValueCache;
    SafePointer<IUARTController> m_pUARTController;
    SafePointer<IGPIO> m_pGPIO;
    std::atomic<int> m_nDayNightMode;
    int m_nLastDayNightMode;
    std::atomic<int> m_nDNSwitchDelay;
    std::atomic<double> m_dDelayStartTime;
    int m_nLastWantedDNStatus;
    char* m_pRecvBuf;
    bool m_bBaseDNSwitch;
    std::atomic<bool> m_bInitFinished;
    int m_nIsInfrared;
    bool m_bIsNewInfrared;
    std::atomic<int> m_nDNState;
    int m_nDNDefault;
    int m_nTNFEnable;
    std::atomic<int> m_nTNFMode;
    std::atomic<int> m_nTNFLevel;
    int m_nGPIO[3];
    int m_nGPIOInfraredLight[3];
    int m_nGPIODNLevel[3];
    int m_nDayNightValue;
    int m_nInfrared;
    SafePointer<SensorLog> m_pErrorLog;
    SafePointer<SensorLog> m_pInitLog;
    // Set by a host set (setHDRMode), read by the day/night thread.
    std::atomic<int> m_nHDRMode;
    int m_nDebugMode;
    std::vector<SensorConfigFile*> m_pUsrFileOperatorList;
    std::vector<ParamScheme*> m_pParamSchemeList;
    SensorConfigFile* m_pFactoryFileOperator;
    SensorConfigFile* m_pEspecialFileOperator;
    GThread* m_DNChangeThread;
    // Held by every run of pairs whose end flush may save (a scheme switch,
    // from naming the new scheme to noting what its pairs left; a reset,
    // from its first copy to the end of its switch; a whole set), by the
    // read-out of every value and by flush, which so waits for them. Taken
    // before m_objDNMutex, the UART mutexes, the sensor.xml lock, the
    // scheme lists, the files and the caches; none of them is held when it
    // is taken, and it is not taken again inside (flush runs after the
    // read-out and the reset let it go).
    DVMutex m_objParamMutex;
    // The lock of every pair the controller sends: held by applyParameter
    // for one pair, from the look at the cache to the cache's new value, for
    // host sets and for each pair of a switch, a reset or a whole set alike,
    // and by a pass of a controller thread that reads a value a host set
    // writes and then sends it (the day/night pass, the ISP table's pass, a
    // module thread such as Hitach's camera mode, ITN's day/night passes):
    // the thread holds no other lock when it takes it, a set that holds it
    // stops that thread only where the pass asks for it through lockUnless
    // with the stop as its give-up (ITN's day/night mode 0), and the pass
    // counts as one pair.
    // A set of one id may read or write another id's state (its cached
    // value, a member flag, one register or frame carrying both, a thread
    // both start or stop): with every pair under one lock, no set of one id
    // runs between the read and the send of a set of another, and the
    // module, the caches and the files keep the same values. The line sends
    // one frame at a time anyway, so the sets lose no throughput to it.
    // A host set waits for one pair at most: a switch, a reset or a whole
    // set lets go of it between its pairs, so a host set still goes between
    // (and during) a switch's pairs, and counts as made after it. Taken
    // after m_objParamMutex and before every lock of the module controllers
    // (the day/night and trigger-pass locks, the copies' and gain locks,
    // the UART mutexes) and the caches; no pair takes it again, and nothing
    // that holds one of those later locks sets a parameter. It is handed on
    // in turn: a switch that asks for it again for its next pair comes after
    // the host sets already waiting.
    PairTurns m_objPairLock;
    // Called by a switch, a reset or a whole set after each of its pairs,
    // with m_objParamMutex held and the pair lock let go (a hook for tests;
    // does nothing).
    virtual void pairApplied(int p_nId);
    // Called by the automatic step between its choice of scheme p_nIndex
    // and the switch to it, with no lock held (a hook for tests; does
    // nothing).
    virtual void automaticSchemeChosen(int p_nIndex);
    // Called by a start before each try (p_nTry 0, then 1) of its read of
    // the module's values for the factory file (a hook for tests; does
    // nothing).
    virtual void factoryValuesReading(int p_nTry);
    // Whether the family's setter of p_nId takes p_nValue: a value read
    // from the module that it would refuse (a reply that belongs to another
    // exchange) is never stored as a factory value. The base takes every
    // value.
    virtual bool takesValue(int p_nId, int p_nValue);
    // While a stored file is applied (a start, a reset, a scheme switch):
    // the file's value of p_nId in p_nValue, and true; otherwise false, with
    // p_nValue left as it is. A rule between two ids checks against the
    // file's other value first, so that a pair the host saved is never
    // refused for the one the file has not sent yet.
    bool appliedFileValue(int p_nId, int& p_nValue);
    // After a switch that stopped partway: the value of p_nId that the
    // scheme's file keeps and a flush writes in place of the cache's (an id
    // neither applied nor set since), and true; otherwise false, with
    // p_nValue left as it is. A rule between two ids holds against it as
    // well as against the value in force, so that no flush saves a pair
    // that no switch could apply.
    bool keptFileValue(int p_nId, int& p_nValue);
    // The family's kept gates (none in the base).
    virtual const std::vector<KeptGate>& keptGates() const;
    // The steps of a parameter reset after which it calls resetStep, with
    // m_objParamMutex held: each copy written beside its scheme file, each
    // copy put in place, the scheme list made from the copies (a hook for
    // tests; does nothing).
    enum class ResetStep { Copied, Placed, Loaded };
    virtual void resetStep(ResetStep p_eStep);
    // Called by a write of sensor.xml between its read and its write, with
    // the sensor.xml lock held (a hook for tests; does nothing).
    virtual void sensorXmlRead(const std::string& p_strName);
    // Called by the day and night entries between their read of the HDR
    // mode and its send (a hook for tests; does nothing).
    virtual void hdrModeRead(int p_nMode);
    // Called by setTNFMode(2) between the send of the level and the store
    // of the mode (a hook for tests; does nothing).
    virtual void tnfLevelSent();
    ISPParam* m_pISPParam;
    std::atomic<int> m_nLastA0;
    std::atomic<int> m_nLastTM;
    int m_nLastDC;
    int m_nLastEE;
    EE* m_pEE;
    bool m_bRealTimeUpdate;
    int m_nISPDelayTime;
    std::atomic<int> m_nDTNTime;
    std::atomic<int> m_nNTDTime;
    DVSystemTime m_objCurrentTime;
    DVMutex m_objDNMutex;
    std::atomic<bool> m_bResetting;
    std::atomic<int> m_nCurrentParamScheme;
    std::atomic<int> m_nParamMode;
    // Guards the two scheme lists while they are rebuilt and read.
    DVMutex m_objSchemeListMutex;
    // Held by every write of sensor.xml, from its read to its save, so that
    // no write loses the item another wrote meanwhile. Taken after
    // m_objParamMutex; nothing else is taken under it.
    DVMutex m_objSensorXmlMutex;
    // Keeps each sequence of noise-filter driver calls whole.
    DVMutex m_objTNFMutex;
    // False after a scheme switch that applied only part of its file: the
    // cached values then belong to no scheme and flush keeps them out of the
    // scheme files, until the scheme is applied whole or the host sets a
    // parameter (from then on flush writes the pairs m_objPartlyApplied
    // names and keeps the rest of the scheme's file).
    std::atomic<bool> m_bSchemeApplied;

    // The three GPIO triples: m_nGPIO, m_nGPIOInfraredLight, m_nGPIODNLevel.
    enum GPIOLine { kFilterLine = 0, kLampLine = 1, kLightSensorLine = 2 };
    // True when the triple names a line: group and pin not negative, day
    // level 0 or 1 (the night level is 1 minus it). Any other triple counts
    // as unset: no GPIO call is made for it, and the first time it is met a
    // line naming its module detail key goes to the error log.
    bool isGPIOLineSet(GPIOLine p_eLine);
    // The same for a triple that a controller keeps of its own, read from
    // the detail key of p_eLine.
    bool isGPIOLineSet(GPIOLine p_eLine, const int* p_pLine);

private:
    // The unset triples already named in the error log, one bit each.
    std::atomic<unsigned int> m_nUnsetLinesNamed;
    // True while m_bResetting stays on only because a scheme switch applied
    // part of its file (no reset had it on when that switch began).
    std::atomic<bool> m_bResettingHeld;
    // The pairs of a partly applied scheme that flush takes from the cache.
    PartlyAppliedScheme m_objPartlyApplied;
    // Under m_objParamMutex: true while the file of the scheme in force (the
    // factory file for scheme -1) lacks what the last flush that wrote it
    // could not save. setParamScheme does not switch away from it then, so
    // the cache keeps the change for the next flush; a switch, whose scheme's
    // file holds what it applies, clears it.
    bool m_bSchemeFileUnsaved;
    // Under m_objParamMutex: the same for the factory file, from which a
    // parameter reset makes every scheme file.
    bool m_bFactoryFileUnsaved;
    // The scheme index this run last wrote to sensor.xml (-2: none yet). A
    // host's choice of the scheme in force is only a flush while it is that
    // scheme's; otherwise the index is written again.
    std::atomic<int> m_nRecordedScheme;

    ISensorController(const ISensorController&) = delete;
    ISensorController& operator=(const ISensorController&) = delete;

    // Applies a parameter text; false with the first failing id (and the
    // number of pairs applied before it) when a pair was refused; for a
    // stored file (p_bWholeFile) a line names the pairs from that one on,
    // which the module did not take. The ids applied go to
    // p_pApplied, those whose value was not held already to p_pChanged. The
    // caller holds m_objParamMutex.
    bool applyParameters(const std::string& p_strText, int& p_nFailedId, int& p_nApplied,
                         std::set<int>* p_pApplied = nullptr, std::set<int>* p_pChanged = nullptr,
                         bool p_bWholeFile = false);
    // One pair to the module and the caches, as applyParameters and the
    // host's setParameter send it.
    // The other ids the pair gave a new value (followValue) go to
    // p_pFollowed.
    int applyParameter(int p_nId, int p_nValue, std::set<int>* p_pFollowed = nullptr);
    // The kept values whose gates the set of p_nId from p_nOld to p_nValue
    // opens, sent again; one that is refused is skipped with a line.
    // A kept value whose send fails is not in force: the caches take the
    // value the module answers for it (counted as a change of the set).
    void sendOpenedKeptValues(int p_nId, bool p_bHadOld, int p_nOld, int p_nValue);
    // The pair applyParameter is sending, and the thread sending it: while
    // its set runs, that thread's getParameter answers the new value, so
    // that the set's own gates read the value it sets.
    std::atomic<std::thread::id> m_objPairThread{std::thread::id()};
    int m_nPairId = 0;
    int m_nPairValue = 0;
    // The ids followValue gave a value while the pair is sent (by that
    // thread, with the pair lock held).
    std::set<int> m_setFollowed;
    // The ids whose last send failed (with the pair lock held): the module
    // may have taken the frame whose answer never came, so what it holds of
    // them is not known, and their next set goes to the module whatever the
    // cache holds.
    std::set<int> m_setUnsureIds;
    // The host has set the module after a partial scheme switch: flush
    // saves again (the host's changes, and of the rest what the scheme's
    // file holds); the automatic switch resumes.
    void keepHostValues();
    // p_strText with the keep-default-value pairs p_objFile holds, all in
    // id order: flush writes no such id, so a scheme file keeps its own.
    // False, and the text untouched, when the file cannot be read (one that
    // is not there holds none).
    bool withKeptDefaultPairs(SensorConfigFile& p_objFile, std::string& p_strText);
    // The values flush writes while a scheme is applied in part: the cached
    // ones of the settled ids, the rest as p_mapFile holds it.
    std::map<int, int> partlyAppliedValues(const std::set<int>& p_setIds, const std::set<int>& p_setSettled,
                                           const std::map<int, int>& p_mapFile);
    // switchScheme; with p_bKeepUnsaved it changes nothing and answers 0
    // while the scheme in force has a change that its file lacks. Given
    // p_pResets (the count of m_nResets when the scheme was chosen), it
    // changes nothing when a reset began since: the choice was made from
    // the files before the reset.
    int switchSchemeFrom(int p_nIndex, bool p_bKeepUnsaved, const unsigned* p_pResets = nullptr);
    // Resets begun (under m_objParamMutex), after m_bResetting was set.
    std::atomic<unsigned> m_nResets{0};
    // Writes the index of the scheme applied to sensor.xml; 1 when written.
    int recordScheme(int p_nIndex);
    // The pairs p_strText of scheme p_nIndex (read from its file or, in a
    // reset, the copy just written) applied, and what they leave noted; 1
    // when every pair was applied. The caller holds m_objParamMutex.
    int applyScheme(int p_nIndex, const std::string& p_strText);
    // A reset's copies of the factory file: the text of each scheme file,
    // the new files beside them (written and synced, not yet in place), what
    // each scheme file held before (and whether it was there), and whether
    // the folder was synced once they were put in place; each scheme file
    // that was there is also linked under a second name beside it (kept),
    // so that it goes back by a rename, which needs no new data block.
    struct SchemeCopies {
        std::vector<std::string> texts;
        std::vector<std::string> staged;
        std::vector<std::string> before;
        std::vector<bool> there;
        std::vector<std::string> kept;
        bool synced = false;
    };
    // Every copy written and synced beside its scheme file, or none (the
    // factory file not read whole, a scheme file not read, a copy not
    // written): 1 when all are.
    int writeSchemeCopies(SchemeCopies& p_objCopies);
    // The copies renamed over their scheme files, then the folder synced;
    // when one rename fails, the files already renamed are put back and the
    // rest discarded: 0.
    int putSchemeCopiesInPlace(SchemeCopies& p_objCopies);
    // The first p_nPlaced scheme files put in place go back to what they
    // held before (removed where none was).
    void putSchemeFilesBack(const SchemeCopies& p_objCopies, std::size_t p_nPlaced);
    void discardSchemeCopies(SchemeCopies& p_objCopies);
    // The second names of the scheme files that were there, removed.
    void discardKeptSchemeFiles(SchemeCopies& p_objCopies);
    // The text of a scheme file made from the factory pairs with the enable
    // flag p_nEnable (no version pairs).
    static std::string schemeCopyText(const std::map<int, int>& p_mapFactory, int p_nEnable);
    // A scheme record of the window and enable flag of a scheme file's pairs
    // (an id that is not there counts as 0).
    static ParamScheme* schemeOfText(const std::string& p_strText);
    static ParamScheme* schemeOfPairs(const std::map<int, int>& p_mapValues);
    // A version change of p_eKind that could not remove every file (or
    // read the factory file's numbers): the factory file, when still there,
    // keeps its own numbers p_nStored and p_nStored2 in every save until a
    // save finishes the change, so that no save stamps the other version's
    // file with this one; the module's values at the start are kept for the
    // factory file the change makes.
    void leaveVersionChange(UnfinishedStartSteps::VersionChange p_eKind, int p_nStored, int p_nStored2);
    // The removals of a version change, the scheme files (p_nSchemes of
    // them) first and the factory file last, each removed and synced; the
    // whole sequence is made a second time when one fails: true once all
    // are gone.
    bool removeVersionFiles(int p_nSchemes);
    // The factory file's version numbers, read a second time when the first
    // read fails.
    int readStoredVersions(int& p_nStored, int& p_nStored2);
    // What the start left undone, finished before a save writes (under
    // m_objParamMutex, the scheme lists not held): true when nothing is left
    // that the next start would do over the save.
    bool finishStartSteps();
    // The text of scheme p_nIndex as this run reads it: the file's, or the
    // merge of the old single file while its take is left undone. The caller
    // holds m_objSchemeListMutex.
    int readSchemeText(std::size_t p_nIndex, std::string& p_strText);
    // The old single file, once scheme 0 holds its pairs, kept aside or
    // removed: true when it is out of the way.
    bool putOldParamFileAside();
    // What the start left undone in the stored files.
    UnfinishedStartSteps m_objUnfinishedSteps;
    int schemeCount(int& p_nCount);
    std::string schemeFilePath(int p_nIndex) const;
    // The start's scheme files: each one that is not there (a failed lookup
    // is no absence), or that is there and holds no pair (it is kept aside
    // first), is made from the factory file; the others are left as they
    // are; then the file objects are built.
    int makeMissingSchemeFiles();
    // The factory file's pairs as a scheme file takes them: read whole,
    // without its version pairs. False when it cannot be read whole or holds
    // no pair.
    bool readFactoryPairs(std::map<int, int>& p_mapValues);
    // The same for the factory file this version makes from what the start
    // read from the module (a version change or the factory file left to
    // the saves): false when the start read nothing.
    bool readKeptFactoryPairs(std::map<int, int>& p_mapValues);
    // The pairs of a factory file's text without its version pairs: false
    // when it does not parse or holds no other pair.
    static bool factoryPairsOfText(const std::string& p_strText, std::map<int, int>& p_mapValues);
    // The values a factory file's ids take in scheme 0 from the old single
    // file: the old value of each id it holds.
    static void mergeOldValues(const std::map<int, int>& p_mapOld, std::map<int, int>& p_mapValues);
    // The module's values as the factory file takes them, read by the start
    // before it applies any stored value (a failed read made once more):
    // false when they could not be read.
    bool readFactoryValuesFromModule(std::string& p_strText);
    // Scheme file p_nIndex written whole from the factory pairs, with the
    // enable flag p_nEnable, through the atomic writer: true once it is on
    // the disk.
    bool writeSchemeFileFromFactory(int p_nIndex, const std::map<int, int>& p_mapFactory, int p_nEnable);
    // A scheme file that is there and read whole but holds no pair (empty,
    // or nothing that parses) is kept aside under a free name: 1 when it is
    // out of the way, so that it is made again like a missing one; 0 when
    // it holds pairs or cannot be read (kept); -1 when it holds none but
    // could not be put aside (twice).
    int keepAsideSchemeFileWithoutPairs(int p_nIndex);
    // The old single parameter file, read whole, becomes scheme file 0 with
    // the factory file's ids; one that holds no pair is kept aside under its
    // own name and scheme file 0 stays as it is. False when it is still to
    // be taken, with scheme 0's merged text in p_strMerged when it was made.
    bool takeOldParamFile(std::string& p_strMerged);
    // Opens sensor.xml in the XmlConfigureTool mode p_nMode: 1 opened; 0 not read (a read error);
    // -1 read whole but it does not load; -2 not there.
    int openSensorXml(XmlConfigureTool& p_objTool, int p_nMode);
    // A sensor.xml that does not load is kept aside and made anew from the
    // scheme index and mode in memory; 1 when the new file was written.
    int remakeSensorXML();
    // A sensor.xml that is there is made anew when it does not load, or
    // made when it has gone meanwhile; 1 when it loads or was written.
    int checkSensorXML();
    // sensor.xml written whole from the index and mode given. The caller
    // holds m_objSensorXmlMutex.
    int writeSensorXML(int p_nIndex, int p_nMode);
    int lampFrame(const char* p_szName, int p_nItem, int p_nValue, unsigned int p_nLimit);
    int timeOfDay();
    void driveTNFOff();
    void logLine(SafePointer<SensorLog>& p_pLog, const char* p_szType, const char* p_szText);
};

#endif
