#include "sensor/core/SensorCache.h"

#include <cstdio>

#include "sensor/host/SensorParameterParser.h"

SensorCache::SensorCache() : m_itCursor(m_mapValues.end()) {}

SensorCache::~SensorCache()
{
    m_mapValues.clear();
}

int SensorCache::setSensorValue(int p_nId, int p_nValue)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_mapValues[p_nId] = p_nValue;
    return 1;
}

int SensorCache::getSensorValue(int p_nId, int& p_nValue)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    const std::map<int, int>::const_iterator it = m_mapValues.find(p_nId);
    if (it == m_mapValues.end()) {
        return 0;
    }
    p_nValue = it->second;
    return 1;
}

int SensorCache::isIdExist(int p_nId)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    return m_mapValues.count(p_nId) != 0 ? 1 : 0;
}

int SensorCache::isEqualToCache(int p_nId, int p_nValue)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    const std::map<int, int>::const_iterator it = m_mapValues.find(p_nId);
    return (it != m_mapValues.end() && it->second == p_nValue) ? 1 : 0;
}

void SensorCache::clear()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_mapValues.clear();
    m_itCursor = m_mapValues.end();
}

int SensorCache::getFirstIdValue(int& p_nId, int& p_nValue)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_mapValues.empty()) {
        return 0;
    }
    m_itCursor = m_mapValues.begin();
    p_nId = m_itCursor->first;
    p_nValue = m_itCursor->second;
    return 1;
}

int SensorCache::getNextIdValue(int& p_nId, int& p_nValue)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_itCursor == m_mapValues.end()) {
        return 0;
    }
    ++m_itCursor;
    if (m_itCursor == m_mapValues.end()) {
        return 0;
    }
    p_nId = m_itCursor->first;
    p_nValue = m_itCursor->second;
    return 1;
}

int SensorCache::setSensorValues(const std::string& p_strText)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (SensorParameterParser::parseSensorParameter(p_strText, m_mapValues) == 0) {
        std::printf("parseSensorParameter failed\n");
        return 0;
    }
    return 1;
}

int SensorCache::replaceSensorValues(const std::string& p_strText)
{
    std::map<int, int> values;
    const int parsed = SensorParameterParser::parseSensorParameter(p_strText, values);
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_mapValues.swap(values);
    m_itCursor = m_mapValues.end();
    if (parsed == 0) {
        std::printf("parseSensorParameter failed\n");
        return 0;
    }
    return 1;
}

int SensorCache::updateSensorValues(const std::string& p_strFrom, const std::string& p_strTo)
{
    std::map<int, int> from;
    std::map<int, int> to;
    if (SensorParameterParser::parseSensorParameter(p_strFrom, from) == 0 ||
        SensorParameterParser::parseSensorParameter(p_strTo, to) == 0) {
        std::printf("parseSensorParameter failed\n");
        return 0;
    }
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    for (const std::pair<const int, int>& pair : to) {
        const std::map<int, int>::const_iterator was = from.find(pair.first);
        const std::map<int, int>::iterator now = m_mapValues.find(pair.first);
        if (was == from.end()) {
            if (now == m_mapValues.end()) {
                m_mapValues[pair.first] = pair.second;
            }
        } else if (was->second != pair.second && now != m_mapValues.end() && now->second == was->second) {
            now->second = pair.second;
        }
    }
    for (const std::pair<const int, int>& pair : from) {
        const std::map<int, int>::iterator now = m_mapValues.find(pair.first);
        if (to.count(pair.first) == 0 && now != m_mapValues.end() && now->second == pair.second) {
            if (now == m_itCursor) {
                m_itCursor = m_mapValues.end();
            }
            m_mapValues.erase(now);
        }
    }
    return 1;
}

int SensorCache::getAllSensorValues(std::string& p_strText)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    p_strText = SensorParameterParser::createSensorParameterString(m_mapValues);
    return 1;
}

int SensorCache::getSensorValues(const std::set<int>& p_setIds, std::string& p_strText)
{
    if (p_setIds.empty()) {
        p_strText.clear();
        return 1;
    }
    std::map<int, int> values;
    for (std::set<int>::const_iterator it = p_setIds.begin(); it != p_setIds.end(); ++it) {
        int value = 0;
        if (getSensorValue(*it, value) == 0) {
            return 0;
        }
        values[*it] = value;
    }
    p_strText = SensorParameterParser::createSensorParameterString(values);
    return 1;
}

int SensorCache::getSensorValues(const std::string& p_strIdList, std::string& p_strText)
{
    std::set<int> ids;
    if (SensorParameterParser::parseParameterIdList(p_strIdList, ids) == 0) {
        std::printf("________SensorParameterParser::parseParameterIdList(%s) failed\n", p_strIdList.c_str());
        return 0;
    }
    return getSensorValues(ids, p_strText);
}
