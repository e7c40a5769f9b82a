#include "sensor/modules/ViscaPrintTool.h"

#include <cstdio>

void ViscaPrintTool::printIntArray(int* p_pValues, int p_nCount)
{
    for (int i = 0; p_pValues != nullptr && i < p_nCount; ++i) {
        std::printf("0x%02x\t", static_cast<unsigned int>(p_pValues[i]));
    }
    std::printf("\n");
}

void ViscaPrintTool::printArray(char* p_pBytes, int p_nCount)
{
    for (int i = 0; p_pBytes != nullptr && i < p_nCount; ++i) {
        std::printf("0x%02x\t", static_cast<unsigned int>(static_cast<unsigned char>(p_pBytes[i])));
    }
    std::printf("\n");
}
