#include "platform/ThreadMonitor.h"

#include "technic/FirmwarePath.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

const std::size_t kLengthSize = 4;
const std::size_t kHeaderSize = 20;

uint32_t bigEndian32(const std::string& p_strBytes, std::size_t p_nOffset)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(p_strBytes[p_nOffset + i]);
    }
    return value;
}

uint32_t hostOrder32(const std::string& p_strBytes, std::size_t p_nOffset)
{
    uint32_t value = 0;
    std::memcpy(&value, p_strBytes.data() + p_nOffset, sizeof(value));
    return value;
}

void makeParents(const std::string& p_strPath)
{
    for (std::string::size_type pos = p_strPath.find('/', 1); pos != std::string::npos;
         pos = p_strPath.find('/', pos + 1)) {
        ::mkdir(p_strPath.substr(0, pos).c_str(), 0755);
    }
}

}  // namespace

ThreadMonitor::ThreadMonitor()
    : ThreadMonitor(firmwarePath("/tmp/threadchannel"))
{
}

ThreadMonitor::ThreadMonitor(const std::string& p_strFifoPath)
    : m_strPath(p_strFifoPath)
{
}

ThreadMonitor::~ThreadMonitor()
{
    closeEnds();
    if (m_bCreated) {
        ::unlink(m_strPath.c_str());
    }
}

bool ThreadMonitor::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nReadFd >= 0) {
        return true;
    }
    makeParents(m_strPath);
    if (::mkfifo(m_strPath.c_str(), 0600) == 0) {
        m_bCreated = true;
    } else if (errno != EEXIST) {
        return false;
    }
    m_nReadFd = ::open(m_strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_nReadFd < 0) {
        return false;
    }
    m_nWriteFd = ::open(m_strPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return m_nWriteFd >= 0;
}

void ThreadMonitor::stopReading()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    closeEnds();
}

void ThreadMonitor::closeEnds()
{
    if (m_nWriteFd >= 0) {
        ::close(m_nWriteFd);
        m_nWriteFd = -1;
    }
    if (m_nReadFd >= 0) {
        ::close(m_nReadFd);
        m_nReadFd = -1;
    }
}

bool ThreadMonitor::decodeOne(HeartBeatMessage& p_message)
{
    if (m_strPending.size() < kLengthSize) {
        return false;
    }
    const uint32_t length = hostOrder32(m_strPending, 0);
    if (m_strPending.size() < kLengthSize + length) {
        return false;
    }
    HeartBeatMessage message;
    message.raw = m_strPending.substr(0, kLengthSize + length);
    m_strPending.erase(0, kLengthSize + length);
    message.length = length;
    if (length >= kHeaderSize) {
        const std::string& bytes = message.raw;
        message.threadId = static_cast<int32_t>(bigEndian32(bytes, 4));
        message.state = static_cast<int32_t>(hostOrder32(bytes, 8));
        message.timeout = static_cast<int32_t>(bigEndian32(bytes, 12));
        message.reserved = static_cast<int64_t>((static_cast<uint64_t>(bigEndian32(bytes, 16)) << 32) |
                                                bigEndian32(bytes, 20));
        message.name = bytes.substr(kLengthSize + kHeaderSize);
    }
    p_message = message;
    return true;
}

bool ThreadMonitor::next(HeartBeatMessage& p_message, int p_nTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_nTimeoutMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (;;) {
        if (decodeOne(p_message)) {
            return true;
        }
        if (m_nReadFd < 0) {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        struct pollfd ready = {m_nReadFd, POLLIN, 0};
        if (::poll(&ready, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0) > 0) {
            char chunk[4096];
            const ssize_t got = ::read(m_nReadFd, chunk, sizeof(chunk));
            if (got > 0) {
                m_strPending.append(chunk, static_cast<std::size_t>(got));
                continue;
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
    }
}

std::vector<HeartBeatMessage> ThreadMonitor::collect(std::size_t p_nCount, int p_nTimeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_nTimeoutMs);
    std::vector<HeartBeatMessage> messages;
    while (messages.size() < p_nCount) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        HeartBeatMessage message;
        if (!next(message, static_cast<int>(left.count() > 0 ? left.count() : 0))) {
            break;
        }
        messages.push_back(message);
    }
    return messages;
}

std::size_t ThreadMonitor::partialBytes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strPending.size();
}
