#ifndef SENSOR_MODULES_SUMMEDFRAMETOOL_H
#define SENSOR_MODULES_SUMMEDFRAMETOOL_H

#include "sensor/host/IUARTController.h"
#include "technic/SafePointer.h"

// Byte work that the summed-frame links (IT1, ITN, Seawolf) share.
class SummedFrameTool {
public:
    // Sets the last byte of the frame to the low byte of the sum of the
    // bytes before it; nothing for a null or empty frame.
    static void fillCheckSum(char* p_pFrame, int p_nLength);
    // Throws away what waits on the line, one byte per read of p_nWait,
    // until a read brings nothing or p_nMaxReads reads were made (a line
    // that keeps sending ends it too).
    static void drainLine(const SafePointer<IUARTController>& p_pUart, int p_nHandle, int p_nMaxReads, int p_nWait);
    // Reverses the four bytes in place, then copies them into p_nValue.
    static void reverseToInt(char* p_pBytes, int& p_nValue);
};

#endif
