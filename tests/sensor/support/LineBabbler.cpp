/*
 * Sends one byte value over and over from its own thread at the given baud rate, until the
 * destructor stops and joins that thread.
 */
#include "tests/sensor/support/LineBabbler.h"

#include <chrono>
#include <string>

LineBabbler::LineBabbler(ModuleEmulator& p_emulator, int p_nBaud, char p_cByte)
    : m_emulator(p_emulator), m_nBaud(p_nBaud > 0 ? p_nBaud : 9600), m_cByte(p_cByte), m_bStop(false)
{
    m_thread = std::thread(&LineBabbler::run, this);
}

LineBabbler::~LineBabbler()
{
    m_bStop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void LineBabbler::run()
{
    const auto start = std::chrono::steady_clock::now();
    long long sent = 0;
    while (!m_bStop) {
        const long long elapsedUs =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
        // Counted from the start, so uneven sleeps do not add up: at 9600 baud, 10 ms make 9 bytes
        // due, less those already counted.
        const long long due = elapsedUs * m_nBaud / 10 / 1000000 - sent;
        if (due > 0) {
            m_emulator.offer(std::string(static_cast<std::size_t>(due), m_cByte));
            sent += due;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
