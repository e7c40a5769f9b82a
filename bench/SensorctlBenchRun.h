#ifndef BENCH_SENSORCTLBENCHRUN_H
#define BENCH_SENSORCTLBENCHRUN_H

#include <memory>
#include <string>

#include "records/VideoResolution.h"
#include "tests/sensor/support/EmulatedLink.h"

// What the sensorctl bench programs share: a temporary firmware root with
// the files the controllers open, a wait seam that adds up the pauses (and
// waits for real), and one timed bulk load against the module emulator on a
// pseudo-terminal at 9600 baud.

// Makes the temporary root, points FIRMWARE_ROOT at it and installs the
// recording wait; empty when no root could be made.
std::string sensorctlBenchBegin();
// Removes the wait seam and the temporary root.
void sensorctlBenchEnd(const std::string& p_strRoot);

// Brings the controller up on the emulator (the module's serial port
// p_strPort, its detail p_strPort=<line>;p_strDetail), then times one bulk
// load and prints the wall time beside the floor: the bytes on the wire at
// 10 bits per byte plus the pauses the load's own thread took (a thread the
// load starts pauses beside it). True when the load returned 0 and its wall
// time is not below the floor.
bool sensorctlBenchRun(const char* p_szName, int p_nModuleId, std::unique_ptr<EmulatedLink> p_pLink,
                       const std::string& p_strPort, const std::string& p_strDetail,
                       const VideoResolution& p_oResolution, const std::string& p_strLoad);

#endif
