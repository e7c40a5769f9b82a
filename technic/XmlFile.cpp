#include "technic/XmlFile.h"

#include <climits>
#include <memory>

#include "technic/AtomicFileWriter.h"
#include "technic/DVFile.h"
#include "technic/DVNew.h"

bool XmlFile::readFile(const std::string& path, std::string& text)
{
    DVFile file;
    // Only a regular file can be read whole; a named pipe or a device in its
    // place is refused before any read, so it can never hold the run.
    if (!file.openRegularFile(path)) {
        return false;
    }
    const long long length = file.getLength();
    if (length <= 0 || static_cast<unsigned long long>(length) > UINT_MAX ||
        static_cast<unsigned long long>(length) >= text.max_size()) {
        return false;
    }
    const unsigned int size = static_cast<unsigned int>(length);
    std::unique_ptr<char[]> buffer(DVNEW char[size]);
    const int count = file.read(buffer.get(), size);
    if (count < 0 || static_cast<unsigned int>(count) != size) {
        return false;
    }
    text.assign(buffer.get(), size);
    return true;
}

bool XmlFile::writeFile(const std::string& path, const std::string& text)
{
    return AtomicFileWriter::replaceFile(path, text);
}
