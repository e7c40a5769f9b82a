#include "technic/GThread.h"

#include "technic/DVDeviceTime.h"
#include "technic/DVLogger.h"
#include "technic/DVNew.h"
#include "technic/DrovelTime.h"
#include "technic/FirmwarePath.h"
#include "technic/GThreadFIFOComm.h"
#include "technic/GlobalEnv.h"
#include "technic/ProcessFlags.h"
#include "technic/SystemCommand.h"
#include "technic/TypeConverter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

char GThread::m_ThreadFifoName[128] = {0};

namespace {

const char* const kThreadExceptionLog = "/mnt/mtd/log/ThreadException.log";
const char* const kHeartBeatErrorLog = "/mnt/mtd/log/ThreadHeartBeatError.log";
const unsigned int kLogSizeLimit = 5120;
const unsigned int kLogBackups = 1;
const int kDefaultStopTimeout = 210;

std::atomic<int> g_nHeartBeatInterval(60);

std::string numberText(int p_nValue)
{
    std::string text;
    TypeConverter::toString(p_nValue, text);
    return text;
}

// Thread-safe text of an error number.
std::string errorText(int p_nErrno)
{
    char buffer[128] = {0};
    return std::string(strerror_r(p_nErrno, buffer, sizeof(buffer)));
}

long wholeSeconds()
{
    return DVDeviceTime::getCurrentTime().m_sec;
}

void writeThreadException(const std::string& p_strMessage)
{
    DVLogger::writeOnce(firmwarePath(kThreadExceptionLog).c_str(), "ThreadException", p_strMessage.c_str(),
                        kLogSizeLimit, kLogBackups);
}

void writeHeartBeatError(const std::string& p_strMessage)
{
    DVLogger::writeOnce(firmwarePath(kHeartBeatErrorLog).c_str(), "heartbeatError", p_strMessage.c_str(),
                        kLogSizeLimit, kLogBackups);
}

// "thread(<name>,<id>)", the start of every message about a thread.
std::string threadLabel(const GThreadInfo& p_info, int p_nThreadId)
{
    return "thread(" + p_info.getName() + "," + numberText(p_nThreadId) + ")";
}

// A step that threw stops the whole system, after a one-second pause.
void waitAndStopSystem(const char* p_szReason)
{
    DrovelTime::wait(DrovelTime(1, 0));
    setSystemRunningFlag(false, p_szReason);
}

}  // namespace

GThread::GThread(function<int> p_work, const std::string& p_strName, function<int> p_setup,
                 function<int> p_teardown)
    : m_setup(p_setup),
      m_teardown(p_teardown),
      m_work(p_work),
      m_info(DVNEW GThreadInfo()),
      m_bNeedTeardown(false)
{
    m_info->setName(p_strName);
    setStopTimeout(kDefaultStopTimeout);
    setName(p_strName);
    if (m_ThreadFifoName[0] == '\0') {
        setThreadFifoName("/tmp/threadchannel");
    }
}

GThread::~GThread()
{
    if (isRunning()) {
        const std::string message = "force stop " + threadLabel(*m_info, m_info->getThreadId());
        if (GlobalEnv::getInstance()->getPrintFlag()) {
            printf("%s\n", message.c_str());
        }
        writeThreadException(message);
    }
    stop();
}

int GThread::emptyFun()
{
    return 0;
}

void GThread::setThreadFifoName(const char* p_ThreadFifoName)
{
    // Checked in every build (also with NDEBUG): a name that does not fit is
    // a programming error and stops the process like a failed assertion.
    if (!(p_ThreadFifoName != nullptr && strlen(p_ThreadFifoName) < sizeof(m_ThreadFifoName))) {
        fprintf(stderr, "%s: %s:%d: %s: Assertion `%s' failed.\n", program_invocation_short_name, __FILE__,
                __LINE__, __PRETTY_FUNCTION__,
                "__null != p_ThreadFifoName && strlen(p_ThreadFifoName) < sizeof(m_ThreadFifoName)");
        abort();
    }
    strcpy(m_ThreadFifoName, p_ThreadFifoName);
}

void GThread::setHeartBeatInterval(int p_nSeconds)
{
    g_nHeartBeatInterval = p_nSeconds;
}

void GThread::setStopTimeout(int p_nSeconds)
{
    m_info->setTimeout(p_nSeconds);
    DVThread::setStopTimeout(p_nSeconds);
}

bool GThread::isRunning()
{
    return IsRunning();
}

bool GThread::start()
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    if (IsRunning()) {
        return true;
    }
    m_bNeedTeardown = true;

    int result = 0;
    try {
        result = m_setup();
    } catch (const std::exception& e) {
        writeThreadException(threadLabel(*m_info, ::getThreadId()) + " setup exception,massage[" + e.what() + "]");
        waitAndStopSystem("GThread setup exception.");
        return false;
    }
    if (result != 0) {
        writeThreadException(threadLabel(*m_info, ::getThreadId()) + " setup failed. result= " + numberText(result));
        return false;
    }

    m_info->setState(GThreadInfo::STATE_RUNNING);
    if (DVThread::start() < 0) {
        m_info->setState(GThreadInfo::STATE_STOPPED);
        return false;
    }
    return true;
}

bool GThread::stop()
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    m_info->setState(GThreadInfo::STATE_STOPPED);
    DVThread::stop();
    if (!m_bNeedTeardown) {
        return true;
    }
    m_bNeedTeardown = false;

    int result = 0;
    try {
        result = m_teardown();
    } catch (const std::exception& e) {
        writeThreadException(threadLabel(*m_info, m_info->getThreadId()) +
                             " teardown exception,massage[" + e.what() + "]");
        waitAndStopSystem("GThread teardown exception.");
        return false;
    }
    if (result != 0) {
        writeThreadException(threadLabel(*m_info, m_info->getThreadId()) + " teardown failed,result=" +
                             numberText(result));
        return false;
    }
    return true;
}

int GThread::run()
{
    notifyStarted();
    m_info->setThreadId(getThreadId());
    sendHeartBeat(m_info);

    long last = wholeSeconds();
    try {
        while (m_info->getState() == GThreadInfo::STATE_RUNNING && getSystemRunningFlag()) {
            if (m_work() != 0) {
                break;
            }
            const long now = wholeSeconds();
            if (now - last > g_nHeartBeatInterval) {
                sendHeartBeat(m_info);
                last = now;
            }
        }
    } catch (const std::exception& e) {
        writeThreadException(threadLabel(*m_info, m_info->getThreadId()) +
                             " running exception,message[" + e.what() + "]");
        waitAndStopSystem("GThread running exception.");
    }

    m_info->setState(GThreadInfo::STATE_STOPPED);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (sendHeartBeat(m_info) == 0) {
            break;
        }
    }
    return 0;
}

int GThread::sendHeartBeat(const SafePointer<GThreadInfo>& p_info)
{
    const std::string earlierError = errorText(errno);

    GThreadFIFOComm comm(firmwarePath(m_ThreadFifoName), FIFOChannel::MODE_WRITE);
    if (!comm.open()) {
        const std::string openError = errorText(errno);
        writeHeartBeatError(threadLabel(*p_info, p_info->getThreadId()) +
                            " open ThreadCommunication failed! errno=" + openError + ", strerror1=" + earlierError);
        return -202;
    }

    const int result = comm.send(p_info);
    if (result != 0) {
        const std::string sendError = errorText(errno);
        const int waiting = comm.getDataSize();
        writeHeartBeatError(threadLabel(*p_info, p_info->getThreadId()) + " send heartbeat(" +
                            numberText(p_info->getState()) + ") failed.sendResult = " + numberText(result) +
                            ",FIFO DataSize = " + numberText(waiting) + ", errno=" + sendError +
                            ", strerror1=" + earlierError);
    }
    return result;
}
