#include "technic/SafePointerNameManager.h"

#include "technic/PthreadMutexGuard.h"

#include <cstdio>
#include <vector>

SafePointerNameManager::SafePointerNameManager()
{
}

SafePointerNameManager::~SafePointerNameManager()
{
}

void SafePointerNameManager::addName(const char* p_szName)
{
    if (p_szName == nullptr || p_szName[0] == '\0') {
        return;
    }
    PthreadMutexGuard guard(m_mutex);
    ++m_counts[p_szName];
}

void SafePointerNameManager::removeName(const char* p_szName)
{
    if (p_szName == nullptr || p_szName[0] == '\0') {
        return;
    }
    PthreadMutexGuard guard(m_mutex);
    std::map<std::string, int>::iterator it = m_counts.find(p_szName);
    if (it != m_counts.end()) {
        --it->second;
    }
}

int SafePointerNameManager::report(std::string& p_strText, int p_nThreshold)
{
    PthreadMutexGuard guard(m_mutex);
    int total = 0;
    std::vector<std::map<std::string, int>::const_iterator> many;
    for (std::map<std::string, int>::const_iterator it = m_counts.begin(); it != m_counts.end(); ++it) {
        total += it->second;
        if (it->second > p_nThreshold) {
            many.push_back(it);
        }
    }
    char text[64];
    std::snprintf(text, sizeof(text), "(NameMapSize=%d)(PointerCount=%d)", static_cast<int>(m_counts.size()), total);
    p_strText += text;
    for (std::size_t i = 0; i < many.size(); ++i) {
        std::snprintf(text, sizeof(text), ",%d)", many[i]->second);
        p_strText += "(";
        p_strText += many[i]->first;
        p_strText += text;
    }
    return 0;
}
