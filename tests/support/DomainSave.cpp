// fwdomainsave PATH: loads the configuration file PATH through the file
// manager of the new configuration files (a file that is not there starts
// empty) and saves it, its folder made where it is missing, for the tests
// that run it under the file-call shim. Exits 0 when the save counts as
// done, 1 when not, 2 on wrong arguments.

#include "commonservice/DVDomainXmlFileManager.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fwdomainsave PATH\n");
        return 2;
    }
    SafePointer<DVDomainXmlFileManager> file(new DVDomainXmlFileManager());
    if (!file->load(argv[1])) {
        return 1;
    }
    return file->saveFile() ? 0 : 1;
}
