/*
 * Plays the far end of a serial line on the master of a pseudo-terminal pair. One background
 * thread records what comes in, answers scripted requests and writes the chatter, while the test's
 * threads add rules, send bytes and wait for input. m_lock guards the rules, the chatter text and
 * the received bytes; m_chatterLock is held across a chatter write. The loop takes m_chatterLock
 * before m_lock, so code that needs both must keep that order. If the pair cannot be opened, no
 * thread starts and the slave name stays empty.
 */
#include "tests/sensor/support/PtyPeer.h"

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPeer::PtyPeer() : m_nMaster(-1), m_nSlave(-1), m_bStop(false), m_bChatter(false), m_nChatterSent(0)
{
    char name[256] = {0};
    // A line as a serial port comes up: raw, 9600 baud, the receiver on;
    // no flag left to whatever the stack held.
    struct termios raw = {};
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&raw, B9600);
    if (::openpty(&m_nMaster, &m_nSlave, name, &raw, nullptr) != 0) {
        m_nMaster = -1;
        m_nSlave = -1;
        return;
    }
    // Programs the tests start (a sensorhost of another camera) do not
    // take the line with them.
    ::fcntl(m_nMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_nSlave, F_SETFD, FD_CLOEXEC);
    m_strSlaveName = name;
    ::fcntl(m_nMaster, F_SETFL, ::fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
    // Started last: the loop uses the master at once and relies on it being non-blocking, so that
    // a full line cannot hold it in a write and keep it from seeing m_bStop.
    m_thread = std::thread(&PtyPeer::run, this);
}

PtyPeer::~PtyPeer()
{
    // The flag ends both the loop and a send that waits for room. The join must come before the
    // closes, as the thread still uses the master descriptor.
    m_bStop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // The slave stays open until here, so the line never hangs up under the
    // code that uses it.
    if (m_nSlave >= 0) {
        ::close(m_nSlave);
    }
    if (m_nMaster >= 0) {
        ::close(m_nMaster);
    }
}

bool PtyPeer::isOpen() const
{
    return m_nMaster >= 0;
}

const std::string& PtyPeer::slaveName() const
{
    return m_strSlaveName;
}

void PtyPeer::addReply(const std::string& p_strRequest, const std::string& p_strReply)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_replies.push_back(std::make_pair(p_strRequest, p_strReply));
}

void PtyPeer::send(const std::string& p_strBytes)
{
    std::size_t sent = 0;
    // The master is non-blocking, so a write may take only part of the bytes. The rest is tried
    // again after waiting up to 10 ms for room, and m_bStop is looked at on each round.
    while (sent < p_strBytes.size() && !m_bStop) {
        const ssize_t n = ::write(m_nMaster, p_strBytes.data() + sent, p_strBytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else {
            struct pollfd entry = {m_nMaster, POLLOUT, 0};
            ::poll(&entry, 1, 10);
        }
    }
}

void PtyPeer::setChatter(bool p_bOn, const std::string& p_strBytes)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_strChatter = p_strBytes;
    }
    // Taken while a chatter block is written: once turned off, no block is
    // on its way any more when this returns.
    std::lock_guard<std::mutex> guard(m_chatterLock);
    m_bChatter = p_bOn;
}

std::string PtyPeer::received() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_strReceived;
}

bool PtyPeer::waitForReceived(std::size_t p_nCount, int p_nMilliseconds) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_nMilliseconds);
    // The count covers everything received since construction, not since the call. It is checked
    // before the deadline, so a timeout of 0 still succeeds when the bytes are already there.
    while (received().size() < p_nCount) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

long long PtyPeer::chatterBytesSent() const
{
    return m_nChatterSent;
}

void PtyPeer::run()
{
    char buffer[256];
    while (!m_bStop) {
        {
            std::lock_guard<std::mutex> chatterGuard(m_chatterLock);
            if (m_bChatter) {
                std::string chatter;
                {
                    std::lock_guard<std::mutex> guard(m_lock);
                    chatter = m_strChatter;
                }
                // One attempt per round: what a full line does not take of the block is dropped,
                // and only the bytes taken are counted.
                const ssize_t n = ::write(m_nMaster, chatter.data(), chatter.size());
                if (n > 0) {
                    m_nChatterSent += n;
                }
            }
        }
        struct pollfd entry = {m_nMaster, POLLIN, 0};
        // While chattering, the poll does not wait, so the next block follows soon. Otherwise the
        // 2 ms limit bounds how late a stop or a newly set chatter is noticed.
        if (::poll(&entry, 1, m_bChatter ? 0 : 2) <= 0) {
            if (m_bChatter) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            continue;
        }
        const ssize_t n = ::read(m_nMaster, buffer, sizeof(buffer));
        if (n <= 0) {
            continue;
        }
        std::string reply;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_strReceived.append(buffer, static_cast<std::size_t>(n));
            m_strPending.append(buffer, static_cast<std::size_t>(n));
            for (const std::pair<std::string, std::string>& rule : m_replies) {
                const std::string& request = rule.first;
                // Only the tail is compared, so a request may arrive over several reads and behind
                // other bytes: "A" and then "BC" matches a rule for "BC". A match empties
                // m_strPending, so the same bytes are not answered twice; m_strReceived keeps
                // them.
                if (m_strPending.size() >= request.size() &&
                    m_strPending.compare(m_strPending.size() - request.size(), request.size(), request) == 0) {
                    reply = rule.second;
                    m_strPending.clear();
                    break;
                }
            }
        }
        if (!reply.empty()) {
            // Sent after m_lock is released, so a full line does not block received() or
            // addReply().
            send(reply);
        }
    }
}
