#ifndef TECHNIC_RC4_H
#define TECHNIC_RC4_H

// The RC4 stream cipher, as published.

// Key schedule: builds the 256-byte permutation from keyLen bytes of key.
void rc4Init(unsigned char state[256], const unsigned char* key, int keyLen);

// XORs len bytes of in with the keystream into out; both keystream indexes
// start at 0 on every call. len of 0 or less does nothing.
void rc4Crypt(unsigned char state[256], unsigned char* out, const unsigned char* in, int len);

#endif
