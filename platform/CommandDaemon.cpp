#include "platform/CommandDaemon.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "technic/FirmwarePath.h"

extern char** environ;

namespace {

const std::int32_t kMaxCommandLength = 999;
// A client that connects and then stays silent is dropped after this long.
const int kRequestReadTimeoutMs = 5000;

void makeParentDirectories(const std::string& path)
{
    for (std::string::size_type pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        ::mkdir(path.substr(0, pos).c_str(), 0755);
    }
}

}  // namespace

CommandDaemon::CommandDaemon(const std::string& socketPath)
    : m_socketPath(socketPath.empty() ? firmwarePath("/var/run/systemd.sock") : socketPath),
      m_listenFd(-1),
      m_stopPipe{-1, -1},
      m_ownsSocket(false),
      m_reply(0),
      m_closeWithoutReply(false),
      m_replyDelayMs(0),
      m_runCommands(false)
{
}

CommandDaemon::~CommandDaemon()
{
    stop();
}

void CommandDaemon::setLogPath(const std::string& path)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_logPath = path;
}

void CommandDaemon::setReply(std::int32_t value)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_reply = value;
}

void CommandDaemon::setCloseWithoutReply(bool closeWithoutReply)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_closeWithoutReply = closeWithoutReply;
}

void CommandDaemon::setReplyDelayMs(int milliseconds)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_replyDelayMs = milliseconds;
}

void CommandDaemon::setRunCommands(bool run)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_runCommands = run;
}

bool CommandDaemon::open()
{
    if (m_listenFd >= 0) {
        return true;
    }
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (m_socketPath.size() >= sizeof(address.sun_path)) {
        std::fprintf(stderr, "commanddaemon: socket path too long: %s\n", m_socketPath.c_str());
        return false;
    }
    std::memcpy(address.sun_path, m_socketPath.c_str(), m_socketPath.size());

    makeParentDirectories(m_socketPath);
    struct stat info;
    if (::lstat(m_socketPath.c_str(), &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            std::fprintf(stderr, "commanddaemon: %s exists and is not a socket\n", m_socketPath.c_str());
            return false;
        }
        ::unlink(m_socketPath.c_str());  // left behind by an earlier run
    }

    if (::pipe2(m_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("commanddaemon: pipe");
        return false;
    }
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listenFd, 16) != 0) {
        std::fprintf(stderr, "commanddaemon: cannot listen on %s: %s\n", m_socketPath.c_str(), std::strerror(errno));
        if (m_listenFd >= 0) {
            ::close(m_listenFd);
            m_listenFd = -1;
        }
        ::close(m_stopPipe[0]);
        ::close(m_stopPipe[1]);
        m_stopPipe[0] = m_stopPipe[1] = -1;
        return false;
    }
    m_ownsSocket = true;
    return true;
}

void CommandDaemon::serve()
{
    while (m_listenFd >= 0) {
        struct pollfd watched[2] = {{m_listenFd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        const int ready = ::poll(watched, 2, -1);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (watched[1].revents != 0) {
            break;
        }
        if ((watched[0].revents & POLLIN) != 0) {
            const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                handleConnection(fd);
                ::close(fd);
            }
        }
    }
}

bool CommandDaemon::start()
{
    if (m_thread.joinable()) {
        return true;
    }
    if (!open()) {
        return false;
    }
    m_thread = std::thread([this] { serve(); });
    return true;
}

void CommandDaemon::requestStop()
{
    if (m_stopPipe[1] >= 0) {
        const char wake = 1;
        // Never drained: every later poll sees the stop too.
        const ssize_t ignored = ::write(m_stopPipe[1], &wake, 1);
        (void)ignored;
    }
}

void CommandDaemon::stop()
{
    requestStop();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
    }
    if (m_ownsSocket) {
        ::unlink(m_socketPath.c_str());
        m_ownsSocket = false;
    }
    for (int& fd : m_stopPipe) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
}

std::vector<CommandDaemon::Request> CommandDaemon::requests() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_requests;
}

std::vector<std::string> CommandDaemon::commands() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::vector<std::string> texts;
    for (const Request& request : m_requests) {
        texts.push_back(request.text);
    }
    return texts;
}

bool CommandDaemon::waitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> guard(m_lock);
    return m_recorded.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                               [&] { return m_requests.size() >= count; });
}

bool CommandDaemon::readFully(int fd, char* buffer, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        struct pollfd watched[2] = {{fd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        const int ready = ::poll(watched, 2, kRequestReadTimeoutMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0 || watched[1].revents != 0) {
            return false;
        }
        const ssize_t got = ::recv(fd, buffer + done, size - done, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

bool CommandDaemon::pause(int milliseconds)
{
    if (milliseconds <= 0) {
        return true;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            return true;
        }
        struct pollfd stopWatch = {m_stopPipe[0], POLLIN, 0};
        const int ready = ::poll(&stopWatch, 1, static_cast<int>(left));
        if (ready > 0) {
            return false;
        }
        if (ready < 0 && errno != EINTR) {
            return true;
        }
    }
}

void CommandDaemon::record(const Request& request)
{
    std::string logPath;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_requests.push_back(request);
        logPath = m_logPath;
    }
    m_recorded.notify_all();
    if (!logPath.empty()) {
        std::FILE* log = std::fopen(logPath.c_str(), "a");
        if (log != nullptr) {
            std::fprintf(log, "%s\n", request.text.c_str());
            std::fclose(log);
        }
    }
}

std::int32_t CommandDaemon::execute(const std::string& text)
{
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    std::vector<char> command(text.begin(), text.end());
    command.push_back('\0');
    char* argv[] = {shell, dashC, command.data(), nullptr};
    pid_t child = -1;
    if (::posix_spawn(&child, shell, nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void CommandDaemon::handleConnection(int fd)
{
    Request request;
    request.length = 0;
    if (!readFully(fd, reinterpret_cast<char*>(&request.length), sizeof(request.length))) {
        return;
    }
    if (request.length <= 0 || request.length > kMaxCommandLength) {
        std::fprintf(stderr, "commanddaemon: refused request of length %d\n", static_cast<int>(request.length));
        return;
    }
    request.text.assign(static_cast<std::size_t>(request.length), '\0');
    if (!readFully(fd, &request.text[0], request.text.size())) {
        return;
    }
    record(request);

    std::int32_t result;
    bool closeWithoutReply;
    int delayMs;
    bool run;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        result = m_reply;
        closeWithoutReply = m_closeWithoutReply;
        delayMs = m_replyDelayMs;
        run = m_runCommands;
    }
    if (run) {
        result = execute(request.text);
    }
    if (!pause(delayMs) || closeWithoutReply) {
        return;
    }
    ::send(fd, &result, sizeof(result), MSG_NOSIGNAL);
}
