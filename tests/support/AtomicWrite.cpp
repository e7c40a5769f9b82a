// fwatomicwrite PATH TEXT: replaces the file PATH by TEXT through the atomic
// writer, for the tests that run it under the file-call shim.
// fwatomicwrite --mkdir PATH: makes the folder PATH and its missing parents.
// Exits 0 when the replacement counts as saved (the folder as made), 1 when
// not, 2 on wrong arguments.

#include "technic/AtomicFileWriter.h"
#include "technic/DiskManager.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fwatomicwrite PATH TEXT | fwatomicwrite --mkdir PATH\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--mkdir") == 0) {
        return DiskManager::createDir(argv[2]) ? 0 : 1;
    }
    return AtomicFileWriter::replaceFile(argv[1], argv[2]) ? 0 : 1;
}
