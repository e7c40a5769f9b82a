#include "technic/ThreadInfoManager.h"

ThreadInfoManager::ThreadInfoManager()
{
}

ThreadInfoManager::~ThreadInfoManager()
{
}

void ThreadInfoManager::addThread(int p_nThreadId, const std::string& p_strName, pthread_t p_hThread)
{
    DVMutexGuard guard(m_lock, __FILE_NAME__, __LINE__);
    m_mapNames.insert(std::make_pair(p_nThreadId, p_strName));
    m_mapHandles.insert(std::make_pair(p_nThreadId, p_hThread));
}

void ThreadInfoManager::removeThread(int p_nThreadId)
{
    DVMutexGuard guard(m_lock, __FILE_NAME__, __LINE__);
    m_mapNames.erase(p_nThreadId);
    m_mapHandles.erase(p_nThreadId);
}

bool ThreadInfoManager::findThread(int p_nThreadId, std::string& p_strName)
{
    DVMutexGuard guard(m_lock, __FILE_NAME__, __LINE__);
    std::map<int, std::string>::const_iterator found = m_mapNames.find(p_nThreadId);
    if (found == m_mapNames.end()) {
        return false;
    }
    p_strName = found->second;
    return true;
}
