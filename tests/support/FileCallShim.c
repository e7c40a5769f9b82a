/* LD_PRELOAD shim for the durability tests of confextract: counts the calls
 * that change files under one folder and, at a chosen call, kills the
 * process or makes the call fail. Settings come from the environment:
 *
 *   FW_SHIM_ROOT         folder whose files count (required; nothing counts without it)
 *   FW_SHIM_KILL_AT=N    SIGKILL before the N-th counted call (1-based)
 *   FW_SHIM_FAIL_AT=N    the N-th counted call of the kinds in FW_SHIM_FAIL_CALLS fails
 *   FW_SHIM_FAIL_CALLS   kinds that may fail, comma-separated: write,rename,open,fsync,unlink
 *                        (rename: renames and links; unlink: unlink and remove)
 *   FW_SHIM_FAIL_ERRNO   errno of the failure (default ENOSPC)
 *   FW_SHIM_FAIL_LATER=1 every later call of those kinds fails as well (a full disk stays full)
 *   FW_SHIM_COUNT_FILE   at exit, "<counted calls> <calls of the failing kinds>" is written there
 *
 * Counted: opens that create or truncate, writes and syncs of files opened
 * for writing, renames, links, removals, folder creations, mode and owner changes.
 * fsync and fdatasync only count: they do not sync (a kill loses nothing the
 * kernel holds, and the tests run many times faster). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

enum { KIND_OPEN = 1, KIND_WRITE = 2, KIND_RENAME = 4, KIND_FSYNC = 8, KIND_OTHER = 16, KIND_UNLINK = 32 };
enum { MAX_FDS = 4096 };

static const char* s_root;
static size_t s_rootLength;
static long s_killAt;
static long s_failAt;
static int s_failKinds;
static int s_failErrno = ENOSPC;
static int s_failLater;
static const char* s_countFile;
static long s_counted;
static long s_failCounted;
static unsigned char s_tracked[MAX_FDS];

static long envNumber(const char* name)
{
    const char* text = getenv(name);
    return text != NULL ? strtol(text, NULL, 10) : 0;
}

__attribute__((constructor)) static void shimStart(void)
{
    s_root = getenv("FW_SHIM_ROOT");
    s_rootLength = s_root != NULL ? strlen(s_root) : 0;
    s_killAt = envNumber("FW_SHIM_KILL_AT");
    s_failAt = envNumber("FW_SHIM_FAIL_AT");
    s_failLater = envNumber("FW_SHIM_FAIL_LATER") != 0;
    if (getenv("FW_SHIM_FAIL_ERRNO") != NULL) {
        s_failErrno = (int)envNumber("FW_SHIM_FAIL_ERRNO");
    }
    const char* kinds = getenv("FW_SHIM_FAIL_CALLS");
    if (kinds != NULL) {
        s_failKinds |= strstr(kinds, "write") != NULL ? KIND_WRITE : 0;
        s_failKinds |= strstr(kinds, "rename") != NULL ? KIND_RENAME : 0;
        s_failKinds |= strstr(kinds, "open") != NULL ? KIND_OPEN : 0;
        s_failKinds |= strstr(kinds, "fsync") != NULL ? KIND_FSYNC : 0;
        s_failKinds |= strstr(kinds, "unlink") != NULL ? KIND_UNLINK : 0;
    }
    s_countFile = getenv("FW_SHIM_COUNT_FILE");
}

__attribute__((destructor)) static void shimEnd(void)
{
    if (s_countFile == NULL) {
        return;
    }
    static int (*realOpen)(const char*, int, ...);
    realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    static ssize_t (*realWrite)(int, const void*, size_t);
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const int fd = realOpen(s_countFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        char text[64];
        const int length = snprintf(text, sizeof(text), "%ld %ld\n", __atomic_load_n(&s_counted, __ATOMIC_SEQ_CST),
                                    __atomic_load_n(&s_failCounted, __ATOMIC_SEQ_CST));
        if (realWrite(fd, text, (size_t)length) < 0) {
            /* nothing to do */
        }
        close(fd);
    }
}

static int underRoot(const char* path)
{
    return s_root != NULL && path != NULL && strncmp(path, s_root, s_rootLength) == 0 &&
           (path[s_rootLength] == '/' || path[s_rootLength] == '\0');
}

static int trackedFd(int fd)
{
    return fd >= 0 && fd < MAX_FDS && __atomic_load_n(&s_tracked[fd], __ATOMIC_SEQ_CST) != 0;
}

static void track(int fd, int on)
{
    if (fd >= 0 && fd < MAX_FDS) {
        __atomic_store_n(&s_tracked[fd], (unsigned char)(on ? 1 : 0), __ATOMIC_SEQ_CST);
    }
}

/* One counted call: kills the process at the chosen call; returns non-zero
 * (errno set) when the call is to fail. */
static int counted(int kind)
{
    const long n = __atomic_add_fetch(&s_counted, 1, __ATOMIC_SEQ_CST);
    if (s_killAt > 0 && n == s_killAt) {
        kill(getpid(), SIGKILL);
    }
    if ((kind & s_failKinds) == 0) {
        return 0;
    }
    const long f = __atomic_add_fetch(&s_failCounted, 1, __ATOMIC_SEQ_CST);
    if (s_failAt > 0 && (f == s_failAt || (s_failLater && f > s_failAt))) {
        errno = s_failErrno;
        return 1;
    }
    return 0;
}

#define REAL(name) \
    static __typeof__(name)* real_##name; \
    if (real_##name == NULL) { \
        real_##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name); \
    }

static int changesOnOpen(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

static int writesOnOpen(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

static int openCommon(const char* path, int flags, mode_t mode, int (*real)(const char*, int, ...))
{
    const int under = underRoot(path);
    if (under && changesOnOpen(flags) && counted(KIND_OPEN)) {
        return -1;
    }
    const int fd = real(path, flags, mode);
    if (fd >= 0) {
        track(fd, under && writesOnOpen(flags));
    }
    return fd;
}

int open(const char* path, int flags, ...)
{
    REAL(open);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return openCommon(path, flags, mode, real_open);
}

int open64(const char* path, int flags, ...)
{
    REAL(open64);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return openCommon(path, flags, mode, real_open64);
}

int close(int fd)
{
    REAL(close);
    track(fd, 0);
    return real_close(fd);
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    REAL(write);
    if (trackedFd(fd) && counted(KIND_WRITE)) {
        return -1;
    }
    return real_write(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    REAL(pwrite);
    if (trackedFd(fd) && counted(KIND_WRITE)) {
        return -1;
    }
    return real_pwrite(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    REAL(pwrite64);
    if (trackedFd(fd) && counted(KIND_WRITE)) {
        return -1;
    }
    return real_pwrite64(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* vector, int count)
{
    REAL(writev);
    if (trackedFd(fd) && counted(KIND_WRITE)) {
        return -1;
    }
    return real_writev(fd, vector, count);
}

int fsync(int fd)
{
    if (trackedFd(fd) && counted(KIND_FSYNC)) {
        return -1;
    }
    return 0;
}

int fdatasync(int fd)
{
    if (trackedFd(fd) && counted(KIND_FSYNC)) {
        return -1;
    }
    return 0;
}

int fchmod(int fd, mode_t mode)
{
    REAL(fchmod);
    if (trackedFd(fd) && counted(KIND_OTHER)) {
        return -1;
    }
    return real_fchmod(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    REAL(fchown);
    if (trackedFd(fd) && counted(KIND_OTHER)) {
        return -1;
    }
    return real_fchown(fd, owner, group);
}

int rename(const char* from, const char* to)
{
    REAL(rename);
    if ((underRoot(from) || underRoot(to)) && counted(KIND_RENAME)) {
        return -1;
    }
    return real_rename(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    REAL(linkat);
    if ((underRoot(from) || underRoot(to)) && counted(KIND_RENAME)) {
        return -1;
    }
    return real_linkat(fromDir, from, toDir, to, flags);
}

int unlink(const char* path)
{
    REAL(unlink);
    if (underRoot(path) && counted(KIND_UNLINK)) {
        return -1;
    }
    return real_unlink(path);
}

int remove(const char* path)
{
    REAL(remove);
    if (underRoot(path) && counted(KIND_UNLINK)) {
        return -1;
    }
    return real_remove(path);
}

int rmdir(const char* path)
{
    REAL(rmdir);
    if (underRoot(path) && counted(KIND_OTHER)) {
        return -1;
    }
    return real_rmdir(path);
}

int mkdir(const char* path, mode_t mode)
{
    REAL(mkdir);
    if (underRoot(path) && counted(KIND_OTHER)) {
        return -1;
    }
    return real_mkdir(path, mode);
}
