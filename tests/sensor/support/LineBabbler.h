#ifndef TESTS_SENSOR_SUPPORT_LINEBABBLER_H
#define TESTS_SENSOR_SUPPORT_LINEBABBLER_H

#include <atomic>
#include <thread>

#include "tests/sensor/support/ModuleEmulator.h"

// A module that talks without pause: while it lives, the emulator's side of
// the line sends p_cByte at p_nBaud (10 bit times per byte), unasked. What
// the line cannot take at once is lost, as on a UART that overruns.
class LineBabbler {
public:
    LineBabbler(ModuleEmulator& p_emulator, int p_nBaud, char p_cByte = 0x55);
    ~LineBabbler();
    LineBabbler(const LineBabbler&) = delete;
    LineBabbler& operator=(const LineBabbler&) = delete;

private:
    void run();

    ModuleEmulator& m_emulator;
    int m_nBaud;
    char m_cByte;
    std::atomic<bool> m_bStop;
    std::thread m_thread;
};

#endif
