#ifndef SENSOR_HOST_IGPIO_H
#define SENSOR_HOST_IGPIO_H

// The host's GPIO access as sensorctl sees it; calls may come from several
// threads at once.
class IGPIO {
public:
    virtual ~IGPIO();

    // Nonzero when the GPIO is ready.
    virtual int initGPIO() = 0;
    // Releases the GPIO; sensorctl never calls it.
    virtual int exitGPIO() = 0;
    // Nonzero on success; the line has its new level when the call returns.
    virtual int setGPIOLevel(int p_nGroup, int p_nPin, int p_nLevel) = 0;
    // Nonzero on success, with the level read.
    virtual int getGPIOLevel(int p_nGroup, int p_nPin, int& p_nLevel) = 0;
};

#endif
