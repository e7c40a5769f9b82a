/*
 * Runs an emulated module behind a pseudo-terminal, so a program can open slaveName like a serial
 * port. One thread reads the master end, lets the link cut and answer frames, applies queued
 * faults and sends replies with optional line timing and delay. Tests steer it and read its
 * transcript from other threads; m_lock guards the link, faults, transcript and received bytes.
 * m_strPending, m_pendingSince, m_held and m_lineFree belong to the emulator thread and are used
 * without the lock. In the transcript '>' is an accepted frame, '!' a refused one and '<' a reply.
 */
#include "tests/sensor/support/ModuleEmulator.h"

#include <cstddef>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A frame start that never completes is dropped after this long.
const int kStaleFrameMs = 500;

std::string hexOf(const std::string& p_strBytes)
{
    std::string text;
    char digits[4];
    for (std::size_t i = 0; i < p_strBytes.size(); ++i) {
        std::snprintf(digits, sizeof(digits), "%02X", static_cast<unsigned char>(p_strBytes[i]));
        if (i != 0) {
            text += ' ';
        }
        text += digits;
    }
    return text;
}

}  // namespace

ModuleEmulator::ModuleEmulator(std::unique_ptr<EmulatedLink> p_pLink)
    : m_pLink(std::move(p_pLink)),
      m_nMaster(-1),
      m_nSlave(-1),
      m_bStop(false),
      m_nLateMs(100),
      m_nAnswerDelayMs(0),
      m_nBaud(0),
      m_nWireBytes(0),
      m_lineFree(std::chrono::steady_clock::now())
{
    // Gives the link the emulator's own lock, so a test's direct call to a link accessor and the
    // emulator thread exclude each other. It must come before the thread starts.
    m_pLink->shareLock(m_lock);
    char name[256] = {0};
    // A line as a serial port comes up: raw, 9600 baud, the receiver on;
    // no flag left to whatever the stack held.
    struct termios raw = {};
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD;
    ::cfsetspeed(&raw, B9600);
    // On failure both descriptors are -1 and no thread is started; isOpen then reports false and
    // the destructor has nothing to join or close.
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
    // Started last, since run uses the descriptors and the non-blocking mode set above.
    m_thread = std::thread(&ModuleEmulator::run, this);
}

ModuleEmulator::~ModuleEmulator()
{
    // The thread is stopped and joined before the descriptors close, so it cannot poll or write a
    // closed one.
    m_bStop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // The slave stays open as long as the emulator lives; on Linux the master's read would
    // otherwise fail with EIO once the program at the other end closed the line.
    if (m_nSlave >= 0) {
        ::close(m_nSlave);
    }
    if (m_nMaster >= 0) {
        ::close(m_nMaster);
    }
}

bool ModuleEmulator::isOpen() const
{
    return m_nMaster >= 0;
}

const std::string& ModuleEmulator::slaveName() const
{
    return m_strSlaveName;
}

// Faults queue up and apply to replies in order. A positive count covers that many replies, a
// negative one lasts until clearFaults, and 0 is skipped. Short with 2 and then Late with 1 makes
// two replies short, the third late and the fourth normal.
void ModuleEmulator::injectFault(Fault p_eFault, int p_nCount)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_faults.push_back(std::make_pair(p_eFault, p_nCount));
}

void ModuleEmulator::clearFaults()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_faults.clear();
}

// Quiet means that neither the received bytes nor the transcript changed in size for the given
// time. It gives up after five seconds and returns the same way, so the caller cannot tell the two
// endings apart.
void ModuleEmulator::waitQuiet(int p_nMilliseconds) const
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto seen = [this] {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        return std::make_pair(m_strReceived.size(), m_transcript.size());
    };
    auto last = seen();
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto now = seen();
        if (now != last) {
            last = now;
            quietSince = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - quietSince >= std::chrono::milliseconds(p_nMilliseconds)) {
            return;
        }
    }
}

void ModuleEmulator::setLateMilliseconds(int p_nMilliseconds)
{
    m_nLateMs = p_nMilliseconds;
}

void ModuleEmulator::setAnswerDelayMilliseconds(int p_nMilliseconds)
{
    m_nAnswerDelayMs = p_nMilliseconds > 0 ? p_nMilliseconds : 0;
}

// 0 or less turns line timing off, so wireTime is 0 and bytes count as crossing at once.
void ModuleEmulator::setBaudRate(int p_nBaud)
{
    m_nBaud = p_nBaud > 0 ? p_nBaud : 0;
}

void ModuleEmulator::send(const std::string& p_strBytes)
{
    std::size_t sent = 0;
    // A line nobody reads any more never holds up the emulator's end.
    while (sent < p_strBytes.size() && m_nMaster >= 0 && !m_bStop) {
        const ssize_t n = ::write(m_nMaster, p_strBytes.data() + sent, p_strBytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else {
            // The master is non-blocking, so a full line ends up here. The 10 ms limit brings the
            // loop back to look at m_bStop even if nobody reads.
            struct pollfd entry = {m_nMaster, POLLOUT, 0};
            ::poll(&entry, 1, 10);
        }
    }
}

// One write without waiting: what does not fit is not retried, and the number of bytes taken is
// returned. These bytes enter neither the transcript nor wireBytes, and they may fall between
// replies, as LineBabbler calls this from its own thread.
std::size_t ModuleEmulator::offer(const std::string& p_strBytes)
{
    if (m_nMaster < 0 || p_strBytes.empty()) {
        return 0;
    }
    const ssize_t n = ::write(m_nMaster, p_strBytes.data(), p_strBytes.size());
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

// The function runs with the lock held, so it sees no half-handled frame. It must not wait for new
// frames in there: the emulator thread needs the same lock to scan and answer them.
void ModuleEmulator::withLink(const std::function<void(EmulatedLink&)>& p_function)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    p_function(*m_pLink);
}

std::vector<ModuleEmulator::Entry> ModuleEmulator::transcript() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_transcript;
}

std::vector<std::string> ModuleEmulator::frames() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::vector<std::string> result;
    for (const Entry& entry : m_transcript) {
        if (entry.direction == '>') {
            result.push_back(entry.bytes);
        }
    }
    return result;
}

// Holds frames the link refused, malformed bytes and incomplete frames that timed out alike.
std::vector<std::string> ModuleEmulator::refused() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    std::vector<std::string> result;
    for (const Entry& entry : m_transcript) {
        if (entry.direction == '!') {
            result.push_back(entry.bytes);
        }
    }
    return result;
}

// The raw bytes as read, including those still waiting to become a frame.
std::string ModuleEmulator::received() const
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_strReceived;
}

void ModuleEmulator::clearTranscript()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_transcript.clear();
    m_strReceived.clear();
}

// Counts accepted and refused entries since the last clearTranscript, not since this call. An
// accepted frame is logged before its reply goes out, so true does not mean the reply has been
// sent.
bool ModuleEmulator::waitForFrames(std::size_t p_nCount, int p_nMilliseconds) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_nMilliseconds);
    for (;;) {
        std::size_t count = 0;
        {
            std::lock_guard<std::recursive_mutex> guard(m_lock);
            for (const Entry& entry : m_transcript) {
                if (entry.direction != '<') {
                    ++count;
                }
            }
        }
        if (count >= p_nCount) {
            return true;
        }
        // Tested after the count, so a wait of 0 ms still checks once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

long long ModuleEmulator::wireBytes() const
{
    return m_nWireBytes;
}

void ModuleEmulator::setTranscriptSink(const std::function<void(const std::string&)>& p_sink)
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    m_sink = p_sink;
}

std::string ModuleEmulator::format(const Entry& p_entry) const
{
    std::string line(1, p_entry.direction);
    line += ' ';
    if (m_pLink->isText()) {
        line += '"';
        for (char c : p_entry.bytes) {
            line += (c >= 0x20 && c < 0x7F) ? c : '.';
        }
        line += '"';
    } else {
        line += hexOf(p_entry.bytes);
    }
    if (!p_entry.note.empty()) {
        line += "  (" + p_entry.note + ")";
    }
    return line;
}

void ModuleEmulator::note(char p_cDirection, const std::string& p_strBytes, const std::string& p_strNote)
{
    Entry entry = {p_cDirection, p_strBytes, p_strNote};
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_transcript.push_back(entry);
        // The sink is copied under the lock and called after its release, so a slow sink does not
        // keep tests from the transcript. It runs on the emulator thread and delays that thread's
        // work while it does.
        sink = m_sink;
    }
    if (sink) {
        sink(format(entry));
    }
}

ModuleEmulator::Fault ModuleEmulator::takeFault()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    while (!m_faults.empty()) {
        std::pair<Fault, int>& front = m_faults.front();
        // Used-up entries are removed here, on the next call, rather than when their count reaches
        // 0.
        if (front.second == 0) {
            m_faults.pop_front();
            continue;
        }
        const Fault fault = front.first;
        // A negative count is left as it is, so that fault stays in front and hides those queued
        // behind it.
        if (front.second > 0) {
            --front.second;
        }
        return fault;
    }
    return Normal;
}

std::chrono::microseconds ModuleEmulator::wireTime(std::size_t p_nBytes) const
{
    // Read once, because another thread may set the rate to 0 between the test and the division.
    const int baud = m_nBaud;
    if (baud <= 0) {
        return std::chrono::microseconds(0);
    }
    // Ten bit times per byte: 8 bytes at 9600 baud take 8333 microseconds.
    return std::chrono::microseconds(static_cast<long long>(p_nBytes) * 10 * 1000000LL / baud);
}

void ModuleEmulator::pace(std::chrono::steady_clock::time_point p_until)
{
    while (!m_bStop && std::chrono::steady_clock::now() < p_until) {
        std::this_thread::sleep_until(p_until);
    }
}

void ModuleEmulator::handleFrame(const std::string& p_strFrame, std::chrono::steady_clock::time_point p_arrival)
{
    // The frame is in once its last bit has crossed the line.
    auto start = p_arrival > m_lineFree ? p_arrival : m_lineFree;
    auto done = start + wireTime(p_strFrame.size());
    m_lineFree = done;
    m_nWireBytes += static_cast<long long>(p_strFrame.size());

    std::string reply;
    std::string reason;
    bool accepted;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        // The link's state changes here, before the frame's line time is waited out and before a
        // fault is chosen; a Silent or Short reply still leaves a write in place.
        accepted = m_pLink->answer(p_strFrame, reply, reason);
    }
    if (!accepted) {
        note('!', p_strFrame, reason);
        return;
    }
    note('>', p_strFrame, std::string());
    // Returning before takeFault keeps a queued fault for the next frame that has a reply.
    if (reply.empty()) {
        return;
    }
    const Fault fault = takeFault();
    std::string sent = reply;
    std::string what;
    switch (fault) {
    case Normal:
        break;
    case Silent:
        note('<', std::string(), "silent");
        return;
    case Short: {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        std::size_t first = m_pLink->firstMessageLength(reply);
        // Drops the last byte of the first message and all that follows it: a first message of 5
        // bytes sends 4. A length of 0 sends nothing.
        sent = reply.substr(0, first > 0 ? first - 1 : 0);
        what = "short";
        break;
    }
    case Late:
        what = "late";
        // Moves the due time itself, so lateness adds to an answer delay if both are set.
        done += std::chrono::milliseconds(m_nLateMs.load());
        break;
    case Garbage: {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        sent = m_pLink->garbage(reply.size());
        what = "garbage";
        break;
    }
    case Stale: {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        sent = m_pLink->staleReply() + reply;
        what = "stale reply first";
        break;
    }
    }
    const int delay = m_nAnswerDelayMs;
    // A delayed reply is put aside instead of slept on, so the thread goes on reading and
    // answering frames meanwhile. Without a delay the thread waits below, and new bytes stay in
    // the terminal's buffer.
    if (delay > 0) {
        HeldReply held = {done + std::chrono::milliseconds(delay), sent, what};
        m_held.push_back(held);
        return;
    }
    pace(done);
    sendReply(sent, what);
}

void ModuleEmulator::sendReply(const std::string& p_strBytes, const std::string& p_strWhat)
{
    // Waits the reply's whole line time and then writes it in one go, so the reader gets all bytes
    // when the last one would have arrived.
    pace(std::chrono::steady_clock::now() + wireTime(p_strBytes.size()));
    m_lineFree = std::chrono::steady_clock::now();
    m_nWireBytes += static_cast<long long>(p_strBytes.size());
    send(p_strBytes);
    // Logged after the write, so a '<' entry shows that send has finished with the reply.
    note('<', p_strBytes, p_strWhat);
}

void ModuleEmulator::sendDueReplies()
{
    // In the order they fall due (a Late one may fall behind a later frame's).
    for (;;) {
        // Taken anew in each round, because sending one reply takes line time in which another may
        // fall due.
        const auto now = std::chrono::steady_clock::now();
        std::size_t next = m_held.size();
        for (std::size_t i = 0; i < m_held.size(); ++i) {
            // Picks the earliest due reply; the strict comparison keeps the order of arrival
            // between equal times. next equal to the size means none found.
            if (m_held[i].due <= now && (next == m_held.size() || m_held[i].due < m_held[next].due)) {
                next = i;
            }
        }
        if (next == m_held.size()) {
            return;
        }
        // Copied, because erase would leave a reference to the entry invalid.
        const HeldReply reply = m_held[next];
        m_held.erase(m_held.begin() + static_cast<std::ptrdiff_t>(next));
        sendReply(reply.bytes, reply.what);
    }
}

void ModuleEmulator::run()
{
    char buffer[256];
    while (!m_bStop) {
        struct pollfd entry = {m_nMaster, POLLIN, 0};
        // The short timeout also lets the loop notice m_bStop, due replies and stale frames while
        // the line is silent.
        const int ready = ::poll(&entry, 1, m_held.empty() ? 2 : 1);
        sendDueReplies();
        const auto now = std::chrono::steady_clock::now();
        if (ready > 0) {
            const ssize_t n = ::read(m_nMaster, buffer, sizeof(buffer));
            if (n > 0) {
                // The time is that of the first waiting byte, so later bytes do not extend an
                // unfinished frame's life.
                if (m_strPending.empty()) {
                    m_pendingSince = now;
                }
                m_strPending.append(buffer, static_cast<std::size_t>(n));
                std::lock_guard<std::recursive_mutex> guard(m_lock);
                m_strReceived.append(buffer, static_cast<std::size_t>(n));
            }
        }
        // One read may bring several frames, so this goes on until the rest is empty or
        // incomplete. It also runs without new bytes, which is how an unfinished frame times out.
        while (!m_strPending.empty() && !m_bStop) {
            std::size_t length = 0;
            EmulatedLink::ScanResult result;
            {
                std::lock_guard<std::recursive_mutex> guard(m_lock);
                result = m_pLink->scan(m_strPending, length);
            }
            if (result == EmulatedLink::NeedMore) {
                if (now - m_pendingSince > std::chrono::milliseconds(kStaleFrameMs)) {
                    note('!', m_strPending, "incomplete frame");
                    m_strPending.clear();
                }
                break;
            }
            // Each pass must take at least one byte, or the loop would not end; a length of 0 or
            // beyond the buffer takes all that is pending.
            if (length == 0 || length > m_strPending.size()) {
                length = m_strPending.size();
            }
            const std::string frame = m_strPending.substr(0, length);
            m_strPending.erase(0, length);
            // Malformed bytes are logged without reaching answer, so they get no reply and use up
            // no fault.
            if (result == EmulatedLink::Malformed) {
                note('!', frame, "malformed");
            } else {
                handleFrame(frame, m_pendingSince);
            }
            // The bytes left over get a fresh 500 ms, as handling the frame may itself have taken
            // long.
            m_pendingSince = std::chrono::steady_clock::now();
        }
    }
}
