/*
 * Drives a Sony camera block over its VISCA line from a profile and a table of parameter rows. The
 * constructor merges the block's own rows with the family rows; the parameter switches try
 * ISensorController first and then that table. Settings run through the commands object, which
 * sends its frames back through setParameterValue, so settings and inquiries here share one link.
 * initController has to open the port before any exchange, and the parameter switches refuse work
 * until the status is InitSuccess. A start-up step may leave a restart pending, which
 * changeVideoFormat later carries out.
 */
#ifndef SENSOR_MODULES_SONYCAMERABLOCK_H
#define SENSOR_MODULES_SONYCAMERABLOCK_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "sensor/core/ISensorController.h"
#include "sensor/core/IdManager.h"
#include "sensor/modules/SonyBlockCommands.h"
#include "sensor/modules/SonyBlockProfile.h"
#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

// What the Sony camera blocks (CH3310, CV7500, EH4300) share: the VISCA
// exchange, the parameter switches over the block's id table, the port
// opening, the camera restart of a video-system change, day/night through
// the block or the infrared lamp board on the same line, and the gain
// inquiry. C is the controller itself (its table rows may name its own
// operations), Base is ISensorController or the zoom module base.
//
// A block is added with a SonyBlockProfile (ids, texts, switches, the read
// values that differ), a SonyBlockCommands::Profile (ranges), a table of the
// rows it has beyond the family table below or in place of one of its rows
// (Row::none for a family id it lacks) and, where its start-up or video
// system differ, checkInterSync and setSensorVideoSystem over askRegister and
// changeVideoFormat.
template <class C, class Base>
class SonyCameraBlock : public Base {
public:
    // Bound to C, so a row can name operations that exist in the concrete controller alone; set
    // and get receive it through self().
    typedef SonyParameterRow<C> Row;

    // p_profile is kept by reference, as is its commands part, so it has to outlive the block. The
    // own rows are copied into m_rows, so p_pTable is needed during construction alone. The
    // commands object receives a reference to this controller while it is still being built, and
    // nothing is sent here.
    SonyCameraBlock(const SonyBlockProfile& p_profile, const Row* p_pTable, std::size_t p_nCount)
        : Base(p_profile.moduleId),
          m_objCommands(*this, this->m_pSensorUserValueCache, this->m_pSensorLastValueCache, p_profile.commands,
                        this->m_bResetting),
          m_profile(p_profile),
          m_rows(rowsOf(p_profile, p_pTable, p_nCount)),
          m_bRestartPending(0)
    {
        // The list ends at idClass 0. The array has 11 places, so a profile can register at most
        // 10 ranges and still keep its end mark.
        for (const SonyBlockProfile::IdClass* ids = p_profile.idClasses; ids->idClass != 0; ++ids) {
            this->m_pIdManager->addParameterId(ids->idClass, ids->first, ids->last);
        }
        this->setSensorConfigVersion(p_profile.configVersion);
        this->setSensorConfigVersion2(p_profile.configVersion2);
    }

    int getMirrorValue(int& p_nValue) override
    {
        // Id 6 is the mirror row of the family table.
        return this->getParameter(6, p_nValue);
    }

    int IrisUp() override
    {
        // Without the profile's irisSteps the request goes to Base, so both iris directions follow
        // the same switch.
        return m_profile.irisSteps ? m_objCommands.apply(SonyBlockCommands::kIrisUp, 0) : Base::IrisUp();
    }

    int IrisDown() override
    {
        return m_profile.irisSteps ? m_objCommands.apply(SonyBlockCommands::kIrisDown, 0) : Base::IrisDown();
    }

    int setFocusMode(int p_nMode) override
    {
        // Row 30 of the family table reaches this override through the ISensorController member
        // pointer, so a direct call and a parameter set take the same path.
        return m_objCommands.setFocusMode(p_nMode);
    }

    int getFocusMode(int& p_nMode) override
    {
        // A fixed answer without an exchange: the camera is not asked, and a mode set earlier does
        // not show here.
        p_nMode = 1;
        return 1;
    }

    // Returns 0 before initialisation has succeeded. Start-up code that must talk to the camera
    // earlier uses setParameterValue and getParameterValue, which do not check the status.
    int setParameterToSensor(int p_nId, int p_nValue) override
    {
        if (this->m_SensorStatus != ISensorController::InitSuccess) {
            return 0;
        }
        const int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
        // -1 from the base means it does not handle this id. Any other result is final, a failure
        // of 0 included, so the table is not tried after it.
        if (result != -1) {
            return result;
        }
        return Row::set(self(), m_objCommands, m_rows.data(), m_rows.size(), p_nId, p_nValue);
    }

    int getParameterFromSensor(int p_nId, int& p_nValue) override
    {
        if (this->m_SensorStatus != ISensorController::InitSuccess) {
            if (m_profile.logsRefusedRead) {
                this->ErrorPrintf("m_SensorStatus != ISensorController::InitSuccess!");
            }
            return 0;
        }
        // Cleared before the base is asked. A read refused above leaves the caller's variable as
        // it was.
        p_nValue = 0;
        // Unlike the set path, any result other than 1 passes the id on to the table.
        if (ISensorController::getParameterFromSensor(p_nId, p_nValue) == 1) {
            return 1;
        }
        return Row::get(self(), m_rows.data(), m_rows.size(), p_nId, p_nValue);
    }

    int setParameterValue(const char* p_pCommand, int p_nLength) override
    {
        return link().command(p_pCommand, p_nLength);
    }

    int getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength) override
    {
        return link().inquiry(p_pCommand, p_nLength, p_pReply, p_nReplyLength);
    }

    int initController(int, const ModuleConfigure& p_objModule) override
    {
        // Set before the port is opened, so it stays true when the opening fails.
        this->m_bIsCameraModule = true;
        if (SonyViscaLink::openModulePort(*this, *this->m_pUARTController, p_objModule, m_profile.moduleName,
                                          m_profile.parameterMissingText, this->m_nUartFd,
                                          this->m_nIsInfrared) == 0) {
            return 0;
        }
        // Runs last because the step may exchange frames, which needs the open port. Its result
        // becomes the result of the initialisation.
        return checkInterSync();
    }

    // Tests whether the camera answers an inquiry; the content of the reply is not looked at, and
    // any nonzero result becomes 1.
    int NotifySensorInitComplate() override
    {
        const std::string frame = SonyViscaLink::inquiryFrame(0x22);
        char reply[7] = {0, 0, 0, 0, 0, 0, 0};
        return getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) != 0 ? 1 : 0;
    }

    int UpdateParameters(std::string&) override
    {
        return 1;
    }

    int setDayNightMode(int p_nMode) override
    {
        int kept = 0;
        // Mode 5, for example, is kept as 3. A mode without a mapping leaves the kept one in
        // place, yet the delay is started anew and the call still returns 1.
        if (SonyBlockCommands::dayNightModeOf(p_nMode, kept)) {
            this->m_nDayNightMode = kept;
        }
        this->reInitDelayStartTime();
        return 1;
    }

    int getDayNightMode(int& p_nMode) override
    {
        p_nMode = 1;
        return 1;
    }

    int getDNStatusFromSensor(int& p_nState) override
    {
        // With the profile's pause on, an unknown state holds the caller for 3 s before the 0
        // comes back.
        return m_objCommands.getDNStatus(p_nState, m_profile.dayNightTries, m_profile.dayNightOutOfRangePause);
    }

    int enterAutoMode() override
    {
        if (m_profile.autoModeLine != nullptr) {
            std::printf("%s\n", m_profile.autoModeLine);
        }
        // Without a lamp board the filter command gets 03 first, then the automatic IR-cut command
        // gets 02, which turns it on. Day and night pass 03 there instead, so that the camera does
        // not change the picture back by itself.
        return m_objCommands.pictureSwitch(this->m_nIsInfrared != 0, 0x00, 0x03, 0x02);
    }

    int turnPictureToDay() override
    {
        return m_objCommands.pictureSwitch(this->m_nIsInfrared != 0, 0x02, 0x03, 0x03);
    }

    int turnPictureToNight() override
    {
        // Differs from day in the lamp value (01 for 02) and the filter value (02 for 03).
        return m_objCommands.pictureSwitch(this->m_nIsInfrared != 0, 0x01, 0x02, 0x03);
    }

    // Reads the gain from a 7-byte reply; p_nGain is written on success alone.
    int getCurrentGain(int& p_nGain) override
    {
        const std::string frame = SonyViscaLink::inquiryFrame(0x4C);
        char reply[7] = {0, 0, 0, 0, 0, 0, 0};
        if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) == 0) {
            if (m_profile.gainFailureShowsResult) {
                this->ErrorPrintf("get currentGain failed,nRet=%d", 0);
            } else {
                this->ErrorPrintf("get currentGain failed");
            }
            return 0;
        }
        // The value comes as four nibbles in bytes 2 to 5. The upper two have to be zero, so what
        // remains fits in one byte.
        if (!SonyViscaLink::isInquiryReply(reply, 7) || reply[2] != 0 || reply[3] != 0) {
            this->ErrorPrintf("get currentGain failed");
            const int dumped = m_profile.gainFailureDumpsReply ? 7 : 1;
            for (int i = 0; i < dumped; ++i) {
                // The cast stops sign extension: where char is signed, a byte 0x90 would otherwise
                // print as 0xffffff90.
                this->ErrorPrintf("0x%x", static_cast<unsigned char>(reply[i]));
            }
            return 0;
        }
        // Joins the low nibbles and scales them: bytes 01 05 give 0x15 = 21, and 21 * 2 - 2 = 40.
        p_nGain = (((reply[4] & 0x0F) << 4) | (reply[5] & 0x0F)) * 2 - 2;
        return 1;
    }

    // Settings called through this reference do not pass the InitSuccess check of
    // setParameterToSensor.
    SonyBlockCommands& commands()
    {
        return m_objCommands;
    }

protected:
    // The start-up step after the port is open: 1 when the block may go on.
    virtual int checkInterSync()
    {
        return 1;
    }

    // Sends 81 09 04 24 register FF up to p_nTries times with a zeroed 5-byte
    // reply; p_szSecondText (if any) is printed before the second try.
    // 0 with p_szFailedText logged when no well-formed reply came.
    int askRegister(int p_nRegister, char* p_pReply, int p_nTries, const char* p_szSecondText,
                    const char* p_szFailedText)
    {
        // The casts are needed because 0x81, 0xFF and a run-time register value would be narrowing
        // conversions inside the braces.
        const char frame[6] = {static_cast<char>(0x81), 0x09, 0x04, 0x24, static_cast<char>(p_nRegister),
                               static_cast<char>(0xFF)};
        for (int attempt = 0; attempt < p_nTries; ++attempt) {
            // Cleared for each try, so bytes left by a failed one cannot pass as part of the next
            // reply. The caller's buffer must hold at least 5 bytes.
            std::memset(p_pReply, 0, 5);
            if (getParameterValue(frame, 6, p_pReply, 5) != 0 && SonyViscaLink::isInquiryReply(p_pReply, 5)) {
                return 1;
            }
            if (attempt == 0 && p_szSecondText != nullptr) {
                std::printf("%s\n", p_szSecondText);
            }
        }
        this->ErrorPrintf("%s", p_szFailedText);
        return 0;
    }

    // Switches the internal synchronisation on (81 01 04 24 56 00 01 FF); the
    // camera then needs a restart.
    int openInterSync()
    {
        std::printf("Open inter-sync\n");
        const char frame[8] = {static_cast<char>(0x81), 0x01, 0x04, 0x24, 0x56, 0x00, 0x01, static_cast<char>(0xFF)};
        if (setParameterValue(frame, 8) == 0) {
            return 0;
        }
        // Set after a successful send alone. It makes changeVideoFormat restart the camera even
        // when the video format already matches.
        m_bRestartPending = 1;
        return 1;
    }

    // Writes the video-format register 72 (81 01 04 24 72 0p 0q FF).
    int writeVideoFormat(int p_nVideoSystem, int p_nFormat)
    {
        // The video system picks the console line and nothing else; the frame depends on p_nFormat
        // alone.
        if (p_nVideoSystem == 1) {
            std::printf("____set PAL\n");
        } else if (p_nVideoSystem == 0) {
            std::printf("____set NTSC\n");
        }
        // The format travels as two nibbles, high one first: 0x21 is sent as 02 01. Bits above the
        // lowest eight are dropped.
        const char frame[8] = {static_cast<char>(0x81),
                               0x01,
                               0x04,
                               0x24,
                               0x72,
                               static_cast<char>((p_nFormat >> 4) & 0x0F),
                               static_cast<char>(p_nFormat & 0x0F),
                               static_cast<char>(0xFF)};
        return setParameterValue(frame, 8);
    }

    // The end of a video-system change: with the register already at the
    // format only a pending restart goes on; otherwise the format is written
    // first. Then the camera restart.
    int changeVideoFormat(int p_nVideoSystem, int p_nFormat, bool p_bMatches, char p_cRegisterByte)
    {
        if (p_bMatches) {
            std::printf("Video system not change!\n");
            // Matching format and nothing pending: success without a restart, which would
            // interrupt the picture for no change.
            if (m_bRestartPending != 1) {
                return 1;
            }
        } else {
            std::printf("set video system,nValue=%d,szRecv[3]=%d\n", p_nFormat,
                        static_cast<unsigned char>(p_cRegisterByte));
            writeVideoFormat(p_nVideoSystem, p_nFormat);  // its result does not change the course
            // With this switch on, a later call restarts the camera again even if the format
            // matches by then.
            if (m_profile.videoChangeSetsRestartPending) {
                m_bRestartPending = 1;
            }
        }
        return link().restartCamera(m_profile.restartTimeoutText);
    }

    int restartPending() const
    {
        return m_bRestartPending;
    }

    // Holds a reference to this controller, so a block must stay at its address while its commands
    // are in use.
    SonyBlockCommands m_objCommands;
    const SonyBlockProfile& m_profile;

private:
    C& self()
    {
        // Valid because C derives from SonyCameraBlock<C, Base>. Not for use in this constructor,
        // where the C part does not exist yet.
        return static_cast<C&>(*this);
    }

    // Built anew for each use, so it takes the port descriptor as it is now, not as it was at
    // construction. The links share the controller's mutex and receive buffer.
    SonyViscaLink link()
    {
        return SonyViscaLink(*this, *this->m_pUARTController, this->m_nUartFd, this->m_objUartMutex,
                             this->m_pRecvBuf, m_profile.lockFile);
    }

    // The block's own rows, then the family rows it has not replaced.
    static std::vector<Row> rowsOf(const SonyBlockProfile& p_profile, const Row* p_pTable, std::size_t p_nCount)
    {
        typedef SonyBlockCommands B;
        typedef ISensorController S;
        // Entries with &B::k... name a one-frame rule, those with &B::set... a handler with steps
        // of its own. Pointers to virtual members of ISensorController still reach the overrides
        // above. Ids missing here, such as 9 or 31, are served by the table if a block adds them
        // itself.
        static const Row kFamily[] = {
            Row::command(1, "setSharpness", &B::kSharpness, 67),
            Row::command(2, "setLowLightChromaSuppress", &B::kLowLightChromaSuppress, 0),
            Row::command(3, "setGamma", &B::kGamma, 5),
            Row::command(4, "setNoiseReduction", &B::kNoiseReduction, 3),
            Row::command(5, "setHR", &B::kHR, 0),
            Row::command(6, "setMirror", &B::setMirror, 0),
            Row::command(7, "setThreshold", &B::kThreshold, 10),
            Row::command(8, "setStillImage", &B::kStillImage, 0),
            Row::command(10, "setExposalMode", &B::setExposalMode, 0),
            Row::command(11, "setShutter", &B::kShutter, 5),
            Row::command(12, "setIri", &B::setIris, 17),
            Row::command(13, "setBright", &B::setBright, 15),
            Row::command(14, "setGain", &B::kGain, 1),
            Row::command(15, "setGainLimit", &B::kGainLimit, 15),
            Row::command(16, "setAutoSlowShutter", &B::kAutoSlowShutter, 0),
            Row::command(17, "setExpComp", &B::setExpComp, -1),
            Row::command(18, "setAEResponse", &B::kAEResponse, 1),
            Row::command(19, "setSpotAE", &B::setSpotAE, 0),
            Row::command(20, "setSpotAE_X", &B::setSpotAE_X, 8),
            Row::command(21, "setSpotAE_Y", &B::setSpotAE_Y, 8),
            Row::command(22, "setBackLight", &B::kBackLight, 0),
            Row::command(23, "setWBMode", &B::setWBMode, 5),
            Row::command(24, "setRGain", &B::kRGain, 203),
            Row::command(25, "setBGain", &B::kBGain, 173),
            Row::own(26, "setDayNightMode", &S::setDayNightMode, &S::getDayNightMode, Row::kNameAndValue),
            Row::command(27, "setIRCorrection", &B::kIRCorrection, 0),
            Row::command(28, "setWDMode", &B::setWDMode, 1),
            Row::command(29, "setDZoom", &B::kDZoom, 0),
            Row::own(30, "setFocusMode", &S::setFocusMode, &S::getFocusMode, Row::kNameAndValue),
            Row::command(32, "setFocusAutoMode", &B::setFocusAutoMode, 0),
            Row::command(33, "setAF_Sensitivity", &B::setAF_Sensitivity, 1),
            Row::command(34, "setFocusNearLimit", &B::kFocusNearLimit, 11),
            Row::action(37, "OnePushTrigger", &B::kOnePushTrigger, Row::kNameAndValue),
            Row::command(38, "setDisplay", &B::setDisplay, 0),
            Row::command(39, "setSens", &B::setSens, 0),
            Row::command(40, "setBintens", &B::setBintens, 3),
            Row::command(41, "setWintens", &B::setWintens, 0),
            Row::command(44, "setShortTimeExp", &B::setShortTimeExp, 20),
            Row::command(45, "setLensMovement", &B::setLensMovement, 5),
            Row::command(46, "setLensInterval", &B::setLensInterval, 5),
            Row::command(47, "setSaturation", &B::kSaturation, 29),
            Row::command(48, "setHue", &B::kHue, 50),
            Row::command(49, "setHighSensitivity", &B::kHighSensitivity, 0),
            Row::command(50, "setBrightRemoteSensor2", &B::setBrightRemoteSensor2, 56),
            Row::own(51, "setTNFMode", &S::setTNFMode, &S::getTNFMode, Row::kNameAndValue),
        };
        std::vector<Row> rows(p_pTable, p_pTable + p_nCount);
        for (const Row& family : kFamily) {
            // Searches the block's own table with its none rows still in it: a none row for id 48
            // keeps the family's hue row out.
            if (Row::find(p_pTable, p_nCount, family.id) != nullptr) {
                continue;
            }
            rows.push_back(family);
            // Replaces the value a read reports, for family rows alone; a block's own row carries
            // its value itself. The list ends at id 0, so its 5 places hold at most 4 entries.
            for (const SonyBlockProfile::IdValue* read = p_profile.readValues; read->id != 0; ++read) {
                if (read->id == family.id) {
                    rows.back().constant = read->value;
                }
            }
        }
        // None rows have done their work once the family rows are merged. Removing them earlier
        // from the searched table would let the family rows back in.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& p_row) { return p_row.isNone(); }),
                   rows.end());
        return rows;
    }

    // Filled once at construction; every table lookup of the parameter switches runs over it.
    std::vector<Row> m_rows;
    // 1 once a change needs a camera restart to take effect; derived blocks read it through
    // restartPending().
    int m_bRestartPending;
};

#endif
