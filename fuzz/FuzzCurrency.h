// Currency settings taken from a fuzz input, made the process's settings the way the
// program gets them: from the values of section "Intl" through the application's
// source, with the texts for a value out of range handed over. No file is read.
#pragma once

#include "fuzz/FuzzInput.h"

struct CurrencySettings;

// Takes the values of section "Intl" from the next bytes of `input` and loads the
// settings they make; the settings that resulted.
const CurrencySettings& useFuzzedCurrencySettings(FuzzInput& input);
