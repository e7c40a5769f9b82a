#ifndef SENSOR_MODULES_SUMMEDFRAMECONTROLLER_H
#define SENSOR_MODULES_SUMMEDFRAMECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/ModuleSerialPort.h"
#include "sensor/modules/SummedFrameProfile.h"

class ModuleParameterParser;

// Family base of the summed-frame modules (Effio, IT1 and IT1 zoom, ITN,
// Seawolf): the steps their links and start-ups share (texts routed as the
// profile says, the line drain and frame dump, the module-description
// lookups, the start-up steps of ModuleSerialPort and ModuleGpioLines routed
// as the profile says) and the id table dispatch. Each module keeps its own frames and exchange.
//
// Adding a module: a SummedFrameProfile, the controller class deriving from
// this base with its exchange, and its id rows (SummedFrameRow) served
// through getFromRows/setFromRows.
class SummedFrameController : public ISensorController {
public:
    ~SummedFrameController() noexcept(false) override;

    // One parameter id: its get and set operation (null: not served that
    // way) and the texts the switch logs when they fail (null: none).
    template <class C>
    struct SummedFrameRow {
        int id;
        int (C::*get)(int&);
        int (C::*set)(int);
        const char* getFailure;
        const char* setFailure;
    };

    // The texts of a module's RS232 port (the sink as the profile routes failures).
    static const ModuleSerialPort::Texts kMainPort;

protected:
    SummedFrameController(int p_nModuleId, const SummedFrameProfile& p_profile);

    // Texts: a failure of a shared step as the profile routes it; console
    // text, printed while the print flag is on (or always, by profile).
    void fail(const char* p_szFormat, ...) SENSOR_PRINTF_FORMAT(2, 3);
    void console(const char* p_szFormat, ...) SENSOR_PRINTF_FORMAT(2, 3);
    bool consoleOn() const;
    // 1 for a non-zero result, else p_szFailure reported as fail does and 0.
    int checked(int p_nResult, const char* p_szFailure);
    // Console dump of a frame, one byte in the profile's format, then a line end.
    void dumpFrame(const char* p_pBytes, int p_nCount);
    // The dump of a failed exchange: "<name> error,nRet = <result>", the
    // command sent and the reply buffer.
    void dumpFailedExchange(const char* p_szName, int p_nResult, const char* p_pCommand, int p_nLength,
                            const char* p_pReply, int p_nReplyLength);
    // Throws away what waits on the line (bounded, SummedFrameTool::drainLine).
    void drainLine(int p_nHandle);
    // Before the first write of an exchange: what an earlier one left on
    // the line (a reply later than its drain) is already in and dropped,
    // without a wait, so that a quiet line costs nothing.
    void dropPending(int p_nHandle);
    // The end of a failed exchange, after its drain: what comes in for one
    // reply wait more is dropped (ViscaExchange::endExchange), so that a
    // reply later than the drain is not taken for the next exchange's own.
    void dropLate(int p_nHandle);
    // The first half of a result-code exchange: writes the frame (its check
    // byte already in place; a short write that wrote something goes on)
    // and reads the one-byte result code. 0, or -1 (nothing written) / -2
    // (no code).
    int writeAndReadCode(int p_nHandle, const char* p_pCommand, int p_nLength, unsigned char& p_nCode);

    // Entry of a status-checked id switch: true when the id is answered
    // before the module's own operations (p_nResult: 0 before a successful
    // start-up, else what the core's switch gave).
    bool coreAnswersGet(int p_nId, int& p_nValue, int& p_nResult);
    bool coreAnswersSet(int p_nId, int p_nValue, int& p_nResult);

    // Module-description steps; each failing one reports its text and gives 0.
    // The console line "<name>::init,ModuleConfigure is(<detail>,<parameters>)".
    void showDescription(const char* p_szName, const ModuleConfigure& p_objModule);
    int requireKey(const ModuleParameterParser& p_parser, const char* p_szKey, std::string& p_strValue,
                   const char* p_szFailure);
    int requireNumber(const ModuleParameterParser& p_parser, const char* p_szKey, int& p_nValue,
                      const char* p_szFailure);
    // A key that may be missing: console "get <key> from detail failed".
    int optionalKey(const ModuleParameterParser& p_parser, const char* p_szKey, std::string& p_strValue);
    void optionalNumber(const ModuleParameterParser& p_parser, const char* p_szKey, int& p_nValue);
    bool optionalFlag(const ModuleParameterParser& p_parser, const char* p_szKey);
    // Where failure texts of the shared start-up steps go, as the profile
    // routes them (console ones only while the console is on).
    ModuleSerialPort::Sink failureSink() const;
    // The shared serial port steps with p_texts, told as the profile routes
    // them; the settings line only while the console is on.
    ModuleSerialPort serialPort(const ModuleSerialPort::Texts& p_texts);

    // Id table dispatch: 1/0 for a served id (its failure text logged),
    // p_nUnserved for an id the table does not hold.
    template <class C, int N>
    int getFromRows(C& p_self, const SummedFrameRow<C> (&p_rows)[N], int p_nId, int& p_nValue, int p_nUnserved);
    template <class C, int N>
    int setFromRows(C& p_self, const SummedFrameRow<C> (&p_rows)[N], int p_nId, int p_nValue, int p_nUnserved);

    const SummedFrameProfile& m_profile;

private:
    template <class C, int N>
    static const SummedFrameRow<C>* findRow(const SummedFrameRow<C> (&p_rows)[N], int p_nId, bool p_bGet);
    // 1 for a non-zero result, else the row's failure text (if any) in the
    // error log and 0.
    int rowResult(int p_nResult, const char* p_szFailure);
};

template <class C, int N>
const SummedFrameController::SummedFrameRow<C>* SummedFrameController::findRow(const SummedFrameRow<C> (&p_rows)[N],
                                                                               int p_nId, bool p_bGet)
{
    for (const SummedFrameRow<C>& row : p_rows) {
        if (row.id == p_nId && (p_bGet ? row.get != nullptr : row.set != nullptr)) {
            return &row;
        }
    }
    return nullptr;
}

template <class C, int N>
int SummedFrameController::getFromRows(C& p_self, const SummedFrameRow<C> (&p_rows)[N], int p_nId, int& p_nValue,
                                       int p_nUnserved)
{
    const SummedFrameRow<C>* row = findRow(p_rows, p_nId, true);
    return row == nullptr ? p_nUnserved : rowResult((p_self.*row->get)(p_nValue), row->getFailure);
}

template <class C, int N>
int SummedFrameController::setFromRows(C& p_self, const SummedFrameRow<C> (&p_rows)[N], int p_nId, int p_nValue,
                                       int p_nUnserved)
{
    const SummedFrameRow<C>* row = findRow(p_rows, p_nId, false);
    return row == nullptr ? p_nUnserved : rowResult((p_self.*row->set)(p_nValue), row->setFailure);
}

#endif
