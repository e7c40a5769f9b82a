#ifndef TESTS_SENSOR_SUPPORT_VISCAEMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_VISCAEMULATEDLINK_H

#include <map>
#include <string>

#include "tests/sensor/support/EmulatedLink.h"

// The VISCA camera blocks' side of the line, with the IR light board that
// hangs on the same line:
//   command 81 01 04 cc ... FF     -> 90 41 FF 90 51 FF (ack, completion)
//   inquiry 81 09 04 cc FF         -> 90 50 ... FF from the state
//   inquiry 81 09 04 24 rr FF      -> 90 50 0p 0q FF (register rr)
//   start-up notice 81 09 04 22 FF -> nothing
//   light board FE 01 1E 02 i v s FF (s checked) -> ack, completion
//   restart FE 05 03 01 01 0A FF   -> nothing (counted)
//   zoom block mask frame A1 op rr FF -> echoed
// A frame runs from its start byte to the first FF; its length must be one
// the command category allows, nibble values must be below 10 hex. Anything
// else is refused.
class ViscaEmulatedLink : public EmulatedLink {
public:
    ViscaEmulatedLink();

    const char* name() const override;
    ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;
    std::string staleReply() const override;
    std::size_t firstMessageLength(const std::string& p_strReply) const override;
    // "register.RR" (24 rr register), "daynight", "gain", "value.CC".
    bool configure(const std::string& p_strKey, const std::string& p_strValue) override;

    // Value last set for a command category (the value byte, or the value
    // carried as nibbles); -1 when never set.
    int value(int p_nCategory) const;
    void setValue(int p_nCategory, int p_nValue);
    // Register of the 24 rr inquiry and command (video system: 72), as the
    // byte pair 0p 0q (p << 4 | q).
    int registerValue(int p_nRegister) const;
    void setRegister(int p_nRegister, int p_nValue);
    // Reply byte 2 of the day/night inquiry 81 09 04 01 FF.
    void setDayNightByte(int p_nByte);
    // Gain reported by the 81 09 04 4C FF inquiry.
    void setGain(int p_nGain);
    // Acknowledge byte (41 by default; some blocks answer 42).
    void setAckByte(int p_nByte);
    // Whether a completion follows each acknowledge (default yes).
    void setCompletion(bool p_bOn);
    int restarts() const;
    // Light board frames accepted: item and value of each, in order.
    std::string lightBoardFrames() const;
    // Mask frames echoed, in order.
    std::string maskFrames() const;
    // The data bytes of the last command of each category and length
    // ("command CC/n"), the registers ("register RR"), the day/night byte
    // and the last value of each light board item ("light II").
    std::map<std::string, std::string> heldState() const override;

protected:
    // Keeps the frame's data bytes as the state of its category and length.
    void holdCommand(const std::string& p_strFrame);

private:
    bool answerCommand(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason);
    bool answerInquiry(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason);
    bool answerLightBoard(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason);
    bool answerMask(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason);
    std::string ackAndCompletion() const;

    std::map<int, int> m_values;
    std::map<std::string, std::string> m_commands;
    std::map<int, int> m_registers;
    int m_nDayNightByte;
    int m_nGain;
    int m_nAckByte;
    bool m_bCompletion;
    int m_nRestarts;
    std::string m_strLightBoard;
    std::string m_strMasks;
    // The privacy-mask region selected (A1 00 region FF), -1 before any.
    int m_nMaskRegion;
};

#endif
