#include "tests/sensor/support/TestSenseController.h"

#include <iterator>

#include "sensor/core/IdManager.h"

TestSenseController::TestSenseController(int p_nModuleId)
    : ISensorController(p_nModuleId),
      m_nInitResult(1),
      m_nVideoSystemResult(1),
      m_nDNResult(1),
      m_nDNStatus(1),
      m_nGainResult(0),
      m_nGain(0),
      m_nDayResult(1),
      m_nNightResult(1),
      m_nFrameResult(1),
      m_nAutoModeCalls(0)
{
}

TestSenseController::~TestSenseController() noexcept(false)
{
    stopControllerThreads();
}

void TestSenseController::addIds(int p_nType, int p_nFirst, int p_nLast)
{
    m_pIdManager->addParameterId(p_nType, p_nFirst, p_nLast);
}

void TestSenseController::setEquipment(const Equipment& p_objEquipment)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_objEquipment = p_objEquipment;
}

void TestSenseController::setInitResult(int p_nResult)
{
    m_nInitResult = p_nResult;
}

void TestSenseController::setVideoSystemResult(int p_nResult)
{
    m_nVideoSystemResult = p_nResult;
}

void TestSenseController::setSendResult(int p_nId, int p_nResult)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_mapSendResults[p_nId] = p_nResult;
    for (auto refused = m_refusedValues.begin(); refused != m_refusedValues.end();) {
        refused = refused->first == p_nId ? m_refusedValues.erase(refused) : std::next(refused);
    }
}

void TestSenseController::setRefusedValue(int p_nId, int p_nValue)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_refusedValues.insert(std::make_pair(p_nId, p_nValue));
}

void TestSenseController::setModuleValue(int p_nId, int p_nValue)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_mapModuleValues[p_nId] = p_nValue;
}

void TestSenseController::setUpdatedValue(int p_nId, int p_nValue)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_mapUpdatedValues[p_nId] = p_nValue;
}

void TestSenseController::setDNStatus(int p_nResult, int p_nState)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nDNResult = p_nResult;
    m_nDNStatus = p_nState;
}

void TestSenseController::setGain(int p_nResult, int p_nGain)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nGainResult = p_nResult;
    m_nGain = p_nGain;
}

void TestSenseController::setPictureResults(int p_nDay, int p_nNight)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nDayResult = p_nDay;
    m_nNightResult = p_nNight;
}

void TestSenseController::setFrameResult(int p_nResult)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nFrameResult = p_nResult;
}

std::vector<std::pair<int, int> > TestSenseController::sent() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_sent;
}

std::vector<std::string> TestSenseController::frames() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_frames;
}

std::vector<std::string> TestSenseController::events() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_events;
}

void TestSenseController::clearRecords()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_sent.clear();
    m_frames.clear();
    m_events.clear();
    m_nAutoModeCalls = 0;
}

int TestSenseController::autoModeCalls() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nAutoModeCalls;
}

void TestSenseController::note(const std::string& p_strEvent)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_events.push_back(p_strEvent);
}

int TestSenseController::initController(int, const ModuleConfigure&)
{
    Equipment equipment;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        equipment = m_objEquipment;
    }
    m_nIsInfrared = equipment.isInfrared;
    m_bIsNewInfrared = equipment.isNewInfrared;
    m_bIsCameraModule = equipment.cameraModule;
    m_bOwnSerialHandles = equipment.ownSerialHandles;
    for (int i = 0; i < 3; ++i) {
        m_nGPIO[i] = equipment.gpio[i];
        m_nGPIOInfraredLight[i] = equipment.gpioInfraredLight[i];
        m_nGPIODNLevel[i] = equipment.gpioDNLevel[i];
    }
    note("initController");
    return m_nInitResult;
}

int TestSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    const int base = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (base != -1) {
        return base;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_sent.push_back(std::make_pair(p_nId, p_nValue));
    if (m_refusedValues.count(std::make_pair(p_nId, p_nValue)) != 0) {
        return 0;
    }
    const std::map<int, int>::const_iterator it = m_mapSendResults.find(p_nId);
    return it == m_mapSendResults.end() ? 1 : it->second;
}

int TestSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (p_nId >= 500 && p_nId <= 504) {
        return ISensorController::getParameterFromSensor(p_nId, p_nValue);
    }
    std::lock_guard<std::mutex> guard(m_lock);
    const std::map<int, int>::const_iterator it = m_mapModuleValues.find(p_nId);
    if (it == m_mapModuleValues.end()) {
        return 0;
    }
    p_nValue = it->second;
    return 1;
}

int TestSenseController::getMirrorValue(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int TestSenseController::setSensorVideoSystem(int, const VideoResolution&)
{
    note("setSensorVideoSystem");
    return m_nVideoSystemResult;
}

int TestSenseController::setParameterValue(const char* p_pCommand, int p_nLength)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_frames.push_back(std::string(p_pCommand, static_cast<std::size_t>(p_nLength)));
    return m_nFrameResult;
}

int TestSenseController::getDNStatusFromSensor(int& p_nState)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_nDNResult != 0) {
        p_nState = m_nDNStatus;
    }
    return m_nDNResult;
}

int TestSenseController::turnPictureToDay()
{
    note("turnPictureToDay");
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nDayResult;
}

int TestSenseController::turnPictureToNight()
{
    note("turnPictureToNight");
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nNightResult;
}

int TestSenseController::enterAutoMode()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nAutoModeCalls;
    return 1;
}

int TestSenseController::updateHDRMode(int p_nMode)
{
    note("updateHDRMode(" + std::to_string(p_nMode) + ")");
    return 1;
}

int TestSenseController::set2AParam(int p_nValue)
{
    note("set2AParam(" + std::to_string(p_nValue) + ")");
    return 0;
}

int TestSenseController::getCurrentGain(int& p_nGain)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_nGainResult != 0) {
        p_nGain = m_nGain;
    }
    return m_nGainResult;
}

int TestSenseController::UpdateParameters(std::string& p_strText)
{
    std::map<int, int> updated;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        updated = m_mapUpdatedValues;
    }
    for (const std::pair<const int, int>& entry : updated) {
        UpdateParametersIdValue(p_strText, entry.first, entry.second);
    }
    return 1;
}
