// fwatomicwrite PATH TEXT: replaces the file PATH by TEXT through the atomic
// writer, for the tests that run it under the file-call shim. Exits 0 when
// the replacement counts as saved, 1 when not, 2 on wrong arguments.

#include "technic/AtomicFileWriter.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fwatomicwrite PATH TEXT\n");
        return 2;
    }
    return AtomicFileWriter::replaceFile(argv[1], argv[2]) ? 0 : 1;
}
