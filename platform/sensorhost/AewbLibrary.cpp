#include "sensor/host/AewbLibrary.h"

#include "platform/sensorhost/DriverCallLog.h"

namespace {

int recorded(const char* p_szName, const std::vector<long>& p_arguments)
{
    DriverCallLog::record(p_szName, p_arguments);
    return DriverCallLog::resultOf(p_szName);
}

}  // namespace

extern "C" {

int DvAewb_UiSetBrtness(int p_nValue)
{
    return recorded("DvAewb_UiSetBrtness", {p_nValue});
}

int DvAewb_UiSetSatDgr(int p_nValue)
{
    return recorded("DvAewb_UiSetSatDgr", {p_nValue});
}

int DvAewb_UiSetContrast(int p_nValue)
{
    return recorded("DvAewb_UiSetContrast", {p_nValue});
}

int DvAewb_UiSetSharpness(int p_nValue)
{
    return recorded("DvAewb_UiSetSharpness", {p_nValue});
}

int DvAewb_UiSetGainCtrlMode(int p_nValue)
{
    return recorded("DvAewb_UiSetGainCtrlMode", {p_nValue});
}

int DvAewb_UiSetMaxGain4Auto(int p_nValue)
{
    return recorded("DvAewb_UiSetMaxGain4Auto", {p_nValue});
}

int DvAewb_UiSetFixGain4Manu(int p_nValue)
{
    return recorded("DvAewb_UiSetFixGain4Manu", {p_nValue});
}

int DvAewb_UiSetShutrCtrlMode(int p_nValue)
{
    return recorded("DvAewb_UiSetShutrCtrlMode", {p_nValue});
}

int DvAewb_UiSetMaxShutr4Auto(int p_nValue)
{
    return recorded("DvAewb_UiSetMaxShutr4Auto", {p_nValue});
}

int DvAewb_UiSetFixShutr4Manu(int p_nValue)
{
    return recorded("DvAewb_UiSetFixShutr4Manu", {p_nValue});
}

int DvAewb_UiSetDayToNightTransition(int p_nValue)
{
    return recorded("DvAewb_UiSetDayToNightTransition", {p_nValue});
}

int DvAewb_UiSetNightToDayTransition(int p_nValue)
{
    return recorded("DvAewb_UiSetNightToDayTransition", {p_nValue});
}

int DvAewb_UiSetIncreaseValue(int p_nValue)
{
    return recorded("DvAewb_UiSetIncreaseValue", {p_nValue});
}

int DvAewb_UiSetIrisCtrlMod(int p_nValue)
{
    return recorded("DvAewb_UiSetIrisCtrlMod", {p_nValue});
}

int DvAewb_UiSetHlcCtrl(int p_nValue)
{
    return recorded("DvAewb_UiSetHlcCtrl", {p_nValue});
}

int DvAewb_UiSetAeCtrlMode(int p_nValue)
{
    return recorded("DvAewb_UiSetAeCtrlMode", {p_nValue});
}

int DvAewb_UiSetWbCtrlMode(int p_nValue)
{
    return recorded("DvAewb_UiSetWbCtrlMode", {p_nValue});
}

int DvAewb_UiSetMirrorFlipMode(int p_nValue)
{
    return recorded("DvAewb_UiSetMirrorFlipMode", {p_nValue});
}

int DvAewb_UiSetHdrMode(int p_nValue)
{
    return recorded("DvAewb_UiSetHdrMode", {p_nValue});
}

int DvAewb_UiSetNrCtrl(int p_nValue)
{
    return recorded("DvAewb_UiSetNrCtrl", {p_nValue});
}

int DvAewb_UiSetDayNightStat(int p_nValue)
{
    return recorded("DvAewb_UiSetDayNightStat", {p_nValue});
}

int DvAewb_UiSetVideoSystem(int p_nValue)
{
    return recorded("DvAewb_UiSetVideoSystem", {p_nValue});
}

int DvAewb_UiSetNightColorMode(int p_nChannel, int p_nValue)
{
    return recorded("DvAewb_UiSetNightColorMode", {p_nChannel, p_nValue});
}

int DvAewb_UiGetBrtness(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetBrtness");
}

int DvAewb_UiGetSatDgr(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetSatDgr");
}

int DvAewb_UiGetContrast(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetContrast");
}

int DvAewb_UiGetSharpness(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetSharpness");
}

int DvAewb_UiGetGainCtrlMode(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetGainCtrlMode");
}

int DvAewb_UiGetMaxGain4Auto(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetMaxGain4Auto");
}

int DvAewb_UiGetFixGain4Manu(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetFixGain4Manu");
}

int DvAewb_UiGetShutrCtrlMode(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetShutrCtrlMode");
}

int DvAewb_UiGetMaxShutr4Auto(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetMaxShutr4Auto");
}

int DvAewb_UiGetFixShutr4Manu(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetFixShutr4Manu");
}

int DvAewb_UiGetDayToNightTransition(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetDayToNightTransition");
}

int DvAewb_UiGetNightToDayTransition(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetNightToDayTransition");
}

int DvAewb_UiGetNightColorMode(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetNightColorMode");
}

int DvAewb_UiGetHlcCtrl(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetHlcCtrl");
}

int DvAewb_UiGetAeCtrlMode(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetAeCtrlMode");
}

int DvAewb_UiGetWbCtrlMode(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetWbCtrlMode");
}

int DvAewb_UiGetHdrMode(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetHdrMode");
}

int DvAewb_UiGetNrCtrl(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetNrCtrl");
}

int DvAewb_UiGetGain(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetGain");
}

int DvAewb_UiGetIso(void)
{
    return DriverCallLog::resultOf("DvAewb_UiGetIso");
}

int dvaewb_ioctrlParam(int p_nCommand, int p_nChannel, void* p_pValue)
{
    const long value = p_pValue != nullptr ? *static_cast<int*>(p_pValue) : -1;
    return recorded("dvaewb_ioctrlParam", {p_nCommand, p_nChannel, value});
}

int DRV_displaySetMode(int p_nMode)
{
    return recorded("DRV_displaySetMode", {p_nMode});
}
}
