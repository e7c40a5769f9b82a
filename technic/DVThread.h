#ifndef TECHNIC_DVTHREAD_H
#define TECHNIC_DVTHREAD_H

#include "technic/DVMutex.h"

#include <pthread.h>

#include <atomic>
#include <string>

// Base of the system's threads: a named, detached POSIX thread that is
// recorded with ThreadInfoManager while it runs. The owner waits for its end
// with stop(), which cancels the thread once the stop time-out has passed.
// The work is run() of a subclass, which calls notifyStarted() first thing.
class DVThread {
public:
    DVThread();
    // May pass on the failure of a member handle's release (see SafePointer).
    virtual ~DVThread() noexcept(false);

    void setName(const std::string& name);
    const std::string& getName() const;
    // Kernel thread id of the running thread; 0 until it first runs.
    int getThreadId() const;
    void setStopTimeout(int seconds);
    bool IsRunning();

    // 0 when the thread was created, -5 when it is already running,
    // -2 when the system refused to create it.
    int start();
    // Waits for the end of the thread (the subclass has told it to end),
    // cancelling it after the stop time-out; always 0.
    int stop();
    // Cancels the thread when it still runs; always 0.
    int forceKill();

protected:
    virtual int run() = 0;
    // Lets start() return; run() calls it once, first thing.
    void notifyStarted();

private:
    DVThread(const DVThread&) = delete;
    DVThread& operator=(const DVThread&) = delete;

    static void* threadEntry(void* p_pThread);

    pthread_t m_hThread;
    int m_nResult;
    bool m_bRunning;
    std::atomic<int> m_nThreadId;
    DVMutex m_stateMutex;
    DVMutex m_startMutex;
    DVMutex m_runMutex;
    std::string m_strName;
    int m_nPriority;
    std::atomic<int> m_nStopTimeout;
};

#endif
