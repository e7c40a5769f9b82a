#ifndef SENSOR_CORE_SENSORCACHE_H
#define SENSOR_CORE_SENSORCACHE_H

#include <map>
#include <set>
#include <string>

#include "technic/DVMutex.h"

// Lock-protected map from parameter id to value, with one iteration cursor
// and conversion to and from the parameter text. Its lock is always the
// innermost one.
class SensorCache {
public:
    SensorCache();
    ~SensorCache();

    int setSensorValue(int p_nId, int p_nValue);
    int getSensorValue(int p_nId, int& p_nValue);
    int isIdExist(int p_nId);
    int isEqualToCache(int p_nId, int p_nValue);
    void clear();
    int getFirstIdValue(int& p_nId, int& p_nValue);
    int getNextIdValue(int& p_nId, int& p_nValue);
    int setSensorValues(const std::string& p_strText);
    // clear() and setSensorValues() in one step: no reader ever finds the
    // map between the two. The result is setSensorValues'; on failure the
    // map is as a clear leaves it.
    int replaceSensorValues(const std::string& p_strText);
    // In one step, the changes from the text p_strFrom to the text p_strTo,
    // each only where the map still holds the id as p_strFrom has it: a
    // value p_strTo changes or adds is set, an id p_strTo lacks is removed.
    // What another writer changed since p_strFrom was taken stays. 0, and
    // nothing changed, when either text cannot be read.
    int updateSensorValues(const std::string& p_strFrom, const std::string& p_strTo);
    int getAllSensorValues(std::string& p_strText);
    int getSensorValues(const std::set<int>& p_setIds, std::string& p_strText);
    int getSensorValues(const std::string& p_strIdList, std::string& p_strText);

private:
    SensorCache(const SensorCache&) = delete;
    SensorCache& operator=(const SensorCache&) = delete;

    DVMutex m_objMutex;
    std::map<int, int> m_mapValues;
    std::map<int, int>::iterator m_itCursor;
};

#endif
