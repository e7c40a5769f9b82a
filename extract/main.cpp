#include "commonservice/DVDeviceFileManager.h"
#include "extract/FileExtractCentre.h"

#include <cstdio>

// confextract <migration list> <node table>
int main(int argc, char** argv)
{
    if (argc != 3) {
        puts("please enter rigtht param");
        return 0;
    }
    {
        FileExtractCentre centre;
        if (!centre.init(argv[1], argv[2])) {
            puts("init failed ");
        } else {
            centre.run();
            puts("---------- Finish ----------");
        }
    }
    // The configuration files are written for the last time here, while
    // everything they need is still alive, not in the exit-time teardown.
    DVDeviceFileManager::stopInstance();
    fflush(stdout);
    return 0;
}
