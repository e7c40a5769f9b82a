#ifndef SENSOR_MODULES_SUMMEDFRAMETOOL_H
#define SENSOR_MODULES_SUMMEDFRAMETOOL_H

#include "sensor/host/IUARTController.h"
#include "technic/SafePointer.h"

// Byte work that the summed-frame links (IT1, ITN, Seawolf) share; the
// no-UI controller's poll drains its line with the same drain.
class SummedFrameTool {
public:
    // Default time bound of one drainLine, as the core's drain.
    static const int kDrainMilliseconds = 2000;

    // Sets the last byte of the frame to the low byte of the sum of the
    // bytes before it; nothing for a null or empty frame.
    static void fillCheckSum(char* p_pFrame, int p_nLength);
    // Throws away what waits on the line, one byte per read of p_nWait,
    // until a read brings nothing, p_nMaxReads reads were made or the drain
    // has taken the time bound (a line that keeps sending, or trickles one
    // byte per read wait, ends it too).
    static void drainLine(const SafePointer<IUARTController>& p_pUart, int p_nHandle, int p_nMaxReads, int p_nWait);
    // The time bound of drainLine in milliseconds (kDrainMilliseconds
    // unless changed; 0 or less puts the default back). Tests shorten it.
    static void setDrainTimeLimit(int p_nMilliseconds);
    static int drainTimeLimit();
    // Reverses the four bytes in place, then copies them into p_nValue.
    static void reverseToInt(char* p_pBytes, int& p_nValue);
};

#endif
