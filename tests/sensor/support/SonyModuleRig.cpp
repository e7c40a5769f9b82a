#include "tests/sensor/support/SonyModuleRig.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/SerialUARTController.h"

SonyModuleRig::SonyModuleRig()
    : m_objEmulator(std::unique_ptr<EmulatedLink>(new SonyBlockEmulatedLink())), m_nMark(0)
{
    SerialUARTController* serial = new SerialUARTController();
    serial->setWaitUnitMs(20);
    m_pUART = SafePointer<IUARTController>(serial);
    m_pGPIO = SafePointer<IGPIO>(new FakeGPIO());
}

SonyModuleRig::~SonyModuleRig() {}

ModuleEmulator& SonyModuleRig::emulator()
{
    return m_objEmulator;
}

SafePointer<IUARTController>& SonyModuleRig::uart()
{
    return m_pUART;
}

SafePointer<IGPIO>& SonyModuleRig::gpio()
{
    return m_pGPIO;
}

void SonyModuleRig::block(const std::function<void(SonyBlockEmulatedLink&)>& p_function)
{
    m_objEmulator.withLink([&p_function](EmulatedLink& p_link) {
        p_function(static_cast<SonyBlockEmulatedLink&>(p_link));
    });
}

ModuleConfigure SonyModuleRig::module(int p_nInfrared, const std::string& p_strExtra) const
{
    ModuleConfigure module;
    module.setDetail("RS485=" + m_objEmulator.slaveName() + ";isInfrared=" + std::to_string(p_nInfrared) +
                     p_strExtra);
    module.setParameters("RS485=9600,8,1,0");
    return module;
}

void SonyModuleRig::mark()
{
    m_nMark = m_objEmulator.received().size();
}

std::string SonyModuleRig::sinceMark() const
{
    const std::string received = m_objEmulator.received();
    return frames(received.size() > m_nMark ? received.substr(m_nMark) : std::string());
}

std::string SonyModuleRig::sinceMarkWhen(std::size_t p_nFrames) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        const std::string text = sinceMark();
        std::size_t count = 0;
        for (char c : text) {
            count += c == '|' ? 1 : 0;
        }
        if (count >= p_nFrames || std::chrono::steady_clock::now() >= deadline) {
            return text;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string SonyModuleRig::all() const
{
    return frames(m_objEmulator.received());
}

std::string SonyModuleRig::frames(const std::string& p_strBytes)
{
    std::string text;
    for (char c : p_strBytes) {
        char piece[4];
        std::snprintf(piece, sizeof(piece), "%02X", static_cast<unsigned char>(c));
        if (!text.empty() && text.back() != '|') {
            text += ' ';
        }
        text += piece;
        if (static_cast<unsigned char>(c) == 0xFF) {
            text += '|';
        }
    }
    return text;
}

std::string SonyModuleRig::hex(const std::string& p_strText)
{
    std::istringstream in(p_strText);
    std::string word;
    std::string text;
    while (in >> word) {
        text += static_cast<char>(std::strtol(word.c_str(), nullptr, 16));
    }
    return text;
}
