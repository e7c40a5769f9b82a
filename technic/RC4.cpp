#include "technic/RC4.h"

void rc4Init(unsigned char state[256], const unsigned char* key, int keyLen)
{
    for (int i = 0; i < 256; ++i) {
        state[i] = static_cast<unsigned char>(i);
    }
    if (key == nullptr || keyLen <= 0) {
        return;
    }
    unsigned int j = 0;
    for (int i = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % keyLen]) & 0xFF;
        const unsigned char t = state[i];
        state[i] = state[j];
        state[j] = t;
    }
}

void rc4Crypt(unsigned char state[256], unsigned char* out, const unsigned char* in, int len)
{
    if (out == nullptr || in == nullptr) {
        return;
    }
    unsigned int i = 0;
    unsigned int j = 0;
    for (int k = 0; k < len; ++k) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        const unsigned char t = state[i];
        state[i] = state[j];
        state[j] = t;
        out[k] = static_cast<unsigned char>(in[k] ^ state[(state[i] + state[j]) & 0xFF]);
    }
}
