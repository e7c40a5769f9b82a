#include "technic/WholeFileRead.h"

#include <cerrno>
#include <vector>

#include "technic/DVFile.h"

WholeFileRead::Result WholeFileRead::read(const std::string& path, std::string& text, unsigned long long maxLength)
{
    DVFile file;
    errno = 0;
    if (!file.openRegularFile(path)) {
        return errno == ENOENT ? Result::Absent : Result::Unopened;
    }
    const long long length = file.getLength();
    if (length < 0) {
        return Result::Failed;  // errno as the size query left it
    }
    if (static_cast<unsigned long long>(length) > maxLength) {
        errno = EFBIG;
        return Result::Failed;
    }
    std::vector<char> buffer(static_cast<std::size_t>(length));
    std::size_t done = 0;
    while (done < buffer.size()) {
        const int count = file.read(buffer.data() + done, static_cast<unsigned int>(buffer.size() - done));
        if (count <= 0) {
            // An error, or an end before the size: what the file holds now
            // was not read whole.
            if (count == 0 || errno == 0) {
                errno = EIO;
            }
            return Result::Failed;
        }
        done += static_cast<std::size_t>(count);
    }
    text.assign(buffer.data(), buffer.size());
    return Result::Read;
}
