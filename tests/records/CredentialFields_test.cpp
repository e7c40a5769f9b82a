// Account names and passwords of the PPPoE and dynamic-DNS records: plain
// values keep their bound, encoded values of every plain value that fits
// are taken whole, and an encoded value never leaves a plain one behind.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "records/CredentialText.h"
#include "records/DDNSParamV2.h"
#include "records/PPPoEParam.h"
#include "technic/StringEncoder.h"

namespace {

struct CredentialField
{
    std::string field;
    std::function<bool(const char*)> set;
    std::function<const char*()> get;
};

std::string encode(const std::string& p_strPlain)
{
    StringEncoder oEncoder;
    return oEncoder.encode(p_strPlain.c_str());
}

std::string decode(const std::string& p_strStored)
{
    std::string strPlain;
    EXPECT_EQ(1, decodeString(p_strStored, strPlain));
    return strPlain;
}

// Plain texts of every length up to p_nMax, and for each length the text
// with the longest encoded form among a few hundred candidates (the
// enciphered text ending in a zero byte gets the marker appended).
std::vector<std::string> plainCandidates(std::size_t p_nMax)
{
    std::vector<std::string> vecPlain;
    for (std::size_t nLength = 0; nLength <= p_nMax; ++nLength)
    {
        std::string strLongest(nLength, 'p');
        for (int nLast = 1; nLength > 0 && nLast < 256; ++nLast)
        {
            std::string strCandidate(nLength, 'p');
            strCandidate[nLength - 1] = static_cast<char>(nLast);
            if (encode(strCandidate).size() > encode(strLongest).size())
            {
                strLongest = strCandidate;
            }
        }
        vecPlain.push_back(strLongest);
    }
    return vecPlain;
}

} // namespace

class CredentialFields : public ::testing::Test
{
protected:
    PPPoEParam m_oPPPoE;
    DDNSParamV2 m_oDDNS;
    std::vector<CredentialField> m_vecFields = {
        {"PPPoEParam.PPPoEUserName", [this](const char* p) { return m_oPPPoE.setPPPoEUserName(p); },
         [this]() { return m_oPPPoE.getPPPoEUserName(); }},
        {"PPPoEParam.PPPoEPassword", [this](const char* p) { return m_oPPPoE.setPPPoEPassword(p); },
         [this]() { return m_oPPPoE.getPPPoEPassword(); }},
        {"DDNSParamV2.DDNSAccounts", [this](const char* p) { return m_oDDNS.setDDNSAccounts(p); },
         [this]() { return m_oDDNS.getDDNSAccounts(); }},
        {"DDNSParamV2.DDNSPassword", [this](const char* p) { return m_oDDNS.setDDNSPassword(p); },
         [this]() { return m_oDDNS.getDDNSPassword(); }},
    };
};

TEST_F(CredentialFields, EncodedLengthRuleMatchesTheEncoder)
{
    // The marker alone is the encoded empty text.
    EXPECT_EQ(kEncodedMarkerLength, encode("").size());
    EXPECT_EQ(32u, CredentialText<33>::maxPlainLength());
    EXPECT_EQ(92u, CredentialText<33>::maxEncodedLength());
    EXPECT_EQ(76u, CredentialText<21>::maxEncodedLength());

    for (const std::string& strPlain : plainCandidates(32))
    {
        EXPECT_LE(encode(strPlain).size(), encodedTextLength(strPlain.size())) << strPlain.size();
    }
    // At the bound the rule is reached exactly by 32 characters whose
    // enciphered form ends in a zero byte (unless the keystream byte there is
    // zero itself, so no such text exists for the configured key).
    const std::string strLongest = plainCandidates(32).back();
    const std::size_t nWithoutTrailer = kEncodedMarkerLength + 4 * ((32 + 2) / 3);
    if (encode(strLongest).size() == nWithoutTrailer)
    {
        GTEST_SKIP() << "no 32-character text enciphers to a trailing zero byte with this key";
    }
    EXPECT_EQ(encodedTextLength(32), encode(strLongest).size());
}

TEST_F(CredentialFields, EncodedFormOfEveryFittingPlainValueIsTakenWhole)
{
    const std::vector<std::string> vecPlain = plainCandidates(32);
    for (const CredentialField& oField : m_vecFields)
    {
        SCOPED_TRACE(oField.field);
        for (const std::string& strPlain : vecPlain)
        {
            // As the handlers do: the plain value read, then its encoded form.
            ASSERT_TRUE(oField.set(strPlain.c_str()));
            const std::string strEncoded = encode(strPlain);
            ASSERT_TRUE(oField.set(strEncoded.c_str())) << strPlain.size() << " plain characters";
            EXPECT_EQ(strEncoded, oField.get());
            EXPECT_EQ(strPlain, decode(oField.get()));
        }
    }
}

TEST_F(CredentialFields, PlainValuesKeepTheirBound)
{
    const std::string strAtBound(32, 'a');
    const std::string strOver(33, 'b');
    // As long as an encoded value, but without the marker: plain.
    const std::string strEncodedLength(CredentialText<33>::maxEncodedLength(), 'c');
    for (const CredentialField& oField : m_vecFields)
    {
        SCOPED_TRACE(oField.field);
        ASSERT_TRUE(oField.set("previous"));
        EXPECT_FALSE(oField.set(strOver.c_str()));
        EXPECT_FALSE(oField.set(strEncodedLength.c_str()));
        EXPECT_FALSE(oField.set(nullptr));
        EXPECT_STREQ("previous", oField.get());
        EXPECT_TRUE(oField.set(strAtBound.c_str()));
        EXPECT_EQ(strAtBound, oField.get());
        EXPECT_TRUE(oField.set(""));
        EXPECT_STREQ("", oField.get());
    }
}

TEST_F(CredentialFields, RefusedEncodedValueLeavesNoPlainValueBehind)
{
    const std::string strMarker = encode("");
    // Longer than the encoded form of any plain value that fits.
    const std::vector<std::string> vecTooLong = {
        encode(std::string(55, 'p')),
        encode(std::string(100, 'q')),
        strMarker + std::string(CredentialText<33>::maxEncodedLength() - strMarker.size() + 1, 'A'),
    };
    for (const CredentialField& oField : m_vecFields)
    {
        SCOPED_TRACE(oField.field);
        for (const std::string& strEncoded : vecTooLong)
        {
            ASSERT_TRUE(oField.set("plain-secret"));
            EXPECT_FALSE(oField.set(strEncoded.c_str())) << strEncoded.size();
            EXPECT_STREQ("", oField.get());
        }
        // Exactly at the encoded bound: taken.
        const std::string strAtBound =
            strMarker + std::string(CredentialText<33>::maxEncodedLength() - strMarker.size(), 'A');
        EXPECT_TRUE(oField.set(strAtBound.c_str()));
        EXPECT_EQ(strAtBound, oField.get());
    }
}

TEST_F(CredentialFields, EncodedValuesTravelWithCopies)
{
    const std::string strUser = encode(std::string(32, 'u'));
    const std::string strPassword = encode("pass word");
    ASSERT_TRUE(m_oPPPoE.setPPPoEUserName(strUser.c_str()));
    ASSERT_TRUE(m_oPPPoE.setPPPoEPassword(strPassword.c_str()));
    ASSERT_TRUE(m_oDDNS.setDDNSAccounts(strUser.c_str()));
    ASSERT_TRUE(m_oDDNS.setDDNSPassword(strPassword.c_str()));

    PPPoEParam oPPPoECopy(m_oPPPoE);
    DDNSParamV2 oDDNSCopy;
    oDDNSCopy = m_oDDNS;
    m_oPPPoE.setPPPoEUserName("");
    m_oDDNS.setDDNSPassword("");
    EXPECT_EQ(strUser, oPPPoECopy.getPPPoEUserName());
    EXPECT_EQ(strPassword, oPPPoECopy.getPPPoEPassword());
    EXPECT_EQ(strUser, oDDNSCopy.getDDNSAccounts());
    EXPECT_EQ(strPassword, oDDNSCopy.getDDNSPassword());
}
