#ifndef TECHNIC_CHARACTERCUT_H
#define TECHNIC_CHARACTERCUT_H

#include <cstddef>

// Where a text cut to a byte bound may end without leaving half a character
// behind. text holds length bytes (no terminator needed); the result is the
// largest count of its first bytes, at most limit, that ends on a character
// boundary. A text of at most limit bytes is kept whole (length).
//
// Only the first limit + 1 bytes are looked at (the last of them tells
// whether a character runs on over the bound). They decide the encoding:
// - well-formed UTF-8 (the last sequence may run on past them): the cut
//   steps back over continuation bytes (10xxxxxx) to the lead of the
//   character it would split;
// - anything else is taken as GB2312/GBK: pairs of a lead 0x81-0xFE and a
//   trail 0x40-0xFE (not 0x7F) are kept together, every other byte stands
//   alone.
std::size_t characterCutLength(const char* text, std::size_t length, std::size_t limit);

#endif
