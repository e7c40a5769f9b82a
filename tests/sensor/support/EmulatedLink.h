#ifndef TESTS_SENSOR_SUPPORT_EMULATEDLINK_H
#define TESTS_SENSOR_SUPPORT_EMULATEDLINK_H

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

// The module side of one serial link inside ModuleEmulator: it cuts the
// bytes the controller sent into frames, checks each frame and answers it
// from the module's state. The emulator calls it from its one thread, under
// the emulator's lock, which it shares with the link (shareLock): every
// reading and setting of the module's state by a test (registerValue,
// setRegister, ...) holds that lock too, so a test may change the state
// while the emulator answers.
class EmulatedLink {
public:
    enum ScanResult {
        NeedMore,   // the buffer holds the start of a frame, no whole frame yet
        Frame,      // the first p_nLength bytes are one whole frame
        Malformed,  // the first p_nLength bytes are no frame and are dropped
    };

    EmulatedLink();
    virtual ~EmulatedLink();

    // The lock that guards the module's state from now on (the emulator's,
    // which outlives the link's use). Without one nothing is locked: the
    // link is not running yet.
    void shareLock(std::recursive_mutex& p_lock);

    virtual const char* name() const = 0;
    // Looks at the front of the bytes not yet taken.
    virtual ScanResult scan(const std::string& p_strPending, std::size_t& p_nLength) const = 0;
    // Answers one whole frame: true with the reply (possibly empty: the
    // module says nothing) for a known command, false with the reason for a
    // refused one (unknown command, wrong length, bad value or checksum).
    virtual bool answer(const std::string& p_strFrame, std::string& p_strReply, std::string& p_strReason) = 0;
    // What a stale reply of this link looks like (sent ahead of the real
    // reply in the emulator's stale mode).
    virtual std::string staleReply() const = 0;
    // Bytes that look like a reply of this length but are none.
    virtual std::string garbage(std::size_t p_nLength) const;
    // Length of the first message of a reply (a Short reply is that message
    // without its last byte).
    virtual std::size_t firstMessageLength(const std::string& p_strReply) const;
    // A setting of the module's state by name (for the emulator program's
    // --set KEY=VALUE); values are hexadecimal. False for an unknown key.
    virtual bool configure(const std::string& p_strKey, const std::string& p_strValue);
    // True when the link's frames are text (the transcript shows them as such).
    virtual bool isText() const;
    // Everything the module holds that a setting leaves and a reading or
    // the picture shows, by name ("register FCC8" = "09", ...): no counts,
    // logs or reply faults. Two modules that hold the same map answer alike.
    virtual std::map<std::string, std::string> heldState() const;

    // Byte helpers of the binary links.
    // The byte at p_nIndex as 0 .. 255.
    static int byteAt(const std::string& p_strBytes, std::size_t p_nIndex);
    // The bytes followed by the low byte of their sum.
    static std::string withByteSum(const std::string& p_strBytes);
    // The value as upper-case hex of at least p_nDigits digits.
    static std::string hex(long p_nValue, int p_nDigits);
    // The bytes from p_nFirst up to, not including, p_nEnd as hex pairs.
    static std::string hexBytes(const std::string& p_strBytes, std::size_t p_nFirst, std::size_t p_nEnd);

protected:
    // Holds the shared lock (if there is one) while it lives; every reader
    // and setter of the module's state takes it.
    std::unique_lock<std::recursive_mutex> lockState() const;

private:
    std::recursive_mutex* m_pLock;
};

#endif
