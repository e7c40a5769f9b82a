#ifndef SENSOR_HOST_AEWBLIBRARY_H
#define SENSOR_HOST_AEWBLIBRARY_H

// The calls of the camera's auto-exposure/white-balance library and the
// display mode call of the IPNC driver library that the camera's own image
// pipeline controller makes. The host process provides them.

extern "C" {
int DvAewb_UiSetBrtness(int p_nValue);
int DvAewb_UiSetSatDgr(int p_nValue);
int DvAewb_UiSetContrast(int p_nValue);
int DvAewb_UiSetSharpness(int p_nValue);
int DvAewb_UiSetGainCtrlMode(int p_nValue);
int DvAewb_UiSetMaxGain4Auto(int p_nValue);
int DvAewb_UiSetFixGain4Manu(int p_nValue);
int DvAewb_UiSetShutrCtrlMode(int p_nValue);
int DvAewb_UiSetMaxShutr4Auto(int p_nValue);
int DvAewb_UiSetFixShutr4Manu(int p_nValue);
int DvAewb_UiSetDayToNightTransition(int p_nValue);
int DvAewb_UiSetNightToDayTransition(int p_nValue);
int DvAewb_UiSetIncreaseValue(int p_nValue);
int DvAewb_UiSetIrisCtrlMod(int p_nValue);
int DvAewb_UiSetHlcCtrl(int p_nValue);
int DvAewb_UiSetAeCtrlMode(int p_nValue);
int DvAewb_UiSetWbCtrlMode(int p_nValue);
int DvAewb_UiSetMirrorFlipMode(int p_nValue);
int DvAewb_UiSetHdrMode(int p_nValue);
int DvAewb_UiSetNrCtrl(int p_nValue);
int DvAewb_UiSetDayNightStat(int p_nValue);
int DvAewb_UiSetVideoSystem(int p_nValue);
int DvAewb_UiSetNightColorMode(int p_nChannel, int p_nValue);
int DvAewb_UiGetBrtness(void);
int DvAewb_UiGetSatDgr(void);
int DvAewb_UiGetContrast(void);
int DvAewb_UiGetSharpness(void);
int DvAewb_UiGetGainCtrlMode(void);
int DvAewb_UiGetMaxGain4Auto(void);
int DvAewb_UiGetFixGain4Manu(void);
int DvAewb_UiGetShutrCtrlMode(void);
int DvAewb_UiGetMaxShutr4Auto(void);
int DvAewb_UiGetFixShutr4Manu(void);
int DvAewb_UiGetDayToNightTransition(void);
int DvAewb_UiGetNightToDayTransition(void);
int DvAewb_UiGetNightColorMode(void);
int DvAewb_UiGetHlcCtrl(void);
int DvAewb_UiGetAeCtrlMode(void);
int DvAewb_UiGetWbCtrlMode(void);
int DvAewb_UiGetHdrMode(void);
int DvAewb_UiGetNrCtrl(void);
int DvAewb_UiGetGain(void);
int DvAewb_UiGetIso(void);
// Door mode: p_pValue points to an int; -1 means failure.
int dvaewb_ioctrlParam(int p_nCommand, int p_nChannel, void* p_pValue);
int DRV_displaySetMode(int p_nMode);
}

#endif
