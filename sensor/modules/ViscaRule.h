#ifndef SENSOR_MODULES_VISCARULE_H
#define SENSOR_MODULES_VISCARULE_H

#include <initializer_list>

// The columns of a VISCA block's parameter row that say how a plain setting
// goes out: the mode it waits for, the values it accepts, the frame it sends,
// and the line the dispatch logs when it fails. ViscaModule::applyRule reads
// them; a setting they cannot say keeps an operation of its own.
struct ViscaRule {
    // Dispatch line on failure: "<name> error,value is %d",
    // "<name> failed,value is %d", the name as the whole line, or nothing.
    enum Line { kError, kFailed, kWhole, kNoLine };
    // Range text: "<name>(%d) is out of range" or "<name>(%d) out of range".
    enum Wording { kIsOutOfRange, kOutOfRange };
    enum Form {
        kNoFrame,   // nothing sent, result 1
        kValue,     // 81 01 04 cc b FF
        kNibbles,   // 81 01 04 cc 00 00 0p 0q FF
        kLastByte,  // 81 01 04 cc 00 00 00 b FF
    };

    // Sent only while the cached value of `id` is one of `modes` (bit n:
    // mode n); otherwise the setting succeeds without a frame. Id -1: always.
    struct Guard {
        int id = -1;
        unsigned modes = 0;
    };
    // low..high and the values of `also` (bit n: value n). No name: any value.
    struct Accepted {
        const char* name = nullptr;
        int low = 0;
        int high = -1;
        Wording wording = kIsOutOfRange;
        unsigned also = 0;
    };
    // b = value * mul / div + add (mul 0: the fixed byte add).
    struct Frame {
        Form form = kNoFrame;
        int category = 0;
        int mul = 1;
        int div = 1;
        int add = 0;
    };

    static constexpr unsigned bits(std::initializer_list<int> p_values)
    {
        unsigned mask = 0;
        for (int value : p_values) {
            mask |= 1u << value;
        }
        return mask;
    }

    Guard guard;
    Accepted accepted;
    Frame frame;
};

#endif
