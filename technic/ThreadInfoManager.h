#ifndef TECHNIC_THREADINFOMANAGER_H
#define TECHNIC_THREADINFOMANAGER_H

#include "technic/DVMutex.h"
#include "technic/Singlton.h"

#include <pthread.h>

#include <map>
#include <string>

// Process-wide record of the running threads: kernel thread id to name and
// to POSIX handle. Reached through Singlton<ThreadInfoManager>::getInstance().
class ThreadInfoManager : public Singlton<ThreadInfoManager> {
public:
    ThreadInfoManager();
    ~ThreadInfoManager() override;

    // Records a thread; an id already recorded keeps its earlier entries.
    void addThread(int p_nThreadId, const std::string& p_strName, pthread_t p_hThread);
    // Forgets a thread; an unknown id changes nothing.
    void removeThread(int p_nThreadId);
    // True and the name when the id is recorded.
    bool findThread(int p_nThreadId, std::string& p_strName);

private:
    std::map<int, std::string> m_mapNames;
    std::map<int, pthread_t> m_mapHandles;
    DVMutex m_lock;
};

#endif
