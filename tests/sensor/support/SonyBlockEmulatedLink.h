#ifndef TESTS_SENSOR_SUPPORT_SONYBLOCKEMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_SONYBLOCKEMULATEDLINK_H

#include <map>
#include <string>

#include "tests/sensor/support/ViscaEmulatedLink.h"

// The Sony camera blocks (CH3310, CV7500, EH4300) on top of the VISCA link:
// the command categories those blocks add (with their frame lengths and
// value checks), the exposure inquiries 39/4A/4B, the init-complete inquiry
// 22 answered with seven bytes, the camera restart's answer, and the
// CV7500's direct register bank:
//   81 01 7F 01 7F FF                    -> ack, completion
//   81 01 7F 7F 02 bb aa aa 0p 0q FF      -> stored, ack, completion
//   81 09 7F 7F 01 bb aa aa FF            -> 90 50 00 00 0p 0q FF
// Everything else is the VISCA link's.
class SonyBlockEmulatedLink : public ViscaEmulatedLink {
public:
    SonyBlockEmulatedLink();

    const char* name() const override;
    bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) override;

    // Direct register (bank, two address bytes) as its value p << 4 | q.
    int directRegister(int p_nBank, int p_nHigh, int p_nLow) const;
    void setDirectRegister(int p_nBank, int p_nHigh, int p_nLow, int p_nValue);
    // Answer to the camera restart 81 01 04 19 03 FF (default 90 41 FF).
    void setRestartReply(const std::string& p_strReply);
    int cameraRestarts() const;
    // The VISCA link's, the whole data of each category this block adds and
    // "direct BB AAAA" = "VV" of the direct registers.
    std::map<std::string, std::string> heldState() const override;

private:
    bool answerExtraCommand(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason,
                            bool& p_bHandled);
    bool answerDirect(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason);

    std::map<int, int> m_direct;
    std::string m_strRestartReply;
    int m_nCameraRestarts;
};

#endif
