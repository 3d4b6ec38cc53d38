// Currency settings taken from a fuzz input, made the process's settings the way
// the program gets them: through a WIN.INI in a Windows directory of the fuzzer's own.
#pragma once

#include "fuzz/FuzzInput.h"

struct CurrencySettings;

// Writes a WIN.INI from the next bytes of `input` and loads it; the settings that
// resulted.
const CurrencySettings& useFuzzedCurrencySettings(FuzzInput& input);
