#include "technic/DVThread.h"

#include "technic/DrovelTime.h"
#include "technic/ProcessFlags.h"
#include "technic/SystemLogger.h"
#include "technic/ThreadInfoManager.h"

#include <sched.h>
#include <sys/prctl.h>

#include <cstdint>
#include <cstdio>

DVThread::DVThread()
    : m_hThread(0),
      m_nResult(0),
      m_bRunning(false),
      m_nThreadId(0),
      m_nPriority(49),
      m_nStopTimeout(20)
{
}

DVThread::~DVThread() noexcept(false)
{
    stop();
}

void DVThread::setName(const std::string& name)
{
    m_strName = name;
}

const std::string& DVThread::getName() const
{
    return m_strName;
}

int DVThread::getThreadId() const
{
    return m_nThreadId;
}

void DVThread::setStopTimeout(int seconds)
{
    m_nStopTimeout = seconds;
}

bool DVThread::IsRunning()
{
    DVMutexGuard guard(m_stateMutex, __FILE_NAME__, __LINE__);
    return m_bRunning;
}

int DVThread::start()
{
    m_stateMutex.Lock(__FILE_NAME__, __LINE__);
    if (m_bRunning) {
        m_stateMutex.Unlock(__FILE_NAME__, __LINE__);
        return -5;
    }
    m_bRunning = true;
    m_stateMutex.Unlock(__FILE_NAME__, __LINE__);

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    if (m_nPriority > 49) {
        struct sched_param param;
        param.sched_priority = sched_get_priority_min(SCHED_RR);
        pthread_attr_setschedpolicy(&attr, SCHED_RR);
        pthread_attr_setschedparam(&attr, &param);
    }

    m_startMutex.Lock(__FILE_NAME__, __LINE__);
    const int created = pthread_create(&m_hThread, &attr, &DVThread::threadEntry, this);
    pthread_attr_destroy(&attr);

    if (created != 0) {
        m_stateMutex.Lock(__FILE_NAME__, __LINE__);
        m_hThread = 0;
        m_bRunning = false;
        m_stateMutex.Unlock(__FILE_NAME__, __LINE__);
        m_startMutex.Unlock(__FILE_NAME__, __LINE__);
        return -2;
    }
    m_startMutex.Unlock(__FILE_NAME__, __LINE__);

    // The new thread holds runMutex until its run() has begun.
    m_runMutex.Lock(__FILE_NAME__, __LINE__);
    m_runMutex.Unlock(__FILE_NAME__, __LINE__);
    return 0;
}

void DVThread::notifyStarted()
{
    m_runMutex.Unlock(__FILE_NAME__, __LINE__);
}

void* DVThread::threadEntry(void* p_pThread)
{
    DVThread* self = static_cast<DVThread*>(p_pThread);

    self->m_runMutex.Lock(__FILE_NAME__, __LINE__);
    self->m_stateMutex.Lock(__FILE_NAME__, __LINE__);
    self->m_bRunning = true;
    self->m_stateMutex.Unlock(__FILE_NAME__, __LINE__);

    // Wait until the creating thread has stored the handle.
    self->m_startMutex.Lock(__FILE_NAME__, __LINE__);
    const pthread_t handle = self->m_hThread;
    self->m_startMutex.Unlock(__FILE_NAME__, __LINE__);

    const int threadId = ::getThreadId();
    self->m_nThreadId = threadId;
    prctl(PR_SET_NAME, self->m_strName.c_str(), 0, 0, 0);
    Singlton<ThreadInfoManager>::getInstance()->addThread(threadId, self->m_strName, handle);

    const int result = self->run();

    Singlton<ThreadInfoManager>::getInstance()->removeThread(threadId);
    self->m_stateMutex.Lock(__FILE_NAME__, __LINE__);
    self->m_hThread = 0;
    self->m_nResult = result;
    self->m_bRunning = false;
    self->m_stateMutex.Unlock(__FILE_NAME__, __LINE__);
    return nullptr;
}

int DVThread::stop()
{
    int polls = 0;
    while (IsRunning()) {
        if (!getSystemRunningFlag()) {
            // The process is shutting down: give the thread one second.
            DrovelTime::wait(DrovelTime(1, 0));
            break;
        }
        if (polls >= m_nStopTimeout * 10) {
            break;
        }
        DrovelTime::wait(DrovelTime(0, 100000));
        ++polls;
    }

    if (IsRunning()) {
        SystemLogger::writeLog("KilledThread", m_strName.c_str(), __FILE_NAME__, __LINE__);
        forceKill();
        return 0;
    }

    DVMutexGuard guard(m_stateMutex, __FILE_NAME__, __LINE__);
    if (m_hThread != 0) {
        m_hThread = 0;
        m_bRunning = false;
    }
    return 0;
}

int DVThread::forceKill()
{
    // The thread clears its handle under stateMutex before it ends, so a
    // handle seen here under the same lock belongs to a thread that still
    // exists: a thread that already ended is never cancelled.
    DVMutexGuard guard(m_stateMutex, __FILE_NAME__, __LINE__);
    if (m_hThread == 0) {
        return 0;
    }
    printf("!!!!!!!!!!!!kill thread(%s,%lu,%d)\n", m_strName.c_str(),
           static_cast<unsigned long>(static_cast<uintptr_t>(m_hThread)), m_nThreadId.load());
    pthread_cancel(m_hThread);
    m_hThread = 0;
    m_bRunning = false;
    return 0;
}
