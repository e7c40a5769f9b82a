#include "technic/XmlFile.h"

#include <climits>

#include "technic/AtomicFileWriter.h"
#include "technic/WholeFileRead.h"

bool XmlFile::readFile(const std::string& path, std::string& text)
{
    // Only a regular file can be read whole; a named pipe or a device in its
    // place is refused before any read, so it can never hold the run. A read
    // that comes back short is read on.
    std::string read;
    if (WholeFileRead::read(path, read, UINT_MAX) != WholeFileRead::Result::Read || read.empty()) {
        return false;
    }
    text.swap(read);
    return true;
}

bool XmlFile::writeFile(const std::string& path, const std::string& text)
{
    return AtomicFileWriter::replaceFile(path, text);
}
