#include "sensor/modules/SummedFrameTool.h"

#include <atomic>
#include <chrono>
#include <cstring>

const int SummedFrameTool::kDrainMilliseconds;

namespace {

std::atomic<int> g_nDrainMilliseconds(SummedFrameTool::kDrainMilliseconds);

}  // namespace

void SummedFrameTool::fillCheckSum(char* p_pFrame, int p_nLength)
{
    if (p_pFrame == nullptr || p_nLength < 1) {
        return;
    }
    unsigned int sum = 0;
    for (int i = 0; i < p_nLength - 1; ++i) {
        sum += static_cast<unsigned char>(p_pFrame[i]);
    }
    p_pFrame[p_nLength - 1] = static_cast<char>(sum & 0xFF);
}

void SummedFrameTool::drainLine(const SafePointer<IUARTController>& p_pUart, int p_nHandle, int p_nMaxReads,
                                int p_nWait)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(drainTimeLimit());
    char byte = 0;
    for (int i = 0; i < p_nMaxReads; ++i) {
        if (p_pUart->readPort(p_nHandle, &byte, 1, p_nWait) <= 0) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return;
        }
    }
}

void SummedFrameTool::setDrainTimeLimit(int p_nMilliseconds)
{
    g_nDrainMilliseconds = p_nMilliseconds > 0 ? p_nMilliseconds : kDrainMilliseconds;
}

int SummedFrameTool::drainTimeLimit()
{
    return g_nDrainMilliseconds;
}

void SummedFrameTool::reverseToInt(char* p_pBytes, int& p_nValue)
{
    for (int i = 0; i < 2; ++i) {
        char byte = p_pBytes[i];
        p_pBytes[i] = p_pBytes[3 - i];
        p_pBytes[3 - i] = byte;
    }
    std::memcpy(&p_nValue, p_pBytes, sizeof(int));
}
