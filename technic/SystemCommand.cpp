#include "technic/SystemCommand.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "technic/DVLogger.h"
#include "technic/FirmwarePath.h"
#include "technic/ProcessFlags.h"

const char* const SYSTEM_REBOOT_COMMAND = "/factory_setting/reboot.sh &";

namespace {

const std::size_t kMaxCommandLength = 999;

std::atomic<bool> s_failFast(false);
std::atomic<bool> s_timedOut(false);

// Connected stream socket to the daemon, or -1 (the error already printed).
int connectToDaemon()
{
    const std::string path = firmwarePath("/var/run/systemd.sock");
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        // A cut socket path would name another socket.
        std::fprintf(stderr, "connect_to_local_md: socket path of %zu bytes is too long\n", path.size());
        return -1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof(address)) != 0) {
        std::perror("connect_to_local_md");
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

}  // namespace

int sy_system(const char* cmd, int timeout)
{
    const std::size_t length = cmd != nullptr ? std::strlen(cmd) : 0;
    if (length == 0) {
        return -9;
    }
    if (length > kMaxCommandLength) {
        // Never send a cut command: its first 999 bytes may do something else.
        std::fprintf(stderr, "sy_system: command of %zu bytes is longer than %zu, not sent\n", length,
                     kMaxCommandLength);
        return -9;
    }
    if (timeout > 0 && s_failFast.load() && s_timedOut.load()) {
        std::fprintf(stderr, "sy_system: no reply to an earlier command in time, command not sent\n");
        return -9;
    }
    const int fd = connectToDaemon();
    if (fd < 0) {
        return -9;
    }
    // MSG_NOSIGNAL: a daemon that has gone away must not end this process with SIGPIPE.
    const std::int32_t requestLength = static_cast<std::int32_t>(length);
    if (::send(fd, &requestLength, sizeof(requestLength), MSG_NOSIGNAL) == -1 ||
        ::send(fd, cmd, length, MSG_NOSIGNAL) == -1) {
        ::close(fd);
        return -9;
    }
    if (timeout <= 0) {
        ::close(fd);
        return -2;
    }

    // Wait for the reply (poll rather than select: no limit on the descriptor number).
    struct pollfd reply;
    reply.fd = fd;
    reply.events = POLLIN;
    reply.revents = 0;
    const int waitMs = timeout > INT_MAX / 1000 ? INT_MAX : timeout * 1000;
    const int ready = ::poll(&reply, 1, waitMs);
    if (ready < 0) {
        std::perror("sy_system select");
        ::close(fd);
        return -9;
    }
    if (ready == 0) {
        ::close(fd);
        s_timedOut.store(true);
        return -2;
    }

    std::int32_t result = -1;
    const ssize_t received = ::recv(fd, &result, sizeof(result), 0);
    ::close(fd);
    if (received != static_cast<ssize_t>(sizeof(result))) {
        // Closed without a reply, or a partial reply: no result.
        return -1;
    }
    return result;
}

void setSystemCommandFailFast(bool p_bFailFast)
{
    s_timedOut.store(false);
    s_failFast.store(p_bFailFast);
}

void setSystemRunningFlag(bool flag, const std::string& reason)
{
    std::printf("\n~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~setSystemRunningFlag~~~~~~~~~~~~~~~~~~~~~~~~~~~ Flag=%d "
                "Reason=%s\n",
                flag ? 1 : 0, reason.c_str());
    if (!flag) {
        DVLogger::writeOnce(firmwarePath("/mnt/mtd/log/Reboot.log").c_str(), "SystemStop", reason.c_str(), 10240, 2);
    }
    storeSystemRunningFlag(flag);
}
