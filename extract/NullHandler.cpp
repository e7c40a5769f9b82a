#include "extract/NullHandler.h"

#include <cstdio>

int NullHandler::configuerHandler(const std::string& oldPath)
{
    printf("NullHandler::configuerHandler %s \n", oldPath.c_str());
    return 0;
}
