#ifndef SENSOR_MODULES_ASCIIMODULEPROFILE_H
#define SENSOR_MODULES_ASCIIMODULEPROFILE_H

#include <climits>

// What tells the ASCII register modules (CMD7200, Hitachi, Hitachi-compatible,
// SC110N_C) apart; everything else they share in AsciiRegisterModule. A
// profile is one aggregate per module; a field left zero means "not used".
struct AsciiModuleProfile {
    static const int kNoAnswer = INT_MIN;
    static const int kAnswers = 20;

    // What a value outside the accepted range leaves behind: the text, given
    // the value, to the error log, or (console) printed while the print flag
    // is on. No text: refused silently.
    struct Refusal {
        const char* text;
        bool console;
    };
    // A write whose register data is the value scaled: each part sends its
    // prefix and two digits of value * mul / div + add, in order, after the
    // lead command. pictureTwin replaces the first prefix while the cached
    // picture mode (id 15) is not 0 (the picture mode must then be cached).
    struct Scaled {
        unsigned int low;
        unsigned int high;
        Refusal refusal;
        const char* trace;  // printed with the value before the range test
        const char* lead;
        const char* pictureTwin;
        struct Part {
            const char* prefix;
            int mul;
            int div;
            int add;
        } parts[3];
    };
    // A write of fixed commands: value v sends commands[v - low], the second
    // only after the first succeeded.
    struct Choice {
        unsigned int low;
        unsigned int high;
        Refusal refusal;
        const char* commands[6][2];
    };
    // The fixed shutter (":WFCC9" + code): sent only while the cached id
    // modeId holds fixedMode; index low..high has the code codes[i - low], or
    // i + offset without a code table. checkedFirst: the index is tested
    // before the mode is read (and, in camera mode 4, before anything is sent).
    struct FixShutter {
        int modeId;
        int fixedMode;
        bool checkedFirst;
        Refusal refusal;
        unsigned int low;
        unsigned int high;
        int offset;
        const int* codes;
    };
    // The video system kept in one register: the row of the video system
    // (and resolution; 0 for any) gives the register value wanted and the
    // commands that set it.
    struct VideoRow {
        int videoSystem;
        int width;
        int height;
        const char* message;  // printed while the print flag is on
        int wanted;
        const char* commands[2];
    };
    struct IdRange {
        int type;
        int first;
        int last;
    };

    // Start-up and the day/night poll of register FFE7.
    struct Start {
        const char* className;  // in the init trace
        int configVersion;
        int configVersion2;
        bool ownLinkMutex;      // the link holds m_commMutex, else the base's UART mutex
        bool gpioInDetail;      // the detail text must carry a "GPIO" triple
        bool reportsThreadStart;
        const char* pollFailText;
        bool printsPolledValue;
    };
    // Parameter reads: fixed answers by id (kAnswers of them, kNoAnswer for
    // an id not read so), and the ids answered by an operation.
    struct Reads {
        const int* answers;
        int focusModeId;
        int tnfModeId;
        bool cameraModeByInfrared;  // id 6 reads 0 with an infrared board, else 2
        int focusModeAnswer;
        int mirrorId;
    };
    // Parameter writes; a row left null refuses every value.
    struct Writes {
        const Scaled* brightness;
        const Scaled* sharpness;
        const Scaled* saturation;
        const Scaled* nightColor;
        const Scaled* horiSharpness;
        const Choice* focusDistances;
        const Choice* focusModes;   // none: the two-register focus sequence
        const char* mirrorRefusal;  // logged for a mirror value outside 0-3
        FixShutter fixShutter;
        unsigned int maxGainLimit;
        const char* maxGainRefusal;
        bool wideMaxGain;           // ":wFD46" and the picture mode's register, else ":WFA20" alone
        bool printsCameraMode;
    };
    // The video system kept in one register (none: the module has its own).
    struct Video {
        const VideoRow* rows;
        int rowCount;
        const char* read;
        const char* readFailText;
        bool printsMode;
        const char* changeText;
        const char* writeFailText;  // logged when the first command fails
        int settleSeconds;
        bool drainLocked;
    };

    Start start;
    IdRange ids[8];  // type 0 ends the list
    Reads reads;
    Writes writes;
    Video video;
};

#endif
