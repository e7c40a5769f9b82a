/* fwfilecalls: makes the file calls its arguments name, one after another,
 * for the tests of the power-cut model under the file-call shim:
 *
 *   write PATH TEXT     creates or truncates PATH and writes TEXT
 *   fsync PATH          syncs the file or folder PATH
 *   rename FROM TO      link FROM TO      unlink PATH      mkdir PATH
 *   renamenoreplace FROM TO   renameat2 with RENAME_NOREPLACE
 *
 * Exits 1 at the first call that fails; with "--keep-going" first, makes
 * every call and exits 1 when one failed. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int syncPath(const char* path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int synced = fsync(fd);
    close(fd);
    return synced;
}

static int writeText(const char* path, const char* text)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    const size_t length = strlen(text);
    const int written = length == 0 || write(fd, text, length) == (ssize_t)length ? 0 : -1;
    return close(fd) == 0 ? written : -1;
}

int main(int argc, char** argv)
{
    const int keepGoing = argc > 1 && strcmp(argv[1], "--keep-going") == 0;
    int failed = 0;
    for (int i = 1 + keepGoing; i < argc; ++i) {
        const char* call = argv[i];
        const int two = strcmp(call, "write") == 0 || strcmp(call, "rename") == 0 || strcmp(call, "link") == 0 ||
                        strcmp(call, "renamenoreplace") == 0;
        if (i + 1 + two >= argc) {
            fprintf(stderr, "fwfilecalls: %s wants %d argument(s)\n", call, 1 + two);
            return 2;
        }
        const char* first = argv[i + 1];
        const char* second = two ? argv[i + 2] : NULL;
        i += 1 + two;
        int result = -1;
        if (strcmp(call, "write") == 0) {
            result = writeText(first, second);
        } else if (strcmp(call, "fsync") == 0) {
            result = syncPath(first);
        } else if (strcmp(call, "rename") == 0) {
            result = rename(first, second);
        } else if (strcmp(call, "renamenoreplace") == 0) {
            result = renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_NOREPLACE);
        } else if (strcmp(call, "link") == 0) {
            result = linkat(AT_FDCWD, first, AT_FDCWD, second, 0);
        } else if (strcmp(call, "unlink") == 0) {
            result = unlink(first);
        } else if (strcmp(call, "mkdir") == 0) {
            result = mkdir(first, 0755);
        } else {
            fprintf(stderr, "fwfilecalls: unknown call %s\n", call);
            return 2;
        }
        if (result != 0) {
            perror(call);
            if (!keepGoing) {
                return 1;
            }
            failed = 1;
        }
    }
    return failed;
}
