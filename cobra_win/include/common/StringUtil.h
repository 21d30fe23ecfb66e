#ifndef COBRA_WIN_COMMON_STRINGUTIL_H
#define COBRA_WIN_COMMON_STRINGUTIL_H

#include <string>

// Number-to-text helpers of the game code (global namespace).
std::string IntToString(int value);             // "%d"
std::string UIntToString(unsigned int value);   // "%u"; bools give "0"/"1"
std::string FloatToString(float value);         // "%.03f"
std::string Int64ToString(long long value);     // "%lld"
std::string StringFromCString(const char* text); // the text unchanged; null gives ""

#endif
