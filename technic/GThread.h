#ifndef TECHNIC_GTHREAD_H
#define TECHNIC_GTHREAD_H

#include "technic/DVMutex.h"
#include "technic/DVThread.h"
#include "technic/GThreadInfo.h"
#include "technic/SafePointer.h"
#include "technic/function.h"

#include <string>

// The managed thread: set-up and tear-down run in the caller's thread
// (start() and stop()), the work runs over and over in the new thread until
// the thread is stopped, the work reports an error or the system stops.
// While it runs, the thread sends heartbeat records to the thread monitor's
// pipe at its start, after every heartbeat interval and at its end.
class GThread : public DVThread {
public:
    GThread(function<int> p_work, const std::string& p_strName, function<int> p_setup,
            function<int> p_teardown);
    ~GThread() override;

    // True when the thread runs (also when it already ran), false when the
    // set-up or the thread creation failed.
    bool start();
    // True when no tear-down was due or it succeeded.
    bool stop();
    bool isRunning();

    // Sets the heartbeat record's timeout and the stop time-out (seconds).
    void setStopTimeout(int p_nSeconds);

    // 0 when the record was delivered, otherwise the failure code
    // (-202: the pipe could not be opened).
    int sendHeartBeat(const SafePointer<GThreadInfo>& p_info);

    // The callable for an empty set-up or tear-down.
    static int emptyFun();
    // Path of the heartbeat pipe of every GThread of the process.
    static void setThreadFifoName(const char* p_ThreadFifoName);
    // Seconds between two heartbeats of a running thread (60 by default).
    static void setHeartBeatInterval(int p_nSeconds);

protected:
    int run() override;

private:
    static char m_ThreadFifoName[128];

    DVMutex m_mutex;
    function<int> m_setup;
    function<int> m_teardown;
    function<int> m_work;
    SafePointer<GThreadInfo> m_info;
    bool m_bNeedTeardown;
};

#endif
