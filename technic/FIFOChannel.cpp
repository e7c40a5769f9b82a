#include "technic/FIFOChannel.h"

#include "technic/DrovelTime.h"
#include "technic/GlobalEnv.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Writes with SIGPIPE held back in the calling thread, so that a pipe whose
// reader went away only fails the write (EPIPE) instead of ending the
// process. A SIGPIPE raised by this write is taken back before the thread's
// signal mask is restored; one that was already pending stays pending.
ssize_t writeWithoutSigpipe(int p_nFd, const char* p_pData, size_t p_nLength)
{
    sigset_t pipeSet;
    sigset_t oldMask;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldMask);

    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;

    ssize_t written = ::write(p_nFd, p_pData, p_nLength);
    const int writeErrno = errno;

    if (written < 0 && writeErrno == EPIPE && !wasPending) {
        const struct timespec noWait = {0, 0};
        while (sigtimedwait(&pipeSet, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    errno = writeErrno;
    return written;
}

}  // namespace

FIFOChannel::FIFOChannel()
    : m_nFd(-1), m_nMode(MODE_READ)
{
}

FIFOChannel::~FIFOChannel()
{
    close();
}

bool FIFOChannel::open(const std::string& p_strPath, int p_nMode)
{
    m_strPath = p_strPath;
    m_nMode = p_nMode;

    int flags = 0;
    if (p_nMode == MODE_READ) {
        flags = O_RDONLY;
    } else if (p_nMode == MODE_WRITE) {
        flags = O_WRONLY;
    } else {
        return false;
    }

    // Never follow a link planted at the pipe's path, and accept nothing but
    // a FIFO there.
    int fd = ::open(p_strPath.c_str(), flags | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return false;
    }
    m_nFd = fd;
    return true;
}

int FIFOChannel::send(const char* p_pData, int p_nLength, unsigned int p_nRetries)
{
    if (p_nLength <= 0) {
        return 0;
    }
    int sent = 0;
    unsigned int failures = 0;
    for (;;) {
        ssize_t written = writeWithoutSigpipe(m_nFd, p_pData + sent, static_cast<size_t>(p_nLength - sent));
        if (written > 0) {
            sent += static_cast<int>(written);
            if (sent >= p_nLength) {
                return sent;
            }
            continue;
        }
        if (failures >= 2 * p_nRetries) {
            const int lastErrno = errno;
            if (GlobalEnv::getInstance()->getPrintFlag()) {
                printf("send data error, expected sendLength=%d,but actual sendLength = %d,errno = %d,m_Handle=%d\n",
                       p_nLength, static_cast<int>(written), lastErrno, m_nFd);
            }
            return sent;
        }
        ++failures;
        DrovelTime::wait(DrovelTime(0, 500000));
    }
}

void FIFOChannel::close()
{
    if (m_nFd >= 0) {
        ::close(m_nFd);
        m_nFd = -1;
    }
}

int FIFOChannel::getDataSize() const
{
    int waiting = 0;
    if (::ioctl(m_nFd, FIONREAD, &waiting) != 0) {
        return -1;
    }
    return waiting;
}
