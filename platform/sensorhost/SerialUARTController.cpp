#include "platform/sensorhost/SerialUARTController.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

const int kDefaultWaitUnitMs = 100;

struct BaudRow {
    int rate;
    speed_t speed;
};

const BaudRow kBaudRates[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},
    {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

bool speedOf(int p_nRate, speed_t& p_speed)
{
    for (const BaudRow& row : kBaudRates) {
        if (row.rate == p_nRate) {
            p_speed = row.speed;
            return true;
        }
    }
    return false;
}

bool dataBitsOf(int p_nBits, tcflag_t& p_flag)
{
    switch (p_nBits) {
    case 5: p_flag = CS5; return true;
    case 6: p_flag = CS6; return true;
    case 7: p_flag = CS7; return true;
    case 8: p_flag = CS8; return true;
    default: return false;
    }
}

}  // namespace

SerialUARTController::SerialUARTController() : m_nWaitUnitMs(kDefaultWaitUnitMs) {}

SerialUARTController::~SerialUARTController() {}

bool SerialUARTController::isDeviceNameAllowed(const char* p_szDevice)
{
    return p_szDevice != nullptr && std::strncmp(p_szDevice, "/dev/", 5) == 0 && p_szDevice[5] != '\0' &&
           std::strstr(p_szDevice, "..") == nullptr;
}

int SerialUARTController::openPort(const char* p_szDevice)
{
    if (!isDeviceNameAllowed(p_szDevice)) {
        return -1;
    }
    const int fd = ::open(p_szDevice, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (::isatty(fd) == 0) {
        ::close(fd);
        return -1;
    }
    struct termios settings;
    if (::tcgetattr(fd, &settings) != 0) {
        ::close(fd);
        return -1;
    }
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int SerialUARTController::closePort(int p_nHandle)
{
    return p_nHandle >= 0 ? ::close(p_nHandle) : -1;
}

int SerialUARTController::setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity,
                                            int p_nStopBits)
{
    speed_t speed;
    tcflag_t bits;
    if (p_nHandle < 0 || !speedOf(p_nBaudRate, speed) || !dataBitsOf(p_nDataBits, bits) || p_nParity < 0 ||
        p_nParity > 2 || (p_nStopBits != 1 && p_nStopBits != 2)) {
        return 0;
    }
    struct termios settings;
    if (::tcgetattr(p_nHandle, &settings) != 0) {
        return 0;
    }
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    settings.c_cflag |= bits;
    if (p_nParity != 0) {
        settings.c_cflag |= PARENB;
        if (p_nParity == 1) {
            settings.c_cflag |= PARODD;
        }
    }
    if (p_nStopBits == 2) {
        settings.c_cflag |= CSTOPB;
    }
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, speed) != 0 || ::cfsetospeed(&settings, speed) != 0) {
        return 0;
    }
    return ::tcsetattr(p_nHandle, TCSANOW, &settings) == 0 ? 1 : 0;
}

int SerialUARTController::writePort(int p_nHandle, const char* p_pData, int p_nLength)
{
    if (p_nHandle < 0 || p_pData == nullptr || p_nLength < 0) {
        return -1;
    }
    int written = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nWaitUnitMs.load() * 10);
    while (written < p_nLength) {
        const ssize_t n = ::write(p_nHandle, p_pData + written, static_cast<size_t>(p_nLength - written));
        if (n > 0) {
            written += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        struct pollfd entry = {p_nHandle, POLLOUT, 0};
        ::poll(&entry, 1, 10);
    }
    return written;
}

int SerialUARTController::readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait)
{
    if (p_nHandle < 0 || p_pBuffer == nullptr || p_nLength <= 0) {
        return -1;
    }
    const int waitMs = p_nWait > 0 ? p_nWait * m_nWaitUnitMs.load() : 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int got = 0;
    for (;;) {
        const ssize_t n = ::read(p_nHandle, p_pBuffer + got, static_cast<size_t>(p_nLength - got));
        if (n > 0) {
            got += static_cast<int>(n);
            if (got == p_nLength) {
                return got;
            }
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) {
            return got > 0 ? got : -1;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return got;
        }
        struct pollfd entry = {p_nHandle, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0 && (entry.revents & POLLIN) == 0 && (entry.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
            return got;  // the other side is gone: nothing more will come
        }
    }
}

void SerialUARTController::setWaitUnitMs(int p_nMilliseconds)
{
    m_nWaitUnitMs = p_nMilliseconds > 0 ? p_nMilliseconds : 1;
}

int SerialUARTController::waitUnitMs() const
{
    return m_nWaitUnitMs;
}
