#ifndef TECHNIC_SAFEPOINTERNAMEMANAGER_H
#define TECHNIC_SAFEPOINTERNAMEMANAGER_H

#include "technic/PthreadMutex.h"

#include <map>
#include <string>

// Live handled objects per type name. An entry is created at its first count
// and never removed.
class SafePointerNameManager {
public:
    SafePointerNameManager();
    virtual ~SafePointerNameManager();

    SafePointerNameManager(const SafePointerNameManager&) = delete;
    SafePointerNameManager& operator=(const SafePointerNameManager&) = delete;

    // A null or empty name is ignored by both.
    void addName(const char* p_szName);
    void removeName(const char* p_szName);

    // Appends "(NameMapSize=%d)(PointerCount=%d)" and then "(%s,%d)" for every
    // name whose count is greater than p_nThreshold, in byte order. Returns 0.
    int report(std::string& p_strText, int p_nThreshold);

private:
    PthreadMutex m_mutex;
    std::map<std::string, int> m_counts;
};

#endif
